/*
 * Keeps a flat coloured frame mesh around the board in step with two context values. Awake
 * registers the view on one listener entity per context and replays the values already set; after
 * that, new level bounds rebuild the mesh, while a new theme only recolours it. Both paths share
 * the remembered colour and end by invalidating the cached layers. OnDestroy removes the listener
 * entities.
 */
#include "gameplay/camera/BackgroundView.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/log/Logger.hpp"
#include "engine/render/CachedLayerRenderer.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshBuilder.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "gameplay/camera/BoardLook.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/theme/IThemeConfig.hpp"

namespace {

// The level checks refuse bounds whose far edge leaves the int range, but the component can be set by
// anyone; the sum is taken wide so that it never overflows.
float FarEdge(std::int32_t start, std::int32_t size) {
    return static_cast<float>(static_cast<std::int64_t>(start) + size);
}

}  // namespace

// The filter is added before the view, so that it is there when the view looks for it on its own
// object.
BackgroundView& BackgroundView::Create(engine::GameObject& parent, Contexts& contexts) {
    engine::GameObject& object = parent.CreateChild("Background");
    object.layer(BoardLook::StaticLayer);
    object.AddComponent<engine::MeshFilter>();
    object.AddComponent<engine::MeshRenderer>().sortingOrder(BackgroundSortingOrder);
    return object.AddComponent<BackgroundView>(contexts);
}

engine::MeshFilter* BackgroundView::meshFilter() const {
    if (!_meshFilter) {
        _meshFilter = GetComponent<engine::MeshFilter>();
    }
    return _meshFilter.get();
}

std::shared_ptr<engine::Mesh> BackgroundView::BuildFrame(const RectInt& bounds, float extends,
                                                         const engine::Color& color) {
    // With x 0 and width 4 the opening runs from -0.5 to 4.5.
    const glm::vec2 lo(static_cast<float>(bounds.x) - 0.5f, static_cast<float>(bounds.y) - 0.5f);
    const glm::vec2 hi(FarEdge(bounds.x, bounds.width) + 0.5f, FarEdge(bounds.y, bounds.height) + 0.5f);
    std::array<float, 4> xs{-extends, extends, lo.x, hi.x};
    std::array<float, 4> ys{-extends, extends, lo.y, hi.y};
    // Sorting turns the edges into ascending grid lines, here -25, -0.5, 4.5, 25. Bounds beyond
    // the frame still give ascending lines, so no quad is turned over, but the middle cell is then
    // no longer the board's opening.
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());

    engine::MeshBuilder builder;
    builder.Reserve(QuadCount);
    // i is the upper line of a row and j the left line of a column; nine cells less the middle one
    // give QuadCount quads.
    for (std::size_t i = 1; i <= 3; ++i) {
        for (std::size_t j = 0; j <= 2; ++j) {
            if (i == 2 && j == 1) {
                continue;  // the board
            }
            builder.AddQuad(xs[j], ys[i - 1], xs[j + 1], ys[i], 0.0f, color);
        }
    }
    return builder.Build("BackgroundFrame");
}

void BackgroundView::Awake() {
    GameEntity* gameListener = _contexts->game().CreateEntity();
    gameListener->AddAnyLevelBoundsListener(this);
    _gameListener = engine::EntityRef<GameEntity>(gameListener);
    ConfigEntity* configListener = _contexts->config().CreateEntity();
    configListener->AddAnyThemeConfigListener(this);
    _configListener = engine::EntityRef<ConfigEntity>(configListener);

    // A view made while a level is already on shows its frame at once instead of at the next level.
    ConfigContext& config = _contexts->config();
    // The colour is taken before the bounds, because the bounds callback builds the mesh with
    // _color; the other way round the first frame would be white.
    if (config.hasThemeConfig() && config.themeConfig().value != nullptr) {
        _color = config.themeConfig().value->Background().Color;
    }
    if (_contexts->game().hasLevelBounds()) {
        OnAnyLevelBounds(nullptr, _contexts->game().levelBounds().Value);
    }
}

void BackgroundView::OnAnyLevelBounds(GameEntity*, const RectInt& bounds) {
    engine::MeshFilter* filter = meshFilter();
    if (filter == nullptr) {
        engine::Logger::Get("BackgroundView")
            .Warn("No mesh filter on " + gameObject().name() + " for the frame");
        return;
    }
    // An edge exactly on the frame's border counts as inside. With the default 25 the lowest x
    // that fits is -24 (-24.5), while -25 gives -25.5 and a warning. The mesh is built either way.
    const bool inside = static_cast<float>(bounds.x) - 0.5f >= -_extends &&
                        static_cast<float>(bounds.y) - 0.5f >= -_extends &&
                        FarEdge(bounds.x, bounds.width) + 0.5f <= _extends &&
                        FarEdge(bounds.y, bounds.height) + 0.5f <= _extends;
    if (!inside) {
        engine::Logger::Get("BackgroundView")
            .Warn("Level bounds reach beyond the frame of " + std::to_string(_extends) +
                  " units; the frame will not close around the board");
    }
    filter->mesh(BuildFrame(bounds, _extends, _color));
    // The frame lies on the static layer, which the camera draws from its cache, so a new mesh
    // would not show until the cache is redrawn.
    engine::CachedLayerRenderer::InvalidateAll(world());
}

// A null theme keeps the former colour. Before the first bounds there is no mesh to recolour, and
// the remembered colour goes into the next build.
void BackgroundView::OnAnyThemeConfig(ConfigEntity*, IThemeConfig* theme) {
    if (theme == nullptr) {
        return;
    }
    _color = theme->Background().Color;
    engine::MeshFilter* filter = meshFilter();
    if (filter != nullptr && filter->mesh()) {
        filter->mesh()->colors(std::vector<engine::Color>(filter->mesh()->vertexCount(), _color));
    }
    engine::CachedLayerRenderer::InvalidateAll(world());
}

// The entities hold this view as a plain pointer, so they must go with it, or a later change would
// call a destroyed view.
void BackgroundView::OnDestroy() {
    if (GameEntity* listener = _gameListener.get()) {
        listener->Destroy();
    }
    if (ConfigEntity* listener = _configListener.get()) {
        listener->Destroy();
    }
    _gameListener = {};
    _configListener = {};
}
