#pragma once

#include <string>

#include "model/game/GameTypes.hpp"

class GameContext;
class GameEntity;
class IView;

// The one way to ask for a screen, popup or canvas view: a Game entity that names the asset. The view
// is built at the next run of the view creation system.
struct ViewGameContextExtension {
    static GameEntity* CreateCanvasView(GameContext& game, const std::string& assetName, IView* parent,
                                        bool isPooled);
    static GameEntity* CreateAppCanvasView(GameContext& game, const std::string& assetName, bool isPooled);
    static GameEntity* CreateGameCanvasView(GameContext& game, const std::string& assetName, bool isPooled);
    static GameEntity* CreateModalCanvasView(GameContext& game, const std::string& assetName, IView* parent,
                                             ModalCategory category, bool isPooled);
    static GameEntity* CreateAppScreen(GameContext& game, const std::string& assetName, bool isPooled);
    static GameEntity* CreateAppPopup(GameContext& game, const std::string& assetName, bool isPooled);
    static GameEntity* CreateGameScreen(GameContext& game, const std::string& assetName, bool isPooled);
    static GameEntity* CreateGamePopup(GameContext& game, const std::string& assetName, bool isPooled);
};
