#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/canvas/TextAnchor.hpp"
#include "model/theme/UiBackgroundStyle.hpp"
#include "model/theme/UiButtonStyle.hpp"
#include "model/theme/UiLabelStyle.hpp"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class Contexts;
class UiButton;
class UiImageButton;
class UiLabel;
class UiPopup;
class UiSwitch;

// The pieces the consent views are made of, laid out in canvas units of the reference resolution.
// Every place is given as anchors on the parent plus an offset of the element's centre from them. The
// widgets take the contexts of the view they are built into.
namespace GdprViewParts {

struct Place {
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{0.0f};
    // Stretches horizontally between the anchors' x of 0 and 1 with this margin on both sides
    // (negative: not stretched).
    float horizontalMargin = -1.0f;
};

engine::RectTransform& Position(engine::GameObject& object, const Place& place);

// A themed element: every widget below takes its look and its enabled state through one.
void Element(Contexts& contexts, engine::GameObject& object);
// A full-size background in the theme's look.
void Background(Contexts& contexts, engine::GameObject& parent, UiBackgroundStyle style);
// A label showing the text of key (or code-set text when key is empty and it is not localizable).
UiLabel& Label(Contexts& contexts, engine::GameObject& parent, const std::string& name,
               const std::string& key, UiLabelStyle style, const Place& place,
               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, float minSize = 20.0f);
// A plate with its label.
UiButton& Button(Contexts& contexts, engine::GameObject& parent, const std::string& name,
                 const std::string& key, UiButtonStyle style, const Place& place);
// A text row that takes the pointer over its whole rectangle without a plate of its own; its text
// is given back in rowText.
UiButton& RowButton(Contexts& contexts, engine::GameObject& parent, const std::string& name,
                    const std::string& key, const Place& place, UiLabel*& rowText);
UiSwitch& Switch(Contexts& contexts, engine::GameObject& parent, const std::string& name, const Place& place);
// A round icon button showing glyph ("i" for a row's details, a cross for closing).
UiImageButton& InfoButton(Contexts& contexts, engine::GameObject& parent, const std::string& name,
                          const Place& place, const std::string& glyph = "i");
// The popup behaviour with its fade group; with a panel, the themed panel of that place as its Popup.
UiPopup& Popup(Contexts& contexts, engine::GameObject& root, engine::GameObject* panel);
// A themed rounded panel under parent.
engine::GameObject& Panel(Contexts& contexts, engine::GameObject& parent, const Place& place);
// A thin rule in the theme's muted ink.
void Separator(Contexts& contexts, engine::GameObject& parent, const Place& place);

}  // namespace GdprViewParts
