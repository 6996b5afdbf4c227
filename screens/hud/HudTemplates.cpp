/*
 * Builds the widget trees of the two in-game bars and wires their views together. Register stores
 * one builder per template name, and a builder fills the root object it is handed. Each builder
 * stretches the root, adds the view, creates the widgets from the layout boxes and hands their
 * pointers to the view. The helpers that work across several widgets, such as the band and the row
 * of names, are filled last, because they collect elements that must already exist.
 */
#include "screens/hud/HudTemplates.hpp"

#include "engine/canvas/CanvasGroup.hpp"
#include "engine/canvas/Image.hpp"
#include "engine/canvas/Label.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/scene/World.hpp"
#include "gameplay/currency/CurrencyUiView.hpp"
#include "gameplay/input/InputArea.hpp"
#include "screens/common/SafeAreaInset.hpp"
#include "screens/common/ScreenWidgets.hpp"
#include "screens/hud/BarBand.hpp"
#include "screens/hud/BottomUiView.hpp"
#include "screens/hud/CurrentLevelView.hpp"
#include "screens/hud/GameUiView.hpp"
#include "screens/hud/HintView.hpp"
#include "screens/hud/SkipLevelView.hpp"
#include "screens/hud/UndoView.hpp"
#include "ui/buttons/UiImageButton.hpp"
#include "ui/buttons/UiInGameButton.hpp"
#include "ui/elements/UiLabel.hpp"
#include "ui/elements/UiLabelRow.hpp"

namespace {

// Returns a pointer because the bands keep their elements in a list of pointers.
engine::RectTransform* RectOf(engine::GameObject& element) {
    return &engine::RectTransform::Ensure(element);
}

// The view's button pointers are set here, after AddComponent has returned, so code in the view
// has to cope with their being null.
void BuildGameUi(Contexts& contexts, engine::GameObject& root, const HudLayout& layout) {
    engine::RectTransform::Stretch(root);
    root.AddComponent<SafeAreaInset>(contexts);
    // Behind the buttons and over the whole board: swipes count while the pointer is over it and not
    // over a button.
    engine::GameObject& area = root.CreateChild("InputArea");
    engine::RectTransform::Stretch(area);
    // Alpha 0 leaves the board visible through the area.
    area.AddComponent<engine::Image>().color(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    area.AddComponent<InputArea>(contexts);

    auto& view = root.AddComponent<GameUiView>();
    const LayoutBox& restart = layout.RestartButton;
    // Icon buttons take a single size, so only the width of the layout box counts: 140 for the
    // default 140 x 140 box. A different height in the layout has no effect here.
    view.RestartButton = &ScreenWidgets::IconButton(contexts, root, "RestartButton", restart.Anchor,
                                                    restart.Position, restart.Size.x, "\u21BB");
    const LayoutBox& pause = layout.PauseButton;
    view.PauseButton = &ScreenWidgets::IconButton(contexts, root, "PauseButton", pause.Anchor, pause.Position,
                                                  pause.Size.x, "II");

    const LayoutBox& box = layout.LevelLabel;
    engine::GameObject& level =
        ScreenWidgets::Element(root, "CurrentLevel", box.Anchor, box.Position, box.Size);
    auto& current = level.AddComponent<CurrentLevelView>(contexts);
    current._levelText = &ScreenWidgets::Label(contexts, level, "LevelText", {0.5f, 0.5f}, {0.0f, 0.0f},
                                               box.Size, UiLabelStyle::Title, {}, "Level 1");
    // The text is put together by CurrentLevelView, number included, and is not a key to look up.
    current._levelText->IsLocalizable = false;
    engine::GameObject& bonus = ScreenWidgets::Element(level, "Bonus", {0.5f, 0.5f}, {0.0f, 0.0f}, box.Size);
    // The group sits on the parent of the bonus label. The fade works on the group's alpha, while
    // the bonus flag switches the label object itself, so the two do not overwrite each other.
    current._bonusFadeGroup = &bonus.AddComponent<engine::CanvasGroup>();
    current._bonusText = &ScreenWidgets::Label(contexts, bonus, "BonusText", {0.5f, 0.5f}, {0.0f, 0.0f},
                                               box.Size, UiLabelStyle::Title, "GameMenu.BonusLevel");

    CurrencyUiView& coins = ScreenWidgets::CoinCounter(contexts, root, "CoinCounter");

    auto& band = root.AddComponent<BarBand>(contexts);
    band.BandEdge = BarBand::Edge::Top;
    // The coin counter is part of the band although its place does not come from this layout.
    band.Elements = {RectOf(view.RestartButton->gameObject()), RectOf(view.PauseButton->gameObject()),
                     RectOf(level), RectOf(coins.gameObject())};
}

// Makes one bottom button and puts its view on the same object. TView needs a default constructor
// and a _button member that accepts a UiInGameButton; the view is returned so that the caller can
// list it.
template <class TView>
TView& BarButton(Contexts& contexts, engine::GameObject& root, const std::string& name, const LayoutBox& box,
                 const std::string& glyph, const std::string& key) {
    UiInGameButton& button =
        ScreenWidgets::InGameButton(contexts, root, name, box.Anchor, box.Position, box.Size, glyph, key);
    auto& view = button.gameObject().AddComponent<TView>();
    // Has to be set before the view's Setup runs, which adds the click listener only if the button
    // is there.
    view._button = &button;
    return view;
}

void BuildBottomUi(Contexts& contexts, engine::GameObject& root, const HudLayout& layout) {
    engine::RectTransform::Stretch(root);
    root.AddComponent<SafeAreaInset>(contexts);
    auto& view = root.AddComponent<BottomUiView>();
    // On the root, above all three buttons, so one alpha fades the whole bar.
    view._fadeGroup = &root.AddComponent<engine::CanvasGroup>();
    // Hint, undo, skip: the cheap help first, the costly one last.
    view._bottomUiButtons.push_back(&BarButton<HintView>(contexts, root, "HintButton", layout.HintButton, "?",
                                                         "BottomUiButton.Hint.Label"));
    view._bottomUiButtons.push_back(&BarButton<UndoView>(contexts, root, "UndoButton", layout.UndoButton,
                                                         "\u21B6", "BottomUiButton.Undo.Label"));
    view._bottomUiButtons.push_back(&BarButton<SkipLevelView>(contexts, root, "SkipButton", layout.SkipButton,
                                                              "\u00BB", "BottomUiButton.Skip.Label"));

    auto& band = root.AddComponent<BarBand>(contexts);
    band.BandEdge = BarBand::Edge::Bottom;
    // Works from the view's own list, so a button added above joins the band and the row of names
    // without further code.
    for (BottomUiButton* button : view._bottomUiButtons) {
        band.Elements.push_back(RectOf(button->gameObject()));
    }
    // The three names side by side in one size, so that a short one does not look the most important.
    auto& names = root.AddComponent<UiLabelRow>();
    // Reads the label through _button without a null check, which holds because BarButton sets it
    // for each view in the list.
    for (BottomUiButton* button : view._bottomUiButtons) {
        names.Add(*button->_button->Label);
    }
}

}  // namespace

// The builders run later than this call. They hold the contexts by reference, so the contexts must
// outlive the templates, but copy the layout, because the default argument is a temporary that
// ends with the call.
void HudTemplates::Register(engine::World& world, Contexts& contexts, const HudLayout& layout) {
    ScreenWidgets::RegisterShapes();
    world.templates().Register(
        "GameUi", [&contexts, layout](engine::GameObject& root) { BuildGameUi(contexts, root, layout); });
    world.templates().Register(
        "BottomUi", [&contexts, layout](engine::GameObject& root) { BuildBottomUi(contexts, root, layout); });
}
