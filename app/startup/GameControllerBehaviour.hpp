#pragma once

#include <memory>

#include "engine/scene/Behaviour.hpp"

class Contexts;
class EntityView;
class GameController;

// The game scene's controller: idle until the application is initialized, then starts the game.
class GameControllerBehaviour : public engine::Behaviour {
public:
    // The behaviour of the loaded game scene; nullptr while there is none.
    static GameControllerBehaviour* Instance;

    EntityView* GameCanvas = nullptr;

    GameControllerBehaviour();
    ~GameControllerBehaviour() override;
    void Initialize();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Contexts* _contexts = nullptr;
    std::unique_ptr<GameController> _gameController;
};
