/*
 * Builds the popups in code: each template fills an empty root object with widgets placed by a
 * PopupLayout and hands the view pointers to the widgets it drives. Every popup builder starts
 * with Root, which makes the dim, the panel and the UiPopup, then adds its view and fills the
 * panel. Title, Copy and Button set the font bounds and put labels into UiLabelRows, which fit the
 * text. RegisterAll is the entry point: it registers the painted sprites, then a template for each
 * popup's asset name and one for the flying coin.
 */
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
#include "ui/elements/UiLabelRow.hpp"
#include "ui/transitions/UiPopup.hpp"

namespace {

using Widgets = ScreenWidgets;

// Turns the label's own auto-sizing off and sets a largest and a smallest font size instead. The
// label shrinks only if the caller also puts it into a UiLabelRow, as Title and Copy do through
// Fitted.
UiLabel& Text(Contexts& contexts, engine::GameObject& parent, const std::string& name, const LayoutBox& box,
              float fontSize, float minFontSize, UiLabelStyle style, const std::string& key = {},
              const std::string& authored = {}) {
    UiLabel& label =
        Widgets::Label(contexts, parent, name, box.Anchor, box.Position, box.Size, style, key, authored);
    label.Label->enableAutoSizing(false);
    label.Label->fontSize(fontSize);
    label.Label->fontSizeMin(minFontSize);
    return label;
}

// A label that shrinks from its authored size to fit its box, and no further than its smallest size.
UiLabelRow& Fitted(UiLabel& label) {
    auto& row = label.gameObject().AddComponent<UiLabelRow>();
    row.Add(label);
    return row;
}

// One line at the largest size that fits, down to the title's floor.
UiLabelRow& Title(Contexts& contexts, engine::GameObject& parent, const LayoutBox& box, float fontSize,
                  float minFontSize, const std::string& key, const std::string& authored,
                  UiLabel** label = nullptr) {
    UiLabel& title =
        Text(contexts, parent, "Title", box, fontSize, minFontSize, UiLabelStyle::PopupTitle, key, authored);
    // Without wrapping, a long title has to shrink rather than break into a second line.
    title.Label->enableWordWrapping(false);
    if (label != nullptr) {
        *label = &title;
    }
    return Fitted(title);
}

// Copy wraps within its box and shrinks when it needs more lines than the box holds.
UiLabel& Copy(Contexts& contexts, engine::GameObject& parent, const LayoutBox& box, const PopupLayout& layout,
              const std::string& key, const std::string& authored) {
    UiLabel& copy = Text(contexts, parent, "Text", box, layout.CopyFontSize, layout.CopyMinFontSize,
                         UiLabelStyle::PopupCopy, key, authored);
    copy.Label->enableWordWrapping(true);
    Fitted(copy);
    return copy;
}

// A button whose name keeps one line, in the size the popup's buttons share.
UiButton& Button(Contexts& contexts, engine::GameObject& parent, const std::string& name,
                 const LayoutBox& box, const PopupLayout& layout, UiButtonStyle style, const std::string& key,
                 const std::string& authored, UiLabelRow& buttons) {
    UiButton& button =
        Widgets::TextButton(contexts, parent, name, box.Anchor, box.Position, box.Size, style, key);
    // Sliced, so that the rounded corners keep their radius on a wide plate.
    button.Image->Image->type(engine::SpriteDrawMode::Sliced);
    // The bonus button passes an empty key, so its first text comes from here.
    button.Label->Label->text(authored);
    button.Label->Label->enableAutoSizing(false);
    button.Label->Label->fontSize(layout.ButtonFontSize);
    button.Label->Label->fontSizeMin(layout.ButtonMinFontSize);
    // All buttons of a popup join the same row, so a long name on one affects the size of the
    // others.
    buttons.Add(*button.Label);
    return button;
}

// The popup's root: full screen, dimming what lies behind, with the fading, scaling panel on it.
struct PopupParts {
    engine::GameObject* panel = nullptr;
    UiPopup* popup = nullptr;
    // The popup's button names, set in one size.
    UiLabelRow* buttons = nullptr;
};

// Children are created from back to front: dim, shadow, panel. Whatever a builder later adds to
// the root itself lies over the panel.
PopupParts Root(Contexts& contexts, engine::GameObject& root, const PopupLayout& layout, float panelHeight) {
    const glm::vec2 panelSize(layout.PanelWidth, panelHeight);
    engine::RectTransform::Stretch(root);
    root.AddComponent<UiElement>(contexts);
    // The group sits on the root, so fading it takes the dim, the shadow and the panel along
    // together.
    auto& group = root.AddComponent<engine::CanvasGroup>();
    engine::GameObject& dim = root.CreateChild("Dim");
    engine::RectTransform::Stretch(dim);
    Widgets::Picture(dim, UiAssets::Sprite("Solid"), layout.DimColor, true);
    // A soft shadow lifts the panel off the dimmed board.
    engine::GameObject& shadow = root.CreateChild("PanelShadow");
    // The shadow is 8 units larger and 16 lower than the panel, so it shows 4 units at each side
    // and 20 below, while its top edge stays hidden 12 units under the panel's.
    Widgets::Place(shadow, {0.5f, 0.5f}, {0.0f, layout.PanelOffsetY - 16.0f}, panelSize + glm::vec2(8.0f));
    Widgets::Picture(shadow, UiAssets::Sprite("RoundedPanel"), engine::Color(0.0f, 0.0f, 0.0f, 0.22f))
        .Image->type(engine::SpriteDrawMode::Sliced);
    engine::GameObject& panel = root.CreateChild("Panel");
    Widgets::Place(panel, {0.5f, 0.5f}, {0.0f, layout.PanelOffsetY}, panelSize);
    panel.AddComponent<UiElement>(contexts);
    UiImage& plate = Widgets::Picture(panel, UiAssets::Sprite("RoundedPanel"));
    plate.Image->type(engine::SpriteDrawMode::Sliced);
    // The popup component gets the plate and the group by pointer, so both are made before it.
    auto& popup = root.AddComponent<UiPopup>(contexts);
    popup.Popup = &plate;
    popup.FadeGroup = &group;
    // The button row starts empty and is filled by each call to Button.
    return {&panel, &popup, &panel.AddComponent<UiLabelRow>()};
}

// The emoji rides half over the panel's top edge.
void Emoji(EmojiPopupView& view, engine::GameObject& panel, const PopupLayout& layout) {
    engine::GameObject& emoji = panel.CreateChild("Emoji");
    // Anchored to the middle of the top edge with no offset: an emoji of size 200 stands 100 units
    // above the panel and 100 over it.
    auto& rect = Widgets::Place(emoji, {0.5f, 1.0f}, {0.0f, 0.0f}, glm::vec2(layout.EmojiSize));
    // The grin shows until the view's Link draws another face, and stays if the theme names none.
    view.Emoji = &Widgets::Picture(emoji, UiAssets::Sprite("EmojiGrin"));
    view.EmojiTransform = &rect;
}

engine::GameObject& Coin(engine::GameObject& parent, const std::string& name, const LayoutBox& box) {
    engine::GameObject& coin = Widgets::Element(parent, name, box.Anchor, box.Position, box.Size);
    Widgets::Picture(coin, UiAssets::Sprite("Coin"));
    return coin;
}

void BuildLevelComplete(Contexts& contexts, engine::GameObject& root, const PopupLayout& layout) {
    const PopupLayout::LevelCompleteParts& parts = layout.LevelComplete;
    PopupParts popup = Root(contexts, root, layout, parts.PanelHeight);
    engine::GameObject& panel = *popup.panel;
    auto& view = root.AddComponent<LevelCompletePopupView>();
    view.Sound = "LevelCompleteSound";
    Emoji(view, panel, layout);
    // The title has no key because RandomTitle chooses it at link time; the text given here
    // remains when the localized list is absent or empty. The label and its row both go to the
    // view, which sets the text on one and the size variants on the other.
    view.TitleRow = &Title(contexts, panel, parts.Title, layout.TitleFontSize, layout.TitleMinFontSize, {},
                           "Well done!", &view.Label);
    Copy(contexts, panel, parts.Text, layout, "LevelComplete.Text", "Every marble found its goal.");

    // The base payout: a coin and "+N".
    engine::GameObject& reward = panel.CreateChild("Reward");
    // The reward object only groups the coin and the amount; stretched over the panel, it lets
    // both boxes be laid out as if they were the panel's own children.
    engine::RectTransform::Stretch(reward);
    Coin(reward, "Coin", parts.RewardCoin);
    // Largest and smallest size are equal and the label joins no row, so the amount keeps its
    // size.
    UiLabel& base = Text(contexts, reward, "Amount", parts.RewardAmount, layout.RewardFontSize,
                         layout.RewardFontSize, UiLabelStyle::MoneyText);
    base.Label->enableWordWrapping(false);
    base.Label->alignment(engine::TextAnchor::MiddleLeft);
    base.Label->text("+25");

    // Added to the root rather than to the button, as it drives widgets in several places: the
    // button, both amounts and the coin counter.
    auto& bonus = root.AddComponent<BonusCurrencyView>();
    UiButton& bonusButton = Button(contexts, panel, "BonusButton", parts.BonusButton, layout,
                                   UiButtonStyle::AdButton, {}, "Get x2", *popup.buttons);
    // "Get xM" on the left half, the multiplied amount with its coin on the right.
    engine::RectTransform::Ensure(bonusButton.Label->gameObject())
        .offsetMax({-parts.BonusButton.Size.x * 0.5f + parts.BonusLabelRight, 0.0f});
    // The offset above is measured from the button's right edge: with a width of 400 and a
    // BonusLabelRight of 20 it is -180, so the label ends 20 units past the middle. The offer
    // beside it is a child of the button and moves with it.
    const LayoutBox& offerBox = parts.BonusOffer;
    engine::GameObject& offer = Widgets::Element(bonusButton.gameObject(), "Offer", offerBox.Anchor,
                                                 offerBox.Position, offerBox.Size);
    Coin(offer, "Coin", parts.BonusOfferCoin);
    UiLabel& multiplied = Text(contexts, offer, "Amount", parts.BonusOfferAmount, layout.ButtonFontSize,
                               layout.ButtonFontSize, UiLabelStyle::ButtonText);
    multiplied.Label->enableWordWrapping(false);
    multiplied.Label->text("50");
    bonus.BonusButton = &bonusButton;
    // This is the label the level-complete view rewrites once a claim is credited: a currency of
    // 25 and a multiplier of 2 then read "+50".
    bonus.BonusCurrency = &base;
    bonus.MultiplierLabel = bonusButton.Label;
    bonus.BonusCurrencyWithRewarded = &multiplied;
    // The view needs this pointer to begin the offer in Link and end it in Cleanup; it skips both
    // when the pointer is null.
    view.BonusCurrency = &bonus;

    view.ContinueButton =
        &Button(contexts, panel, "ContinueButton", parts.ContinueButton, layout, UiButtonStyle::Accent,
                "LevelComplete.Continue", "Continue", *popup.buttons);

    // The popup's own coin counter lies over the top bar's, above the dim, and shows while the
    // multiplied payout flies into it.
    engine::GameObject& topBar = root.CreateChild("SafeArea");
    // A child of the root, not of the panel, so the counter is placed against the screen and does
    // not scale with the panel.
    engine::RectTransform::Stretch(topBar);
    topBar.AddComponent<SafeAreaInset>(contexts);
    auto& counter = Widgets::CoinCounter(contexts, topBar, "MoneyView");
    engine::GameObject& money = counter.gameObject();
    // The counter has a group of its own, so it can be shown and hidden while the rest of the
    // popup stays as it is.
    bonus.MoneyViewFadeGroup = &money.AddComponent<engine::CanvasGroup>();

    // Created last, so the flying coins pass over the panel and the counter they fly to.
    engine::GameObject& flying = root.CreateChild("FlyingCoins");
    engine::RectTransform::Stretch(flying);
    flying.AddComponent<FlyingCurrencyView>(contexts);
}

// No sound is named here, and the view's Link does not play one.
void BuildLevelFail(Contexts& contexts, engine::GameObject& root, const PopupLayout& layout) {
    const PopupLayout::Card& card = layout.LevelFail;
    PopupParts popup = Root(contexts, root, layout, card.PanelHeight);
    auto& view = root.AddComponent<LevelFailPopupView>();
    Emoji(view, *popup.panel, layout);
    // As on the level-complete popup, the title is drawn from a list at link time, so it gets no
    // key and both its label and its row are handed over.
    view.TitleRow = &Title(contexts, *popup.panel, card.Title, layout.TitleFontSize, layout.TitleMinFontSize,
                           {}, "Oops!", &view.Label);
    Copy(contexts, *popup.panel, card.Text, layout, "LevelFail.Text", "No way to finish from here.");
    view.ContinueButton = &Button(contexts, *popup.panel, "ContinueButton", card.Button, layout,
                                  UiButtonStyle::Accent, "LevelFail.Continue", "Try again", *popup.buttons);
}

void BuildAllLevelsComplete(Contexts& contexts, engine::GameObject& root, const PopupLayout& layout) {
    const PopupLayout::Card& card = layout.AllLevelsComplete;
    PopupParts popup = Root(contexts, root, layout, card.PanelHeight);
    // This view's Link draws no random title, so its Label and TitleRow are left null.
    auto& view = root.AddComponent<AllLevelsCompletePopupView>();
    view.Sound = "AllLevelsCompleteSound";
    Emoji(view, *popup.panel, layout);
    Title(contexts, *popup.panel, card.Title, layout.TitleFontSize, layout.TitleMinFontSize,
          "AllLevelsComplete.Tile", "You did it!");
    Copy(contexts, *popup.panel, card.Text, layout, "AllLevelsComplete.Description",
         "You have solved every level.");
    view.ContinueButton =
        &Button(contexts, *popup.panel, "ContinueButton", card.Button, layout, UiButtonStyle::Accent,
                "AllLevelsComplete.Continue", "Play again", *popup.buttons);
}

void BuildRateUs(Contexts& contexts, engine::GameObject& root, const PopupLayout& layout) {
    const PopupLayout::RateUsParts& parts = layout.RateUs;
    PopupParts popup = Root(contexts, root, layout, parts.PanelHeight);
    engine::GameObject& panel = *popup.panel;
    auto& view = root.AddComponent<RateUsPopupView>();
    Emoji(view, panel, layout);
    // Emoji has just set the grin and filled view.Emoji, so the change of face has to follow it.
    view.Emoji->Sprite(UiAssets::Sprite("EmojiStarStruck"));
    Copy(contexts, panel, parts.Text, layout, "Rate.Text", "Enjoying the game? Tell us with a rating!");
    // The three answers share one button row and so one font size, while their styles set them
    // apart.
    view.AcceptButton = &Button(contexts, panel, "AcceptButton", parts.AcceptButton, layout,
                                UiButtonStyle::Accent, "Rate.Accept", "Rate now", *popup.buttons);
    view.LaterButton = &Button(contexts, panel, "LaterButton", parts.LaterButton, layout,
                               UiButtonStyle::Button, "Rate.Later", "Later", *popup.buttons);
    view.DeclineButton = &Button(contexts, panel, "DeclineButton", parts.DeclineButton, layout,
                                 UiButtonStyle::Subtle, "Rate.Decline", "No, thanks", *popup.buttons);
}

void BuildNoAds(Contexts& contexts, engine::GameObject& root, const PopupLayout& layout) {
    const PopupLayout::Card& card = layout.NoAds;
    PopupParts popup = Root(contexts, root, layout, card.PanelHeight);
    // The view is not an EmojiPopupView, so this card has no emoji and takes title sizes of its
    // own.
    auto& view = root.AddComponent<NoAdsAvailablePopupView>();
    Title(contexts, *popup.panel, card.Title, layout.NoAdsTitleFontSize, layout.NoAdsTitleMinFontSize,
          "NoAdsAvailable.Title", "No video available");
    Copy(contexts, *popup.panel, card.Text, layout, "NoAdsAvailable.Description",
         "There is no video to watch right now.");
    view.OkButton = &Button(contexts, *popup.panel, "OkButton", card.Button, layout, UiButtonStyle::Accent,
                            "NoAdsAvailable.ContinueButton", "Continue", *popup.buttons);
}

}  // namespace

void PopupBuilders::RegisterAll(engine::World& world, Contexts& contexts, const PopupLayout& layout,
                                float canvasScale) {
    const auto pixels = [canvasScale](float units) {
        // Rounds up so that a picture is not painted smaller than it is shown: 150 units at a
        // scale of 1.25 give 188 pixels. A negative scale counts as 0, which RegisterAll of the
        // sprites raises to 1 pixel.
        return static_cast<int>(std::ceil(units * std::max(canvasScale, 0.0f)));
    };
    // The level-end coin is the largest coin a popup shows.
    const glm::vec2 rewardCoin = layout.LevelComplete.RewardCoin.Size;
    // The builders look up "Coin" and the emoji faces by name, so the sprites are registered
    // before any template can be built.
    EmojiSprites::RegisterAll(pixels(layout.EmojiSize), pixels(std::max(rewardCoin.x, rewardCoin.y)));
    auto& templates = world.templates();
    // A bare coin without a view of its own, registered under the name FlyingCurrencyView declares
    // as its default.
    templates.Register(FlyingCurrencyView::DefaultCoinTemplate, [layout](engine::GameObject& root) {
        Widgets::Place(root, {0.0f, 0.0f}, {0.0f, 0.0f}, glm::vec2(layout.FlyingCoinSize));
        Widgets::Picture(root, UiAssets::Sprite("Coin"));
    });
    // The template keeps its own copy of the layout but only a reference to the contexts, so the
    // contexts must outlive the world's templates, while the caller's layout may go. The templates
    // below do the same.
    templates.Register(LevelCompletePopupView::AssetName, [&contexts, layout](engine::GameObject& root) {
        BuildLevelComplete(contexts, root, layout);
    });
    templates.Register(LevelFailPopupView::AssetName, [&contexts, layout](engine::GameObject& root) {
        BuildLevelFail(contexts, root, layout);
    });
    templates.Register(AllLevelsCompletePopupView::AssetName, [&contexts, layout](engine::GameObject& root) {
        BuildAllLevelsComplete(contexts, root, layout);
    });
    templates.Register(RateUsPopupView::AssetName, [&contexts, layout](engine::GameObject& root) {
        BuildRateUs(contexts, root, layout);
    });
    templates.Register(NoAdsAvailablePopupView::AssetName,
                       [&contexts, layout](engine::GameObject& root) { BuildNoAds(contexts, root, layout); });
}
