#include "screens/hud/HudTemplates.hpp"

#include "engine/canvas/CanvasGroup.hpp"
#include "engine/canvas/Image.hpp"
#include "engine/canvas/Label.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/scene/World.hpp"
#include "gameplay/input/InputArea.hpp"
#include "screens/common/ScreenWidgets.hpp"
#include "screens/hud/BottomUiView.hpp"
#include "screens/hud/CurrentLevelView.hpp"
#include "screens/hud/GameUiView.hpp"
#include "screens/hud/HintView.hpp"
#include "screens/hud/SkipLevelView.hpp"
#include "screens/hud/UndoView.hpp"
#include "ui/buttons/UiImageButton.hpp"
#include "ui/buttons/UiInGameButton.hpp"
#include "ui/elements/UiLabel.hpp"

// Layout in canvas units of the 1080 x 1920 portrait reference.
namespace {

constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kTopRight{1.0f, 1.0f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};
// The top bar's buttons: 140 units is about 9 mm on a phone, a comfortable thumb target.
constexpr float kBarButton = 140.0f;
constexpr float kBarY = -130.0f;
constexpr float kBarX = 120.0f;

void BuildGameUi(engine::GameObject& root) {
    ScreenWidgets::Stretch(root);
    // Behind the buttons and over the whole board: swipes count while the pointer is over it and not
    // over a button.
    engine::GameObject& area = root.CreateChild("InputArea");
    ScreenWidgets::Stretch(area);
    area.AddComponent<engine::Image>().color(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    area.AddComponent<InputArea>();

    auto& view = root.AddComponent<GameUiView>();
    view.RestartButton =
        &ScreenWidgets::IconButton(root, "RestartButton", kTopLeft, {kBarX, kBarY}, kBarButton, "\u21BB");
    view.PauseButton =
        &ScreenWidgets::IconButton(root, "PauseButton", kTopRight, {-kBarX, kBarY}, kBarButton, "II");

    engine::GameObject& level =
        ScreenWidgets::Element(root, "CurrentLevel", kTop, {0.0f, kBarY}, {600.0f, 120.0f});
    auto& current = level.AddComponent<CurrentLevelView>();
    current._levelText = &ScreenWidgets::Label(level, "LevelText", {0.5f, 0.5f}, {0.0f, 0.0f},
                                               {600.0f, 120.0f}, UiLabelStyle::Title, {}, "Level 1");
    current._levelText->IsLocalizable = false;
    engine::GameObject& bonus =
        ScreenWidgets::Element(level, "Bonus", {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 120.0f});
    current._bonusFadeGroup = &bonus.AddComponent<engine::CanvasGroup>();
    current._bonusText = &ScreenWidgets::Label(bonus, "BonusText", {0.5f, 0.5f}, {0.0f, 0.0f},
                                               {600.0f, 120.0f}, UiLabelStyle::Title, "GameMenu.BonusLevel");
}

template <class TView>
TView& BarButton(engine::GameObject& root, const std::string& name, float x, const std::string& glyph,
                 const std::string& key) {
    UiInGameButton& button =
        ScreenWidgets::InGameButton(root, name, kBottom, {x, 200.0f}, {170.0f, 240.0f}, glyph, key);
    auto& view = button.gameObject().AddComponent<TView>();
    view._button = &button;
    return view;
}

void BuildBottomUi(engine::GameObject& root) {
    ScreenWidgets::Stretch(root);
    auto& view = root.AddComponent<BottomUiView>();
    view._fadeGroup = &root.AddComponent<engine::CanvasGroup>();
    // Hint, undo, skip: the cheap help first, the costly one last, 300 units apart.
    view._bottomUiButtons.push_back(
        &BarButton<HintView>(root, "HintButton", -300.0f, "?", "BottomUiButton.Hint.Label"));
    view._bottomUiButtons.push_back(
        &BarButton<UndoView>(root, "UndoButton", 0.0f, "\u21B6", "BottomUiButton.Undo.Label"));
    view._bottomUiButtons.push_back(
        &BarButton<SkipLevelView>(root, "SkipButton", 300.0f, "\u00BB", "BottomUiButton.Skip.Label"));
}

}  // namespace

void HudTemplates::Register(engine::World& world) {
    ScreenWidgets::RegisterShapes();
    world.templates().Register("GameUi", BuildGameUi);
    world.templates().Register("BottomUi", BuildBottomUi);
}
