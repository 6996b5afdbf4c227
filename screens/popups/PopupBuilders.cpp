#include "screens/popups/PopupBuilders.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/canvas/CanvasGroup.hpp"
#include "engine/canvas/Image.hpp"
#include "engine/canvas/Label.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "gameplay/currency/BonusCurrencyView.hpp"
#include "gameplay/currency/CurrencyUiView.hpp"
#include "gameplay/currency/FlyingCurrencyView.hpp"
#include "screens/common/SafeAreaInset.hpp"
#include "screens/common/ScreenWidgets.hpp"
#include "screens/popups/AllLevelsCompletePopupView.hpp"
#include "screens/popups/EmojiSprites.hpp"
#include "screens/popups/LevelCompletePopupView.hpp"
#include "screens/popups/LevelFailPopupView.hpp"
#include "screens/popups/NoAdsAvailablePopupView.hpp"
#include "screens/popups/RateUsPopupView.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/elements/UiAssets.hpp"
#include "ui/elements/UiElement.hpp"
#include "ui/elements/UiImage.hpp"
#include "ui/elements/UiLabel.hpp"
#include "ui/transitions/UiPopup.hpp"

namespace {

using Widgets = ScreenWidgets;

// The level-end coin is the largest coin a popup shows.
constexpr float kRewardCoinScale = 1.2f;

// A label at an authored size: one word carries the moment, so titles do not shrink to fit.
UiLabel& Text(engine::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
              glm::vec2 size, float fontSize, UiLabelStyle style, const std::string& key = {},
              const std::string& authored = {}) {
    UiLabel& label = Widgets::Label(parent, name, anchor, position, size, style, key, authored);
    label.Label->enableAutoSizing(false);
    label.Label->fontSize(fontSize);
    return label;
}

UiButton& Button(engine::GameObject& parent, const std::string& name, glm::vec2 position,
                 const PopupLayout& layout, UiButtonStyle style, const std::string& key,
                 const std::string& authored) {
    UiButton& button =
        Widgets::TextButton(parent, name, {0.5f, 0.5f}, position, layout.ButtonSize, style, key);
    // Sliced, so that the rounded corners keep their radius on a wide plate.
    button.Image->Image->type(engine::SpriteDrawMode::Sliced);
    button.Label->Label->text(authored);
    button.Label->Label->enableAutoSizing(false);
    button.Label->Label->fontSize(layout.ButtonFontSize);
    return button;
}

// The popup's root: full screen, dimming what lies behind, with the fading, scaling panel on it.
struct PopupParts {
    engine::GameObject* panel = nullptr;
    UiPopup* popup = nullptr;
};

PopupParts Root(engine::GameObject& root, const PopupLayout& layout, glm::vec2 panelSize) {
    engine::RectTransform::Stretch(root);
    root.AddComponent<UiElement>();
    auto& group = root.AddComponent<engine::CanvasGroup>();
    engine::GameObject& dim = root.CreateChild("Dim");
    engine::RectTransform::Stretch(dim);
    Widgets::Picture(dim, UiAssets::Sprite("Solid"), layout.DimColor, true);
    // A soft shadow lifts the panel off the dimmed board.
    engine::GameObject& shadow = root.CreateChild("PanelShadow");
    Widgets::Place(shadow, {0.5f, 0.5f}, {0.0f, layout.PanelOffsetY - 16.0f}, panelSize + glm::vec2(8.0f));
    Widgets::Picture(shadow, UiAssets::Sprite("RoundedPanel"), engine::Color(0.0f, 0.0f, 0.0f, 0.22f))
        .Image->type(engine::SpriteDrawMode::Sliced);
    engine::GameObject& panel = root.CreateChild("Panel");
    Widgets::Place(panel, {0.5f, 0.5f}, {0.0f, layout.PanelOffsetY}, panelSize);
    panel.AddComponent<UiElement>();
    UiImage& plate = Widgets::Picture(panel, UiAssets::Sprite("RoundedPanel"));
    plate.Image->type(engine::SpriteDrawMode::Sliced);
    auto& popup = root.AddComponent<UiPopup>();
    popup.Popup = &plate;
    popup.FadeGroup = &group;
    return {&panel, &popup};
}

// The emoji rides half over the panel's top edge.
void Emoji(EmojiPopupView& view, engine::GameObject& panel, const PopupLayout& layout, glm::vec2 panelSize) {
    engine::GameObject& emoji = panel.CreateChild("Emoji");
    auto& rect = Widgets::Place(emoji, {0.5f, 0.5f}, {0.0f, panelSize.y * 0.5f}, glm::vec2(layout.EmojiSize));
    view.Emoji = &Widgets::Picture(emoji, UiAssets::Sprite("EmojiGrin"));
    view.EmojiTransform = &rect;
}

engine::GameObject& Coin(engine::GameObject& parent, const std::string& name, glm::vec2 position,
                         float size) {
    engine::GameObject& coin = parent.CreateChild(name);
    Widgets::Place(coin, {0.5f, 0.5f}, position, glm::vec2(size));
    Widgets::Picture(coin, UiAssets::Sprite("Coin"));
    return coin;
}

void BuildLevelComplete(engine::GameObject& root, const PopupLayout& layout) {
    const glm::vec2 size = layout.PanelSize;
    PopupParts parts = Root(root, layout, size);
    auto& view = root.AddComponent<LevelCompletePopupView>();
    view.Sound = "LevelCompleteSound";
    Emoji(view, *parts.panel, layout, size);
    const float top = size.y * 0.5f;
    view.Label = &Text(*parts.panel, "Title", {0.5f, 0.5f}, {0.0f, top - 250.0f}, {size.x - 80.0f, 150.0f},
                       layout.TitleFontSize, UiLabelStyle::PopupTitle, {}, "Well done!");
    Text(*parts.panel, "Text", {0.5f, 0.5f}, {0.0f, top - 365.0f}, {size.x - 120.0f, 80.0f},
         layout.CopyFontSize, UiLabelStyle::PopupCopy, "LevelComplete.Text", "Every marble found its goal.");

    // The base payout: a coin and "+N".
    engine::GameObject& reward = parts.panel->CreateChild("Reward");
    Widgets::Place(reward, {0.5f, 0.5f}, {0.0f, top - 490.0f}, {size.x - 80.0f, 130.0f});
    Coin(reward, "Coin", {-90.0f, 0.0f}, layout.CoinSize * kRewardCoinScale);
    UiLabel& base = Text(reward, "Amount", {0.5f, 0.5f}, {60.0f, 0.0f}, {260.0f, 130.0f},
                         layout.RewardFontSize, UiLabelStyle::MoneyText);
    base.Label->text("+25");

    auto& bonus = root.AddComponent<BonusCurrencyView>();
    const float bonusY = top - 680.0f;
    UiButton& bonusButton =
        Button(*parts.panel, "BonusButton", {0.0f, bonusY}, layout, UiButtonStyle::AdButton, {}, "Get x2");
    // "Get xM" on the left half, the multiplied amount with its coin on the right.
    engine::RectTransform::Ensure(bonusButton.Label->gameObject())
        .offsetMax({-layout.ButtonSize.x * 0.5f + 20.0f, 0.0f});
    engine::GameObject& offer = bonusButton.gameObject().CreateChild("Offer");
    Widgets::Place(offer, {0.5f, 0.5f}, {150.0f, 0.0f}, {300.0f, 120.0f});
    Coin(offer, "Coin", {-70.0f, 0.0f}, layout.CoinSize * 0.8f);
    UiLabel& multiplied = Text(offer, "Amount", {0.5f, 0.5f}, {50.0f, 0.0f}, {180.0f, 120.0f},
                               layout.ButtonFontSize, UiLabelStyle::ButtonText);
    multiplied.Label->text("50");
    bonus.BonusButton = &bonusButton;
    bonus.BonusCurrency = &base;
    bonus.MultiplierLabel = bonusButton.Label;
    bonus.BonusCurrencyWithRewarded = &multiplied;
    view.BonusCurrency = &bonus;

    view.ContinueButton =
        &Button(*parts.panel, "ContinueButton", {0.0f, bonusY - layout.ButtonSize.y - layout.ButtonSpacing},
                layout, UiButtonStyle::Accent, "LevelComplete.Continue", "Continue");

    // The popup's own coin counter lies over the top bar's, above the dim, and shows while the
    // multiplied payout flies into it.
    engine::GameObject& topBar = root.CreateChild("SafeArea");
    engine::RectTransform::Stretch(topBar);
    topBar.AddComponent<SafeAreaInset>();
    auto& counter = Widgets::CoinCounter(topBar, "MoneyView");
    engine::GameObject& money = counter.gameObject();
    bonus.MoneyViewFadeGroup = &money.AddComponent<engine::CanvasGroup>();

    engine::GameObject& flying = root.CreateChild("FlyingCoins");
    engine::RectTransform::Stretch(flying);
    flying.AddComponent<FlyingCurrencyView>();
}

void BuildLevelFail(engine::GameObject& root, const PopupLayout& layout) {
    const glm::vec2 size(layout.PanelSize.x, layout.PanelSize.y * 0.72f);
    PopupParts parts = Root(root, layout, size);
    auto& view = root.AddComponent<LevelFailPopupView>();
    Emoji(view, *parts.panel, layout, size);
    const float top = size.y * 0.5f;
    view.Label = &Text(*parts.panel, "Title", {0.5f, 0.5f}, {0.0f, top - 270.0f}, {size.x - 80.0f, 150.0f},
                       layout.TitleFontSize, UiLabelStyle::PopupTitle, {}, "Oops!");
    Text(*parts.panel, "Text", {0.5f, 0.5f}, {0.0f, top - 400.0f}, {size.x - 120.0f, 90.0f},
         layout.CopyFontSize, UiLabelStyle::PopupCopy, "LevelFail.Text", "No way to finish from here.");
    view.ContinueButton = &Button(*parts.panel, "ContinueButton", {0.0f, -size.y * 0.5f + 150.0f}, layout,
                                  UiButtonStyle::Accent, "LevelFail.Continue", "Try again");
}

void BuildAllLevelsComplete(engine::GameObject& root, const PopupLayout& layout) {
    const glm::vec2 size(layout.PanelSize.x, layout.PanelSize.y * 0.8f);
    PopupParts parts = Root(root, layout, size);
    auto& view = root.AddComponent<AllLevelsCompletePopupView>();
    view.Sound = "AllLevelsCompleteSound";
    Emoji(view, *parts.panel, layout, size);
    const float top = size.y * 0.5f;
    Text(*parts.panel, "Title", {0.5f, 0.5f}, {0.0f, top - 270.0f}, {size.x - 80.0f, 150.0f},
         layout.TitleFontSize, UiLabelStyle::PopupTitle, "AllLevelsComplete.Tile", "You did it!");
    Text(*parts.panel, "Text", {0.5f, 0.5f}, {0.0f, top - 420.0f}, {size.x - 120.0f, 160.0f},
         layout.CopyFontSize, UiLabelStyle::PopupCopy, "AllLevelsComplete.Description",
         "You have solved every level.")
        .Label->enableWordWrapping(true);
    view.ContinueButton = &Button(*parts.panel, "ContinueButton", {0.0f, -size.y * 0.5f + 150.0f}, layout,
                                  UiButtonStyle::Accent, "AllLevelsComplete.Continue", "Play again");
}

void BuildRateUs(engine::GameObject& root, const PopupLayout& layout) {
    const glm::vec2 size = layout.PanelSize;
    PopupParts parts = Root(root, layout, size);
    auto& view = root.AddComponent<RateUsPopupView>();
    Emoji(view, *parts.panel, layout, size);
    view.Emoji->Sprite(UiAssets::Sprite("EmojiStarStruck"));
    const float top = size.y * 0.5f;
    Text(*parts.panel, "Text", {0.5f, 0.5f}, {0.0f, top - 320.0f}, {size.x - 120.0f, 200.0f},
         layout.CopyFontSize, UiLabelStyle::PopupCopy, "Rate.Text",
         "Enjoying the game? Tell us with a rating!")
        .Label->enableWordWrapping(true);
    float y = top - 540.0f;
    view.AcceptButton = &Button(*parts.panel, "AcceptButton", {0.0f, y}, layout, UiButtonStyle::Accent,
                                "Rate.Accept", "Rate now");
    y -= layout.ButtonSize.y + layout.ButtonSpacing * 0.5f;
    view.LaterButton =
        &Button(*parts.panel, "LaterButton", {0.0f, y}, layout, UiButtonStyle::Button, "Rate.Later", "Later");
    y -= layout.ButtonSize.y + layout.ButtonSpacing * 0.5f;
    view.DeclineButton = &Button(*parts.panel, "DeclineButton", {0.0f, y}, layout, UiButtonStyle::Subtle,
                                 "Rate.Decline", "No, thanks");
}

void BuildNoAds(engine::GameObject& root, const PopupLayout& layout) {
    // Tall enough for a three-line message between the title and the button.
    const glm::vec2 size(layout.PanelSize.x, layout.PanelSize.y * 0.62f);
    PopupParts parts = Root(root, layout, size);
    auto& view = root.AddComponent<NoAdsAvailablePopupView>();
    const float top = size.y * 0.5f;
    Text(*parts.panel, "Title", {0.5f, 0.5f}, {0.0f, top - 110.0f}, {size.x - 80.0f, 120.0f},
         layout.TitleFontSize * 0.7f, UiLabelStyle::PopupTitle, "NoAdsAvailable.Title", "No video available");
    Text(*parts.panel, "Text", {0.5f, 0.5f}, {0.0f, top - 280.0f}, {size.x - 120.0f, 200.0f},
         layout.CopyFontSize, UiLabelStyle::PopupCopy, "NoAdsAvailable.Description",
         "There is no video to watch right now.")
        .Label->enableWordWrapping(true);
    view.OkButton = &Button(*parts.panel, "OkButton", {0.0f, -size.y * 0.5f + 130.0f}, layout,
                            UiButtonStyle::Accent, "NoAdsAvailable.ContinueButton", "Continue");
}

}  // namespace

void PopupBuilders::RegisterAll(engine::World& world, const PopupLayout& layout, float canvasScale) {
    const auto pixels = [canvasScale](float units) {
        return static_cast<int>(std::ceil(units * std::max(canvasScale, 0.0f)));
    };
    EmojiSprites::RegisterAll(pixels(layout.EmojiSize), pixels(layout.CoinSize * kRewardCoinScale));
    auto& templates = world.templates();
    templates.Register(FlyingCurrencyView::DefaultCoinTemplate, [layout](engine::GameObject& root) {
        Widgets::Place(root, {0.0f, 0.0f}, {0.0f, 0.0f}, glm::vec2(layout.CoinSize * 0.8f));
        Widgets::Picture(root, UiAssets::Sprite("Coin"));
    });
    templates.Register(LevelCompletePopupView::AssetName,
                       [layout](engine::GameObject& root) { BuildLevelComplete(root, layout); });
    templates.Register(LevelFailPopupView::AssetName,
                       [layout](engine::GameObject& root) { BuildLevelFail(root, layout); });
    templates.Register(AllLevelsCompletePopupView::AssetName,
                       [layout](engine::GameObject& root) { BuildAllLevelsComplete(root, layout); });
    templates.Register(RateUsPopupView::AssetName,
                       [layout](engine::GameObject& root) { BuildRateUs(root, layout); });
    templates.Register(NoAdsAvailablePopupView::AssetName,
                       [layout](engine::GameObject& root) { BuildNoAds(root, layout); });
}
