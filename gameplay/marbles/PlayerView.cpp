/*
 * Dresses the player's marble in a skin by swapping the ball object below it. Awake adopts the
 * authored ball, registers a listener entity and applies a selection that already exists; later
 * selections arrive through OnAnySkinSelected. Both paths look up the skin's record, create its
 * model and replace the object held in _view, which is what the walker view spins.
 */
#include "gameplay/marbles/PlayerView.hpp"

#include "engine/log/Logger.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "gameplay/marbles/LevelPointWalkerView.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "model/game/MarbleSkinData.hpp"

void PlayerView::Awake() {
    // The marble's own ball stands in until a skin is applied, and then gives way to it.
    if (LevelPointWalkerView != nullptr && LevelPointWalkerView->RotateTransform != nullptr) {
        engine::GameObject& ball = LevelPointWalkerView->RotateTransform->gameObject();
        // Only an object strictly below this one is adopted. The first applied skin destroys
        // whatever _view holds, so adopting this object itself would take the whole marble with
        // it.
        if (&ball != &gameObject() && ball.IsChildOf(gameObject())) {
            _view = &ball;
        }
    }
    GameEntity* listener = _contexts->game().CreateEntity();
    listener->AddAnySkinSelectedListener(this);
    _gameListener = engine::EntityRef<GameEntity>(listener);
    // A selection made before the listener existed is applied by hand here.
    if (GameEntity* selected =
            ContextsExtensions::GetEntityWithSkinSelected(_contexts->game(), SkinType::Marble)) {
        OnAnySkinSelected(nullptr, selected->skinSelected().Type, selected->skinSelected().Id);
    }
}

void PlayerView::OnAnySkinSelected(GameEntity* /*entity*/, const SkinType& type, const std::string& id) {
    if (type != SkinType::Marble || _contexts == nullptr) {
        return;
    }
    engine::Logger& log = engine::Logger::Get("PlayerView");
    const MarbleSkinData* data = SkinOf(_contexts->game(), id);
    if (data == nullptr) {
        log.Warn("Selected marble skin " + id + " is unknown; the marble keeps its model");
        return;
    }
    // The new model is created before the old one is destroyed, so a failed lookup or a missing
    // template leaves the marble with a ball.
    engine::GameObject* model = world().templates().Instantiate(data->PlayerMarble, &gameObject());
    if (model == nullptr) {
        log.Warn("Marble model " + data->PlayerMarble + " of skin " + id +
                 " is missing; the marble keeps its model");
        return;
    }
    if (engine::GameObject* previous = _view.get()) {
        world().Destroy(*previous);
    }
    _view = model;
    // The walker view would otherwise keep pointing at the transform of the ball just destroyed.
    if (LevelPointWalkerView != nullptr) {
        LevelPointWalkerView->RotateTransform = &model->transform();
    }
}

const MarbleSkinData* PlayerView::SkinOf(GameContext& game, const std::string& id) {
    GameEntity* skin = ContextsExtensions::GetEntityWithSkinId(game, id);
    if (skin == nullptr || !skin->hasSkinData() || skin->skinData().Value == nullptr) {
        return nullptr;
    }
    // Every skin is a marble skin; the records are MarbleSkinData.
    return static_cast<const MarbleSkinData*>(skin->skinData().Value);
}

const MarbleSkinData* PlayerView::SelectedSkin(GameContext& game) {
    GameEntity* selected = ContextsExtensions::GetEntityWithSkinSelected(game, SkinType::Marble);
    return selected != nullptr ? SkinOf(game, selected->skinSelected().Id) : nullptr;
}

void PlayerView::OnDestroy() {
    if (GameEntity* listener = _gameListener.get()) {
        listener->Destroy();
    }
}
