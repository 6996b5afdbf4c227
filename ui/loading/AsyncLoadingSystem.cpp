/*
 * Reacts to AsyncLoading being added by creating the overlay's view on the application canvas;
 * closing it is left to the view.
 */
#include "ui/loading/AsyncLoadingSystem.hpp"

#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "shell/views/ViewGameContextExtension.hpp"

AsyncLoadingSystem::AsyncLoadingSystem(Contexts& contexts)
    : ReactiveSystem(contexts.app().CreateCollector(AppMatcher::AsyncLoading(), engine::GroupEvent::Added)),
      _contexts(contexts) {}

bool AsyncLoadingSystem::Filter(AppEntity* entity) {
    // The flag may be cleared again between collection and execution; then no overlay opens.
    return entity->isAsyncLoading();
}

void AsyncLoadingSystem::Execute(std::vector<AppEntity*>&) {
    ViewGameContextExtension::CreateAppCanvasView(_contexts.game(), "AsyncLoading", true);
}
