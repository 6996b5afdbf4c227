/*
 * Feeds scripted mouse and keyboard events to the input and checks what it reports frame by frame.
 * A script queues events, NextFrame() separates the frames, and each Poll() takes the next frame
 * and updates the state that the getters read. The last test lets a Frame do the polling through
 * its input hook and reads the result from a behaviour.
 */
#include "engine/input/Input.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/ScriptedInputSource.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Frame.hpp"
#include "engine/scene/ManualClock.hpp"
#include "engine/scene/World.hpp"

namespace {

struct Sample {
    bool down;
    bool held;
    bool up;
    friend bool operator==(const Sample&, const Sample&) = default;
};

// Polls before each sample, so the first entry shows the first scripted frame. Asking for more
// frames than the script has shows how the state settles.
std::vector<Sample> PollFrames(engine::Input& input, int frames) {
    std::vector<Sample> samples;
    for (int i = 0; i < frames; ++i) {
        input.Poll();
        samples.push_back({input.GetMouseButtonDown(0), input.GetMouseButton(0), input.GetMouseButtonUp(0)});
    }
    return samples;
}

engine::ScriptedInputSource& UseScript(engine::Input& input) {
    auto source = std::make_unique<engine::ScriptedInputSource>();
    // The reference is taken before the pointer is moved away. The source itself stays where it
    // is, so the script can still be extended after the input has taken it over.
    engine::ScriptedInputSource& script = *source;
    input.source(std::move(source));
    return script;
}

}  // namespace

TEST(InputTest, APressIsDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
    engine::Input input;
    // The script covers three frames: press, nothing, release. The fourth poll finds no events,
    // and the release is no longer reported.
    UseScript(input).Press({10.0f, 20.0f}).NextFrame().NextFrame().Release({10.0f, 20.0f});

    EXPECT_EQ(PollFrames(input, 4),
              (std::vector<Sample>{
                  {true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}}));
}

TEST(InputTest, APressAndItsReleaseInOneFrameReportBoth) {
    engine::Input input;
    UseScript(input).Press({0.0f, 0.0f}).Release({0.0f, 0.0f});
    // Held is false in the first frame because the button is already up again when the frame's
    // events have been applied.
    EXPECT_EQ(PollFrames(input, 2), (std::vector<Sample>{{true, false, true}, {false, false, false}}));
}

TEST(InputTest, ThePointerPositionFollowsPressesAndMovesInPixels) {
    engine::Input input;
    auto& script = UseScript(input);
    script.Press({100.0f, 100.0f}).NextFrame().Move({130.0f, 140.0f}).Move({150.0f, 300.0f});

    input.Poll();
    EXPECT_EQ(input.mousePosition(), glm::vec3(100.0f, 100.0f, 0.0f));
    input.Poll();
    // Both moves belong to the second frame and the later one wins. The third poll has no events,
    // so the position stays, as does the button that was never released.
    EXPECT_EQ(input.mousePosition(), glm::vec3(150.0f, 300.0f, 0.0f));
    input.Poll();
    EXPECT_EQ(input.mousePosition(), glm::vec3(150.0f, 300.0f, 0.0f));
    EXPECT_TRUE(input.GetMouseButton(0));
}

TEST(InputTest, TheBackKeyIsEscapeGoingDownThisFrame) {
    engine::Input input;
    auto& script = UseScript(input);
    script.KeyDown(engine::KeyCode::Escape)
        .NextFrame()
        .KeyDown(engine::KeyCode::Escape)
        .NextFrame()
        .KeyUp(engine::KeyCode::Escape);
    script.NextFrame().TapKey(engine::KeyCode::Backspace);

    std::vector<bool> back;
    for (int i = 0; i < 4; ++i) {
        input.Poll();
        back.push_back(input.backKeyDown());
    }
    // A repeated key-down of a held key is no new press; Backspace is mapped by the window, not here.
    EXPECT_EQ(back, (std::vector<bool>{true, false, false, false}));
    // A tap puts down and up into the same frame, so both are reported after the fourth poll.
    EXPECT_TRUE(input.GetKeyDown(engine::KeyCode::Backspace));
    EXPECT_TRUE(input.GetKeyUp(engine::KeyCode::Backspace));
}

TEST(InputTest, ButtonsOutsideTheKnownOnesAreNeverPressed) {
    engine::Input input;
    // Button 7 is really pressed in the script, so this shows that the input ignores it rather
    // than that nothing happened.
    UseScript(input).Press({0.0f, 0.0f}, 7).Press({0.0f, 0.0f}, 1);
    input.Poll();
    EXPECT_FALSE(input.GetMouseButtonDown(7));
    EXPECT_FALSE(input.GetMouseButtonDown(-1));
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_FALSE(input.GetMouseButtonDown(0));
}

TEST(InputTest, AnEmptyScriptGivesNothingAndScrollLastsOneFrame) {
    engine::Input input;
    auto& script = UseScript(input);
    input.Poll();
    EXPECT_FALSE(input.GetMouseButton(0));
    script.Scroll({0.0f, 1.0f}).Scroll({0.0f, 2.0f});
    // Both scrolls join the same pending frame, and their amounts add up: 1 + 2 = 3.
    EXPECT_EQ(script.pendingFrames(), 1u);
    input.Poll();
    EXPECT_EQ(input.mouseScrollDelta(), glm::vec2(0.0f, 3.0f));
    input.Poll();
    EXPECT_EQ(input.mouseScrollDelta(), glm::vec2(0.0f, 0.0f));
}

namespace {

class PressWatcher : public engine::Behaviour {
public:
    std::vector<int> pressFrames;

protected:
    void Update() override {
        if (engine::Input::Of(world()).GetMouseButtonDown(0)) {
            pressFrames.push_back(world().time().frameCount());
        }
    }
};

}  // namespace

TEST(InputTest, BehavioursSeeTheInputPolledAtTheStartOfTheFrame) {
    engine::ManualClock clock;
    engine::World world;
    engine::Frame frame(world, clock);
    engine::Input& input = engine::Input::Of(world);
    frame.inputHook([&input] { input.Poll(); });
    // The first scripted frame is empty, so the press comes with the second tick. Were the input
    // polled after the updates, the watcher would see it in frame 3 instead of 2.
    UseScript(input).NextFrame().Press({5.0f, 5.0f});
    auto& watcher = world.CreateObject("watcher").AddComponent<PressWatcher>();

    for (int i = 0; i < 3; ++i) {
        clock.Advance(0.02);
        frame.Tick();
    }
    EXPECT_EQ(watcher.pressFrames, (std::vector<int>{2}));
    EXPECT_EQ(&engine::Input::Of(world), &input);
}
