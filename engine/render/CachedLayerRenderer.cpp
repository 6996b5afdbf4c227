#include "engine/render/CachedLayerRenderer.hpp"

#include <algorithm>

#include "engine/render/DrawBatcher.hpp"
#include "engine/render/SdlRenderDevice.hpp"
#include "engine/scene/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"

namespace engine {

CachedLayerRenderer::CachedLayerRenderer() = default;
CachedLayerRenderer::~CachedLayerRenderer() = default;

void CachedLayerRenderer::cachedLayer(int value) {
    _cachedLayer = value;
    _dirty = true;
}

void CachedLayerRenderer::InvalidateAll(const World& world) {
    for (CachedLayerRenderer* cache : world.FindObjectsOfType<CachedLayerRenderer>(true)) {
        cache->Invalidate();
    }
}

void CachedLayerRenderer::Gather() {
    _members.clear();
    // Every frame: a visit through the world's registry, not a fresh list of every renderer.
    world().ForEachObjectOfType<Renderer>([this](Renderer& renderer) {
        if (&renderer != this && renderer.isActiveAndEnabled() &&
            renderer.gameObject().layer() == _cachedLayer) {
            _members.push_back(&renderer);
        }
    });
}

// The order the scene renderer gives them, by the one draw order of every renderer.
void CachedLayerRenderer::SortForCamera(const glm::mat4& worldToCamera) {
    std::vector<std::pair<Renderer*, float>>& keyed = _sorted;
    keyed.clear();
    for (Renderer* renderer : _members) {
        keyed.emplace_back(renderer, (worldToCamera * glm::vec4(renderer->sortingPoint(), 1.0f)).z);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return Renderer::DrawsBefore(*a.first, a.second, *b.first, b.second);
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        _members[i] = keyed[i].first;
    }
}

void CachedLayerRenderer::Redraw(const RenderContext& context, glm::ivec2 output, const Color& clear) {
    if (_device == nullptr || _device->outputSize() != output) {
        // The old device and picture go first, so that two pictures of the screen never live at once.
        _device.reset();
        _picture.reset();
        _device = SdlRenderDevice::Offscreen(output);
        if (_device == nullptr) {
            return;
        }
    }
    _device->BeginFrame(clear);
    {
        DrawBatcher batcher(*_device);
        batcher.outputScale(context.batcher.outputScale());
        RenderContext inner{batcher, context.worldToScreen, context.worldToCamera, context.camera, 1.0f};
        for (Renderer* renderer : _members) {
            renderer->Draw(inner);
        }
    }
    // The frame read back is the picture itself; the one before goes as it is replaced.
    _picture.reset();
    _picture = _device->ReadPixels();
    _device->EndFrame();
    if (_picture != nullptr) {
        _picture->opaque(true);
        ++_redraws;
    }
}

void CachedLayerRenderer::Draw(RenderContext& context) {
    Gather();
    RenderDevice& device = context.batcher.device();
    if (device.backend() == RenderDevice::Backend::Null) {
        SortForCamera(context.worldToCamera);
        for (Renderer* renderer : _members) {
            renderer->Draw(context);
        }
        return;
    }

    const glm::ivec2 output = device.outputSize();
    const Color clear = context.camera != nullptr ? context.camera->backgroundColor() : Color::Black();
    Key key{context.worldToScreen, output, clear, _members.size(), 0};
    for (const Renderer* renderer : _members) {
        key.indexSum += renderer->creationIndex();
    }
    if (_dirty || !(key == _key) || _picture == nullptr) {
        _key = key;
        _dirty = false;
        SortForCamera(context.worldToCamera);
        Redraw(context, output, clear);
    }
    if (_picture == nullptr) {
        SortForCamera(context.worldToCamera);
        for (Renderer* renderer : _members) {
            renderer->Draw(context);
        }
        return;
    }

    // The picture covers the output exactly, pixel for pixel, so the software renderer copies it.
    const glm::vec2 scale = context.batcher.outputScale();
    const glm::vec2 screen(static_cast<float>(output.x) / scale.x, static_cast<float>(output.y) / scale.y);
    const Color32 white(255, 255, 255, 255);
    context.batcher.AddQuad(
        _picture, {{0.0f, 0.0f}, white, {0.0f, 1.0f}}, {{screen.x, 0.0f}, white, {1.0f, 1.0f}},
        {{screen.x, screen.y}, white, {1.0f, 0.0f}}, {{0.0f, screen.y}, white, {0.0f, 0.0f}});
}

}  // namespace engine
