/*
 * Checks the timing of the tutorial hand: wait, fade in, press, drag, lift, fade out and repeat.
 * Drag puts a direction and an anchor into the game context and notes the time, and At steps the
 * board until the given seconds have passed since then. Times in a test are therefore measured
 * from its latest Drag. The checks look inside each phase, with some slack, because time moves in
 * whole frames.
 */
#include "gameplay/tutorial/TutorialView.hpp"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/tutorial/TutorialHandLook.hpp"
#include "tests/gameplay/BoardFixture.hpp"

namespace {

constexpr float Duration = 0.5f;

// The hand under an object at the origin, on the board's frame loop and manual clock, with a linear
// drag of half a second so that positions along it read plainly.
class TutorialViewTest : public ::testing::Test {
protected:
    TutorialViewTest() {
        TutorialHandLook look;
        look.Duration = Duration;
        look.DragEase = engine::Ease::Linear;
        view = &TutorialView::Create(board.world.CreateObject("Game"), *board.contexts, look);
        hand = view->_hand;
    }

    GameContext& game() { return board.contexts->game(); }
    // Steps until `seconds` have passed since the drag was delivered.
    void At(double seconds) {
        // Stops at the first frame that reaches the time, so it may overshoot by part of a frame.
        // A time already passed steps nothing, so calls after one Drag must go forward.
        while (board.world.time().timeAsDouble() - _dragTime < seconds) {
            board.Step();
        }
    }
    void Drag(glm::ivec2 direction, glm::vec3 anchor) {
        game().ReplaceTutorialDrag(direction, anchor);
        // Noted before the step, so the frame that delivers the drag already counts.
        _dragTime = board.world.time().timeAsDouble();
        board.Step();
    }
    void StartLevel() {
        game().ReplaceCurrentLevel(1);
        board.Step();
    }
    glm::vec3 Position() const { return hand->transform().localPosition(); }
    // The pressed state shows only in the sprite, so the finger-down picture stands for it.
    bool Pressed() const { return hand->sprite() == view->_fingerDown; }

    Board board;
    TutorialView* view = nullptr;
    engine::SpriteRenderer* hand = nullptr;
    double _dragTime = 0.0;
};

TEST_F(TutorialViewTest, TheLoopWaitsASecondThenFadesInPressesDragsLiftsAndFadesOut) {
    ASSERT_FALSE(view->gameObject().activeSelf()) << "hidden until the first drag";
    StartLevel();
    Drag({1, 0}, {2.0f, 3.0f, -0.5f});
    EXPECT_TRUE(view->gameObject().activeSelf());
    EXPECT_EQ(hand->alpha(), 0.0f);
    EXPECT_FALSE(Pressed());

    At(0.9);
    EXPECT_EQ(hand->alpha(), 0.0f) << "the first loop of a level waits one second";
    EXPECT_EQ(Position(), glm::vec3(2.0f, 3.0f, -0.5f));

    // The end of the first wait; the later times add the lengths of the phases to it.
    const double start = 1.0;
    At(start + 0.15);
    EXPECT_GT(hand->alpha(), 0.2f);
    EXPECT_LT(hand->alpha(), 0.95f);
    EXPECT_FALSE(Pressed());

    // At 1.0 + 0.31 + 0.25 = 1.56 seconds the linear drag from x 2 to x 3 is half done, near 2.5.
    // It covers two units a second, so the tolerance of 0.06 allows 0.03 seconds.
    At(start + 0.31 + Duration / 2);
    EXPECT_TRUE(Pressed());
    EXPECT_FLOAT_EQ(hand->alpha(), 1.0f);
    EXPECT_NEAR(Position().x, 2.5f, 0.06f) << "half way along the one-unit drag";
    EXPECT_FLOAT_EQ(Position().y, 3.0f);

    At(start + 0.31 + Duration + 0.15);
    EXPECT_FALSE(Pressed()) << "lifted at the end of the drag";
    EXPECT_NEAR(Position().x, 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(hand->alpha(), 1.0f);

    // About 2.26 seconds, part of the way through the fade out, hence the loose bounds on both
    // sides.
    At(start + 0.31 + Duration + 0.3 + 0.15);
    EXPECT_LT(hand->alpha(), 0.9f);
    EXPECT_GT(hand->alpha(), 0.05f);

    // The next loop starts over from the anchor without waiting again.
    At(start + view->LoopSeconds() + 0.15);
    EXPECT_NEAR(Position().x, 2.0f, 1e-4f);
    EXPECT_GT(hand->alpha(), 0.2f);
    EXPECT_LT(hand->alpha(), 0.95f);
    EXPECT_EQ(view->delay(), 0.0f);
}

TEST_F(TutorialViewTest, ANewDragRestartsTheLoopFromItsAnchorWithTheAlphaReset) {
    StartLevel();
    Drag({1, 0}, {0.0f, 0.0f, -0.5f});
    At(1.0 + 0.31 + Duration / 2);
    ASSERT_TRUE(Pressed());

    Drag({0, 1}, {5.0f, 5.0f, -0.5f});
    EXPECT_LT(hand->alpha(), 0.2f) << "no fade of the first loop is left running";
    EXPECT_NEAR(Position().x, 5.0f, 1e-4f);
    // No second of waiting is added here, because the level has already used up its first wait. At
    // 0.56 seconds the hand is half way from y 5 to y 6.
    At(0.31 + Duration / 2);
    EXPECT_TRUE(Pressed());
    EXPECT_NEAR(Position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(Position().y, 5.5f, 0.06f);
}

TEST_F(TutorialViewTest, ARemovedDragFadesOutAndItsPendingStartNeverPlaysTheKilledLoop) {
    StartLevel();
    Drag({1, 0}, {1.0f, 1.0f, -0.5f});
    // Still within the first second, so the start of the loop is pending when the drag is removed.
    At(0.2);
    game().RemoveTutorialDrag();
    board.Step();
    // visible() turns false at once, while the object stays active until its fade has ended, which
    // is checked later.
    EXPECT_FALSE(view->visible());
    At(0.5);
    EXPECT_FALSE(view->gameObject().activeSelf()) << "deactivated once faded";

    // Past the pending start at 1.0 and into what would be the drag. A loop that had started after
    // all would show here as a visible, pressed or displaced hand.
    At(1.6);
    EXPECT_FALSE(view->sequence().IsActive());
    EXPECT_EQ(hand->alpha(), 0.0f);
    EXPECT_EQ(Position(), glm::vec3(1.0f, 1.0f, -0.5f));
    EXPECT_FALSE(Pressed());
}

TEST_F(TutorialViewTest, TheStartDelayRunsOnUnscaledTimeAndTheLoopOnScaledTime) {
    StartLevel();
    board.world.time().timeScale(0.0f);
    Drag({1, 0}, {0.0f, 0.0f, -0.5f});
    // Frames are counted instead of using At, and 80 of them must outlast the one-second wait. The
    // delay has run out, yet the hand stays unseen at its anchor because the loop itself is
    // frozen.
    board.Step(80);
    EXPECT_EQ(view->delay(), 0.0f) << "the start fired while the game stood still";
    EXPECT_EQ(hand->alpha(), 0.0f);
    EXPECT_EQ(Position(), glm::vec3(0.0f, 0.0f, -0.5f));

    board.world.time().timeScale(1.0f);
    // With the scale back at one, the loop that was already started goes on and fades the hand in.
    board.Step(30);
    EXPECT_GT(hand->alpha(), 0.5f);
}

}  // namespace
