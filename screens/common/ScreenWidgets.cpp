/*
 * Builds the screens' widgets in code: each builder creates a child object, places it, adds its
 * image, label and behaviour components, and links them through plain pointers. Those pointers
 * refer to components on the same object or its children, so the parts of a widget belong to one
 * subtree. Element and Place do the positioning, while AddImage and AddLabel make the pieces that
 * most builders share. Proportions come from one process-wide WidgetLayout, read at build time, so
 * it has to be set with Use before the widgets that should follow it are made. The named ring and
 * disc sprites likewise need RegisterShapes to run before a builder looks them up.
 */
#include "screens/common/ScreenWidgets.hpp"

#include <utility>

#include "engine/canvas/CanvasGroup.hpp"
#include "engine/canvas/Image.hpp"
#include "engine/canvas/Label.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/process/ProcessState.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Sprites.hpp"
#include "engine/scene/GameObject.hpp"
#include "gameplay/currency/CurrencyUiView.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/buttons/UiImageButton.hpp"
#include "ui/buttons/UiInGameButton.hpp"
#include "ui/buttons/UiSwitch.hpp"
#include "ui/elements/UiAssets.hpp"
#include "ui/elements/UiBackground.hpp"
#include "ui/elements/UiElement.hpp"
#include "ui/elements/UiImage.hpp"
#include "ui/elements/UiLabel.hpp"
#include "ui/elements/UiLabelRow.hpp"
#include "ui/elements/UiThemeableImage.hpp"
#include "ui/transitions/UiScreen.hpp"

namespace {

// Registration happens during static initialisation, as a side effect of this constant. The
// callback puts the default WidgetLayout back, so an authored layout has to be passed to Use again
// after it runs.
[[maybe_unused]] const bool kRegistered = engine::ProcessState::Global().Register(
    engine::ProcessState::Stage::Values, "ScreenWidgets", [] { ScreenWidgets::Use({}); });

// A function-local static is built on first call, so the layout exists even when another static
// initialiser asks for it first.
WidgetLayout& Current() {
    static WidgetLayout layout;
    return layout;
}

// Here raycast defaults to true, the opposite of Picture, because the callers that omit it want
// the image to receive the presses of their widget. Decorative parts must pass false.
UiImage& AddImage(engine::GameObject& object, const std::string& sprite, bool raycast = true) {
    return ScreenWidgets::Picture(object, UiAssets::Sprite(sprite), engine::Color::White(), raycast);
}

// Turns the object into a themed label. It never takes pointer events, so a label lying over a
// button's image does not swallow the press.
UiLabel& AddLabel(Contexts& contexts, engine::GameObject& object, UiLabelStyle style, const std::string& key,
                  const std::string& text) {
    auto& label = object.AddComponent<engine::Label>();
    label.text(text);
    label.enableAutoSizing(true);
    label.fontSizeMin(Current().LabelMinFontSize);
    label.alignment(engine::TextAnchor::MiddleCenter);
    label.raycastTarget(false);
    object.AddComponent<UiElement>(contexts);
    auto& uiLabel = object.AddComponent<UiLabel>(contexts);
    uiLabel.Label = &label;
    uiLabel.Style = style;
    // The key decides where the text comes from: with an empty key the label is marked as not
    // localizable and keeps the fixed text, which is how glyphs are shown.
    uiLabel.IsLocalizable = !key.empty();
    uiLabel._localizeTextKey = key;
    return uiLabel;
}

}  // namespace

// Widgets already built keep their sizes, since the builders copy the numbers into components.
void ScreenWidgets::Use(const WidgetLayout& layout) {
    Current() = layout;
}

// The reference is to the live layout, so a later Use changes what a holder of it sees; copy it to
// keep a snapshot.
const WidgetLayout& ScreenWidgets::Layout() {
    return Current();
}

void ScreenWidgets::RegisterShapes() {
    engine::Sprites& sprites = engine::Sprites::Default();
    // An existing sprite is left alone, which makes repeated calls harmless. It also fixes the
    // ring width at the first registration: a later Use with another IconRingWidth does not alter
    // a ring that is already registered.
    if (sprites.Find(kRing) == nullptr) {
        sprites.Register(engine::Sprite::FromShape(kRing, engine::SpriteShape::Ring, {128.0f, 128.0f},
                                                   Current().IconRingWidth, {}));
    }
    if (sprites.Find(kDisc) == nullptr) {
        sprites.Register(
            // Painted larger than it is ever shown, so the big play disc keeps a smooth edge.
            engine::Sprite::FromShape(kDisc, engine::SpriteShape::Circle, {384.0f, 384.0f}, 0.0f, {}));
    }
}

// Only the Image and its UiImage wrapper are added; a caller that needs a UiElement on the object
// adds it separately, as the button builders do.
UiImage& ScreenWidgets::Picture(engine::GameObject& object, std::shared_ptr<const engine::Sprite> sprite,
                                engine::Color color, bool raycast) {
    auto& image = object.AddComponent<engine::Image>();
    image.sprite(std::move(sprite));
    image.color(color);
    image.raycastTarget(raycast);
    auto& uiImage = object.AddComponent<UiImage>();
    uiImage.Image = &image;
    return uiImage;
}

// Sets up the root and its background, leaving the content to the caller. The background is linked
// as a chain: UiBackground points to the UiImage, which points to the Image. No sprite or colour
// is given to it here.
UiScreen& ScreenWidgets::ScreenRoot(Contexts& contexts, engine::GameObject& root) {
    engine::RectTransform::Stretch(root);
    root.AddComponent<UiElement>(contexts);
    auto& screen = root.AddComponent<UiScreen>(contexts);
    engine::GameObject& background = root.CreateChild("Background");
    engine::RectTransform::Stretch(background);
    auto& image = background.AddComponent<engine::Image>();
    auto& uiImage = background.AddComponent<UiImage>();
    uiImage.Image = &image;
    background.AddComponent<UiElement>(contexts);
    background.AddComponent<UiBackground>(contexts).Image = &uiImage;
    return screen;
}

// Both anchors are the same point, so sizeDelta is the element's real size and a resized parent
// moves it without stretching it. With anchor (1, 1), position (-200, -300) and size (300, 100),
// the element spans 50 to 350 units left of the parent's right edge and 250 to 350 below its top.
engine::RectTransform& ScreenWidgets::Place(engine::GameObject& object, glm::vec2 anchor, glm::vec2 position,
                                            glm::vec2 size) {
    auto& rect = engine::RectTransform::Ensure(object);
    rect.anchorMin(anchor);
    rect.anchorMax(anchor);
    rect.anchoredPosition(position);
    rect.sizeDelta(size);
    return rect;
}

engine::GameObject& ScreenWidgets::Element(engine::GameObject& parent, const std::string& name,
                                           glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    engine::GameObject& object = parent.CreateChild(name);
    Place(object, anchor, position, size);
    return object;
}

UiLabel& ScreenWidgets::Label(Contexts& contexts, engine::GameObject& parent, const std::string& name,
                              glm::vec2 anchor, glm::vec2 position, glm::vec2 size, UiLabelStyle style,
                              const std::string& key, const std::string& text) {
    return AddLabel(contexts, Element(parent, name, anchor, position, size), style, key, text);
}

// The plate on the button's own object receives the presses, as its label ignores the pointer.
UiButton& ScreenWidgets::TextButton(Contexts& contexts, engine::GameObject& parent, const std::string& name,
                                    glm::vec2 anchor, glm::vec2 position, glm::vec2 size, UiButtonStyle style,
                                    const std::string& key) {
    engine::GameObject& object = Element(parent, name, anchor, position, size);
    UiImage& plate = AddImage(object, "RoundedRect");
    // Sliced, so that a wide plate keeps round ends instead of a stretched lens.
    plate.Image->type(engine::SpriteDrawMode::Sliced);
    object.AddComponent<UiElement>(contexts);
    auto& button = object.AddComponent<UiButton>();
    button.Image = &plate;
    button.Style = style;
    engine::GameObject& text = object.CreateChild("Label");
    const float padding = Current().TextButtonPadding;
    // The two offsets pull the left and right edges in by the same amount: a 400 unit plate with a
    // padding of 40 leaves 320 for the text. The right one is negative because it is measured from
    // the parent's right edge.
    engine::RectTransform::Stretch(text).offsetMin({padding, 0.0f});
    engine::RectTransform::Ensure(text).offsetMax({-padding, 0.0f});
    button.Label = &AddLabel(contexts, text, UiLabelStyle::ButtonText, key, {});
    // A button's name keeps one line: a long one shrinks rather than breaks.
    button.Label->Label->enableWordWrapping(false);
    return button;
}

// The square hit area covers the full diameter, so a press in the hollow of the ring still counts;
// ring and glyph let the pointer through. Style is not set here and stays at the component's own
// default.
UiImageButton& ScreenWidgets::IconButton(Contexts& contexts, engine::GameObject& parent,
                                         const std::string& name, glm::vec2 anchor, glm::vec2 position,
                                         float diameter, const std::string& glyph) {
    engine::GameObject& object = Element(parent, name, anchor, position, {diameter, diameter});
    UiImage& hitArea = AddImage(object, "Solid");
    object.AddComponent<UiElement>(contexts);
    auto& button = object.AddComponent<UiImageButton>();
    button.HitArea = &hitArea;
    engine::GameObject& ring = object.CreateChild("Ring");
    engine::RectTransform::Stretch(ring);
    button.Image = &AddImage(ring, kRing, false);
    engine::GameObject& icon = object.CreateChild("Icon");
    engine::RectTransform::Stretch(icon);
    AddLabel(contexts, icon, UiLabelStyle::Title, {}, glyph);
    return button;
}

// Unlike IconButton, the disc is both the picture and the press target, so no separate HitArea is
// assigned.
UiImageButton& ScreenWidgets::DiscButton(Contexts& contexts, engine::GameObject& parent,
                                         const std::string& name, glm::vec2 anchor, glm::vec2 position,
                                         float diameter, UiImageButtonStyle style, const std::string& glyph) {
    engine::GameObject& object = Element(parent, name, anchor, position, {diameter, diameter});
    UiImage& disc = AddImage(object, kDisc);
    object.AddComponent<UiElement>(contexts);
    auto& button = object.AddComponent<UiImageButton>();
    button.Image = &disc;
    button.Style = style;
    engine::GameObject& icon = object.CreateChild("Icon");
    const WidgetLayout& layout = Current();
    // Everything about the glyph scales with the disc. With the default layout a diameter of 300
    // gives a box of 180 by 180 shifted 12 units to the right and a font size of 126.
    Place(icon, {0.5f, 0.5f}, {diameter * layout.DiscGlyphOffsetX, 0.0f},
          glm::vec2(diameter * layout.DiscGlyphSize));
    // One colour on the accent disc reads in both themes; the glyph keeps its authored look.
    auto& label = icon.AddComponent<engine::Label>();
    label.text(glyph);
    label.font("DejaVuSans-Bold");
    label.fontSize(diameter * layout.DiscGlyphFontSize);
    label.alignment(engine::TextAnchor::MiddleCenter);
    label.color(layout.DiscGlyphColor);
    label.raycastTarget(false);
    return button;
}

UiSwitch& ScreenWidgets::Switch(Contexts& contexts, engine::GameObject& parent, const std::string& name,
                                glm::vec2 anchor, glm::vec2 position) {
    const WidgetLayout& layout = Current();
    const glm::vec2 size = layout.SwitchSize;
    const float knobSize = layout.SwitchKnobSize;
    engine::GameObject& object = Element(parent, name, anchor, position, size);
    UiImage& outer = AddImage(object, "SwitchOuter", false);
    object.AddComponent<UiElement>(contexts);
    auto& toggle = object.AddComponent<UiSwitch>(contexts);
    toggle.Outer = &outer;
    engine::GameObject& inner = object.CreateChild("Inner");
    // The track is the outer plate shrunk by the inset on all four sides: 150 by 84 with an inset
    // of 6 becomes 138 by 72.
    engine::RectTransform::Stretch(inner).offsetMin(glm::vec2(layout.SwitchTrackInset));
    engine::RectTransform::Ensure(inner).offsetMax(glm::vec2(-layout.SwitchTrackInset));
    toggle.Inner = &AddImage(inner, "SwitchInner", false);
    engine::GameObject& knob = object.CreateChild("Knob");
    // The knob is anchored to the lower left corner, and the two toggle positions below are given
    // from that same corner.
    Place(knob, {0.0f, 0.0f}, {0.0f, 0.0f}, glm::vec2(knobSize));
    toggle.Knob = &AddImage(knob, "SwitchKnob", false);
    // This is the gap above the knob plus its radius, which always comes to half the switch's
    // height. With the defaults it is 8 + 34 = 42, so the knob's centre sits at (108, 42) when on
    // and (42, 42) when off, 8 units clear of the nearest end.
    const float inset = (size.y - knobSize) / 2.0f + knobSize / 2.0f;
    toggle.ToggleOnPosition = {size.x - inset, size.y / 2.0f};
    toggle.ToggleOffPosition = {inset, size.y / 2.0f};
    return toggle;
}

// The width sets the side of the square frame, so the height has to hold that frame plus the label
// beneath it. The hit area fills the whole size, label strip included.
UiInGameButton& ScreenWidgets::InGameButton(Contexts& contexts, engine::GameObject& parent,
                                            const std::string& name, glm::vec2 anchor, glm::vec2 position,
                                            glm::vec2 size, const std::string& glyph,
                                            const std::string& key) {
    engine::GameObject& object = Element(parent, name, anchor, position, size);
    UiImage& hitArea = AddImage(object, "Solid");
    object.AddComponent<UiElement>(contexts);
    // The group sits on the button's root, so one alpha fades frame, glyph and label together.
    auto& group = object.AddComponent<engine::CanvasGroup>();
    auto& button = object.AddComponent<UiInGameButton>();
    button.HitArea = &hitArea;
    button.FadeGroup = &group;
    const float plate = size.x;
    engine::GameObject& frame = object.CreateChild("Frame");
    // Hung from the top edge: a width of 160 puts the centre 80 units down, so the frame's top
    // meets the button's top.
    Place(frame, {0.5f, 1.0f}, {0.0f, -plate / 2.0f}, {plate, plate});
    button.Frame = &AddImage(frame, "RoundedRect", false);
    engine::GameObject& icon = frame.CreateChild("Icon");
    engine::RectTransform::Stretch(icon);
    AddLabel(contexts, icon, UiLabelStyle::Title, {}, glyph);
    engine::GameObject& text = object.CreateChild("Label");
    const WidgetLayout& layout = Current();
    // The label rests on the bottom edge and may be wider than the button: with the default
    // overhang of 110 it sticks out 55 units on each side.
    Place(text, {0.5f, 0.0f}, {0.0f, layout.InGameLabelHeight / 2.0f},
          {size.x + layout.InGameLabelOverhang, layout.InGameLabelHeight});
    button.Label = &AddLabel(contexts, text, UiLabelStyle::Copy, key, {});
    button.Label->Label->enableWordWrapping(false);
    return button;
}

// Size and place come from the layout's box alone, so the caller chooses just the parent and the
// name.
CurrencyUiView& ScreenWidgets::CoinCounter(Contexts& contexts, engine::GameObject& parent,
                                           const std::string& name) {
    const WidgetLayout& layout = Current();
    const LayoutBox& box = layout.CoinCounter;
    engine::GameObject& object = Element(parent, name, box.Anchor, box.Position, box.Size);
    // The theme's ink, faint: a plate that reads on the light board and the dark one, under digits in
    // the same ink. Its own group keeps the coin and the digits at full strength.
    engine::GameObject& plateObject = object.CreateChild("Plate");
    engine::RectTransform::Stretch(plateObject);
    plateObject.AddComponent<engine::CanvasGroup>().alpha(layout.CoinCounterPlateAlpha);
    plateObject.AddComponent<UiElement>(contexts);
    auto& plate = plateObject.AddComponent<engine::Image>();
    plate.sprite(UiAssets::Sprite("RoundedRect"));
    plate.type(engine::SpriteDrawMode::Sliced);
    plate.raycastTarget(false);
    plateObject.AddComponent<UiThemeableImage>().Image = &plate;
    engine::GameObject& icon = object.CreateChild("Icon");
    // The coin is centred half the box height from the left end: in a 300 by 100 box a 76 unit
    // coin spans 12 to 88, inside the square that the digits leave free.
    Place(icon, {0.0f, 0.5f}, {box.Size.y / 2.0f, 0.0f}, glm::vec2(layout.CoinCounterIconSize));
    auto& coin = icon.AddComponent<engine::Image>();
    coin.sprite(UiAssets::Sprite("Coin"));
    coin.raycastTarget(false);
    engine::GameObject& text = object.CreateChild("Amount");
    // The digits start one box height in and stop a quarter of it before the right end, which
    // leaves 175 of 300 units at a height of 100.
    engine::RectTransform::Stretch(text).offsetMin({box.Size.y, 0.0f});
    engine::RectTransform::Ensure(text).offsetMax({-box.Size.y * 0.25f, 0.0f});
    UiLabel& amount = AddLabel(contexts, text, UiLabelStyle::Title, {}, "0");
    amount.IsLocalizable = false;
    // Auto-sizing, switched on by AddLabel, would compete with the fixed font size set below.
    amount.Label->enableAutoSizing(false);
    amount.Label->enableWordWrapping(false);
    amount.Label->fontSize(layout.CoinCounterFontSize);
    // A balance of more digits than the counter was drawn for shrinks instead of running off its plate.
    text.AddComponent<UiLabelRow>().Add(amount);
    auto& counter = object.AddComponent<CurrencyUiView>(contexts);
    counter.MoneyText = &amount;
    // This points to the coin's transform, a child of the counter, so it must not be used once the
    // counter is destroyed.
    counter.Icon = &icon.transform();
    return counter;
}
