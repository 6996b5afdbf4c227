/*
 * Gives entities that ask for an asset a view, either newly instantiated or taken from a pool. The
 * collector gathers entities by their asset component, Filter drops those that already have a
 * view, and Execute obtains, names and links one for the rest. Pools are kept as entities in the
 * game context, looked up by asset name and created on the first pooled request.
 */
#include "shell/views/AddViewFromResourcesSystem.hpp"

#include <memory>

#include "engine/ecs/ObjectPool.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/game/IView.hpp"
#include "shell/assets/Assets.hpp"

namespace {
// Lets a request without a parent pass through as a null object.
engine::GameObject* ObjectOf(IView* view) {
    return view == nullptr ? nullptr : &view->sceneObject();
}
}  // namespace

AddViewFromResourcesSystem::AddViewFromResourcesSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(GameMatcher::Asset())), _contexts(contexts) {}

bool AddViewFromResourcesSystem::Filter(GameEntity* entity) {
    return entity->hasAsset() && !entity->hasView();
}

void AddViewFromResourcesSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        // An earlier view's link may have destroyed a later request.
        if (!entity->isEnabled()) {
            continue;
        }
        const std::string assetName = entity->asset().Value;
        IView* parent = entity->hasParent() ? entity->parent().Value : nullptr;
        IView* view = entity->isPooled() ? FromPool(assetName, parent)
                                         : Assets::Instantiate<IView>(assetName, ObjectOf(parent));
        if (view == nullptr) {
            continue;  // a missing asset: the cache has warned
        }
        // The name must be the asset name: EntityView finds the pool to return to by it when a
        // pooled entity is destroyed.
        view->name(assetName);
        view->Link(_contexts, entity);
        entity->AddView(view);
    }
}

IView* AddViewFromResourcesSystem::FromPool(const std::string& assetName, IView* parent) {
    GameContext& game = _contexts.game();
    GameEntity* poolEntity = ContextsExtensions::GetEntityWithObjectPool(game, assetName);
    if (poolEntity == nullptr) {
        // New views of this pool are made under the parent of its first request, as long as it lives.
        engine::ObjectRef<engine::GameObject> firstParent(ObjectOf(parent));
        // The factory outlives this call, so it captures the name by value and the parent through
        // a reference object instead of a raw pointer.
        auto pool = std::make_shared<engine::ObjectPool<IView*>>(
            [assetName, firstParent] { return Assets::Instantiate<IView>(assetName, firstParent.get()); });
        poolEntity = game.CreateEntity();
        poolEntity->AddObjectPool(assetName, pool);
    }
    IView* view = poolEntity->objectPool().Value->Get();
    if (view == nullptr) {
        return nullptr;
    }
    engine::GameObject& object = view->sceneObject();
    // A reused view may still sit under the parent of its last use, so it is moved to this
    // request's parent and placed last among the siblings.
    object.SetParent(ObjectOf(parent), false);
    object.SetAsLastSibling();
    return view;
}
