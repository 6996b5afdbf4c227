/*
 * Builds the test ad out of canvas objects once and then, frame by frame, copies the state of the
 * ad network onto them. Create lays out a dimmed full-screen content object with a card, its
 * labels and a close button, and hides it. The view itself sits on the canvas object above that
 * content, so Update goes on running while the content is inactive and can bring it back. Clicks
 * go the other way: they call the network, and the picture follows at the next Refresh, which
 * reads the network again.
 */
#include "services/ads/TestAdOverlayView.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/canvas/Image.hpp"
#include "engine/canvas/Label.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Sprites.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/sdk/ads/AdNetwork.hpp"

namespace {

using engine::sdk::AdKind;

constexpr const char* kCardSprite = "TestAdCard";
constexpr const char* kButtonSprite = "TestAdButton";

// A card the colour of paper on a dimmed screen, with ink-dark text: the look of an ad placeholder,
// kept apart from the game's own themes so that it is never taken for one of the game's screens.
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.72f};
constexpr engine::Color kCard{0.97f, 0.97f, 0.96f, 1.0f};
constexpr engine::Color kInk{0.13f, 0.14f, 0.17f, 1.0f};
constexpr engine::Color kMuted{0.40f, 0.42f, 0.47f, 1.0f};
constexpr engine::Color kButton{0.13f, 0.14f, 0.17f, 1.0f};

// Both anchors sit on one point, so size is the full size of the rectangle and position its offset
// from that point; neither grows with the parent.
engine::RectTransform& Place(engine::GameObject& object, glm::vec2 anchor, glm::vec2 position,
                             glm::vec2 size) {
    auto& rect = engine::RectTransform::Ensure(object);
    rect.anchorMin(anchor);
    rect.anchorMax(anchor);
    rect.anchoredPosition(position);
    rect.sizeDelta(size);
    return rect;
}

// The box is 680 wide, inside the 800 of the card, and 1.6 times the font size high: 110 gives
// 176. It takes no raycasts, so a press on the words reaches the card or button behind them.
engine::Label& Text(engine::GameObject& parent, const char* name, glm::vec2 position, float size, bool bold,
                    const engine::Color& color) {
    engine::GameObject& object = parent.CreateChild(name);
    Place(object, {0.5f, 0.5f}, position, {680.0f, size * 1.6f});
    auto& label = object.AddComponent<engine::Label>();
    label.font(bold ? "DejaVuSans-Bold" : "DejaVuSans");
    label.fontSize(size);
    label.alignment(engine::TextAnchor::MiddleCenter);
    label.color(color);
    label.raycastTarget(false);
    return label;
}

// Draws the shape the first time a name is asked for and afterwards returns the registered sprite,
// whatever size and radius are passed then. The border equals the corner radius, so slicing
// stretches only what lies between the corners: 128 with a radius of 48 leaves 32.
std::shared_ptr<const engine::Sprite> RoundedSprite(const char* name, glm::vec2 size, float radius) {
    engine::Sprites& sprites = engine::Sprites::Default();
    if (auto found = sprites.Find(name)) {
        return found;
    }
    engine::Sprite::Settings settings;
    settings.border = glm::vec4(radius);
    sprites.Register(
        engine::Sprite::FromShape(name, engine::SpriteShape::RoundedRectangle, size, radius, settings));
    return sprites.Find(name);
}

}  // namespace

TestAdOverlayView& TestAdOverlayView::Create(engine::GameObject& canvasObject,
                                             engine::sdk::AdNetwork* network) {
    auto& view = canvasObject.AddComponent<TestAdOverlayView>();
    view._network = network;

    engine::GameObject& content = canvasObject.CreateChild("TestAd");
    engine::RectTransform::Stretch(content);
    // The dimmed screen takes every press that misses the card: nothing of the game reacts under an ad.
    content.AddComponent<engine::Image>().color(kDim);
    view._content = &content;

    engine::GameObject& card = content.CreateChild("Card");
    Place(card, {0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 1000.0f});
    auto& cardImage = card.AddComponent<engine::Image>();
    cardImage.sprite(RoundedSprite(kCardSprite, {128.0f, 128.0f}, 48.0f));
    cardImage.type(engine::SpriteDrawMode::Sliced);
    cardImage.color(kCard);
    card.AddComponent<TestAdClickTarget>().OnClick = [&view] { view.network().Click(); };
    view.Card = &card;

    view._title = &Text(card, "Title", {0.0f, 230.0f}, 110.0f, true, kInk);
    view._title->text("Test ad");
    view._kind = &Text(card, "Kind", {0.0f, 90.0f}, 60.0f, false, kMuted);
    view._countdown = &Text(card, "Countdown", {0.0f, -120.0f}, 56.0f, false, kInk);

    engine::GameObject& close = card.CreateChild("Close");
    Place(close, {0.5f, 0.5f}, {0.0f, -330.0f}, {360.0f, 130.0f});
    auto& closeImage = close.AddComponent<engine::Image>();
    closeImage.sprite(RoundedSprite(kButtonSprite, {96.0f, 96.0f}, 40.0f));
    closeImage.type(engine::SpriteDrawMode::Sliced);
    closeImage.color(kButton);
    close.AddComponent<TestAdClickTarget>().OnClick = [&view] {
        // One button serves both screens. The ad is asked first, in the order Refresh uses, so a
        // debugger waiting behind an ad stays open when the ad is closed.
        if (view.network().showing()) {
            view.network().Close();
        } else {
            view.network().HideMediationDebugger();
        }
    };
    engine::Label& closeLabel = Text(close, "Label", {0.0f, 0.0f}, 60.0f, true, kCard);
    // Text made a box 680 wide; this cuts it to the button's own 360 by 130.
    engine::RectTransform::Ensure(closeLabel.gameObject()).sizeDelta({360.0f, 130.0f});
    closeLabel.text("Close");
    view.CloseButton = &close;

    content.SetActive(false);
    return view;
}

engine::sdk::AdNetwork& TestAdOverlayView::network() const {
    return _network != nullptr ? *_network : engine::sdk::AdNetwork::Current();
}

bool TestAdOverlayView::shown() const {
    return _content != nullptr && _content->activeSelf();
}

const std::string& TestAdOverlayView::titleText() const {
    return _title->text();
}

const std::string& TestAdOverlayView::countdownText() const {
    return _countdown->text();
}

// The button keeps its own active flag while the content is hidden, so both are checked.
bool TestAdOverlayView::closeShown() const {
    return shown() && CloseButton->activeSelf();
}

void TestAdOverlayView::Update() {
    Refresh();
}

void TestAdOverlayView::Refresh() {
    const auto& showing = network().showing();
    // An ad takes the screen from the debugger; the debugger comes back once the ad is over.
    const bool debugger = !showing && network().mediationDebuggerShown();
    _content->SetActive(showing.has_value() || debugger);
    if (debugger) {
        _title->text("Mediation debugger");
        _kind->text(network().isInitialized() ? "SDK initialized" : "SDK not initialized");
        _countdown->text("");
        CloseButton->SetActive(true);
        return;
    }
    if (!showing) {
        // Neither screen is up: the content is already hidden, and showing has no value to read
        // below.
        return;
    }
    _title->text("Test ad");
    const bool rewarded = showing->kind == AdKind::Rewarded;
    // Whole seconds, rounded up: the count never shows 0 while time is still left.
    const int seconds = static_cast<int>(std::ceil(std::max(showing->remaining, 0.0)));
    const Shown shown{rewarded, seconds, seconds <= 0 && rewarded && showing->rewarded};
    if (shown != _shown) {
        _shown = shown;
        _kind->text(rewarded ? "Rewarded video" : "Interstitial");
        if (seconds > 0) {
            _countdown->text((rewarded ? "Reward in " : "Close in ") + std::to_string(seconds));
        } else {
            _countdown->text(shown.earned ? "Reward earned" : "");
        }
    }
    // Set on each pass, outside the comparison, since canClose is not part of what Shown compares.
    CloseButton->SetActive(network().canClose());
}
