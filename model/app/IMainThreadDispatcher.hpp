#pragma once

#include <functional>

// Hands actions from any thread to the main thread; the App MainThreadDispatcher holds it so that
// code on other threads reaches the entity model only through it.
class IMainThreadDispatcher {
public:
    virtual ~IMainThreadDispatcher() = default;
    // Safe from any thread. On the main thread the action runs at once.
    virtual void Enqueue(std::function<void()> action) = 0;
    virtual bool IsMainThread() const = 0;
};
