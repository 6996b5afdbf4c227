/*
 * Checks that released tween memory is reused by size class, and that a handle to a finished tween
 * cannot reach a tween made later.
 */
#include "engine/tween/TweenMemory.hpp"

#include <gtest/gtest.h>

#include "engine/tween/TweenManager.hpp"

namespace engine {
namespace {

TEST(TweenMemoryTest, ReleasedBlocksComeBackForTheirSizeClassOnly) {
    void* small = TweenMemory::Allocate(40);
    TweenMemory::Release(small, 40);
    void* other = TweenMemory::Allocate(200);
    EXPECT_NE(other, small);
    // The block was released as 40 bytes and is asked for as 33, after a 200-byte request that had
    // to leave it alone.
    EXPECT_EQ(TweenMemory::Allocate(33), small) << "33 and 40 bytes share a size class";
    TweenMemory::Release(small, 33);
    TweenMemory::Release(other, 200);
    // Beyond the recycled sizes the global allocator serves and frees.
    void* large = TweenMemory::Allocate(4096);
    ASSERT_NE(large, nullptr);
    TweenMemory::Release(large, 4096);
}

TEST(TweenMemoryTest, AHandleOfAFinishedTweenStaysDeadWhenItsMemoryIsReused) {
    TweenManager tweens;
    float first = 0.0f;
    float second = 0.0f;
    TweenHandle old = tweens.Value(0.0f, 1.0f, 0.1f, [&first](float v) { first = v; });
    tweens.Update(0.2f, 0.2f);  // completes, and the manager frees it
    ASSERT_FALSE(old.IsActive());
    TweenHandle fresh = tweens.Value(0.0f, 1.0f, 1.0f, [&second](float v) { second = v; });

    // Had Complete reached the new tween, `second` would end at 1 and `fresh` would be inactive,
    // so the checks below tell the two tweens apart.
    old.Complete();
    old.Goto(0.5f, true);
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(first, 1.0f);
    EXPECT_GT(second, 0.0f);
    EXPECT_LT(second, 1.0f) << "the old handle must not have reached the new tween";
}

}  // namespace
}  // namespace engine
