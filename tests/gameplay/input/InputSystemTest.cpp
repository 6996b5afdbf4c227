/*
 * Drives InputSystem with scripted pointer events, frame by frame, and checks which heading, if
 * any, it writes into the input context. The fixture opens every gate, and Drag then performs a
 * press and a move in two frames. The tests cover rounding to quarter turns, the threshold, one
 * swipe per press, and presses that begin or end while input is blocked.
 */
#include "gameplay/input/InputSystem.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "model/contexts/Contexts.hpp"
#include "tests/gameplay/flow/FlowConfigs.hpp"

namespace {

constexpr glm::vec2 Start{400.0f, 400.0f};

// A running round with the pointer over the input area and a swipe threshold of 30 pixels.
class InputSystemTest : public ::testing::Test {
protected:
    InputSystemTest() {
        auto script = std::make_unique<engine::ScriptedInputSource>();
        // The raw pointer is taken before the source is moved into the engine's input, which owns
        // it from then on; tests use it to add events.
        _script = script.get();
        _input.source(std::move(script));
        _contexts.config().SetGameConfig(&_config);
        _contexts.input().isAllowInput(true);
        _contexts.gameState().isRoundStarted(true);
    }

    // One frame: the script's next events, the system, then the end-of-frame removal of Input.
    std::optional<float> Frame() {
        // The order matters: the script moves on, the poll reads its events, and only then can the
        // system see them. Removing the heading after reading keeps it from being reported again
        // in the next frame.
        _script->NextFrame();
        _input.Poll();
        _system.Execute();
        if (!_contexts.input().hasInput()) {
            return std::nullopt;
        }
        const float heading = _contexts.input().input().Value;
        _contexts.input().RemoveInput();
        return heading;
    }

    // The press gets a frame of its own so that the system knows the start point before the
    // pointer moves. The button stays down afterwards, so a test can go on moving or release it.
    std::optional<float> Drag(glm::vec2 by) {
        _script->Press(Start);
        Frame();
        _script->Move(Start + by);
        return Frame();
    }

    // The threshold is a squared length: 29 pixels give 841 and stay below 900, 31 give 961 and
    // pass.
    FlowGameConfig _config{1, 900.0f};
    Contexts _contexts;
    engine::Input _input;
    engine::ScriptedInputSource* _script = nullptr;
    InputSystem _system{_contexts, _input};
};

// Headings are in degrees, with 0 to the right and 90 for a positive y.
struct RoundingCase {
    glm::vec2 drag;
    float heading;
};

class SwipeRoundingTest : public InputSystemTest, public ::testing::WithParamInterface<RoundingCase> {};

TEST_P(SwipeRoundingTest, DragDirectionRoundsToAQuarterTurn) {
    EXPECT_EQ(Drag(GetParam().drag), GetParam().heading);
}

INSTANTIATE_TEST_SUITE_P(Headings, SwipeRoundingTest,
                         ::testing::Values(RoundingCase{{100, 0}, 0}, RoundingCase{{0, 100}, 90},
                                           RoundingCase{{-100, 0}, 180}, RoundingCase{{0, -100}, 270},
                                           // Right and slightly down (350 degrees) is 360, not 0.
                                           RoundingCase{{100, -17.63f}, 360}, RoundingCase{{100, 80}, 0},
                                           RoundingCase{{80, 100}, 90},
                                           // Exact diagonals round to the even quarter.
                                           RoundingCase{{100, 100}, 0}, RoundingCase{{-100, 100}, 180},
                                           RoundingCase{{-100, -100}, 180}, RoundingCase{{100, -100}, 360}));

TEST_F(InputSystemTest, DragBelowTheThresholdIsIgnoredUntilItGrowsPastIt) {
    EXPECT_EQ(Drag({29, 0}), std::nullopt);

    _script->Move(Start + glm::vec2(31, 0));
    EXPECT_EQ(Frame(), 0.0f);

    // One press, one swipe.
    _script->Move(Start + glm::vec2(0, 200));
    // The move is far past the threshold, so only the swipe already made can hold it back.
    EXPECT_EQ(Frame(), std::nullopt);

    _script->Release(Start + glm::vec2(0, 200));
    // The release needs its own frame, so that the next press counts as a new one.
    Frame();
    EXPECT_EQ(Drag({0, 50}), 90.0f);
}

struct BlockCase {
    std::string name;
    std::function<void(Contexts&)> block;
};

class BlockedInputTest : public InputSystemTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockedInputTest, NoSwipeAndNoPressIsRemembered) {
    GetParam().block(_contexts);
    EXPECT_EQ(Drag({100, 0}), std::nullopt);

    // Open again while the button is still held: the press began while blocked and does not count.
    _contexts.input().isAllowInput(true);
    // All gates are opened whichever one the case had closed, so nothing but the forgotten press
    // can stop the swipe.
    _contexts.gameState().isRoundStarted(true);
    _contexts.gameState().isPause(false);
    _contexts.game().isLevelComplete(false);
    _contexts.game().isLevelFailed(false);
    _script->Move(Start + glm::vec2(0, 200));
    EXPECT_EQ(Frame(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Gates, BlockedInputTest,
    ::testing::Values(BlockCase{"OutsideTheInputArea", [](Contexts& c) { c.input().isAllowInput(false); }},
                      BlockCase{"BeforeTheRoundStarted",
                                [](Contexts& c) { c.gameState().isRoundStarted(false); }},
                      BlockCase{"WhilePaused", [](Contexts& c) { c.gameState().isPause(true); }},
                      BlockCase{"AfterTheLevelWasWon", [](Contexts& c) { c.game().isLevelComplete(true); }},
                      BlockCase{"AfterTheLevelWasLost", [](Contexts& c) { c.game().isLevelFailed(true); }}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return info.param.name; });

TEST_F(InputSystemTest, PressReleasedOutsideTheAreaIsOverWhenThePointerComesBack) {
    _script->Press(Start);
    Frame();
    _contexts.input().isAllowInput(false);
    _script->Release(Start + glm::vec2(0, -300));
    // The system has to notice the release even though the area is closed in this frame; otherwise
    // the old press would still be pending.
    Frame();

    // Hovering back in with the button up must not swipe.
    _contexts.input().isAllowInput(true);
    _script->Move(Start + glm::vec2(200, 0));
    // At 200 pixels from the old start, a remembered press would yield heading 0 here.
    EXPECT_EQ(Frame(), std::nullopt);
}

}  // namespace
