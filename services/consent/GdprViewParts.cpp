/*
 * Assembles the widgets of the consent views from game objects and components. Each builder
 * creates a child, places it through Position, gives it a UiElement, adds the drawing components
 * and then the widget that points to them. The returned references are to components owned by
 * their game objects, so a caller may go on adjusting them while the object lives. Compound
 * widgets such as Button and Switch call the simpler builders for their inner parts.
 */
#include "services/consent/GdprViewParts.hpp"

#include "engine/canvas/CanvasGroup.hpp"
#include "engine/canvas/Image.hpp"
#include "engine/canvas/Label.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/scene/GameObject.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/buttons/UiImageButton.hpp"
#include "ui/buttons/UiSwitch.hpp"
#include "ui/elements/UiAssets.hpp"
#include "ui/elements/UiBackground.hpp"
#include "ui/elements/UiElement.hpp"
#include "ui/elements/UiImage.hpp"
#include "ui/elements/UiLabel.hpp"
#include "ui/elements/UiThemeableImage.hpp"
#include "ui/transitions/UiPopup.hpp"

namespace GdprViewParts {

namespace {

// Puts the drawing image and its UiImage on the same object and links them. Callers reach the
// drawing settings through the returned Image pointer, for example to make it sliced.
UiImage& ImageOn(engine::GameObject& object) {
    auto& image = object.AddComponent<engine::Image>();
    auto& uiImage = object.AddComponent<UiImage>();
    uiImage.Image = &image;
    return uiImage;
}

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, const Place& place) {
    engine::GameObject& object = parent.CreateChild(name);
    Position(object, place);
    return object;
}

}  // namespace

engine::RectTransform& Position(engine::GameObject& object, const Place& place) {
    auto& rect = engine::RectTransform::Ensure(object);
    // A margin of 0 also stretches, to the parent's full width; only a negative one keeps the
    // fixed size. When stretched, the x of anchor, position and size is ignored.
    if (place.horizontalMargin >= 0.0f) {
        rect.anchorMin({0.0f, place.anchor.y});
        rect.anchorMax({1.0f, place.anchor.y});
        rect.anchoredPosition({0.0f, place.position.y});
        // With the anchors at both sides, sizeDelta is added to the parent's width: a margin of 90
        // gives -180, so a parent 1080 wide leaves 900.
        rect.sizeDelta({-2.0f * place.horizontalMargin, place.size.y});
    } else {
        rect.anchorMin(place.anchor);
        rect.anchorMax(place.anchor);
        rect.anchoredPosition(place.position);
        rect.sizeDelta(place.size);
    }
    return rect;
}

void Element(Contexts& contexts, engine::GameObject& object) {
    // Keeps one UiElement per object, so this can be called on a root that another builder has
    // already prepared.
    if (object.GetComponent<UiElement>() == nullptr) {
        object.AddComponent<UiElement>(contexts);
    }
}

void Background(Contexts& contexts, engine::GameObject& parent, UiBackgroundStyle style) {
    engine::GameObject& object = parent.CreateChild("Background");
    engine::RectTransform::Stretch(object);
    Element(contexts, object);
    auto& background = object.AddComponent<UiBackground>(contexts);
    background.Image = &ImageOn(object);
    background.Style = style;
}

UiLabel& Label(Contexts& contexts, engine::GameObject& parent, const std::string& name,
               const std::string& key, UiLabelStyle style, const Place& place, engine::TextAnchor alignment,
               float minSize) {
    engine::GameObject& object = Child(parent, name, place);
    Element(contexts, object);
    auto& text = object.AddComponent<engine::Label>();
    text.alignment(alignment);
    text.enableWordWrapping(true);
    text.enableAutoSizing(true);
    text.fontSizeMin(minSize);
    text.lineSpacing(1.15f);
    text.text(key);
    auto& label = object.AddComponent<UiLabel>(contexts);
    label.Label = &text;
    label.Style = style;
    // An empty key marks text that code supplies, so the label is not tied to a localization key.
    label.IsLocalizable = !key.empty();
    label._localizeTextKey = key;
    return label;
}

UiButton& Button(Contexts& contexts, engine::GameObject& parent, const std::string& name,
                 const std::string& key, UiButtonStyle style, const Place& place) {
    engine::GameObject& object = Child(parent, name, place);
    Element(contexts, object);
    UiImage& plate = ImageOn(object);
    plate.Image->type(engine::SpriteDrawMode::Sliced);
    auto& button = object.AddComponent<UiButton>();
    button.Image = &plate;
    button.Style = style;
    // The label leaves 24 units at each side and 12 above and below: an 800 by 170 button gets a
    // 752 by 146 label. This reads place.size directly, so the button needs a fixed size; a
    // stretched place with a width of 0 would give the label -48.
    button.Label = &Label(contexts, object, "Label", key, UiLabelStyle::ButtonText,
                          {.anchor = {0.5f, 0.5f}, .size = {place.size.x - 48.0f, place.size.y - 24.0f}});
    // A button's name keeps one line: a long one shrinks rather than breaks.
    button.Label->Label->enableWordWrapping(false);
    return button;
}

UiButton& RowButton(Contexts& contexts, engine::GameObject& parent, const std::string& name,
                    const std::string& key, const Place& place, UiLabel*& rowText) {
    engine::GameObject& object = Child(parent, name, place);
    Element(contexts, object);
    // Clear, but still a target for the pointer.
    object.AddComponent<engine::Image>().color(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // Label is left unset on this button, so code that reads a button's Label must not be given a
    // row button.
    auto& button = object.AddComponent<UiButton>();
    // The row's text keeps the consent copy look rather than a button's: it is not the button's Label.
    rowText = &Label(contexts, object, "Text", key, UiLabelStyle::PopupCopy,
                     {.anchor = {0.5f, 0.5f}, .size = place.size}, engine::TextAnchor::MiddleLeft);
    return button;
}

UiSwitch& Switch(Contexts& contexts, engine::GameObject& parent, const std::string& name,
                 const Place& place) {
    engine::GameObject& object = Child(parent, name, place);
    Element(contexts, object);
    auto& toggle = object.AddComponent<UiSwitch>(contexts);
    toggle.Outer = &ImageOn(object);
    toggle.Outer->Image->type(engine::SpriteDrawMode::Sliced);
    // The inset is the rim between the outer and inner plates and again between the inner plate
    // and the knob. A 150 by 84 switch gets a 134 by 68 inner plate and a knob of 84 - 32 = 52.
    const float inset = 8.0f;
    engine::GameObject& inner =
        Child(object, "Inner", {.anchor = {0.5f, 0.5f}, .size = place.size - glm::vec2(2.0f * inset)});
    Element(contexts, inner);
    toggle.Inner = &ImageOn(inner);
    toggle.Inner->Image->type(engine::SpriteDrawMode::Sliced);
    const float knob = place.size.y - 4.0f * inset;
    // Anchored to the lower left corner, because the two toggle positions below are measured from
    // there.
    engine::GameObject& knobObject = Child(object, "Knob", {.anchor = {0.0f, 0.0f}, .size = {knob, knob}});
    Element(contexts, knobObject);
    toggle.Knob = &ImageOn(knobObject);
    // Half the height serves as the knob's distance from either end, which keeps the rim even all
    // round. For 150 by 84 the knob's centre is at 42, 42 when off and at 108, 42 when on.
    const float centreY = place.size.y / 2.0f;
    toggle.ToggleOffPosition = {centreY, centreY};
    toggle.ToggleOnPosition = {place.size.x - centreY, centreY};
    return toggle;
}

UiImageButton& InfoButton(Contexts& contexts, engine::GameObject& parent, const std::string& name,
                          const Place& place, const std::string& glyph) {
    engine::GameObject& object = Child(parent, name, place);
    Element(contexts, object);
    auto& button = object.AddComponent<UiImageButton>();
    // The hit area lies on the button's own object and covers the whole place, while the disc and
    // the glyph are separate children.
    button.HitArea = &ImageOn(object);
    // A soft disc of the page's ink behind the glyph reads as a chip in either theme.
    engine::GameObject& disc = Child(object, "Disc", {.anchor = {0.5f, 0.5f}, .size = place.size});
    Element(contexts, disc);
    auto& discImage = disc.AddComponent<engine::Image>();
    discImage.sprite(UiAssets::Sprite("SwitchKnob"));
    disc.AddComponent<UiThemeableImage>().Image = &discImage;
    // The group belongs to the disc alone. On the button's object it would fade the glyph as well.
    disc.AddComponent<engine::CanvasGroup>().alpha(0.1f);
    // The empty key makes the label non-localizable; the glyph is then written straight into its
    // text. On a 96 unit button it gets a box of 67.2 units.
    Label(contexts, object, "Glyph", "", UiLabelStyle::GdprTitle,
          {.anchor = {0.5f, 0.5f}, .size = place.size * 0.7f})
        .Label->text(glyph);
    return button;
}

UiPopup& Popup(Contexts& contexts, engine::GameObject& root, engine::GameObject* panel) {
    Element(contexts, root);
    auto& popup = root.AddComponent<UiPopup>(contexts);
    popup.FadeGroup = &root.AddComponent<engine::CanvasGroup>();
    // The panel has to carry a UiImage already, as one made by Panel does. Full-page views pass
    // null and have no panel to hand over.
    if (panel != nullptr) {
        popup.Popup = panel->GetComponent<UiImage>();
    }
    return popup;
}

engine::GameObject& Panel(Contexts& contexts, engine::GameObject& parent, const Place& place) {
    engine::GameObject& object = Child(parent, "Panel", place);
    Element(contexts, object);
    ImageOn(object).Image->type(engine::SpriteDrawMode::Sliced);
    return object;
}

void Separator(Contexts& contexts, engine::GameObject& parent, const Place& place) {
    engine::GameObject& object = Child(parent, "Separator", place);
    Element(contexts, object);
    // Uses a plain Image with a UiThemeableImage instead of ImageOn, so the line takes the theme's
    // colour and the group below thins it to 0.12.
    auto& image = object.AddComponent<engine::Image>();
    object.AddComponent<UiThemeableImage>().Image = &image;
    object.AddComponent<engine::CanvasGroup>().alpha(0.12f);
}

}  // namespace GdprViewParts
