/*
 * Checks that a board's still pieces are all shown at once when spreading is off, and come one
 * sorting order per frame, lowest first, when it is on. The test parameter sets a static switch
 * before the board loads. Snapshots of the renderers, taken after the load and after each step,
 * are then compared pair by pair.
 */
#include "gameplay/level/BoardBuildUp.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/MeshRenderer.hpp"
#include "gameplay/camera/BoardLook.hpp"
#include "gameplay/level/LevelTemplates.hpp"
#include "tests/gameplay/BoardFixture.hpp"

namespace {

// The sorting orders of the still pieces shown, and how many are hidden.
struct Shown {
    std::set<int> orders;
    int hidden = 0;
};

Shown StillPieces(const engine::World& world) {
    Shown shown;
    for (const engine::MeshRenderer* renderer : world.FindObjectsOfType<engine::MeshRenderer>(true)) {
        // A goal's filled rim waits for a marble, not for the build-up.
        if (renderer->gameObject().layer() != BoardLook::StaticLayer ||
            renderer->gameObject().name() == "FilledRim") {
            continue;
        }
        if (renderer->enabled()) {
            shown.orders.insert(renderer->sortingOrder());
        } else {
            ++shown.hidden;
        }
    }
    return shown;
}

class BoardBuildUpTest : public ::testing::TestWithParam<bool> {
protected:
    // The switch is static and outlives the fixture, so it goes back to off before another test
    // loads a board.
    ~BoardBuildUpTest() override { BoardBuildUp::SpreadOverFrames(false); }
};

TEST_P(BoardBuildUpTest, StillPiecesComeLowestFirstOneOrderPerFrameOnlyWhereFramesAreSeen) {
    const bool spread = GetParam();
    BoardBuildUp::SpreadOverFrames(spread);
    Board board;
    board.Load(CornerLevel());
    const Shown first = StillPieces(board.world);
    if (!spread) {
        EXPECT_EQ(first.hidden, 0) << "everything at once";
        return;
    }
    ASSERT_EQ(first.orders.size(), 1u) << "the lowest pieces come with the level";
    int lowest = *first.orders.begin();
    int frames = 0;
    for (Shown now = first; now.hidden > 0; now = StillPieces(board.world)) {
        // Up to 19 steps are accepted and the 20th fails, which bounds the loop.
        ASSERT_LT(++frames, 20) << "the board never completes";
        board.Step();
        const Shown next = StillPieces(board.world);
        // Orders form a set, so pieces that share an order count once: {1} may become {1, 4}, but
        // not {1, 4, 5}.
        ASSERT_EQ(next.orders.size(), now.orders.size() + 1) << "one sorting order per frame";
        EXPECT_GT(*next.orders.rbegin(), lowest) << "each above the ones before";
        lowest = *next.orders.rbegin();
    }
    // One order is shown at the start and each step adds one, so three steps mean at least four
    // distinct orders.
    EXPECT_GE(frames, 3);
}

INSTANTIATE_TEST_SUITE_P(Runs, BoardBuildUpTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Window" : "Headless"; });

}  // namespace
