/*
 * Ties the dispatcher's lifetime to its published component: Initialize publishes a plain pointer,
 * Execute drains the queue, and the destructor withdraws the pointer.
 */
#include "services/dispatch/QueueOnMainThreadSystem.hpp"

#include "model/contexts/Contexts.hpp"
#include "services/dispatch/MainThreadDispatcher.hpp"

QueueOnMainThreadSystem::QueueOnMainThreadSystem(Contexts& contexts, std::thread::id mainThread)
    : _contexts(contexts), _dispatcher(std::make_unique<MainThreadDispatcher>(mainThread)) {}

QueueOnMainThreadSystem::~QueueOnMainThreadSystem() {
    AppContext& app = _contexts.app();
    // The pointer comparison leaves a component alone when another system has since published its
    // own dispatcher.
    if (app.hasMainThreadDispatcher() && app.mainThreadDispatcher().Value == _dispatcher.get()) {
        app.RemoveMainThreadDispatcher();
    }
}

void QueueOnMainThreadSystem::Initialize() {
    _contexts.app().SetMainThreadDispatcher(_dispatcher.get());
}

void QueueOnMainThreadSystem::Execute() {
    _dispatcher->RunQueue();
}
