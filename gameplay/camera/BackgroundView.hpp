#pragma once

#include <memory>

#include "engine/ecs/EntityRef.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Color.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "model/config/ConfigListeners.hpp"
#include "model/contexts/RectInt.hpp"
#include "model/game/GameListeners.hpp"

namespace engine {
class GameObject;
class Mesh;
}  // namespace engine
class Contexts;

// The flat frame around the board: a mesh in the board plane out to ±extends in x and y with the
// level bounds, enlarged by half a unit on each side, left open. It is rebuilt whenever the level
// bounds change and takes the colour of the current theme's screen background.
class BackgroundView : public engine::Behaviour,
                       public IAnyLevelBoundsListener,
                       public IAnyThemeConfigListener {
public:
    explicit BackgroundView(Contexts& contexts) : _contexts(&contexts) {}

    static constexpr float DefaultExtends = 25.0f;
    // Cells of the 3 x 3 grid the frame is made of, the board cell left out.
    static constexpr int QuadCount = 8;
    static constexpr int BackgroundSortingOrder = -1000;

    // A "Background" object under parent with the mesh filter and renderer the frame needs, drawn
    // before everything else, following the given contexts.
    static BackgroundView& Create(engine::GameObject& parent, Contexts& contexts);

    float extends() const { return _extends; }
    void extends(float value) { _extends = value; }
    // The filter the frame goes into; the one on this object when none was given.
    engine::MeshFilter* meshFilter() const;
    void meshFilter(engine::MeshFilter* value) { _meshFilter = value; }

    // Four vertices and two triangles per quad, every vertex in the given colour, normals recalculated.
    static std::shared_ptr<engine::Mesh> BuildFrame(const RectInt& bounds, float extends,
                                                    const engine::Color& color);

    void OnAnyLevelBounds(GameEntity* entity, const RectInt& bounds) override;
    void OnAnyThemeConfig(ConfigEntity* entity, IThemeConfig* theme) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float _extends = DefaultExtends;
    mutable engine::ObjectRef<engine::MeshFilter> _meshFilter;
    Contexts* _contexts;
    engine::EntityRef<GameEntity> _gameListener;
    engine::EntityRef<ConfigEntity> _configListener;
    engine::Color _color = engine::Color::White();
};
