/*
 * Watches for entities losing their pending component and raises the flag once the group of
 * pending ones is empty.
 */
#include "app/startup/AllServicesInitializedSystem.hpp"

#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"

AllServicesInitializedSystem::AllServicesInitializedSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.app().CreateCollector(AppMatcher::PendingInitialization(), engine::GroupEvent::Removed)),
      _contexts(contexts),
      _pending(contexts.app().GetGroup(AppMatcher::PendingInitialization())) {}

void AllServicesInitializedSystem::Initialize() {
    // Covers a start with nothing pending, when no removal would come to trigger Execute.
    Check();
}

bool AllServicesInitializedSystem::Filter(AppEntity* entity) {
    // Skips an entity that has become pending again since it was collected.
    return !entity->hasPendingInitialization();
}

void AllServicesInitializedSystem::Execute(std::vector<AppEntity*>&) {
    Check();
}

void AllServicesInitializedSystem::Check() {
    if (_pending.count() == 0) {
        _contexts.app().areAllServicesInitialized(true);
    }
}
