/*
 * Keeps a drawn copy of one object layer and puts it on the screen as a single quad. Each Draw
 * gathers the layer's active renderers, builds a key from the view, output size, clear colour and
 * members, and compares it with the key of the last redraw. On a difference the members are sorted
 * and drawn into a larger offscreen device, whose pixels are averaged down into the picture. When
 * there is no picture to show, the members are drawn straight into the caller's batcher.
 */
#include "engine/render/CachedLayerRenderer.hpp"

#include <algorithm>

#include "engine/render/DrawBatcher.hpp"
#include "engine/render/SdlRenderDevice.hpp"
#include "engine/scene/Camera.hpp"
#include "engine/scene/GameObject.hpp"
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

void CachedLayerRenderer::supersampling(int value) {
    // At the upper limit one output pixel averages 4 * 4 = 16 samples.
    _supersampling = std::clamp(value, 1, 4);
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

void CachedLayerRenderer::Redraw(const RenderContext& context, glm::ivec2 output, const Color& clear) {
    const glm::ivec2 size = output * _supersampling;
    // The offscreen device is kept between redraws and replaced only when the output size or the
    // supersampling changes its size.
    if (_device == nullptr || _device->outputSize() != size) {
        _device = SdlRenderDevice::Offscreen(size);
        if (_device == nullptr) {
            return;
        }
    }
    _device->BeginFrame(clear);
    {
        // The inner scope is needed: the batcher sends its last triangles in its destructor, which
        // must run before the pixels are read back.
        DrawBatcher batcher(*_device);
        // Members still draw in screen pixels; an output scale of 1.5 with supersampling 2 puts 3
        // device pixels on each screen pixel.
        batcher.outputScale(context.batcher.outputScale() * static_cast<float>(_supersampling));
        RenderContext inner{batcher, context.worldToScreen, context.worldToCamera, context.camera, 1.0f};
        for (Renderer* renderer : _members) {
            renderer->Draw(inner);
        }
    }
    const std::shared_ptr<Bitmap> large = _device->ReadPixels();
    _device->EndFrame();
    if (large == nullptr) {
        return;
    }
    if (_picture == nullptr || _picture->width() != output.x || _picture->height() != output.y) {
        _picture = std::make_shared<Bitmap>(output.x, output.y);
        _picture->opaque(true);
    }
    // A box filter over each block of samples.
    const int s = _supersampling;
    const int samples = s * s;
    const std::vector<Color32>& from = large->pixels();
    std::vector<Color32>& to = _picture->pixels();
    for (int y = 0; y < output.y; ++y) {
        for (int x = 0; x < output.x; ++x) {
            int r = 0;
            int g = 0;
            int b = 0;
            for (int dy = 0; dy < s; ++dy) {
                // With s = 2 and an output 4 wide, the large image is 8 wide; output pixel (1, 1)
                // starts at (1 * 2 + 0) * 8 + 1 * 2 = 18 and averages samples 18, 19, 26 and 27.
                const Color32* row = &from[static_cast<std::size_t>((y * s + dy) * size.x + x * s)];
                for (int dx = 0; dx < s; ++dx) {
                    r += row[dx].r;
                    g += row[dx].g;
                    b += row[dx].b;
                }
            }
            // Adding half the sample count rounds to nearest: a sum of 10 over 4 samples gives (10
            // + 2) / 4 = 3. Alpha is fixed at 255 to keep the promise of the opaque flag.
            to[static_cast<std::size_t>(y * output.x + x)] =
                Color32(static_cast<std::uint8_t>((r + samples / 2) / samples),
                        static_cast<std::uint8_t>((g + samples / 2) / samples),
                        static_cast<std::uint8_t>((b + samples / 2) / samples), 255);
        }
    }
    // The same Bitmap object is refilled while the size holds, so only the new version tells a
    // device to upload it again.
    _picture->Touch();
    ++_redraws;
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
        // Count and sum do not depend on the order of gathering, so the key can be compared before
        // any sorting. Replacing a member of index 3 by one of index 5 leaves the count alone but
        // changes the sum.
        key.indexSum += renderer->creationIndex();
    }
    // A missing picture also counts as a reason, so a first redraw that failed is tried again in
    // the next frame.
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
    // AddQuad multiplies positions by the output scale, so it is divided out first: an output 1920
    // wide at scale 1.5 gives 1280, which comes back as 1920.
    const glm::vec2 screen(static_cast<float>(output.x) / scale.x, static_cast<float>(output.y) / scale.y);
    const Color32 white(255, 255, 255, 255);
    // The bottom corners take v = 1 because the bitmap stores its rows from the top.
    context.batcher.AddQuad(
        _picture, {{0.0f, 0.0f}, white, {0.0f, 1.0f}}, {{screen.x, 0.0f}, white, {1.0f, 1.0f}},
        {{screen.x, screen.y}, white, {1.0f, 0.0f}}, {{0.0f, screen.y}, white, {0.0f, 0.0f}});
}

}  // namespace engine
