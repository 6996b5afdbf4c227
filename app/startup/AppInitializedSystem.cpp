/*
 * Joins two readiness flags of the app context into one: setting either wakes the system, and the
 * filter holds it back until both are set.
 */
#include "app/startup/AppInitializedSystem.hpp"

#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"

AppInitializedSystem::AppInitializedSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.app().CreateCollector({{AppMatcher::AllServicesInitialized(), engine::GroupEvent::Added},
                                          {AppMatcher::AllScenesPreloaded(), engine::GroupEvent::Added}})),
      _contexts(contexts) {}

// The entity is ignored, since both flags are read from the context; a flag arriving alone stops
// here.
bool AppInitializedSystem::Filter(AppEntity*) {
    return _contexts.app().areAllServicesInitialized() && _contexts.app().areAllScenesPreloaded();
}

void AppInitializedSystem::Execute(std::vector<AppEntity*>&) {
    _contexts.app().isAppInitialized(true);
}
