#include "shell/views/EntityView.hpp"

#include "engine/ecs/EntityLink.hpp"
#include "engine/ecs/ObjectPool.hpp"
#include "engine/log/Logger.hpp"
#include "engine/scene/World.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"

const std::string& EntityView::name() const {
    return gameObject().name();
}

void EntityView::name(const std::string& value) {
    gameObject().name(value);
}

engine::GameObject& EntityView::sceneObject() const {
    return gameObject();
}

void EntityView::Link(Contexts& contexts, GameEntity* entity) {
    _linkedEntity = entity;
    _contexts = &contexts;
    gameObject().SetActive(true);
    engine::LinkObject(gameObject(), *entity);
    entity->AddGameDestroyedListener(this);
}

void EntityView::OnDestroyed(GameEntity* entity) {
    Cleanup(entity->isPooled());
}

void EntityView::Cleanup(bool isPooled) {
    engine::UnlinkObject(gameObject());
    _linkedEntity = nullptr;
    if (!isPooled) {
        world().Destroy(gameObject());
        return;
    }
    gameObject().SetActive(false);
    GameEntity* poolEntity = ContextsExtensions::GetEntityWithObjectPool(_contexts->game(), name());
    if (poolEntity == nullptr) {
        // Only a renamed pooled view can get here; it has no pool to return to.
        engine::Logger::Get("EntityView").Warn("No pool named " + name() + "; destroying the view");
        world().Destroy(gameObject());
        return;
    }
    poolEntity->objectPool().Value->Push(this);
}

void EntityView::OnDestroy() {
    // The object can go before its entity (a level takes its marbles with it); the entity must not
    // call a listener that no longer exists.
    if (_linkedEntity != nullptr && _linkedEntity->isEnabled() && _linkedEntity->hasGameDestroyedListener()) {
        _linkedEntity->RemoveGameDestroyedListener(this);
    }
    _linkedEntity = nullptr;
}
