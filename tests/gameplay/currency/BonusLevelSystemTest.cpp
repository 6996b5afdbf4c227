#include "gameplay/currency/BonusLevelSystem.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/flow/LevelFeature.hpp"
#include "model/game/GameMatcher.hpp"
#include "tests/gameplay/BoardFixture.hpp"

namespace {

std::vector<glm::vec2> Flat(const std::vector<glm::vec3>& positions) {
    std::vector<glm::vec2> flat;
    for (const glm::vec3& p : positions) {
        flat.emplace_back(p.x, p.y);
    }
    return flat;
}

// Coins compared as a sorted list of board positions: the walk's order is not what is being shown.
void ExpectCoinsAt(std::vector<glm::vec2> actual, std::vector<glm::vec2> expected) {
    const auto before = [](glm::vec2 a, glm::vec2 b) {
        return std::abs(a.x - b.x) > 1e-3f ? a.x < b.x : a.y < b.y;
    };
    std::sort(actual.begin(), actual.end(), before);
    std::sort(expected.begin(), expected.end(), before);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << "coin " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << "coin " << i;
    }
}

struct LayoutCase {
    const char* name;
    std::vector<glm::vec2> points;                 // the player starts on the first
    std::vector<std::pair<int, int>> connections;  // authored from first to second
    float spacing;
    std::vector<glm::vec2> coins;
};

class BonusCoinLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BonusCoinLayoutTest, CoinsLieEverySpacingAlongTheWalkFromThePlayer) {
    const LayoutCase& c = GetParam();
    LevelBuilder builder;
    for (glm::vec2 p : c.points) {
        builder.Point(p.x, p.y);
    }
    for (auto [a, b] : c.connections) {
        builder.Connect(a, b);
    }
    builder.Player(0).Goal(static_cast<int>(c.points.size()) - 1);
    Board board;
    LevelView& level = board.Load(builder.Build());

    ExpectCoinsAt(Flat(BonusLevelSystem::GetCoinPositions(level, c.spacing)), c.coins);
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, BonusCoinLayoutTest,
    ::testing::Values(
        // 2.5 long with spacing 1: coins at 0, 1 and 2; the turn after it starts with 0.5 left over.
        LayoutCase{"StraightThenATurn",
                   {{0, 0}, {2.5f, 0}, {2.5f, 2}},
                   {{0, 1}, {1, 2}},
                   1.0f,
                   {{0, 0}, {1, 0}, {2, 0}, {2.5f, 0.5f}, {2.5f, 1.5f}}},
        // The same track authored the other way round: distances then count from the far end.
        LayoutCase{"StraightThenATurnAuthoredBackwards",
                   {{0, 0}, {2.5f, 0}, {2.5f, 2}},
                   {{1, 0}, {2, 1}},
                   1.0f,
                   {{0, 0}, {1, 0}, {2, 0}, {2.5f, 0.5f}, {2.5f, 1.5f}}},
        // 1.5 long with 2 to go: no coin on it, and 0.5 passed on to the next.
        LayoutCase{"ShortConnectionPassesTheRestOn",
                   {{0, 0}, {10, 0}, {11.5f, 0}, {15.5f, 0}},
                   {{0, 1}, {1, 2}, {2, 3}},
                   4.0f,
                   {{0, 0}, {4, 0}, {8, 0}, {12, 0}}},
        // Every connection leaving the start begins with a coin on the start.
        LayoutCase{"ThreeBranchesPutThreeCoinsOnTheStart",
                   {{0, 0}, {1.5f, 0}, {0, 1.5f}, {-1.5f, 0}},
                   {{0, 1}, {0, 2}, {0, 3}},
                   1.0f,
                   {{0, 0}, {0, 0}, {0, 0}, {1, 0}, {0, 1}, {-1, 0}}},
        // The junction is reached with nothing left: each of its two branches puts a coin on it.
        LayoutCase{"PointReachedWithNothingLeftStacksACoinPerBranch",
                   {{0, 0}, {1, 0}, {1, 1}, {2, 0}},
                   {{0, 1}, {1, 2}, {1, 3}},
                   0.5f,
                   {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 0}, {1.5f, 0}}},
        // A loop: the far corner is reached twice in one pass, each connection is walked once.
        LayoutCase{"LoopWalksEveryConnectionOnce",
                   {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
                   {{0, 1}, {0, 2}, {1, 3}, {2, 3}},
                   0.75f,
                   {{0, 0}, {0.75f, 0}, {0, 0}, {0, 0.75f}, {1, 0.5f}, {0.5f, 1}}},
        // A track the player cannot reach carries no coins.
        LayoutCase{"UnreachableTrackStaysBare",
                   {{0, 0}, {1.2f, 0}, {5, 5}, {6.2f, 5}},
                   {{0, 1}, {2, 3}},
                   1.0f,
                   {{0, 0}, {1, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A bonus level of one straight track 0 - 2.5 - a turn, as the first layout case.
LevelFile StraightThenATurn() {
    LevelBuilder builder;
    const int a = builder.Point(0, 0);
    const int b = builder.Point(2.5f, 0);
    const int c = builder.Point(2.5f, 2);
    builder.Connect(a, b).Connect(b, c).Player(a).Goal(c);
    return builder.Build();
}

std::vector<GameEntity*> Coins(Contexts& contexts) {
    std::vector<GameEntity*> coins;
    contexts.game().GetGroup(GameMatcher::CollectableCurrency()).GetEntities(coins);
    return coins;
}

TEST(BonusLevelSystemTest, FlagOnABuiltLevelLaysOneCollectableCoinPerPositionThroughTheLevelFeature) {
    Board board;
    board.config.bonusLevelCoinDistance = 1.0f;
    board.Load(StraightThenATurn());
    LevelFeature feature(*board.contexts);

    board.contexts->game().isBonusLevel(true);
    feature.Execute();

    const std::vector<GameEntity*> coins = Coins(*board.contexts);
    ASSERT_EQ(coins.size(), 5u);
    std::vector<glm::vec2> at;
    for (GameEntity* coin : coins) {
        EXPECT_EQ(coin->currencyAmount().Value, 1);
        EXPECT_TRUE(coin->isCleanupWithLevel()) << "the coins go with the level";
        EXPECT_EQ(coin->asset().Value, "CurrencyView");
        EXPECT_FALSE(coin->isCurrencyCollected());
        at.emplace_back(coin->position3().Value.x, coin->position3().Value.y);
    }
    ExpectCoinsAt(at, {{0, 0}, {1, 0}, {2, 0}, {2.5f, 0.5f}, {2.5f, 1.5f}});
}

TEST(BonusLevelSystemTest, NothingIsLaidWithoutALevelViewOrWithABrokenSpacing) {
    struct Case {
        const char* name;
        bool linked;
        float spacing;
        const char* logged;
    };
    const Case cases[] = {{"level not linked yet", false, 1.0f, nullptr},
                          {"zero spacing", true, 0.0f, "is not positive"},
                          {"negative spacing", true, -1.0f, "is not positive"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        board.config.bonusLevelCoinDistance = c.spacing;
        board.Load(StraightThenATurn());
        if (!c.linked) {
            board.levelEntity->RemoveView();
        }
        BonusLevelSystem system(*board.contexts);
        board.contexts->game().isBonusLevel(true);
        system.Execute();

        EXPECT_TRUE(Coins(*board.contexts).empty());
        if (c.logged != nullptr) {
            EXPECT_TRUE(board.log->Contains(engine::LogLevel::Error, c.logged));
        }
    }
}

TEST(BonusLevelSystemTest, OnlyTheFlagBeingSetLaysCoins) {
    Board board;
    board.config.bonusLevelCoinDistance = 1.0f;
    board.Load(StraightThenATurn());
    BonusLevelSystem system(*board.contexts);

    system.Execute();
    EXPECT_TRUE(Coins(*board.contexts).empty()) << "no flag";
    // Set and taken away again before the system's turn: the filter lets it pass.
    board.contexts->game().isBonusLevel(true);
    board.contexts->game().isBonusLevel(false);
    system.Execute();
    EXPECT_TRUE(Coins(*board.contexts).empty()) << "flag gone";
}

}  // namespace
