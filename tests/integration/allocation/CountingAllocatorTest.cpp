/*
 * Checks that the allocation counter sees both the program's own operator new and, where it can,
 * the mallocs made inside SDL.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "tests/engine/window/CountingAllocator.hpp"

namespace {

TEST(CountingAllocatorTest, CountsWhatTheProgramAndItsLibrariesAllocate) {
    engine::CountingAllocator::Start();
    auto owned = std::make_unique<int>(1);
    const long ours = engine::CountingAllocator::Count();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    const long total = engine::CountingAllocator::Stop();
    // Freed before the checks, so skipping the test leaks nothing; SDL accepts null here.
    SDL_FreeSurface(surface);

    EXPECT_EQ(ours, 1) << "operator new";
    if (!engine::CountingAllocator::countsLibraries()) {
        GTEST_SKIP() << "the sanitizer owns malloc: only operator new is counted";
    }
    ASSERT_NE(surface, nullptr);
    EXPECT_GT(total, ours) << "SDL's mallocs for the surface";
}

}  // namespace
