/*
 * Hands SDL events to a WindowEventPump and checks what it makes of them: input events read
 * through its input source, the pause state of the frame, the quit flag, and resize and redraw
 * requests that are given out once. Most tests build an event and pass it straight to Handle, so
 * they need neither a window nor SDL's queue. The tests of Wait push events into the real queue
 * and therefore start SDL's event subsystem first.
 */
#include "engine/window/WindowEventPump.hpp"

#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/scene/Frame.hpp"
#include "engine/scene/ManualClock.hpp"
#include "engine/scene/World.hpp"

namespace engine {
namespace {

// A nonzero repeat marks the event as sent by a key being held down, not by a new press.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

// Positions are as SDL gives them: window points from the top-left corner.
SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// Leaves data1 and data2 at zero; a test that cares about the size fills them in.
SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

class WindowEventPumpTest : public ::testing::Test {
protected:
    // Polls into a fresh vector, the way a reader of the source receives what Handle has queued.
    std::vector<InputEvent> Queued() {
        std::vector<InputEvent> events;
        source->Poll(events);
        return events;
    }

    // The order of these members matters: the frame is built from the world and clock, the pump
    // from the world and frame, and the source by the pump.
    World world;
    ManualClock clock;
    Frame frame{world, clock};
    WindowEventPump pump{world, frame};
    std::unique_ptr<SdlInputSource> source = pump.CreateInputSource();
};

// The key codes expected from one press, in order; an empty list means the press must queue
// nothing.
struct KeyCase {
    const char* name;
    SDL_Keycode key;
    std::vector<KeyCode> queued;
};

class BackKeyAliases : public WindowEventPumpTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(BackKeyAliases, QueueTheKeysTheGameReads) {
    pump.Handle(Key(SDL_KEYDOWN, GetParam().key));
    std::vector<KeyCode> keys;
    for (const InputEvent& event : Queued()) {
        EXPECT_EQ(event.type, InputEvent::Type::KeyDown);
        keys.push_back(event.key);
    }
    // Compares order as well as content: Backspace must give Backspace first and then Escape,
    // while both Escape and the platform's back key give a single Escape.
    EXPECT_EQ(keys, GetParam().queued);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, BackKeyAliases,
    ::testing::Values(KeyCase{"Escape", SDLK_ESCAPE, {KeyCode::Escape}},
                      KeyCase{"Backspace", SDLK_BACKSPACE, {KeyCode::Backspace, KeyCode::Escape}},
                      KeyCase{"PlatformBack", SDLK_AC_BACK, {KeyCode::Escape}},
                      KeyCase{"UnmappedKey", SDLK_q, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(WindowEventPumpTest, KeyRepeatsAreNotNewPresses) {
    pump.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE, 1));
    EXPECT_TRUE(Queued().empty());
}

TEST_F(WindowEventPumpTest, PointerPositionsAreScreenPixelsFromTheBottomLeft) {
    // A window of 270 x 480 points drawn at 540 x 960 pixels.
    pump.metrics({2.0f, 2.0f}, 960);
    // Points become pixels by the factor 2, and y is flipped within 960 rows. The top row 0
    // becomes 960 - 1 - 0 = 959, and row 479 becomes 960 - 1 - 958 = 1; x = 10 becomes 20.
    pump.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 0));
    pump.Handle(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 479));

    const std::vector<InputEvent> events = Queued();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(events[0].button, 0);
    EXPECT_EQ(events[0].position, glm::vec2(20.0f, 959.0f));
    EXPECT_EQ(events[1].type, InputEvent::Type::PointerUp);
    // Buttons are renumbered: left is 0 and right is 1, whereas SDL counts them as 1 and 3.
    EXPECT_EQ(events[1].button, 1);
    EXPECT_EQ(events[1].position, glm::vec2(20.0f, 1.0f));
}

TEST_F(WindowEventPumpTest, FocusLossPausesTheFrameAndDropsInputUntilFocusReturns) {
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(frame.paused());
    pump.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_TRUE(Queued().empty());

    pump.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(frame.paused());
    pump.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    // One event, not two: the press made without focus was dropped, not held back until focus
    // returned.
    EXPECT_EQ(Queued().size(), 1u);
}

TEST_F(WindowEventPumpTest, ClosingTheWindowAsksToQuit) {
    EXPECT_FALSE(pump.quitRequested());
    // Closing only raises a flag; ending the loop is left to whoever reads quitRequested().
    pump.Handle(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(pump.quitRequested());
}

TEST_F(WindowEventPumpTest, ResizeIsReportedOnce) {
    SDL_Event resize = WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    resize.window.data1 = 300;
    resize.window.data2 = 500;
    pump.Handle(resize);
    EXPECT_EQ(pump.TakeResize(), glm::ivec2(300, 500));
    // Taking the size clears it, so one resize is not acted on again in the next frame.
    EXPECT_EQ(pump.TakeResize(), std::nullopt);
}

// An event and whether it must ask for a whole frame. The false cases matter too: a needless
// request would redraw a still window.
struct RedrawCase {
    const char* name;
    SDL_WindowEventID event;
    bool redraw;
};

class WindowRedraws : public WindowEventPumpTest, public ::testing::WithParamInterface<RedrawCase> {};

// A still frame is not shown again: whatever may have lost the window's pixels must ask for a whole frame.
TEST_P(WindowRedraws, AskedForWhenTheWindowMayHaveLostItsPixels) {
    pump.Handle(WindowEvent(GetParam().event));
    // Taking the request clears it, so the second call answers false for every case.
    EXPECT_EQ(pump.TakeRedraw(), GetParam().redraw);
    EXPECT_FALSE(pump.TakeRedraw()) << "reported once";
}

INSTANTIATE_TEST_SUITE_P(WindowEvents, WindowRedraws,
                         ::testing::Values(RedrawCase{"Exposed", SDL_WINDOWEVENT_EXPOSED, true},
                                           RedrawCase{"Shown", SDL_WINDOWEVENT_SHOWN, true},
                                           RedrawCase{"Restored", SDL_WINDOWEVENT_RESTORED, true},
                                           RedrawCase{"SizeChanged", SDL_WINDOWEVENT_SIZE_CHANGED, true},
                                           RedrawCase{"Resized", SDL_WINDOWEVENT_RESIZED, true},
                                           RedrawCase{"Moved", SDL_WINDOWEVENT_MOVED, false},
                                           RedrawCase{"Hidden", SDL_WINDOWEVENT_HIDDEN, false},
                                           RedrawCase{"FocusGained", SDL_WINDOWEVENT_FOCUS_GAINED, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Waiting for the next frame takes the events that come meanwhile and ends at once for one that must be
// answered now. The waits are long so that a wait that overlooked the event would fail, not pass slowly.
class WindowEventPumpWait : public WindowEventPumpTest {
protected:
    // The queue behind SDL_PushEvent needs the event subsystem. SDL counts these starts, so the
    // matching quit in TearDown does not stop it for another user.
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    // SDL copies the event into its queue, so the address of this local parameter is enough.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
};

TEST_F(WindowEventPumpWait, EndsAtOnceForARedrawAndKeepsTheInputBeforeIt) {
    // Queued ahead of the redraw, so Wait has to pass over a press that does not end it and still
    // keep it for the source.
    Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 4));
    Push(WindowEvent(SDL_WINDOWEVENT_EXPOSED));

    EXPECT_TRUE(pump.Wait(30.0));

    EXPECT_TRUE(pump.TakeRedraw());
    EXPECT_EQ(Queued().size(), 1u);
}

TEST_F(WindowEventPumpWait, EndsAtOnceForAQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);

    // True means that an event ended the wait; false, as in the next test, that the time ran out.
    EXPECT_TRUE(pump.Wait(30.0));
    EXPECT_TRUE(pump.quitRequested());
}

TEST_F(WindowEventPumpWait, WithNothingToAnswerItRunsOut) {
    // A wait of zero returns without blocking, so the empty queue is tested without spending time.
    EXPECT_FALSE(pump.Wait(0.0));
    EXPECT_FALSE(pump.TakeRedraw());
}

}  // namespace
}  // namespace engine
