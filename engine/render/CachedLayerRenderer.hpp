#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/render/Bitmap.hpp"
#include "engine/render/PixelRect.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Bounds.hpp"
#include "engine/scene/Color.hpp"

namespace engine {

class SdlRenderDevice;
class World;

// Draws every renderer on one object layer into a picture once, and then shows that picture as a single
// opaque copy in every frame while nothing it drew changes: what lies still on the screen costs one
// blit instead of its triangles. The camera that draws the cache leaves the layer out of its culling
// mask. The picture is drawn again when the camera's view, the output size, the clear colour or the set
// of active renderers on the layer changes, and after Invalidate (for changes made in place, such as a
// recoloured material); renderers that come to draw over all that the picture holds are drawn onto it.
// The picture has the output's pixels, no more: the offscreen device draws straight
// into it, and what is drawn anti-aliased (textured shapes) stays so. On a back end that cannot draw
// offscreen the layer is drawn directly in every frame.
class CachedLayerRenderer : public Renderer {
public:
    CachedLayerRenderer();
    ~CachedLayerRenderer() override;

    int cachedLayer() const { return _cachedLayer; }
    void cachedLayer(int value);

    void Invalidate() { _dirty = true; }
    // Every cache of the world.
    static void InvalidateAll(const World& world);
    // `changed`, a mesh on the layer, was switched on or off or recoloured: only the pixels it covers are
    // drawn again, so that a goal filling costs its own few pixels and not the whole board. Anything else
    // that changed on the layer meanwhile, or a renderer whose extent is not known, redraws it all.
    void InvalidateAround(const Renderer& changed);
    static void InvalidateAllAround(const World& world, const Renderer& changed);

    // How many times the picture was drawn; a frame that only shows it does not count.
    int redraws() const { return _redraws; }
    const std::shared_ptr<Bitmap>& picture() const { return _picture; }

    void Draw(RenderContext& context) override;

private:
    struct Key {
        glm::mat4 worldToScreen{0.0f};
        glm::ivec2 output{0};
        Color clear;
        std::size_t count = 0;
        std::uint64_t indexSum = 0;
        bool operator==(const Key&) const = default;
    };

    void Gather();
    void SortForCamera(const glm::mat4& worldToCamera);
    // The members, sorted, are those of the picture with more after them, seen the same way.
    bool OnlyAddedOnTop(const Key& key) const;
    // Draws the members from `from` on; before them the picture as it is, or the clear colour from 0.
    void Redraw(const RenderContext& context, glm::ivec2 output, const Color& clear, std::size_t from);
    // The output pixels that the changes since the picture was drawn cover, when they alone explain how the
    // members differ from those drawn.
    std::optional<PixelRect> ChangedRegion(const Key& key, const RenderContext& context);
    // Draws every member again within region only, and takes just those pixels into the picture.
    void RedrawRegion(const RenderContext& context, const Color& clear, const PixelRect& region);
    void RememberDrawn();

    int _cachedLayer = 0;
    bool _dirty = true;
    int _redraws = 0;
    Key _key;
    std::vector<Renderer*> _members;
    std::vector<std::pair<Renderer*, float>> _sorted;
    // Creation indices of the renderers in the picture, in the order they were drawn.
    std::vector<std::uint64_t> _drawn;
    struct Change {
        std::uint64_t creationIndex = 0;
        Bounds world;
    };
    std::vector<Change> _changes;
    // Scratch lists of creation indices, kept so that comparing them allocates nothing once grown.
    std::vector<std::uint64_t> _before;
    std::vector<std::uint64_t> _now;
    std::unique_ptr<SdlRenderDevice> _device;
    std::shared_ptr<Bitmap> _picture;
};

}  // namespace engine
