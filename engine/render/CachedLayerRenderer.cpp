#include "engine/render/CachedLayerRenderer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/DrawBatcher.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SdlRenderDevice.hpp"
#include "engine/scene/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"

namespace engine {

// Defined here, where SdlRenderDevice is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
CachedLayerRenderer::CachedLayerRenderer() = default;
CachedLayerRenderer::~CachedLayerRenderer() = default;

// The layer number is not part of the key, so the flag has to force the redraw; the same goes for
// the supersampling below.
void CachedLayerRenderer::cachedLayer(int value) {
    _cachedLayer = value;
    _dirty = true;
}

void CachedLayerRenderer::InvalidateAll(const World& world) {
    for (CachedLayerRenderer* cache : world.FindObjectsOfType<CachedLayerRenderer>(true)) {
        cache->Invalidate();
    }
}

namespace {
// Corner 0-7 of a box: bit 0 picks the larger x, bit 1 the larger y, bit 2 the larger z.
glm::vec3 CornerOf(const Bounds& box, int corner) {
    return {(corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
            (corner & 4) ? box.max.z : box.min.z};
}
}  // namespace

void CachedLayerRenderer::InvalidateAround(const Renderer& changed) {
    const auto* mesh = dynamic_cast<const MeshRenderer*>(&changed);
    const MeshFilter* filter = mesh != nullptr ? mesh->GetComponent<MeshFilter>() : nullptr;
    if (filter == nullptr || filter->mesh() == nullptr) {
        _dirty = true;
        return;
    }
    // Its place now, in the world, since it may be gone by the time the picture is drawn.
    const Bounds& local = filter->mesh()->bounds();
    const glm::mat4& localToWorld = changed.transform().localToWorldMatrix();
    Bounds world = Bounds::AtPoint(glm::vec3(localToWorld * glm::vec4(local.min, 1.0f)));
    for (int corner = 1; corner < 8; ++corner) {
        world.Encapsulate(glm::vec3(localToWorld * glm::vec4(CornerOf(local, corner), 1.0f)));
    }
    _changes.push_back({changed.creationIndex(), world});
}

void CachedLayerRenderer::InvalidateAllAround(const World& world, const Renderer& changed) {
    for (CachedLayerRenderer* cache : world.FindObjectsOfType<CachedLayerRenderer>(true)) {
        cache->InvalidateAround(changed);
    }
}

void CachedLayerRenderer::Gather() {
    _members.clear();
    // Every frame: a visit through the world's registry, not a fresh list of every renderer.
    world().ForEachObjectOfType<Renderer>([this](Renderer& renderer) {
        // Skipping itself matters when the cache sits on the layer it caches: Draw would otherwise
        // call itself without end.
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
        // The depth is worked out once per renderer here, not again in each comparison of the
        // sort.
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

std::optional<PixelRect> CachedLayerRenderer::ChangedRegion(const Key& key, const RenderContext& context) {
    if (_dirty || _changes.empty() || _picture == nullptr || _device == nullptr ||
        key.worldToScreen != _key.worldToScreen || key.output != _key.output || !(key.clear == _key.clear)) {
        return std::nullopt;
    }
    // Every member switched on or off since the picture was drawn must be one of the changes.
    _before.assign(_drawn.begin(), _drawn.end());
    _now.clear();
    for (const Renderer* renderer : _members) {
        _now.push_back(renderer->creationIndex());
    }
    std::sort(_before.begin(), _before.end());
    std::sort(_now.begin(), _now.end());
    const auto isChange = [this](std::uint64_t index) {
        return std::any_of(_changes.begin(), _changes.end(),
                           [index](const Change& change) { return change.creationIndex == index; });
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < _before.size() || j < _now.size()) {
        if (j == _now.size() || (i < _before.size() && _before[i] < _now[j])) {
            if (!isChange(_before[i++])) {
                return std::nullopt;
            }
        } else if (i == _before.size() || _now[j] < _before[i]) {
            if (!isChange(_now[j++])) {
                return std::nullopt;
            }
        } else {
            ++i;
            ++j;
        }
    }
    // The changes' boxes on the output, rows from the top, with a pixel's margin for the edges' blending.
    const glm::vec2 scale = context.batcher.outputScale();
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (const Change& change : _changes) {
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec4 screen = context.worldToScreen * glm::vec4(CornerOf(change.world, corner), 1.0f);
            low = glm::min(low, glm::vec2(screen) * scale);
            high = glm::max(high, glm::vec2(screen) * scale);
        }
    }
    constexpr int kMargin = 2;
    const PixelRect around{static_cast<int>(std::floor(low.x)) - kMargin,
                           key.output.y - static_cast<int>(std::ceil(high.y)) - kMargin,
                           static_cast<int>(std::ceil(high.x)) + kMargin,
                           key.output.y - static_cast<int>(std::floor(low.y)) + kMargin};
    return around.Intersection(PixelRect{0, 0, key.output.x, key.output.y});
}

void CachedLayerRenderer::RedrawRegion(const RenderContext& context, const Color& clear,
                                       const PixelRect& region) {
    if (!region.empty()) {
        _device->BeginFrame(clear);
        {
            DrawBatcher batcher(*_device);
            batcher.outputScale(context.batcher.outputScale());
            const glm::vec2 scale = batcher.outputScale();
            const glm::ivec2 output = _device->outputSize();
            // Outside the region the target holds only the clear colour, which is never read back.
            batcher.SetClip(Rect(static_cast<float>(region.x0) / scale.x,
                                 static_cast<float>(output.y - region.y1) / scale.y,
                                 static_cast<float>(region.x1 - region.x0) / scale.x,
                                 static_cast<float>(region.y1 - region.y0) / scale.y));
            RenderContext inner{batcher, context.worldToScreen, context.worldToCamera, context.camera, 1.0f};
            for (Renderer* member : _members) {
                member->Draw(inner);
            }
        }
        const bool read = _device->ReadPixels(*_picture, region);
        _device->EndFrame();
        if (!read) {
            _picture.reset();
            _drawn.clear();
            return;
        }
        ++_redraws;
    }
    RememberDrawn();
}

void CachedLayerRenderer::RememberDrawn() {
    _drawn.clear();
    for (const Renderer* renderer : _members) {
        _drawn.push_back(renderer->creationIndex());
    }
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
    RememberDrawn();
}

void CachedLayerRenderer::Draw(RenderContext& context) {
    Gather();
    RenderDevice& device = context.batcher.device();
    if (device.backend() == RenderDevice::Backend::Null) {
        _changes.clear();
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
    if (_dirty || !(key == _key) || _picture == nullptr || !_changes.empty()) {
        SortForCamera(context.worldToCamera);
        const std::optional<PixelRect> region = ChangedRegion(key, context);
        // Pieces that draw over everything already in the picture are drawn onto it, not the whole layer
        // again: a board that comes in a few pieces per frame costs each frame only its new pieces.
        const std::size_t from = !region && OnlyAddedOnTop(key) ? _drawn.size() : 0;
        _changes.clear();
        _key = key;
        _dirty = false;
        if (region) {
            RedrawRegion(context, clear, *region);
        } else {
            Redraw(context, output, clear, from);
        }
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
