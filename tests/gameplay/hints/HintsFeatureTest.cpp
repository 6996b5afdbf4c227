#include "gameplay/hints/HintsFeature.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.hpp"
#include "engine/prefs/Preferences.hpp"
#include "model/contexts/DirectionExtensions.hpp"
#include "model/game/GameMatcher.hpp"
#include "tests/gameplay/BoardFixture.hpp"

namespace {

// A square of track with a goal off its far corner; the player starts at the near corner. Its solution
// is Right (to 1), Up (to 2), Right (into the goal at 4). Down from 0 or 1 fits no connection.
//   3 - 2 - 4
//   |   |
//   0 - 1
LevelFile Square() {
    LevelBuilder builder;
    const int p0 = builder.Point(0, 0);
    const int p1 = builder.Point(1, 0);
    const int p2 = builder.Point(1, 1);
    const int p3 = builder.Point(0, 1);
    const int p4 = builder.Point(2, 1);
    // Point 2 joins three connections, which gives the solution its last swipe, to the goal, and
    // leaves point 3 as a wrong turn.
    builder.Connect(p0, p1).Connect(p1, p2).Connect(p2, p3).Connect(p3, p0).Connect(p2, p4);
    builder.Player(p0).Goal(p4).Hints({HintDirection::Right, HintDirection::Up, HintDirection::Right});
    return builder.Build();
}

// Runs the hint systems after the board's own, as the game's next frame would before its events.
class HintSystems : public engine::Behaviour {
public:
    explicit HintSystems(Contexts& contexts) : _feature(std::make_unique<HintsFeature>(contexts)) {}

protected:
    void Update() override { _feature->Execute(); }

private:
    std::unique_ptr<HintsFeature> _feature;
};

// A board, the square unless told, with the hint systems, an in-memory store and a chosen level index and
// tutorial limit.
class HintBoard {
public:
    HintBoard(int level, int maxTutorialLevel, std::optional<int> stored, LevelFile played = Square())
        : file(std::move(played)) {
        engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
        if (stored) {
            engine::Preferences::Current().SetInt("LevelHint" + std::to_string(level), *stored);
        }
        board.config.maxTutorialLevel = maxTutorialLevel;
        board.world.CreateObject("Hints").AddComponent<HintSystems>(*board.contexts);
        game().ReplaceCurrentLevel(level);
        board.contexts->gameState().ReplaceUndoStack({});
        board.Load(file);
        board.Step();
    }
    ~HintBoard() { engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>()); }

    GameContext& game() const { return board.contexts->game(); }
    // An undo moves the marble as well, so both groups have to be empty before the next move may
    // be made.
    bool Resting() const {
        return game().GetGroup(GameMatcher::Moving()).count() == 0 &&
               game().GetGroup(GameMatcher::Undoing()).count() == 0;
    }
    // The single step lets the swipe be taken up first; without it the board could still count as
    // resting before the marble has left. A swipe that fits no connection simply ends at rest.
    void Swipe(HintDirection direction) {
        board.Swipe(DirectionExtensions::SwipeAngle(direction));
        board.Step();
        EXPECT_TRUE(board.StepUntil([&] { return Resting(); }));
    }
    // Takes one move back and waits for the fly-back to end, so the caller sees the hint at rest.
    // A test that looks at the fly-back itself has to raise the flag on its own.
    void Undo() {
        game().isApplyUndo(true);
        board.Step();
        EXPECT_TRUE(board.StepUntil([&] { return Resting(); }));
    }
    // Turns a missing hint into an empty value, so that "no hint" can be compared like a
    // direction.
    std::optional<HintDirection> Shown() const {
        return game().hasHint() ? std::optional(game().hint().Value) : std::nullopt;
    }
    // The undo stack size at which the hint was suspended, or empty while the hint is being
    // followed.
    std::optional<int> Marker() const {
        return game().hasHintMissMatch() ? std::optional(game().hintMissMatch().Value) : std::nullopt;
    }

    const LevelFile file;
    Board board;
};

// One move of the player and what the hint shows after it, with the point the hand starts from when
// the case names it.
struct Step {
    enum Kind { Swipe, Undo } kind;
    HintDirection direction;  // of a swipe
    std::optional<HintDirection> shown;
    std::optional<int> marker;
    std::optional<int> hand;
};

Step Swiped(HintDirection direction, std::optional<HintDirection> shown, std::optional<int> marker = {},
            std::optional<int> hand = {}) {
    return {Step::Swipe, direction, shown, marker, hand};
}
Step Undone(std::optional<HintDirection> shown, std::optional<int> marker = {},
            std::optional<int> hand = {}) {
    return {Step::Undo, HintDirection::None, shown, marker, hand};
}

struct LifeCase {
    const char* name;
    std::vector<Step> steps;
};

class HintLifeTest : public ::testing::TestWithParam<LifeCase> {};

TEST_P(HintLifeTest, TheHintFollowsMovesAndUndos) {
    HintBoard hints(0, 3, std::nullopt);
    ASSERT_TRUE(hints.game().isShowHint());
    ASSERT_EQ(hints.Shown(), HintDirection::Right);
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        const Step& step = GetParam().steps[i];
        if (step.kind == Step::Swipe) {
            hints.Swipe(step.direction);
        } else {
            hints.Undo();
        }
        EXPECT_EQ(hints.Shown(), step.shown) << "after step " << i;
        EXPECT_EQ(hints.Marker(), step.marker) << "after step " << i;
        EXPECT_TRUE(hints.game().isShowHint()) << "after step " << i;
        ASSERT_TRUE(hints.game().hasTutorialDrag()) << "the hand keeps its last drag, after step " << i;
        if (step.hand) {
            const glm::vec3 anchor = hints.game().tutorialDrag().Anchor;
            EXPECT_LT(
                glm::distance(glm::vec2(anchor), hints.file.points.at(static_cast<std::size_t>(*step.hand))),
                1e-4f)
                << "the hand starts from point " << *step.hand << ", after step " << i;
        }
        EXPECT_TRUE(hints.board.ValidInputs().empty()) << "every swipe's request is ended, after step " << i;
    }
}

using H = HintDirection;
INSTANTIATE_TEST_SUITE_P(
    Moves, HintLifeTest,
    ::testing::Values(
        LifeCase{"FollowingWalksThroughTheSolution", {Swiped(H::Right, H::Up), Swiped(H::Up, H::Right)}},
        LifeCase{"UndoWalksTheHintBack",
                 {Swiped(H::Right, H::Up), Swiped(H::Up, H::Right), Undone(H::Up), Undone(H::Right)}},
        // The wrong move is recorded before it is compared, so the marker is the new stack size.
        LifeCase{"AWrongMoveSuspendsAtTheStackSizeAndItsUndoResumes",
                 {Swiped(H::Right, H::Up), Swiped(H::Left, std::nullopt, 2), Undone(H::Up)}},
        LifeCase{"ASwipeThatFitsNothingNeedsOneUndoMore",
                 {Swiped(H::Right, H::Up), Swiped(H::Down, std::nullopt, 1), Undone(H::Right)}},
        LifeCase{"MovesWhileSuspendedAreNotComparedUntilUndoGoesBelowTheMarker",
                 {Swiped(H::Up, std::nullopt, 1), Swiped(H::Right, std::nullopt, 1), Undone(std::nullopt, 1),
                  Undone(H::Right)}},
        // Nothing to undo on the untouched board: suspending here could never be lifted.
        LifeCase{"ASwipeThatFitsNothingOnTheUntouchedBoardKeepsTheHint",
                 {Swiped(H::Down, H::Right), Swiped(H::Right, H::Up)}},
        // The hint changes in the frame after the swipe, when the marble has only begun to roll.
        LifeCase{"AFollowedMoveStartsTheHandWhereTheMarbleRests",
                 {Swiped(H::Right, H::Up, std::nullopt, 1), Swiped(H::Up, H::Right, std::nullopt, 2)}},
        LifeCase{
            "TheHandStaysWhileSuspendedAndReturnsToTheMarbleOnResuming",
            {Swiped(H::Right, H::Up, std::nullopt, 1), Swiped(H::Left, std::nullopt, 2, 1),
             Swiped(H::Up, std::nullopt, 2, 1), Undone(std::nullopt, 2, 1), Undone(H::Up, std::nullopt, 1)}}),
    [](const auto& info) { return std::string(info.param.name); });

struct StartCase {
    const char* name;
    int level;
    std::optional<int> stored;
    bool shown;
};

class HintStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(HintStartTest, TutorialLevelsAreFreeAndLaterOnesNeedTheStoredUnlock) {
    const StartCase& c = GetParam();
    HintBoard hints(c.level, 3, c.stored);
    EXPECT_EQ(hints.game().isShowHint(), c.shown);
    EXPECT_EQ(hints.game().hasTutorialDrag(), c.shown);
    EXPECT_EQ(hints.Shown(), c.shown ? std::optional(H::Right) : std::nullopt);
}

// With a limit of 3, indices 0 to 2 are free and 3 is the first that needs the key, whose value
// must be exactly 1.
INSTANTIATE_TEST_SUITE_P(Levels, HintStartTest,
                         ::testing::Values(StartCase{"LastTutorialLevelWithoutKey", 2, std::nullopt, true},
                                           StartCase{"FirstPaidLevelWithoutKey", 3, std::nullopt, false},
                                           StartCase{"FirstPaidLevelUnlocked", 3, 1, true},
                                           StartCase{"FirstPaidLevelUsedUp", 3, 0, false},
                                           StartCase{"OnlyOneCountsAsUnlocked", 3, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HintsFeatureTest, CompletingTheLevelUsesTheBoughtHintUpAndHidesTheHand) {
    HintBoard hints(5, 3, 1);
    // Plays the stored solution to its end, which brings the marble into the goal.
    for (HintDirection direction : hints.file.hintDirections) {
        hints.Swipe(direction);
    }
    ASSERT_TRUE(hints.board.StepUntil([&] { return hints.game().isLevelComplete(); }));
    // One more step gives the hint systems a pass with the complete flag up.
    hints.board.Step();
    // The default of -1 tells a key that was set to 0 from one that was removed.
    EXPECT_EQ(engine::Preferences::Current().GetInt("LevelHint5", -1), 0);
    EXPECT_FALSE(hints.game().hasTutorialDrag());
}

TEST(HintsFeatureTest, AfterAnUndoTheHandStartsWhereTheMarbleComesToRest) {
    HintBoard hints(0, 3, std::nullopt);
    hints.Swipe(H::Right);
    ASSERT_TRUE(hints.board.AtPoint(hints.board.player(), hints.file, 1));
    // The flag is raised directly because Undo() would wait until the marble rests, and the moment
    // of interest would be over.
    hints.game().isApplyUndo(true);
    hints.board.Step();
    // The fly-back has just begun at point 1; the drag already shows the swipe from point 0.
    ASSERT_TRUE(Board::EntityOf(hints.board.player()).isUndoing());
    // Point 1 lies at x = 1 and point 0 at x = 0, so the marble is still in the nearer half to
    // where it started.
    EXPECT_GT(hints.board.PositionOf(hints.board.player()).x, 0.5f);
    ASSERT_TRUE(hints.game().hasTutorialDrag());
    const glm::vec3 anchor = hints.game().tutorialDrag().Anchor;
    EXPECT_NEAR(anchor.x, 0.0f, 1e-4f);
    EXPECT_NEAR(anchor.y, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(anchor.z, -0.5f);
    // A step along positive x is the swipe to the right, the first of the solution.
    EXPECT_EQ(hints.game().tutorialDrag().Direction, glm::ivec2(1, 0));
}

// A rolling marble and one sinking into the goal are no places to swipe from: until the board rests the
// hand keeps the swipe just made, so frame by frame it only ever shows a swipe of the solution from the
// point that swipe leaves from.
TEST(HintsFeatureTest, TheHandOnlyEverShowsASwipeOfTheSolutionFromItsOwnPoint) {
    HintBoard hints(0, 3, std::nullopt);
    const std::vector<int> swipedFrom{0, 1, 2};
    const std::vector<HintDirection>& solution = hints.file.hintDirections;
    std::optional<std::string> strayHand;
    const auto settled = [&] {
        if (!hints.game().hasTutorialDrag()) {
            return true;
        }
        const TutorialDragComponent& drag = hints.game().tutorialDrag();
        bool known = false;
        for (std::size_t k = 0; k < solution.size(); ++k) {
            const glm::vec2 from = hints.file.points.at(static_cast<std::size_t>(swipedFrom[k]));
            known = known || (glm::distance(glm::vec2(drag.Anchor), from) < 1e-4f &&
                              drag.Direction == DirectionExtensions::GetDirection(solution[k]));
        }
        if (!known) {
            strayHand = "(" + std::to_string(drag.Direction.x) + ", " + std::to_string(drag.Direction.y) +
                        ") from (" + std::to_string(drag.Anchor.x) + ", " + std::to_string(drag.Anchor.y) +
                        ")";
            return true;
        }
        return hints.Resting() && !hints.board.player().ReachedGoal;
    };
    for (HintDirection direction : solution) {
        hints.board.Swipe(DirectionExtensions::SwipeAngle(direction));
        ASSERT_TRUE(hints.board.StepUntil(settled));
        ASSERT_FALSE(strayHand) << "the hand shows " << *strayHand;
    }
    EXPECT_TRUE(hints.game().isLevelComplete());
    EXPECT_FALSE(hints.game().hasTutorialDrag());
}

// The player strikes a marble at 1 and stops there while the struck one rolls on into the goal at 2; the
// player then goes up into the goal at 3.
//   3
//   |
//   0 - 1 ----- 2
LevelFile Strike() {
    LevelBuilder builder;
    const int p0 = builder.Point(0, 0);
    const int p1 = builder.Point(1, 0);
    const int p2 = builder.Point(4, 0);
    const int p3 = builder.Point(1, 1);
    builder.Connect(p0, p1).Connect(p1, p2).Connect(p1, p3);
    builder.Player(p0).Marble(p1).Goal(p2).Goal(p3).Hints({HintDirection::Right, HintDirection::Up});
    return builder.Build();
}

// A swipe while the struck marble still rolls would be no move of the solution, so the hand shows the
// next one only once the whole board rests.
TEST(HintsFeatureTest, AfterAStrikeTheHandWaitsForTheBoardToRest) {
    HintBoard hints(0, 3, std::nullopt, Strike());
    Board& board = hints.board;
    const LevelFile& file = hints.file;
    GameContext& game = hints.game();
    board.Swipe(DirectionExtensions::SwipeAngle(HintDirection::Right));
    board.Step();
    ASSERT_TRUE(board.StepUntil([&] { return !Board::EntityOf(board.player()).isMoving(); }));
    ASSERT_TRUE(board.AtPoint(board.player(), file, 1));
    ASSERT_TRUE(Board::EntityOf(board.marble(0)).isMoving());
    ASSERT_EQ(game.hint().Value, HintDirection::Up);
    EXPECT_EQ(game.tutorialDrag().Direction, glm::ivec2(1, 0)) << "the hand still shows the swipe just made";

    ASSERT_TRUE(board.StepUntil([&] { return game.GetGroup(GameMatcher::Moving()).count() == 0; }));
    EXPECT_EQ(game.tutorialDrag().Direction, glm::ivec2(0, 1));
    EXPECT_LT(glm::distance(glm::vec2(game.tutorialDrag().Anchor), file.points[1]), 1e-4f);
}

// Every drag the hand is handed restarts its loop.
class DragCount : public IAnyTutorialDragListener {
public:
    explicit DragCount(GameContext& game) { game.CreateEntity()->AddAnyTutorialDragListener(this); }
    void OnAnyTutorialDrag(GameEntity*, const glm::ivec2&, const glm::vec3&) override { ++count; }
    int count = 0;
};

TEST(HintsFeatureTest, ASwipeThatMovesNothingLeavesTheHandsLoopRunning) {
    HintBoard hints(0, 3, std::nullopt);
    DragCount drags(hints.game());
    // The first drag of the level is heard in this frame.
    hints.board.Step();
    ASSERT_EQ(drags.count, 1);
    hints.Swipe(H::Down);
    hints.board.Step();
    EXPECT_EQ(drags.count, 1);
    hints.Swipe(H::Right);
    hints.board.Step();
    EXPECT_EQ(drags.count, 2) << "a followed move hands the hand one new drag, from where the marble rests";
}

TEST(HintsFeatureTest, AnUnlockStoresTheHintRestartsTheLevelAndEndsItsRequest) {
    // Level 7 is beyond the limit and has no key, so the hint starts locked.
    HintBoard hints(7, 3, std::nullopt);
    ASSERT_FALSE(hints.game().isShowHint());
    GameEntity* request = hints.game().CreateEntity();
    request->isActivateHint(true);
    hints.board.Step();
    EXPECT_EQ(engine::Preferences::Current().GetInt("LevelHint7"), 1);
    ASSERT_TRUE(hints.game().hasStartLevel());
    // The same level is asked for again, since the hint is decided when a level starts.
    EXPECT_EQ(hints.game().startLevel().Value, 7);
    // The request is checked after a further step; it need not be gone in the frame that answers
    // it.
    hints.board.Step();
    EXPECT_EQ(hints.game().GetGroup(GameMatcher::ActivateHint()).count(), 0);
}

TEST(HintsFeatureTest, ALevelTornDownBeforeItsHintStartedLeavesNoHintToTheNextAttempt) {
    Board board;
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    board.config.maxTutorialLevel = 3;
    // The feature is run by hand rather than through HintSystems, so that its very first pass
    // already meets the raised clean-up flag.
    HintsFeature hints(*board.contexts);
    board.contexts->game().ReplaceCurrentLevel(0);
    board.Load(Square());
    // A restart asked in the frame after the level was linked: its clean-up ran earlier in the same pass.
    board.contexts->game().isCleanupLevel(true);
    hints.Execute();
    EXPECT_FALSE(board.contexts->game().isShowHint());
    EXPECT_FALSE(board.contexts->game().hasHint());
}

TEST(HintsFeatureTest, ALevelWithoutASolutionShowsNoHint) {
    Board board;
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    board.config.maxTutorialLevel = 3;
    board.world.CreateObject("Hints").AddComponent<HintSystems>(*board.contexts);
    board.contexts->game().ReplaceCurrentLevel(0);
    LevelFile file = Square();
    file.hintDirections.clear();
    board.Load(file);
    board.Step();
    // A swipe and 30 steps give a hint the chance to turn up late, after a move, and not just at
    // the start.
    board.Swipe(0.0f);
    board.Step(30);
    EXPECT_FALSE(board.contexts->game().isShowHint());
    EXPECT_FALSE(board.contexts->game().hasHint());
    EXPECT_FALSE(board.contexts->game().hasTutorialDrag());
    EXPECT_TRUE(board.log->Contains(engine::LogLevel::Warn, "no stored solution"));
}

}  // namespace
