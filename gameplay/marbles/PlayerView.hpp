#pragma once

#include "engine/ecs/EntityRef.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "model/game/GameListeners.hpp"

class Contexts;
class GameContext;
class LevelPointWalkerView;
class MarbleSkinData;

// Dresses the player's marble in the selected marble skin: the skin's model becomes the ball that spins
// and lifts.
class PlayerView : public engine::Behaviour, public IAnySkinSelectedListener {
public:
    explicit PlayerView(Contexts& contexts) : _contexts(&contexts) {}

    // Authored: the marble this view dresses, on the same object.
    ::LevelPointWalkerView* LevelPointWalkerView = nullptr;

    void OnAnySkinSelected(GameEntity* entity, const SkinType& type, const std::string& id) override;

    // The model of the skin shown now; nullptr before a skin is applied.
    engine::GameObject* model() const { return _view.get(); }

    // The record of the marble skin with that id; nullptr when no skin has it.
    static const MarbleSkinData* SkinOf(GameContext& game, const std::string& id);
    // The record of the selected marble skin; nullptr when none is selected or its skin is unknown.
    static const MarbleSkinData* SelectedSkin(GameContext& game);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Contexts* _contexts;
    engine::EntityRef<GameEntity> _gameListener;
    engine::ObjectRef<engine::GameObject> _view;
};
