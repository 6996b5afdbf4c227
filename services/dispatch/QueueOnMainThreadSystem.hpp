#pragma once

#include <memory>
#include <thread>

#include "engine/ecs/ISystem.hpp"

class Contexts;
class MainThreadDispatcher;

// Owns the main-thread dispatcher, publishes it as the App MainThreadDispatcher at initialization and
// runs its queue on every execute, so actions queued from other threads run in the next frame.
class QueueOnMainThreadSystem : public engine::IInitializeSystem, public engine::IExecuteSystem {
public:
    QueueOnMainThreadSystem(Contexts& contexts, std::thread::id mainThread);
    // Takes the published component away if it still names this dispatcher, so nobody keeps a
    // dangling one.
    ~QueueOnMainThreadSystem() override;
    QueueOnMainThreadSystem(const QueueOnMainThreadSystem&) = delete;
    QueueOnMainThreadSystem& operator=(const QueueOnMainThreadSystem&) = delete;

    void Initialize() override;
    void Execute() override;

    MainThreadDispatcher& dispatcher() const { return *_dispatcher; }

private:
    Contexts& _contexts;
    std::unique_ptr<MainThreadDispatcher> _dispatcher;
};
