/*
 * Checks that, once a state has settled, whole frames of the desktop loop allocate nothing on the
 * splash, on an idle board and while marbles roll. Each test builds a DesktopGame for one device,
 * skips when it is not ready, and steps it into the wanted state before counting starts.
 * CountedFrames then brackets 100 steps with the allocation counter. The state is checked again
 * afterwards, because a zero count means little if the game left that state halfway.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "gameplay/levelfile/LevelFileReader.hpp"
#include "tests/engine/window/CountingAllocator.hpp"
#include "tests/integration/DesktopGame.hpp"

namespace {

constexpr int kMeasuredFrames = 100;
const std::filesystem::path kLevels = std::filesystem::path(ROLLWAY_ASSETS_DIR) / "levels";
// The largest shipped level.
const std::filesystem::path kLargestLevel = kLevels / "Level99.json";
// One of the largest; its eleventh move keeps marbles rolling for three seconds, longer than any other.
const std::filesystem::path kLongRollLevel = kLevels / "Level90.json";
constexpr std::size_t kLongMove = 10;

struct Device {
    const char* name;
    bool window;
};
void PrintTo(const Device& device, std::ostream* out) {
    *out << device.name;
}

// The whole frame of the real program's desktop loop, in the states a player spends the most time in.
class SteadyAppFrameAllocations : public ::testing::TestWithParam<Device> {
protected:
    // Expects a game already brought into the state to measure. The result of Step is ignored
    // here, so callers confirm the state themselves afterwards. Keep other work out of the loop,
    // since its allocations would be counted too.
    long CountedFrames(DesktopGame& game) {
        engine::CountingAllocator::Start();
        for (int i = 0; i < kMeasuredFrames; ++i) {
            game.Step();
        }
        return engine::CountingAllocator::Stop();
    }
};

TEST_P(SteadyAppFrameAllocations, SplashFramesAllocateNothing) {
    // A slow ad network keeps the splash up.
    DesktopGame game(DesktopGame::Options{.window = GetParam().window, .adNetworkStartSeconds = 60.0});
    if (!game.ready()) {
        GTEST_SKIP() << "no offscreen window";
    }
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(game.Step());
    }
    ASSERT_TRUE(game.SplashShown());

    EXPECT_EQ(CountedFrames(game), 0);
    EXPECT_TRUE(game.SplashShown()) << "the splash left while measured";
}

TEST_P(SteadyAppFrameAllocations, IdleBoardFramesAllocateNothing) {
    DesktopGame game(DesktopGame::Options{.window = GetParam().window});
    if (!game.ready()) {
        GTEST_SKIP() << "no offscreen window";
    }
    ASSERT_TRUE(game.PlayLevel(kLargestLevel));
    // The top bar and the board settle in.
    for (int i = 0; i < 120; ++i) {
        ASSERT_TRUE(game.Step());
    }

    EXPECT_EQ(CountedFrames(game), 0);
    EXPECT_TRUE(game.Resting());
}

TEST_P(SteadyAppFrameAllocations, RollingMarbleFramesAllocateNothing) {
    DesktopGame game(DesktopGame::Options{.window = GetParam().window});
    if (!game.ready()) {
        GTEST_SKIP() << "no offscreen window";
    }
    auto level = LevelFileReader::Read(kLongRollLevel);
    ASSERT_TRUE(level);
    const std::vector<HintDirection>& moves = level.value().hintDirections;
    ASSERT_GT(moves.size(), kLongMove);
    ASSERT_TRUE(game.PlayLevel(kLongRollLevel));
    // The end iterator is exclusive: moves 0 to 9 are played here, and move 10, the long one, is
    // swiped below and left rolling.
    ASSERT_TRUE(game.PlayMoves({moves.begin(), moves.begin() + kLongMove}));
    game.Swipe(moves[kLongMove]);
    // The roll has to outlast these 20 frames and the 100 measured ones.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(game.Step());
    }
    ASSERT_GT(game.movingMarbles(), 0);

    EXPECT_EQ(CountedFrames(game), 0);
    EXPECT_GT(game.movingMarbles(), 0) << "the marbles came to rest while measured";
}

INSTANTIATE_TEST_SUITE_P(DesktopLoop, SteadyAppFrameAllocations,
                         ::testing::Values(Device{"NullDevice", false}, Device{"SdlSoftwareDevice", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
