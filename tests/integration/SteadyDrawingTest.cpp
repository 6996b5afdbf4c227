#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/render/SdlRenderDevice.hpp"
#include "tests/integration/DesktopGame.hpp"
#include "tests/integration/SteadyStates.hpp"

namespace {

// Every state a player sits in, in a window on SDL's software renderer, drawing only what changed and
// drawing whole frames: whatever it shows (discs, rings, rounded panels, sparks, text, sprites), the
// renderer only fills and copies rectangles.
class SteadyDrawing : public ::testing::TestWithParam<std::tuple<SteadyState, bool>> {};

TEST_P(SteadyDrawing, TheSoftwareRendererFillsNoTriangles) {
    const auto [state, whole] = GetParam();
    DesktopGame game(SteadyStates::Options(state, true));
    if (!game.ready()) {
        GTEST_SKIP() << "no offscreen window";
    }
    ASSERT_TRUE(SteadyStates::Enter(game, state)) << "the game does not reach " << SteadyStates::Name(state);
    if (whole) {
        auto* device = dynamic_cast<engine::SdlRenderDevice*>(&game.loop().renderDevice());
        ASSERT_NE(device, nullptr);
        device->partialRedraw(false);
    }
    int frames = 0;
    int filled = 0;
    while (frames < SteadyStates::kFrames && SteadyStates::StillIn(game, state) && game.Step()) {
        filled += game.loop().renderDevice().frameStats().filledTriangles;
        ++frames;
    }
    EXPECT_GT(frames, 0);
    EXPECT_EQ(filled, 0) << "in " << frames << " frames";
}

INSTANTIATE_TEST_SUITE_P(Window, SteadyDrawing,
                         ::testing::Combine(::testing::ValuesIn(SteadyStates::All()), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(SteadyStates::Name(std::get<0>(info.param))) +
                                    (std::get<1>(info.param) ? "_WholeFrames" : "_ChangesOnly");
                         });

}  // namespace
