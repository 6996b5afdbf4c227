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

namespace {
// The picture over the whole output, pixel for pixel, so that the software renderer copies it.
void AddPicture(DrawBatcher& batcher, const std::shared_ptr<Bitmap>& picture, glm::ivec2 output) {
    const glm::vec2 scale = batcher.outputScale();
    const glm::vec2 screen(static_cast<float>(output.x) / scale.x, static_cast<float>(output.y) / scale.y);
    const Color32 white(255, 255, 255, 255);
    batcher.AddQuad(picture, {{0.0f, 0.0f}, white, {0.0f, 1.0f}}, {{screen.x, 0.0f}, white, {1.0f, 1.0f}},
                    {{screen.x, screen.y}, white, {1.0f, 0.0f}}, {{0.0f, screen.y}, white, {0.0f, 0.0f}});
}
}  // namespace

bool CachedLayerRenderer::OnlyAddedOnTop(const Key& key) const {
    if (_dirty || _picture == nullptr || key.worldToScreen != _key.worldToScreen ||
        key.output != _key.output || !(key.clear == _key.clear) || _members.size() <= _drawn.size()) {
        return false;
    }
    for (std::size_t i = 0; i < _drawn.size(); ++i) {
        if (_members[i]->creationIndex() != _drawn[i]) {
            return false;
        }
    }
    return true;
}

void CachedLayerRenderer::Redraw(const RenderContext& context, glm::ivec2 output, const Color& clear,
                                 std::size_t from) {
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
        if (from > 0) {
            AddPicture(batcher, _picture, output);
        }
        for (std::size_t i = from; i < _members.size(); ++i) {
            _members[i]->Draw(inner);
        }
    }
    // Read back into the one picture, whose texture the window's device then updates in place: no second
    // picture of the screen, here or in a device.
    if (_picture == nullptr) {
        _picture = std::make_shared<Bitmap>(output.x, output.y);
        _picture->opaque(true);
    }
    const bool read = _device->ReadPixels(*_picture);
    _device->EndFrame();
    _drawn.clear();
    if (!read) {
        _picture.reset();
        return;
    }
    ++_redraws;
    for (const Renderer* renderer : _members) {
        _drawn.push_back(renderer->creationIndex());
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
        SortForCamera(context.worldToCamera);
        // Pieces that draw over everything already in the picture are drawn onto it, not the whole layer
        // again: a board that comes in a few pieces per frame costs each frame only its new pieces.
        const std::size_t from = OnlyAddedOnTop(key) ? _drawn.size() : 0;
        _key = key;
        _dirty = false;
        Redraw(context, output, clear, from);
    }
    if (_picture == nullptr) {
        SortForCamera(context.worldToCamera);
        for (Renderer* renderer : _members) {
            renderer->Draw(context);
        }
        return;
    }

    AddPicture(context.batcher, _picture, output);
}

}  // namespace engine
