/*
 * Checks that toggling a flag, replacing a component and delivering both events need no heap
 * memory after a warm-up. The global operator new is replaced by one that counts, and the test
 * compares the counter before and after 1000 frames.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "model/contexts/Contexts.hpp"
#include "model/game/GameEventSystems.hpp"

namespace {
std::atomic<long> allocations{0};
}

// Counting replacements of the global allocator for this test program only.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // Zero bytes become one because malloc(0) may return null, which would be taken for exhausted
    // memory and throw.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {  // NOLINT(cppcoreguidelines-no-malloc)
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}  // NOLINT(cppcoreguidelines-no-malloc)
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}  // NOLINT(cppcoreguidelines-no-malloc)

namespace {

struct Listener : IAnyMovingListener, IChangeAngleListener {
    int calls = 0;
    void OnAnyMoving(GameEntity*) override { ++calls; }
    void OnChangeAngle(GameEntity*, float) override { ++calls; }
};

}  // namespace

TEST(SteadyStateAllocationTest, TogglingAFlagAndReplacingAPooledComponentAllocateNothing) {
    Contexts contexts;
    GameEventSystems events(contexts);
    Listener listener;
    contexts.game().CreateEntity()->AddAnyMovingListener(&listener);
    GameEntity* marble = contexts.game().CreateEntity();
    marble->AddChangeAngleListener(&listener);
    auto frame = [&](int i) {
        marble->isMoving(i % 2 == 0);
        marble->ReplaceChangeAngle(static_cast<float>(i));
        events.Execute();
    };
    for (int i = 0; i < 8; ++i) {
        frame(i);  // warm-up: pools, buffers and collectors reach their working size
    }
    long before = allocations.load();
    for (int i = 0; i < 1000; ++i) {
        frame(i);
    }
    EXPECT_EQ(allocations.load() - before, 0);
    // Guards against an empty success: 1008 frames with an angle call each, plus 504 even ones
    // with a moving call, make 1512.
    EXPECT_GT(listener.calls, 1000);
}
