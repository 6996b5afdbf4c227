/*
 * Plays short levels frame by frame and checks how marbles choose a track, roll, strike, sink, get
 * knocked off and are taken back. A test builds a LevelFile, loads it into a Board, sends a Swipe
 * and runs frames with Step or StepUntil; the swipe takes effect in the frames that follow.
 * Results are read in two places: the view holds the position, the end points and the knocked-off
 * state, while its entity holds moving, speed, angle and the flags that the level decision waits
 * for. Undo tests read the undo stack after a swipe and either raise the undo flag or apply the
 * stored states directly.
 */
#include "gameplay/marbles/LevelPointWalkerView.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "gameplay/board/LevelPoint.hpp"
#include "gameplay/board/LevelPointConnection.hpp"
#include "gameplay/board/TrackAngles.hpp"
#include "gameplay/marbles/GoalView.hpp"
#include "model/game/GameMatcher.hpp"
#include "tests/gameplay/BoardFixture.hpp"

namespace {

// The player on a hub at the origin with spokes two units long at the given headings, and its goal far
// away on a point of its own.
LevelFile Hub(const std::vector<float>& spokes) {
    LevelBuilder builder;
    const int hub = builder.Point(0, 0);
    for (float degrees : spokes) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        // Axis headings exactly, so that "exactly 45 away" is exact.
        const float x = std::fmod(degrees, 180.0f) == 90.0f ? 0.0f : 2.0f * std::cos(radians);
        const float y = std::fmod(degrees, 180.0f) == 0.0f ? 0.0f : 2.0f * std::sin(radians);
        // The hub is point 0 and the spokes follow in the order given, so spoke i ends at point i
        // + 1.
        builder.Connect(hub, builder.Point(x, y));
    }
    builder.Player(hub).Goal(builder.Point(8, 8));
    return builder.Build();
}

// The choice itself is tabled on the rule alone; this is the whole board around it.
TEST(LevelPointWalkerViewTest, ASwipeTakesTheNearestFittingConnectionAndReportsItsDirection) {
    Board board;
    // For a swipe to 90 the spokes are 90, 10 and 45 degrees away, so the one at 80 wins. It was
    // added second and ends at point 2.
    LevelView& level = board.Load(Hub({0, 80, 135}));
    board.Swipe(90);
    board.Step();

    LevelPointWalkerView& player = board.player();
    const auto inputs = board.ValidInputs();
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_TRUE(inputs[0]->validInput().Value);
    ASSERT_TRUE(inputs[0]->hasHintDirection());
    // The direction comes from the swipe at 90 and not from the track taken: a heading of 80 lies
    // too far from the axis to have a name.
    EXPECT_EQ(inputs[0]->hintDirection().Value, HintDirection::Up);
    ASSERT_NE(player.currentConnection(), nullptr);
    EXPECT_EQ(player.currentEndPoint(), level.LevelPoints.at(2));
    EXPECT_TRUE(Board::EntityOf(player).isMoving());
    // A swipe does not block the level decision; only struck marbles do.
    EXPECT_FALSE(Board::EntityOf(player).isBlockLeveCompleteDetection());
}

TEST(LevelPointWalkerViewTest, ASwipeHeadingNamesItsDirectionOnlyNearTheFourAxes) {
    // The headings show how narrow the window is: 0.9 still counts as right, while 91, one degree
    // past up, has no direction. 359.5 is half a degree from right across the wrap at 360.
    const std::vector<std::pair<float, std::optional<HintDirection>>> cases{
        {0.0f, HintDirection::Right},   {0.9f, HintDirection::Right}, {359.5f, HintDirection::Right},
        {360.0f, HintDirection::Right}, {90.0f, HintDirection::Up},   {180.0f, HintDirection::Left},
        {270.0f, HintDirection::Down},  {45.0f, std::nullopt},        {45.1f, std::nullopt},
        {91.0f, std::nullopt},          {269.0f, std::nullopt}};
    for (const auto& [heading, expected] : cases) {
        SCOPED_TRACE(heading);
        // Starts as None so that a call which returns true without setting the direction is
        // noticed. After false the value is not looked at.
        HintDirection direction = HintDirection::None;
        EXPECT_EQ(LevelPointWalkerView::TryGetDirection(heading, direction), expected.has_value());
        if (expected) {
            EXPECT_EQ(direction, *expected);
        }
    }
}

TEST(LevelPointWalkerViewTest, OfTwoConnectionsLeavingEquallyCloseTheLaterOneIsTaken) {
    Board board;
    LevelBuilder builder;
    const int hub = builder.Point(0, 0);
    const int straight = builder.Point(2, 0);
    const int bend = builder.Point(2, 2);
    // Both leave the hub heading right: the straight one and a bend that turns up.
    builder.Connect(hub, straight).Connect(hub, bend, {{0, 0}, {1, 0}, {2, 1}, {2, 2}});
    builder.Player(hub).Goal(builder.Point(8, 8));
    LevelView& level = board.Load(builder.Build());
    board.Swipe(0);
    board.Step();
    // Both tracks leave at 0 degrees, as the bend's first control points are (0, 0) and (1, 0).
    // The tie goes to the connection added last, so the order of connections in a level file
    // matters.
    EXPECT_EQ(board.player().currentEndPoint(), level.LevelPoints[static_cast<std::size_t>(bend)]);
}

// 0 - 1 - 2 in a straight line, the player at 0, its goal on a point of its own.
LevelFile Line() {
    LevelBuilder builder;
    const int a = builder.Point(0, 0);
    const int b = builder.Point(1, 0);
    const int c = builder.Point(2, 0);
    builder.Connect(a, b).Connect(b, c).Player(a).Goal(builder.Point(5, 3));
    return builder.Build();
}

TEST(LevelPointWalkerViewTest, RollsThroughAStraightJunctionAtConstantSpeedAndStopsAtTheDeadEnd) {
    Board board;
    const LevelFile file = Line();
    board.Load(file);
    LevelPointWalkerView& player = board.player();
    GameEntity& entity = Board::EntityOf(player);
    // The distance covered in one fixed physics step. The expected positions and the number of
    // steps below are both derived from it.
    const float step = board.config.speed * board.world.time().fixedDeltaTime();
    // Out to the far end along A to B, and back along B to A.
    for (const auto& [heading, from, to] : {std::tuple{0.0f, 0, 2}, std::tuple{180.0f, 2, 0}}) {
        SCOPED_TRACE(heading);
        const float x0 = file.points[static_cast<std::size_t>(from)].x;
        const float sign = to > from ? 1.0f : -1.0f;
        board.Swipe(heading);
        // This frame only takes the swipe and sets the marble rolling. Counting starts after it,
        // so zero steps match the start position.
        board.Step();
        int steps = 0;
        // The limit of 100 ends the loop if the marble never stops; the count below then fails.
        while (entity.isMoving() && steps < 100) {
            board.Step();
            // Frames and fixed steps need not go one to one, so the steps that really ran are
            // added.
            steps += board.frame->fixedStepsLastFrame();
            // In the frame where the marble arrives it is put on the end point, which may be less
            // than a full step away, so the formula holds only while it moves.
            if (entity.isMoving()) {
                // The sum runs straight across the junction at x = 1. Distance lost or gained when
                // changing connections would show up here from then on.
                ASSERT_NEAR(board.PositionOf(player).x, x0 + sign * steps * step, 1e-4f) << "after " << steps;
                EXPECT_NEAR(std::abs(TrackAngles::DeltaAngle(entity.angle().Value, heading)), 0.0f, 1e-3f);
            }
        }
        // The way is 2 units long and a started step counts as a whole one. Taking off 1e-4 keeps
        // rounding out: with steps of 0.05, a quotient of 40.00001 must give 40 and not 41.
        EXPECT_EQ(steps, static_cast<int>(std::ceil(2.0f / step - 1e-4f)));
        EXPECT_TRUE(board.AtPoint(player, file, to));
        // The angle goes back to 0 at rest, after the roll at 180 degrees too.
        EXPECT_EQ(entity.angle().Value, 0.0f);
        EXPECT_EQ(player.transform().position().z, LevelPointWalkerView::TrackZ);
    }
}

TEST(LevelPointWalkerViewTest, AnUnfitSwipeShakesTheMarbleInPlaceAndASwipeWhileRollingIsIgnored) {
    Board board;
    const LevelFile file = Line();
    board.Load(file);
    LevelPointWalkerView& player = board.player();

    // The only track at this point leads right, 90 degrees away from the swipe, which is too far
    // to fit.
    board.Swipe(90);
    float largestShake = 0.0f;
    for (int i = 0; i < 6; ++i) {
        board.Step();
        // The largest offset over several frames is kept, because a shaking marble may be right on
        // its point in any single one.
        largestShake = std::max(largestShake, glm::distance(board.PositionOf(player), file.points[0]));
    }
    EXPECT_GT(largestShake, 0.0f);
    board.Step(12);
    EXPECT_TRUE(board.AtPoint(player, file, 0));
    // A swipe that fits nothing is still reported as an input, but with the value false.
    EXPECT_FALSE(board.ValidInputs().at(0)->validInput().Value);

    board.Swipe(0);
    board.Step(3);
    ASSERT_TRUE(Board::EntityOf(player).isMoving());
    const glm::vec2 rolling = board.PositionOf(player);
    board.Swipe(180);
    board.Step();
    // The two reports are the unfit swipe and the one that started the roll. A swipe during the
    // roll adds none.
    EXPECT_EQ(board.ValidInputs().size(), 2u) << "the swipe while rolling made no report";
    EXPECT_GT(board.PositionOf(player).x, rolling.x) << "and did not turn the marble";
}

// The player at 0 rolls right into a marble resting at 1. From 1 the track goes on to the right (a goal
// at 2) and up to 3 (the player's goal); with turnAtTheMarble the right-hand track is missing.
struct StrikeLevel {
    // The numbers below are the order in which Strike adds its points, so the two have to change
    // together.
    LevelFile file;
    static constexpr int PlayerStart = 0;
    static constexpr int Struck = 1;
    static constexpr int Far = 2;
    static constexpr int Up = 3;
};

StrikeLevel Strike(bool trackGoesOn, bool goalAtTheFarEnd = true, float farX = 3.0f) {
    LevelBuilder builder;
    const int start = builder.Point(0, 0);
    const int struck = builder.Point(1, 0);
    // This point is added even when no track leads to it, so that the one above keeps index 3.
    const int far = builder.Point(farX, 0);
    const int up = builder.Point(1, 1.5f);
    builder.Connect(start, struck).Connect(struck, up).Player(start).Marble(struck).Goal(up);
    // Without this track the struck marble, pushed to the right, is left with a way up at 90
    // degrees and the way back at 180. Neither fits.
    if (trackGoesOn) {
        builder.Connect(struck, far);
    }
    if (goalAtTheFarEnd) {
        builder.Goal(far);
    } else {
        // The goal is placed apart from the track, so the level still has two goals for two
        // marbles but the far end has none.
        builder.Goal(builder.Point(-3, 3));
    }
    return {builder.Build()};
}

TEST(LevelPointWalkerViewTest, AStrikeHandsOverHeadingAndSpeedAndTheStrikerComesToRestInItsPlace) {
    Board board;
    const StrikeLevel level = Strike(true);
    board.Load(level.file);
    LevelPointWalkerView& player = board.player();
    LevelPointWalkerView& struck = board.marble(0);
    // Set on the striker's entity alone. The struck marble is checked for the same 3 below, so the
    // speed passes over in the strike.
    Board::EntityOf(player).ReplaceSpeed(3.0f);
    board.Swipe(0);

    ASSERT_TRUE(board.StepUntil([&] { return Board::EntityOf(struck).isMoving(); }));
    EXPECT_EQ(Board::EntityOf(struck).speed().Value, 3.0f);
    EXPECT_NEAR(Board::EntityOf(struck).angle().Value, 0.0f, 1e-3f);
    EXPECT_TRUE(Board::EntityOf(struck).isBlockLeveCompleteDetection())
        << "a struck marble holds the decision";
    // The mark of being hit has already been dealt with and taken away by the time the struck
    // marble rolls.
    EXPECT_FALSE(Board::EntityOf(struck).isHitFromOtherMarble());
    // The striker does not halt where it touches. It asks for a stop and rolls on to the point
    // ahead, where it rests although the track continues.
    EXPECT_TRUE(player.isStopRequested());
    EXPECT_EQ(board.SoundRequests(), 1);
    EXPECT_EQ(board.VibrationRequests(), 1);

    ASSERT_TRUE(board.StepUntil([&] { return !Board::EntityOf(player).isMoving(); }));
    EXPECT_TRUE(board.AtPoint(player, level.file, StrikeLevel::Struck));
    EXPECT_FALSE(board.contexts->game().isLevelFailed());
    ASSERT_TRUE(board.StepUntil([&] { return Board::EntityOf(struck).isReachedGoal(); }));
    // The hold on the decision ends once the struck marble is in its goal.
    EXPECT_FALSE(Board::EntityOf(struck).isBlockLeveCompleteDetection());
    EXPECT_FALSE(board.contexts->game().isLevelFailed());
}

TEST(LevelPointWalkerViewTest, AStruckMarbleWithoutAFittingConnectionIsKnockedOffAndTheLevelFails) {
    Board board;
    const StrikeLevel level = Strike(false, false);
    board.Load(level.file);
    LevelPointWalkerView& player = board.player();
    LevelPointWalkerView& struck = board.marble(0);
    board.Swipe(0);

    ASSERT_TRUE(board.StepUntil([&] { return struck.isKickedOff(); }));
    EXPECT_TRUE(struck.isKickedOffLightly());
    EXPECT_TRUE(board.contexts->game().isLevelFailed());
    auto* body = struck.GetComponent<engine::Rigidbody>();
    // Knocked off, the marble turns from a body moved along the track into one moved by physics:
    // no longer kinematic, and with a solid collider in place of a trigger.
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(struck.GetComponent<engine::SphereCollider>()->isTrigger());
    // The push is 0.3 of the striker's speed along its heading. At a speed of 2 that would be 0.6
    // to the right and nothing upwards.
    EXPECT_NEAR(body->velocity().x, 0.3f * board.config.speed, 1e-3f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-4f);
    const glm::vec2 knocked = board.PositionOf(struck);
    board.Step(30);
    EXPECT_GT(board.PositionOf(struck).x, knocked.x) << "it drifts off as a free body";
    EXPECT_LT(body->velocity().x, 0.3f * board.config.speed) << "and slows down";

    // Depending on the frame, the striker may still be rolling with its stop requested or may
    // already have arrived. Both are accepted here, and the wait below settles it.
    EXPECT_TRUE(player.isStopRequested() || !Board::EntityOf(player).isMoving());
    ASSERT_TRUE(board.StepUntil([&] { return !Board::EntityOf(player).isMoving(); }));
    EXPECT_TRUE(board.AtPoint(player, level.file, StrikeLevel::Struck));
    EXPECT_FALSE(player.isKickedOff());
}

TEST(LevelPointWalkerViewTest, TwoRollingMarblesThatTouchAreBothKnockedOff) {
    Board board;
    LevelBuilder builder;
    const int left = builder.Point(0, 0);
    const int right = builder.Point(3, 0);
    builder.Connect(left, right)
        .Player(left)
        .Marble(right)
        .Goal(builder.Point(0, 3))
        .Goal(builder.Point(3, 3));
    board.Load(builder.Build());
    board.Swipe(0);
    // Swipes go to the player, so the other marble is sent left by setting the new heading on its
    // entity. Both then roll towards each other on one track.
    Board::EntityOf(board.marble(0)).ReplaceChangeAngle(180);

    ASSERT_TRUE(board.StepUntil([&] { return board.player().isKickedOff(); }));
    EXPECT_TRUE(board.marble(0).isKickedOff());
    // Being struck at rest counts as light; a hit between two rolling marbles does not.
    EXPECT_FALSE(board.player().isKickedOffLightly());
    EXPECT_TRUE(board.contexts->game().isLevelFailed());
    EXPECT_FALSE(Board::EntityOf(board.player()).isMoving());
}

// The player strikes a marble that rolls a long way right, comes to rest, and turns up into its own goal
// while the struck marble still rolls: the decision waits for the struck marble.
void PlayerSinksFirst(Board& board, const StrikeLevel& level) {
    board.Load(level.file);
    board.Swipe(0);
    ASSERT_TRUE(board.StepUntil([&] { return !Board::EntityOf(board.player()).isMoving(); }));
    // The order the callers rely on: the striker has stopped and the struck marble still rolls.
    // They pass 12 as the far end, which gives the struck marble 11 units to cover against the
    // player's 1.5 up to its goal.
    ASSERT_TRUE(Board::EntityOf(board.marble(0)).isMoving());
    board.Swipe(90);
    ASSERT_TRUE(board.StepUntil([&] { return Board::EntityOf(board.player()).isReachedGoal(); }));
}

TEST(LevelPointWalkerViewTest, WhenThePlayerSinksWhileAStruckMarbleRollsTheDecisionWaitsForIt) {
    for (bool struckReachesAGoal : {true, false}) {
        SCOPED_TRACE(struckReachesAGoal ? "struck marble sinks: won" : "struck marble stops outside: lost");
        Board board;
        // The same run is played with and without a goal at the far end, so the result depends on
        // where the struck marble stops and on nothing else.
        const StrikeLevel level = Strike(true, struckReachesAGoal, 12.0f);
        PlayerSinksFirst(board, level);
        GameContext& game = board.contexts->game();
        GameEntity& struck = Board::EntityOf(board.marble(0));
        ASSERT_TRUE(struck.isMoving());
        // This flag is why neither complete nor failed is set yet, although the player is already
        // in its goal.
        EXPECT_TRUE(struck.isBlockLeveCompleteDetection());
        EXPECT_FALSE(game.isLevelComplete());
        EXPECT_FALSE(game.isLevelFailed());

        ASSERT_TRUE(board.StepUntil([&] { return game.isLevelComplete() || game.isLevelFailed(); }));
        // Exactly one of the two results must be set, since both are compared with the same value,
        // once directly and once negated.
        EXPECT_EQ(game.isLevelComplete(), struckReachesAGoal);
        EXPECT_EQ(game.isLevelFailed(), !struckReachesAGoal);
        EXPECT_EQ(struck.isReachedGoal(), struckReachesAGoal);
    }
}

// The player at 0 with its goal at 1.
LevelFile IntoGoal() {
    LevelBuilder builder;
    const int a = builder.Point(0, 0);
    const int goal = builder.Point(1, 0);
    builder.Connect(a, goal).Player(a).Goal(goal);
    return builder.Build();
}

TEST(LevelPointWalkerViewTest, SinkingEndsHalfASecondAfterTheMarbleArrives) {
    Board board;
    board.Load(IntoGoal());
    LevelPointWalkerView& player = board.player();
    GameEntity& entity = Board::EntityOf(player);
    board.Swipe(0);

    // The view is marked as soon as the marble enters the goal, before the end of its connection.
    // The entity follows later, when the sinking is over.
    ASSERT_TRUE(board.StepUntil([&] { return player.ReachedGoal; }));
    EXPECT_FALSE(player.IsActive());
    EXPECT_FALSE(board.world.FindObjectOfType<GoalView>()->IsActive());
    EXPECT_TRUE(entity.isMoving()) << "an entered goal is reached at the end of the connection";
    // Arriving ends the movement and raises the blocking flag, and the sinking time is measured
    // from here.
    ASSERT_TRUE(board.StepUntil([&] { return entity.isBlockLeveCompleteDetection(); }));
    EXPECT_FALSE(entity.isMoving());
    const double seconds = board.SecondsUntil([&] { return entity.isReachedGoal(); });
    // One frame of slack on both sides, because the condition can only be seen at the end of a
    // frame.
    EXPECT_GE(seconds, 0.5 - Board::FrameSeconds);
    EXPECT_LE(seconds, 0.6 + Board::FrameSeconds);
    EXPECT_FALSE(entity.isBlockLeveCompleteDetection());
    // The decision may need one more frame after the goal is reached, so the level is looked at
    // after another Step.
    board.Step();
    EXPECT_TRUE(board.contexts->game().isLevelComplete());
    EXPECT_EQ(board.SoundRequests(), 1) << "the goal sound";
    EXPECT_EQ(board.VibrationRequests(), 1) << "the goal effect's";
}

TEST(LevelPointWalkerViewTest, SinkingFillsTheGoalAndTakesThePlayersRingAndUndoGivesBothBack) {
    Board board;
    board.Load(IntoGoal());
    LevelPointWalkerView& player = board.player();
    GoalView& goal = *board.world.FindObjectOfType<GoalView>();
    ASSERT_NE(player.Mark, nullptr);
    ASSERT_NE(goal.FilledRim, nullptr);
    EXPECT_TRUE(player.Mark->enabled());
    EXPECT_FALSE(goal.IsFilled());
    board.Swipe(0);
    board.Step();
    // The snapshot from the swipe, copied here so that it can be applied after the marble has
    // sunk.
    const auto snapshot = board.contexts->gameState().undoStack().Value.at(0);

    // The flag marks the moment the marble has arrived and begins to sink. The ring is already
    // gone then, while the goal fills a little later.
    ASSERT_TRUE(board.StepUntil([&] { return Board::EntityOf(player).isBlockLeveCompleteDetection(); }));
    EXPECT_FALSE(player.Mark->enabled()) << "a marble down in a hole is no longer the one the player moves";
    EXPECT_FALSE(goal.IsFilled()) << "the goal fills with the ring burst";
    ASSERT_TRUE(board.StepUntil([&] { return goal.IsFilled(); }, 30));
    // Without a skin the player's colour is white.
    EXPECT_EQ(goal.FilledRim->color(), engine::Color::White());

    for (const auto& state : snapshot) {
        state->ApplyUndo();
    }
    // No frame is run in between: applying the states alone has to empty the goal and bring the
    // ring back.
    EXPECT_FALSE(goal.IsFilled());
    EXPECT_TRUE(player.Mark->enabled());
}

TEST(LevelPointWalkerViewTest, ALevelTornDownWhileAMarbleSinksTakesTheSinkingAndItsEffectAlong) {
    Board board;
    board.Load(IntoGoal());
    board.Swipe(0);
    ASSERT_TRUE(
        board.StepUntil([&] { return Board::EntityOf(board.player()).isBlockLeveCompleteDetection(); }));
    // The entity is fetched while the level still stands, since it is read again after the level's
    // object has been destroyed.
    GameEntity& entity = Board::EntityOf(board.player());
    board.world.Destroy(board.level->gameObject());
    board.Step(60);
    // A sinking that ran on would end with the goal effect's vibration and a reached goal. Neither
    // may turn up after the level is gone.
    EXPECT_EQ(board.VibrationRequests(), 0);
    EXPECT_FALSE(entity.isReachedGoal());
}

// Positions of both marbles in every frame of the whole strike-and-sink run.
std::vector<glm::vec2> Trace() {
    Board board;
    const StrikeLevel level = Strike(true, true, 12.0f);
    board.Load(level.file);
    std::vector<glm::vec2> trace;
    board.Swipe(0);
    for (int i = 0; i < 120; ++i) {
        board.Step();
        // The second swipe is tied to a frame number and not to a state of the board, so both runs
        // get the same input at the same time.
        if (i == 40) {
            board.Swipe(90);
        }
        trace.push_back(board.PositionOf(board.player()));
        trace.push_back(board.PositionOf(board.marble(0)));
    }
    return trace;
}

TEST(LevelPointWalkerViewTest, TheSameRunTwiceGivesTheSameBoard) {
    // Each call sets up its own board. The 240 positions are compared exactly, without a
    // tolerance, so any state carried over or any dependence on real time would show.
    EXPECT_EQ(Trace(), Trace());
}

TEST(LevelPointWalkerViewTest, UndoWhileRollingFliesTheMarbleBackToThePointItLeft) {
    Board board;
    const LevelFile file = Line();
    board.Load(file);
    LevelPointWalkerView& player = board.player();
    GameEntity& entity = Board::EntityOf(player);
    board.Swipe(0);
    board.Step(10);
    ASSERT_TRUE(entity.isMoving());
    // One swipe leaves one snapshot, taken before the marble left its point.
    ASSERT_EQ(board.contexts->gameState().undoStack().Value.size(), 1u);

    // Undo is asked for with a flag on the game context and begins in the next frame. It takes the
    // marble out of its roll at once and starts the flight back.
    board.contexts->game().isApplyUndo(true);
    board.Step();
    EXPECT_TRUE(entity.isUndoing());
    EXPECT_FALSE(entity.isMoving());
    EXPECT_FALSE(player.IsActive());
    // The marble already belongs to the point it left, while its picture is still flying there.
    EXPECT_EQ(player.currentStartPoint(), board.level->LevelPoints[0]);
    float highest = 0.0f;
    ASSERT_TRUE(board.StepUntil([&] {
        // The camera is on the side of negative z, so the smallest value is the highest point of
        // the flight.
        highest = std::min(highest, player.RotateTransform->position().z);
        return !entity.isUndoing();
    }));
    EXPECT_NEAR(highest, -1.0f, 0.05f) << "the ball lifts towards the camera";
    EXPECT_TRUE(board.AtPoint(player, file, 0));
    EXPECT_TRUE(player.IsActive());
    // The lift is an offset of the ball inside the marble and must be back at zero, or the ball
    // would roll on above the track.
    EXPECT_NEAR(player.RotateTransform->localPosition().z, 0.0f, 1e-4f);

    board.Swipe(0);
    board.Step();
    EXPECT_TRUE(entity.isMoving()) << "the marble plays on";
}

TEST(LevelPointWalkerViewTest, TakingBackASunkMarbleWhileAnotherRollsNeverFailsTheLevel) {
    Board board;
    const StrikeLevel level = Strike(true, false, 12.0f);
    PlayerSinksFirst(board, level);
    // The decision is asked for and waits for the rolling marble.
    board.Step();
    GameContext& game = board.contexts->game();
    ASSERT_FALSE(game.isLevelFailed());
    // Entry 0 is the oldest snapshot, from before the first swipe. Applying it takes back both
    // swipes at once, which is why both marbles are expected at their first points.
    const auto snapshot = board.contexts->gameState().undoStack().Value.at(0);

    // The states alone, without the undo system's own care for the order.
    for (const auto& state : snapshot) {
        state->ApplyUndo();
    }
    // Checked directly after the states are applied, with no frame between. The player is out of
    // its goal again while a decision was already waiting, and that must not turn into a failure.
    EXPECT_FALSE(game.isLevelFailed());
    // Both marbles fly back on their own, so the test waits until none is left in the group before
    // it compares positions.
    ASSERT_TRUE(board.StepUntil([&] { return game.GetGroup(GameMatcher::Undoing()).count() == 0; }));
    EXPECT_FALSE(game.isLevelFailed());
    EXPECT_FALSE(game.isLevelComplete());
    EXPECT_TRUE(board.AtPoint(board.player(), level.file, StrikeLevel::PlayerStart));
    EXPECT_TRUE(board.AtPoint(board.marble(0), level.file, StrikeLevel::Struck));
    EXPECT_FALSE(Board::EntityOf(board.player()).isReachedGoal());
    EXPECT_FALSE(board.player().ReachedGoal);
    // Entering a goal switches it off, so the one the player sank into has to be active again to
    // be usable for the next try.
    for (GoalView* goal : board.world.FindObjectsOfType<GoalView>()) {
        EXPECT_TRUE(goal->IsActive());
    }
}

}  // namespace
