#pragma once

#include <memory>

class Contexts;
class GameAfterEventsSystems;
class GameSystems;
class IView;

// Builds the game's system lists and hands them to the application list's two barrier groups.
class GameController {
public:
    GameController(Contexts& contexts, IView* gameCanvas);
    ~GameController();
    void Initialize();
    void Execute() {}

private:
    Contexts& _contexts;
    // Owned by the barrier groups once Initialize has run.
    GameSystems* _gameSystems = nullptr;
    GameAfterEventsSystems* _gameAfterEventsSystems = nullptr;
    std::unique_ptr<GameSystems> _ownedGameSystems;
    std::unique_ptr<GameAfterEventsSystems> _ownedAfterEventsSystems;
};
