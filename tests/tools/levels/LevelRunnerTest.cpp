/*
 * Replays shipped levels through the level runner and checks that results depend only on the
 * level, the moves and the frame rate, not on what the same runner played earlier. Record turns a
 * replay into a list of strings, so two replays can be compared whole or by their opening
 * characters. Other tests cover picture painting, recovery after a rejected level and the solver
 * working on a reused runner.
 */
#include "tools/levels/LevelRunner.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/LogRegistry.hpp"
#include "engine/render/Sprites.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "screens/popups/EmojiSprites.hpp"
#include "tools/levels/LevelSolver.hpp"

namespace {

// Uses EXPECT because ASSERT can't be used in a function that returns a value. A level that fails
// to load is reported and comes back as an empty LevelFile, so the caller carries on.
LevelFile Shipped(const std::string& name) {
    auto level =
        LevelFileReader::Read(std::filesystem::path(ROLLWAY_ASSETS_DIR) / "levels" / (name + ".json"));
    EXPECT_TRUE(level) << name;
    return level ? level.value() : LevelFile{};
}

// Everything a replay shows from outside, move by move: fitting, outcome, frames and resting places.
std::vector<std::string> Record(LevelRunner& runner, const LevelFile& level,
                                const std::vector<HintDirection>& moves, int fps) {
    std::vector<std::string> record;
    if (!runner.Start(level, fps)) {
        return {"not started"};
    }
    // The state before the first move comes first, so a full record has one entry more than there
    // are moves.
    record.push_back(runner.StateKey());
    for (HintDirection move : moves) {
        LevelRunner::MoveResult result = runner.Swipe(move);
        // An entry reads "fitted outcome frames state". Its first four characters are thus the
        // first two numbers: "1 1 " is a fitted move that won, "1 2 " one that lost.
        record.push_back(std::to_string(result.fitted) + " " +
                         std::to_string(static_cast<int>(result.outcome)) + " " +
                         std::to_string(runner.frames()) + " " + runner.StateKey());
    }
    return record;
}

class LevelRunnerTest : public testing::Test {
protected:
    // Raises the global log threshold to Error for the test; TearDown puts the saved one back,
    // since the registry is shared by the process.
    void SetUp() override {
        _threshold = engine::LogRegistry::Global().threshold();
        engine::LogRegistry::Global().threshold(engine::LogLevel::Error);
    }
    void TearDown() override { engine::LogRegistry::Global().threshold(_threshold); }

private:
    engine::LogLevel _threshold = engine::LogLevel::On;
};

}  // namespace

TEST_F(LevelRunnerTest, ReplayGoesTheSameWhateverWasPlayedBeforeIt) {
    const LevelFile measured = Shipped("Level13");
    std::vector<std::string> fresh;
    {
        LevelRunner runner(ROLLWAY_ASSETS_DIR);
        fresh = Record(runner, measured, measured.hintDirections, 120);
    }
    // Also catches a level that didn't start, whose record is the single entry "not started".
    ASSERT_EQ(fresh.size(), measured.hintDirections.size() + 1);
    EXPECT_EQ(fresh.back().substr(0, 4), "1 1 ") << "the stored solution wins";

    LevelRunner runner(ROLLWAY_ASSETS_DIR);
    // Before it: a level won at another frame rate, one left undecided, one lost with marbles rolling.
    const LevelFile won = Shipped("level9");
    EXPECT_EQ(Record(runner, won, won.hintDirections, 30).back().substr(0, 4), "1 1 ");
    const LevelFile other = Shipped("Level19");
    Record(runner, other, {other.hintDirections.front()}, 60);
    EXPECT_EQ(Record(runner, other, {HintDirection::Right}, 60).back().substr(0, 4), "1 2 ");
    // Compares frame counts and state keys after each move, not just the outcome.
    EXPECT_EQ(Record(runner, measured, measured.hintDirections, 120), fresh);
}

TEST_F(LevelRunnerTest, ReplayingPaintsNoPicture) {
    LevelRunner runner(ROLLWAY_ASSETS_DIR);
    const LevelFile level = Shipped("level2");
    EXPECT_EQ(Record(runner, level, level.hintDirections, 60).back().substr(0, 4), "1 1 ");
    for (const std::string& name : EmojiSprites::Names()) {
        const auto sprite = engine::Sprites::Default().Find(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_FALSE(sprite->bitmap()->painted()) << name << ": nothing is drawn, so nothing is painted";
    }
}

TEST_F(LevelRunnerTest, RejectedLevelLeavesTheRunnerPlaying) {
    LevelRunner runner(ROLLWAY_ASSETS_DIR);
    LevelFile broken = Shipped("level5");
    broken.player.point = 999;
    EXPECT_FALSE(runner.Start(broken, 60));
    // Read again from disk, because the copy above was changed.
    const LevelFile good = Shipped("level5");
    ASSERT_TRUE(runner.Start(good, 60));
    EXPECT_EQ(runner.Swipe(good.hintDirections.front()).outcome, LevelRunner::Outcome::Won);
}

TEST_F(LevelRunnerTest, SolverOnOneRunnerFindsTheStoredShortestSolutions) {
    LevelRunner runner(ROLLWAY_ASSETS_DIR);
    for (const char* name : {"level4", "level2"}) {
        const LevelFile level = Shipped(name);
        LevelSolver::Result result = LevelSolver::Solve(runner, level);
        ASSERT_TRUE(result.solution.has_value()) << name;
        // Asks for the very same moves as stored, not just as many.
        EXPECT_EQ(*result.solution, level.hintDirections) << name;
    }
}
