#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include <execinfo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "SteadyScene.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/World.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/window/DesktopLoop.hpp"

// Every allocation through operator new in this test program is counted while counting is on. With
// ROLLWAY_TRACE_ALLOCATIONS set, each counted allocation also prints where it came from.
namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
thread_local bool gInTrace = false;

void Count() {
    if (!gCounting.load(std::memory_order_relaxed)) {
        return;
    }
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (!gInTrace && std::getenv("ROLLWAY_TRACE_ALLOCATIONS") != nullptr) {
        gInTrace = true;
        void* frames[24];
        const int depth = ::backtrace(frames, 24);
        std::fputs("-- allocation during a steady frame:\n", stderr);
        ::backtrace_symbols_fd(frames, depth, STDERR_FILENO);
        gInTrace = false;
    }
}

void* Allocate(std::size_t size) {
    Count();
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    Count();
    const auto align = static_cast<std::size_t>(alignment);
    const std::size_t rounded = ((size == 0 ? 1 : size) + align - 1) / align * align;
    if (void* p = std::aligned_alloc(align, rounded)) {
        return p;
    }
    throw std::bad_alloc();
}
}  // namespace

// NOLINTBEGIN: the replaceable allocation functions, all of them, so that none escapes the count.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Count();
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    Count();
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
// NOLINTEND

namespace engine {
namespace {

// Longer than one whole cycle of the scene: by then each list has held its most.
constexpr int kWarmUpFrames = static_cast<int>(SteadyScene::kCycleSeconds * 60.0) + 30;
constexpr int kMeasuredFrames = 100;

struct FrameSetting {
    const char* name;
    bool headless;
};

class SteadyFrameAllocations : public ::testing::TestWithParam<FrameSetting> {};

TEST_P(SteadyFrameAllocations, SteadyFramesAllocateNothing) {
    World world;
    DesktopOptions options;
    options.headless = GetParam().headless;
    options.softwareRenderer = true;
    options.fps = 60.0;
    options.paced = false;
    std::unique_ptr<DesktopLoop> loop = DesktopLoop::Create(world, options);
    if (loop == nullptr) {
        GTEST_SKIP() << "no offscreen window";
    }
    Input::Of(world).source(std::make_unique<SteadyScene::SweepingPointer>());
    SteadyScene::Build(world);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        ASSERT_TRUE(loop->Step());
    }

    SteadyScene::contacts() = 0;
    gAllocations = 0;
    gCounting = true;
    for (int i = 0; i < kMeasuredFrames; ++i) {
        loop->Step();
    }
    gCounting = false;

    EXPECT_EQ(gAllocations.load(), 0) << "allocations in " << kMeasuredFrames << " steady frames";
    EXPECT_GT(SteadyScene::contacts(), 0) << "the marbles should have touched while measured";
    TweenManager::Default().KillAll();
    world.DestroyAll();
}

INSTANTIATE_TEST_SUITE_P(DesktopLoop, SteadyFrameAllocations,
                         ::testing::Values(FrameSetting{"NullDevice", true},
                                           FrameSetting{"SdlSoftwareDevice", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
