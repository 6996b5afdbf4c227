#pragma once

#include <memory>
#include <vector>

#include "engine/ecs/EntityRef.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Color.hpp"
#include "model/game/GameListeners.hpp"

namespace engine {
class Material;
}
class Contexts;

// Keeps the level's other marbles in colours apart from the player's, on the level's root: applied when
// the level is built and whenever a marble skin is selected. Each marble's own material takes the colour
// that the board's marble palette gives it beside the selected skin's colour.
class MarbleColorsView : public engine::Behaviour, public IAnySkinSelectedListener {
public:
    explicit MarbleColorsView(Contexts& contexts) : _contexts(contexts) {}

    struct Marble {
        engine::Color Authored;
        std::shared_ptr<engine::Material> Material;
    };

    // Authored: the level's marbles other than the player's, in order, and the player's own colour, which
    // stands in while no skin is selected.
    std::vector<Marble> Marbles;
    engine::Color PlayerColor = engine::Color::White();

    void OnAnySkinSelected(GameEntity* entity, const SkinType& type, const std::string& id) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply(const engine::Color& player);

    Contexts& _contexts;
    engine::EntityRef<GameEntity> _gameListener;
};
