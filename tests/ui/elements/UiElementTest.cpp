/*
 * Covers the element that links widgets to enabled state and theme, together with widgets that
 * rely on it: themeable image, background, label, label link and scroll view. Enabled changes
 * travel one level down as notifications, while the question whether an element is enabled in its
 * hierarchy is answered by walking up. Theme and text changes arrive through the contexts a widget
 * was built with, and a tick delivers them. Most cases author their fields inside a BuildScope and
 * tick once before checking. Two of them install process-wide hooks, which they reset at the end.
 */
#include "ui/elements/UiElement.hpp"

#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/Label.hpp"
#include "engine/platform/FakePlatform.hpp"
#include "engine/platform/Platform.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/app/Localization.hpp"
#include "model/config/ConfigMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/theme/IThemeConfig.hpp"
#include "tests/shell/config/FakeGameConfig.hpp"
#include "tests/ui/WidgetFixtures.hpp"
#include "ui/elements/IUiElementDelegate.hpp"
#include "ui/elements/OnPointerClickHandler.hpp"
#include "ui/elements/UiBackground.hpp"
#include "ui/elements/UiLabel.hpp"
#include "ui/elements/UiLabelLink.hpp"
#include "ui/elements/UiScrollView.hpp"
#include "ui/elements/UiThemeableImage.hpp"
#include "ui/safearea/SafeAreaSystem.hpp"
#include "ui/theme/ThemeStyles.hpp"

namespace {

using uitest::Near;

// Writes every notification its element sends.
class DelegateRecorder : public engine::Behaviour, public IUiElementDelegate {
public:
    void OnEnabledChanged(bool value) override { heard.push_back(value ? "enabled" : "disabled"); }
    void OnParentEnabledChanged(bool value) override {
        heard.push_back(value ? "parent-enabled" : "parent-disabled");
    }
    void OnThemeChanged(IThemeConfig*) override { heard.push_back("theme"); }
    // In order of arrival, so back() is the latest notification.
    std::vector<std::string> heard;
};

// Pairs an element with the recorder on the same object, so a test can act on the one and read
// what the other heard.
struct Node {
    UiElement* element;
    DelegateRecorder* recorder;
};

TEST(UiElementTest, EnabledChangesReachTheDelegateAndOnlyTheDirectChildElements) {
    uitest::UiTestWorld ui;
    ui.Start();
    const auto node = [&ui](const char* name, engine::GameObject* parent) {
        engine::GameObject& object = ui.world.CreateObject(name, parent);
        auto* recorder = &object.AddComponent<DelegateRecorder>();
        return Node{&object.AddComponent<UiElement>(ui.contexts()), recorder};
    };
    Node panel = node("Panel", ui.canvas);
    Node child = node("Child", &panel.element->gameObject());
    // Has no UiElement on purpose; it is the gap in the chain that BelowPlain sits under.
    engine::GameObject& plain = ui.world.CreateObject("Plain", &child.element->gameObject());
    Node grandchild = node("Grandchild", &child.element->gameObject());
    Node belowPlain = node("BelowPlain", &plain);

    panel.element->IsEnabled(true);
    EXPECT_TRUE(panel.recorder->heard.empty()) << "setting the current value tells no one";

    panel.element->IsEnabled(false);
    EXPECT_EQ(panel.recorder->heard, std::vector<std::string>{"disabled"});
    EXPECT_EQ(child.recorder->heard, std::vector<std::string>{"parent-disabled"});
    // The notification goes one level only: the child hears of its parent, but does not pass that
    // on.
    EXPECT_TRUE(grandchild.recorder->heard.empty());
    // Though it was told nothing, asking gives the right answer: the walk goes Grandchild, Child,
    // Panel and finds the disabled panel.
    EXPECT_FALSE(grandchild.element->IsEnabledInHierarchy()) << "the chain of elements reaches the panel";
    // Here the walk stops at Plain, so the panel's state is not seen. An object without an element
    // between two widgets cuts the lower one off from the upper one.
    EXPECT_TRUE(belowPlain.element->IsEnabledInHierarchy()) << "the chain ends at an object without element";

    ui.UseTheme("Dark");
    ui.Tick();
    EXPECT_EQ(panel.recorder->heard.back(), "theme");
    EXPECT_EQ(panel.element->Theme(), ui.Theme("Dark"));
}

TEST(UiElementTest, AnElementReenabledAfterAThemeSwitchShowsTheNewTheme) {
    uitest::UiTestWorld ui;
    ui.Start();
    engine::GameObject& object = ui.world.CreateObject("Tint", ui.canvas);
    object.AddComponent<engine::Image>();
    auto& element = object.AddComponent<UiElement>(ui.contexts());
    auto& image = object.AddComponent<UiThemeableImage>();
    image.Image = object.GetComponent<engine::Image>();
    ui.Tick();
    EXPECT_EQ(image.Color(), ui.Theme("Default")->UiThemeableImage().Color);

    object.SetActive(false);
    // Something reads the theme while the element cannot hear of changes.
    EXPECT_EQ(element.Theme(), ui.Theme("Default"));
    ui.UseTheme("Dark");
    ui.Tick();
    object.SetActive(true);
    EXPECT_EQ(image.Color(), ui.Theme("Dark")->UiThemeableImage().Color);
}

TEST(UiElementTest, BackgroundReachesIntoBothInsetsOfTheSafeArea) {
    // A 240-pixel screen with a 40-pixel top and a 20-pixel bottom inset; the canvas is scaled to the
    // size the safe-area factor asks for, as the safe-area canvas does.
    FakeGameConfig game;
    // Declared before the world, which keeps a pointer to it through its config, so it is
    // destroyed after the world.
    game.referenceResolution = {240.0f, 240.0f};
    uitest::RenderedUiWorld ui({240, 240});
    ui.ui.Config().ReplaceGameConfig(&game);
    // The rectangle is x, y, width, height with y pointing up: it covers y 20 to 200 of 240, which
    // leaves 20 pixels below and 40 above.
    ui.ui.world.screen().safeArea(engine::Rect(0, 20, 240, 180));
    ui.ui.systems->Emplace<SafeAreaSystem>(ui.ui.contexts());
    ui.ui.Start();
    ui.ui.Tick();
    // Read only after the systems have started and ticked once.
    const glm::vec2 required = ui.ui.contexts().app().safeAreaFactor().RequiredCanvasSize;
    // With 1.25 units per pixel the required height is 300 units, so the factor is 240 / 300 =
    // 0.8.
    ui.ui.canvas->GetComponent<engine::Canvas>()->scaleFactor(240.0f / required.y);

    // The safe part of the layout, between the insets (canvas units: 1.25 per pixel here).
    engine::GameObject& safe = ui.ui.world.CreateObject("Safe", ui.ui.canvas);
    auto& safeRect = engine::RectTransform::Ensure(safe);
    safeRect.anchorMin({0.0f, 0.0f});
    safeRect.anchorMax({1.0f, 1.0f});
    // The insets in canvas units: 20 pixels are 25 units at the bottom, 40 pixels are 50 at the
    // top. The safe part is therefore 300 - 75 = 225 units high, from 25 to 250.
    safeRect.offsetMin({0.0f, 25.0f});
    safeRect.offsetMax({0.0f, -50.0f});
    UiBackground* background = nullptr;
    {
        engine::World::BuildScope scope(ui.ui.world);
        engine::GameObject& object = ui.ui.world.CreateObject("Background", &safe);
        auto& rect = engine::RectTransform::Ensure(object);
        rect.anchorMin({0.0f, 0.0f});
        rect.anchorMax({1.0f, 1.0f});
        object.AddComponent<engine::Image>();
        object.AddComponent<UiElement>(ui.ui.contexts());
        auto& image = object.AddComponent<UiImage>();
        image.Image = object.GetComponent<engine::Image>();
        background = &object.AddComponent<UiBackground>(ui.ui.contexts());
        background->Image = &image;
    }
    ui.ui.Tick();
    const engine::Color32 colour = engine::Color32::From(ui.ui.Theme("Default")->Background().Color);
    EXPECT_TRUE(Near(ui.PixelAt(120, 120), colour));
    // Both this row and the one near the top lie outside the safe rectangle, so they show the
    // colour only if the background has grown beyond its parent.
    EXPECT_TRUE(Near(ui.PixelAt(120, 2), colour)) << "bottom inset";
    EXPECT_TRUE(Near(ui.PixelAt(120, 237), colour)) << "top inset";
    const auto& rect = *background->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(0.0f, 12.0f))
        << "(40 - 20) / 2 = 10 pixels, 12.5 units, truncated";
    // The extra unit makes up for the truncated offset. The height is 225 + 76 = 301 and the
    // centre 137.5 + 12 = 149.5, so the image spans -1 to 300 and covers the screen. With 75 it
    // would end at 299.5 and leave half a unit open at the top.
    EXPECT_EQ(rect.sizeDelta(), glm::vec2(0.0f, 76.0f)) << "60 pixels are 75 units, and one more";
}

TEST(UiElementTest, ALabelLinkOpensOnlyThroughTheAllowListedOpener) {
    engine::FakePlatform platform;
    // Set before the widgets exist, so that opened and refused addresses are recorded by the fake
    // instead of reaching the real platform.
    engine::Platform::Use(&platform);
    uitest::RenderedUiWorld ui;
    ui.ui.Start();
    UiLabel* label = nullptr;
    {
        engine::World::BuildScope scope(ui.ui.world);
        engine::GameObject& object = ui.ui.world.CreateObject("Links", ui.ui.canvas);
        auto& rect = engine::RectTransform::Ensure(object);
        // Stretched over the whole canvas, so the label's bounds have wide empty areas to click
        // in.
        rect.anchorMin({0.0f, 0.0f});
        rect.anchorMax({1.0f, 1.0f});
        rect.sizeDelta({0.0f, 0.0f});
        auto& text = object.AddComponent<engine::Label>();
        text.fontSize(20.0f);
        text.text(
            "<link=\"market://details?id=com.dovrin.rollway\">Store</link><br><br><br><br><br>"
            "<link=\"https://example.com\">Web</link>");
        object.AddComponent<UiElement>(ui.ui.contexts()).IsThemeable = false;
        label = &object.AddComponent<UiLabel>(ui.ui.contexts());
        label->Label = &text;
        // The text is authored right here and has no key to look up.
        label->IsLocalizable = false;
        object.AddComponent<OnPointerClickHandler>();
        object.AddComponent<UiLabelLink>();
    }
    ui.ui.Tick();
    ui.PixelAt(0, 0);  // lays the text out
    const auto click = [&ui](glm::vec2 at) {
        ui.ui.input->Press(at).NextFrame().Release(at).NextFrame();
        ui.ui.Run(2.0 / 60.0);
    };
    const engine::Rect bounds = label->Label->rectTransform().WorldBounds();
    // Near the top left corner, where the first link's text begins.
    click({bounds.xMin() + 10.0f, bounds.yMax() - 10.0f});
    // The lower right corner lies inside the label but on neither link, so the click is received
    // and must lead to nothing.
    click({bounds.xMax() - 5.0f, bounds.yMin() + 5.0f});
    EXPECT_EQ(platform.openedUrls(), std::vector<std::string>{"market://details?id=com.dovrin.rollway"});
    EXPECT_TRUE(platform.refusedUrls().empty()) << "a click outside every link opens nothing";
    const int webLink = 1;
    ASSERT_EQ(label->Label->linkCount(), 2);
    // The second link is checked through its parsed id alone; neither click lands on it.
    EXPECT_EQ(label->Label->linkInfo(webLink).id, "https://example.com");
    // The fake is a local object, so the global pointer to it is cleared before it goes out of
    // scope.
    engine::Platform::Use(nullptr);
}

TEST(UiElementTest, AScrollViewWithOnlyAVerticalBarThemesThatOne) {
    uitest::UiTestWorld ui;
    ui.Start();
    engine::Image* bar = nullptr;
    {
        engine::World::BuildScope scope(ui.world);
        engine::GameObject& object = ui.world.CreateObject("Scroll", ui.canvas);
        object.AddComponent<UiElement>(ui.contexts());
        bar = &ui.world.CreateObject("Bar", &object).AddComponent<engine::Image>();
        // No other bar is assigned, so theming has to cope with a scroll view that has just this
        // one.
        object.AddComponent<UiScrollView>().VerticalScrollbar = bar;
    }
    ui.Tick();
    EXPECT_EQ(bar->color(), ui.Theme("Default")->ScrollbarColor());
}

// A widget follows the contexts it was built with: under a test's own, neither the theme nor the texts
// of the shared contexts reach it, and it listens in the test's contexts only.
TEST(UiElementTest, AWidgetFollowsTheContextsItWasBuiltWithNotTheSharedOnes) {
    // Both text sets hold the same key with different values, so the string shown tells which
    // contexts the label asked.
    Localization own("Greeting = Hallo\n", "");
    Localization other("Greeting = Hello\n", "");
    uitest::UiTestWorld ui({540, 960}, uitest::ContextsChoice::Own);
    Contexts& shared = Contexts::sharedInstance();
    // Without two distinct contexts the rest would prove nothing.
    ASSERT_NE(&ui.contexts(), &shared);
    // The shared contexts get the opposite of what the widget should show, Dark and Hello, so any
    // leak changes a result below.
    shared.config().SetThemeConfig(ui.Theme("Dark"));
    shared.app().SetLocalization(&other);
    ui.contexts().app().SetLocalization(&own);
    // The source looks the key up in the Localization it is handed, so the result depends on which
    // one the label passes in.
    UiLabel::UseTextSource([](Localization& texts, const std::string& key) -> std::optional<std::string> {
        return texts.Item(key);
    });
    ui.Start();
    UiElement* element = nullptr;
    UiLabel* label = nullptr;
    {
        engine::World::BuildScope scope(ui.world);
        engine::GameObject& object = ui.world.CreateObject("Greeting", ui.canvas);
        auto& text = object.AddComponent<engine::Label>();
        element = &object.AddComponent<UiElement>(ui.contexts());
        label = &object.AddComponent<UiLabel>(ui.contexts());
        label->Label = &text;
        label->_localizeTextKey = "Greeting";
    }
    ui.Tick();

    const engine::Color light = ThemeStyles::GetStyleContent(*ui.Theme("Default"), UiLabelStyle::Copy).Color;
    // Guards the colour check: if both themes gave this style the same colour, the label could
    // follow the wrong one unnoticed.
    ASSERT_NE(light, ThemeStyles::GetStyleContent(*ui.Theme("Dark"), UiLabelStyle::Copy).Color);
    EXPECT_EQ(element->Theme(), ui.Theme("Default"));
    EXPECT_EQ(label->Color(), light);
    EXPECT_EQ(label->Text(), "Hallo");
    EXPECT_EQ(shared.config().GetGroup(ConfigMatcher::AnyThemeConfigListener()).count(), 0);
    EXPECT_EQ(shared.app().GetGroup(AppMatcher::AnyLocalizationListener()).count(), 0);
    // The one listener is the label built above, registered in the test's own contexts.
    EXPECT_EQ(ui.contexts().app().GetGroup(AppMatcher::AnyLocalizationListener()).count(), 1);
    // The text source is static and would otherwise stay in place for later tests.
    UiLabel::UseTextSource({});
}

}  // namespace
