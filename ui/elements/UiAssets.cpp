/*
 * Turns the names in a theme into sprites and sound requests, and passes on haptic requests.
 * Sprites come from the default sprite library, which RegisterThemeShapes fills with generated
 * shapes. Sounds and haptics are requested by creating entities in the given contexts, so callers
 * get no result back.
 */
#include "ui/elements/UiAssets.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Sprites.hpp"
#include "model/contexts/Contexts.hpp"
#include "shell/assets/Assets.hpp"
#include "shell/assets/AudioContextExtensions.hpp"

std::shared_ptr<const engine::Sprite> UiAssets::Sprite(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    return engine::Sprites::Default().Get(name);
}

void UiAssets::RegisterThemeShapes() {
    engine::Sprites& sprites = engine::Sprites::Default();
    const auto shape = [&sprites](const char* name, engine::SpriteShape kind, glm::vec2 size, float detail,
                                  glm::vec4 border) {
        // A sprite registered earlier under this name wins, which also makes repeated calls
        // harmless.
        if (sprites.Find(name) != nullptr) {
            return;
        }
        engine::Sprite::Settings settings;
        settings.border = border;
        sprites.Register(engine::Sprite::FromShape(name, kind, size, detail, settings));
    };
    const glm::vec4 noBorder(0.0f);
    if (sprites.Find("Solid") == nullptr) {
        sprites.Register(engine::Sprite::FromBitmap("Solid", nullptr, "one white pixel", {}));
    }
    // For the rounded shapes the border equals the detail value. Here 32 on each side of 96 leaves
    // a middle of 32; SwitchOuter's 48 on each side of 96 leaves none.
    shape("RoundedRect", engine::SpriteShape::RoundedRectangle, {96.0f, 96.0f}, 32.0f, glm::vec4(32.0f));
    shape("RoundedPanel", engine::SpriteShape::RoundedRectangle, {128.0f, 128.0f}, 48.0f, glm::vec4(48.0f));
    shape("SwitchOuter", engine::SpriteShape::RoundedRectangle, {96.0f, 96.0f}, 48.0f, glm::vec4(48.0f));
    shape("SwitchInner", engine::SpriteShape::RoundedRectangle, {80.0f, 80.0f}, 40.0f, glm::vec4(40.0f));
    shape("SwitchKnob", engine::SpriteShape::Circle, {80.0f, 80.0f}, 0.0f, noBorder);
    shape("ScrollbarHandle", engine::SpriteShape::RoundedRectangle, {16.0f, 16.0f}, 8.0f, glm::vec4(8.0f));
}

void UiAssets::PlaySound(Contexts& contexts, const std::string& name, float pitch) {
    // Checked before the load, so no clip is loaded when there is no source to play it.
    if (name.empty() || !contexts.audio().hasAppAudioSource()) {
        return;
    }
    std::shared_ptr<const engine::AudioClip> clip = Assets::Load<const engine::AudioClip>(name);
    if (clip == nullptr) {
        return;
    }
    AudioEntity* sound = AppAudioContextExtenstion::CreateAppAudio(contexts.audio(), std::move(clip));
    // 0 stands for no pitch request, and it is the default, so plain calls leave the new sound's
    // pitch alone.
    if (pitch != 0.0f) {
        sound->AddPitch(pitch);
    }
}

void UiAssets::SelectionFeedback(Contexts& contexts) {
    contexts.app().CreateEntity()->isTapticSelectionFeedback(true);
}
