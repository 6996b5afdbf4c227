#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}
class Contexts;

// What the widgets take by the names the themes give: sprites, sounds and the haptic tick.
class UiAssets {
public:
    UiAssets() = delete;

    // nullptr for an empty name (the plain colour); otherwise the sprite library's sprite of that name.
    static std::shared_ptr<const engine::Sprite> Sprite(const std::string& name);
    // Registers the plain shapes the shipped themes name (Solid, RoundedRect, RoundedPanel, the switch
    // parts, ScrollbarHandle) unless a sprite of that name is there already.
    static void RegisterThemeShapes();

    // Requests the named sound on the application audio source, with a pitch when it is not 0. An
    // empty name, a missing clip or a missing source requests nothing.
    static void PlaySound(Contexts& contexts, const std::string& name, float pitch = 0.0f);
    // Requests the selection tick of the haptics.
    static void SelectionFeedback(Contexts& contexts);
};
