/*
 * Turns a request for a view into a new Game entity that carries the asset name, the parent view
 * and the pooling flag. The functions tied to the application or game canvas first get their
 * parent from CanvasView and create no entity when it gives null; the others take the parent from
 * the caller. Creation always ends in CreateCanvasView, and CreateModalCanvasView adds the modal
 * flag and category on top of it.
 */
#include "shell/views/ViewGameContextExtension.hpp"

#include "engine/log/Logger.hpp"
#include "model/game/GameContext.hpp"

namespace {

// The canvas entities exist from start-up (application) and from game initialization (game). Asking
// for a view under one that is not there yet is a caller's mistake: say so and build nothing.
IView* CanvasView(GameEntity* canvas, const std::string& assetName, const char* which) {
    // An entity without a view counts as missing, just like no entity at all. The null test has to
    // come first, since hasView is called through the pointer.
    if (canvas == nullptr || !canvas->hasView()) {
        engine::Logger::Get("ViewGameContextExtension")
            .Error(std::string("No ") + which + " canvas yet; " + assetName + " was not requested");
        return nullptr;
    }
    return canvas->view().Value;
}

}  // namespace

GameEntity* ViewGameContextExtension::CreateCanvasView(GameContext& game, const std::string& assetName,
                                                       IView* parent, bool isPooled) {
    // The parent is stored unchecked, which is why the functions that look up a canvas test for
    // null before they come here.
    GameEntity* entity = game.CreateEntity();
    entity->AddAsset(assetName);
    entity->AddParent(parent);
    entity->isPooled(isPooled);
    return entity;
}

GameEntity* ViewGameContextExtension::CreateAppCanvasView(GameContext& game, const std::string& assetName,
                                                          bool isPooled) {
    IView* parent = CanvasView(game.appCanvasEntity(), assetName, "application");
    // Null goes on to the caller as the sign that nothing was requested, so the result has to be
    // checked before components are added to it.
    return parent == nullptr ? nullptr : CreateCanvasView(game, assetName, parent, isPooled);
}

GameEntity* ViewGameContextExtension::CreateGameCanvasView(GameContext& game, const std::string& assetName,
                                                           bool isPooled) {
    IView* parent = CanvasView(game.gameCanvasEntity(), assetName, "game");
    return parent == nullptr ? nullptr : CreateCanvasView(game, assetName, parent, isPooled);
}

GameEntity* ViewGameContextExtension::CreateModalCanvasView(GameContext& game, const std::string& assetName,
                                                            IView* parent, ModalCategory category,
                                                            bool isPooled) {
    // The modal marks are added before the entity is returned, so a system that runs later finds
    // them together with the asset name and parent.
    GameEntity* entity = CreateCanvasView(game, assetName, parent, isPooled);
    entity->isModal(true);
    entity->AddModalCategory(category);
    return entity;
}

GameEntity* ViewGameContextExtension::CreateAppScreen(GameContext& game, const std::string& assetName,
                                                      bool isPooled) {
    // The lookup is repeated here instead of calling CreateAppCanvasView, because the modal path
    // needs the parent view itself and not a finished entity.
    IView* parent = CanvasView(game.appCanvasEntity(), assetName, "application");
    return parent == nullptr
               ? nullptr
               : CreateModalCanvasView(game, assetName, parent, ModalCategory::Screen, isPooled);
}

GameEntity* ViewGameContextExtension::CreateAppPopup(GameContext& game, const std::string& assetName,
                                                     bool isPooled) {
    IView* parent = CanvasView(game.appCanvasEntity(), assetName, "application");
    return parent == nullptr ? nullptr
                             : CreateModalCanvasView(game, assetName, parent, ModalCategory::Popup, isPooled);
}

GameEntity* ViewGameContextExtension::CreateGameScreen(GameContext& game, const std::string& assetName,
                                                       bool isPooled) {
    IView* parent = CanvasView(game.gameCanvasEntity(), assetName, "game");
    return parent == nullptr
               ? nullptr
               : CreateModalCanvasView(game, assetName, parent, ModalCategory::Screen, isPooled);
}

GameEntity* ViewGameContextExtension::CreateGamePopup(GameContext& game, const std::string& assetName,
                                                      bool isPooled) {
    // Differs from CreateAppPopup only in the canvas: with no game canvas the log reads "No game
    // canvas yet", and no entity is left half built.
    IView* parent = CanvasView(game.gameCanvasEntity(), assetName, "game");
    return parent == nullptr ? nullptr
                             : CreateModalCanvasView(game, assetName, parent, ModalCategory::Popup, isPooled);
}
