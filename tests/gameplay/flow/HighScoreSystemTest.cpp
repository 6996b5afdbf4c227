/*
 * Raises the score in the game state, runs HighScoreSystem by hand and checks which best score is
 * left behind. The table cases each get fresh contexts and a single run, while the last test keeps
 * one system over several runs and so covers what carries over between them. Both build the system
 * before they touch the score.
 */
#include "gameplay/flow/HighScoreSystem.hpp"

#include <optional>

#include <gtest/gtest.h>

#include "model/contexts/Contexts.hpp"

namespace {

struct ScoreCase {
    const char* name;
    std::optional<int> highScore;
    int score;
    std::optional<int> expected;
};

class HighScoreSystemTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(HighScoreSystemTest, BestScoreRisesOnlyToAScoreThatBeatsIt) {
    const ScoreCase& c = GetParam();
    Contexts contexts;
    HighScoreSystem system(contexts);
    GameStateContext& gameState = contexts.gameState();
    if (c.highScore) {
        gameState.ReplaceHighScore(*c.highScore);
    }
    gameState.ReplaceScore(c.score);
    system.Execute();

    // Whether a best score exists is a result of its own: with none stored, a score of 4 is kept,
    // but 0 and -2 leave it absent.
    ASSERT_EQ(gameState.hasHighScore(), c.expected.has_value());
    if (c.expected) {
        EXPECT_EQ(gameState.highScore().Value, *c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Scores, HighScoreSystemTest,
                         ::testing::Values(ScoreCase{"Higher", 10, 12, 12}, ScoreCase{"Equal", 10, 10, 10},
                                           ScoreCase{"Lower", 10, 3, 10},
                                           ScoreCase{"FirstScoreAboveTheDefault", {}, 4, 4},
                                           ScoreCase{"FirstScoreAtTheDefault", {}, 0, {}},
                                           ScoreCase{"FirstScoreBelowTheDefault", {}, -2, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HighScoreSystemRunTest, EveryNewScoreIsWeighedAgainstTheBestSoFar) {
    Contexts contexts;
    HighScoreSystem system(contexts);
    GameStateContext& gameState = contexts.gameState();
    gameState.ReplaceHighScore(0);
    // The best score goes 5, 5, 9, 9, 9: neither the lower scores nor the repeated 9 move it.
    for (int score : {5, 2, 9, 9, 1}) {
        gameState.ReplaceScore(score);
        system.Execute();
    }
    EXPECT_EQ(gameState.highScore().Value, 9);
    // Nothing new collected: a run without a score change leaves the best score alone.
    gameState.ReplaceHighScore(3);
    system.Execute();
    EXPECT_EQ(gameState.highScore().Value, 3);
}

}  // namespace
