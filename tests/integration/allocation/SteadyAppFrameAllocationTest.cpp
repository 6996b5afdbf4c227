#include <gtest/gtest.h>

#include <iostream>
#include <ostream>
#include <string>
#include <tuple>

#include "tests/engine/window/CountingAllocator.hpp"
#include "tests/integration/DesktopGame.hpp"
#include "tests/integration/SteadyStates.hpp"

namespace {

struct Device {
    const char* name;
    bool window;
};
void PrintTo(const Device& device, std::ostream* out) {
    *out << device.name;
}

// The whole frame of the real program's desktop loop, in every state a player spends many frames in,
// counted at the C allocator so that SDL's and every other library's allocations count too.
class SteadyAppFrameAllocations : public ::testing::TestWithParam<std::tuple<Device, SteadyState>> {};

TEST_P(SteadyAppFrameAllocations, SteadyFramesAllocateNothing) {
    const auto [device, state] = GetParam();
    if (!engine::CountingAllocator::countsLibraries()) {
        // The sanitizer's allocator cannot be replaced; operator new, the program's own, still counts.
        std::cout << "[   NOTE   ] counting operator new only: libraries allocate through the sanitizer\n";
    }
    DesktopGame game(SteadyStates::Options(state, device.window));
    if (!game.ready()) {
        GTEST_SKIP() << "no offscreen window";
    }
    ASSERT_TRUE(SteadyStates::Enter(game, state)) << "the game does not reach " << SteadyStates::Name(state);

    int frames = 0;
    long allocations = 0;
    // Only the frames count, not the test's looking at them.
    while (frames < SteadyStates::kFrames && SteadyStates::StillIn(game, state)) {
        engine::CountingAllocator::Start();
        const bool stepped = game.Step();
        allocations += engine::CountingAllocator::Stop();
        if (!stepped) {
            break;
        }
        ++frames;
    }

    EXPECT_EQ(allocations, 0) << "in " << frames << " frames";
    if (state == SteadyState::RingEffect) {
        // Rings and sparks last about forty frames.
        EXPECT_GE(frames, 30) << "the rings ended early";
    } else {
        EXPECT_EQ(frames, SteadyStates::kFrames) << "the state ended while measured";
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopLoop, SteadyAppFrameAllocations,
                         ::testing::Combine(::testing::Values(Device{"NullDevice", false},
                                                              Device{"SdlSoftwareDevice", true}),
                                            ::testing::ValuesIn(SteadyStates::All())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    SteadyStates::Name(std::get<1>(info.param));
                         });

}  // namespace
