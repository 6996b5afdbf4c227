#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/NullAudioSource.hpp"
#include "engine/canvas/CanvasRenderer.hpp"
#include "engine/canvas/Image.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Color32.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/render/SdlRenderDevice.hpp"
#include "engine/render/Sprites.hpp"
#include "shell/assets/Assets.hpp"
#include "tests/ui/UiTestWorld.hpp"
#include "ui/elements/UiAssets.hpp"
#include "ui/elements/UiElement.hpp"
#include "ui/elements/UiImage.hpp"

namespace uitest {

// The UI test world drawn by the software renderer into an offscreen window of the same size, with an
// application audio source and a sound loader that makes a short silent clip for every name.
struct RenderedUiWorld {
    explicit RenderedUiWorld(glm::ivec2 screen = {240, 240}, ContextsChoice choice = ContextsChoice::Shared)
        : ui(screen, choice), device(engine::SdlRenderDevice::Offscreen(screen)) {
        renderer.AddOverlay(canvasRenderer);
        device->keepLastFrame(true);
        engine::Sprites::Default().Clear();
        UiAssets::RegisterThemeShapes();
        Assets::RegisterLoader<const engine::AudioClip>([](const std::string& name) {
            return std::make_shared<const engine::AudioClip>(name, 8000, 1, std::vector<std::int16_t>(8, 0));
        });
        ui.contexts().audio().SetAppAudioSource(&audioSource);
        ui.appCleanup = false;
    }
    ~RenderedUiWorld() {
        renderer.RemoveOverlay(canvasRenderer);
        engine::Sprites::Default().Clear();
    }

    // An element with an image, a widget element and its UiImage, centred at `centre`.
    engine::GameObject& Widget(const std::string& name, glm::vec2 centre, glm::vec2 size,
                               engine::GameObject* parent = nullptr) {
        engine::GameObject& object = ui.world.CreateObject(name, parent != nullptr ? parent : ui.canvas);
        auto& rect = engine::RectTransform::Ensure(object);
        rect.anchorMin({0.0f, 0.0f});
        rect.anchorMax({0.0f, 0.0f});
        rect.anchoredPosition(centre);
        rect.sizeDelta(size);
        object.AddComponent<engine::Image>();
        object.AddComponent<UiElement>(ui.contexts());
        object.AddComponent<UiImage>().Image = object.GetComponent<engine::Image>();
        return object;
    }

    engine::Color32 PixelAt(int x, int y) {
        renderer.Render(ui.world);
        const auto& frame = device->lastFrame();
        return frame->Pixel(x, frame->height() - 1 - y);
    }

    int SoundRequests(const std::string& clip) const {
        int count = 0;
        for (AudioEntity* entity : ui.contexts().audio().GetEntities()) {
            count += entity->hasAudio() && entity->audio().AudioClip->name() == clip ? 1 : 0;
        }
        return count;
    }
    int HapticTicks() const {
        int count = 0;
        for (AppEntity* entity : ui.contexts().app().GetEntities()) {
            count += entity->isTapticSelectionFeedback() ? 1 : 0;
        }
        return count;
    }

    UiTestWorld ui;
    std::unique_ptr<engine::SdlRenderDevice> device;
    engine::SceneRenderer renderer{*device};
    engine::CanvasRenderer canvasRenderer;
    engine::NullAudioSource audioSource{"App", {}};
};

// Colour channels within one step of 255 of each other: blending may round either way.
inline bool Near(engine::Color32 a, engine::Color32 b) {
    const auto close = [](int x, int y) { return x - y <= 1 && y - x <= 1; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

}  // namespace uitest
