/*
 * Checks the coins of a bonus level on a simulated board: that each gets a view in its place,
 * which contacts take one or pay for it, and that a restart removes them. CoinBoard prepares the
 * configuration, camera, systems and level and runs the first frame, so a test starts with the
 * coins already lying there. From then on each step of the board runs CoinSystems, and the tests
 * read the outcome from the surviving views, the balance and the bursts gathered by BurstLog. The
 * contact rules are held in a table whose rows give a coin, a way to touch it and the expected
 * result.
 */
#include "gameplay/currency/CurrencyView.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/ecs/EntityLink.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Camera.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "gameplay/currency/BonusLevelSystem.hpp"
#include "gameplay/currency/CoinLook.hpp"
#include "gameplay/currency/CollectCurrencySystem.hpp"
#include "gameplay/currency/CurrencyTemplate.hpp"
#include "gameplay/flow/LevelFeature.hpp"
#include "model/app/IMainCameraView.hpp"
#include "model/game/GameMatcher.hpp"
#include "shell/assets/Assets.hpp"
#include "shell/config/ScriptableGameConfig.hpp"
#include "shell/views/AddViewFromResourcesSystem.hpp"
#include "tests/gameplay/BoardFixture.hpp"
#include "tests/shell/config/FakeViewConfig.hpp"

namespace {

// The camera the coins' screen points are read through.
class TestMainCamera final : public engine::Behaviour, public IMainCameraView {
public:
    // Looks the camera up on its own object, so that object must carry a Camera too; CoinBoard
    // adds one before this component.
    engine::Camera* Cam() const override { return gameObject().GetComponent<engine::Camera>(); }
};

// Every burst of flying coins, as the flying-coin view hears them.
class BurstLog final : public IAnyStartFlyingParticlesListener {
public:
    struct Burst {
        glm::vec2 screenPosition;
        int amount;
    };

    void OnAnyStartFlyingParticles(GameEntity* /*entity*/, const glm::vec2& screenPosition,
                                   int32_t amount) override {
        bursts.push_back({screenPosition, amount});
    }

    std::vector<Burst> bursts;
};

// The game's systems around the coins in the application's order within a frame: the level flow (bonus
// coins, restarts), crediting, view creation, the events and the Game clean-up. Views are made before the
// events run, so a coin is in place before the next physics step.
class CoinSystems final : public engine::Behaviour {
public:
    explicit CoinSystems(Contexts& contexts)
        : _level(contexts), _collect(contexts), _views(contexts), _events(contexts), _cleanup(contexts) {}

protected:
    void Update() override {
        _level.Execute();
        _collect.Execute();
        _views.Execute();
        _events.Execute();
        _cleanup.Cleanup();
    }

private:
    LevelFeature _level;
    CollectCurrencySystem _collect;
    AddViewFromResourcesSystem _views;
    GameEventSystems _events;
    GameCleanupSystems _cleanup;
};

// The bonus level: the player on point 0 heads right along 0-1 to a dead end at point 1 (the branch on
// from there leaves upwards); a marble rests on point 2, up from the start; the goals lie out of reach.
// With a spacing of 1 the coins lie at (0, 0) twice, (1, 0), (2, 0), (0, 1), (3, 0), (3, 1), (0, 2), (0, 3).
LevelFile BonusTrack() {
    LevelBuilder builder;
    const int start = builder.Point(0, 0);
    const int end = builder.Point(3, 0);
    const int resting = builder.Point(0, 2);
    const int goalA = builder.Point(0, 4);
    const int goalB = builder.Point(3, 2);
    builder.Connect(start, end).Connect(start, resting).Connect(resting, goalA).Connect(end, goalB);
    builder.Player(start).Marble(resting).Goal(goalA).Goal(goalB);
    return builder.Build();
}

// Not 0, so a balance that was wrongly reset cannot pass for one left unchanged.
constexpr int StartingBalance = 10;

// A board playing the bonus level with the coin asset registered and a main camera framing it. The first
// frame lays the coins and builds their views, before any physics step has run.
class CoinBoard {
public:
    CoinBoard() {
        // The registered assets are shared beyond this board, so they are reset before it is set
        // up and again when it goes; otherwise one test's coin asset would reach the next.
        Assets::Reset();
        board.config.bonusLevelCoinDistance = 1.0f;
        // The mask holds the marbles' layer alone; the contact cases rely on layers 0 and 3 being
        // outside it.
        board.config.currencyCollectionMask = engine::LayerMask::FromLayer(LevelTemplates::MarbleLayer);
        viewConfig.flyingMoneyParticles = 10;
        board.contexts->config().SetViewConfig(&viewConfig);
        board.world.screen().SetResolution(540, 960);
        engine::GameObject& cameraObject = board.world.CreateObject("MainCamera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        board.contexts->app().SetMainCamera(&cameraObject.AddComponent<TestMainCamera>());
        // The fixture's own systems would run the events before the views exist.
        board.world.FindObjectOfType<BoardSystems>()->enabled(false);
        board.world.CreateObject("CoinSystems").AddComponent<CoinSystems>(*board.contexts);
        CurrencyTemplate::Register(board.world, CoinLook{});
        board.Load(BonusTrack());
        GameContext& game = board.contexts->game();
        // Balance, burst listener and bonus flag must all be in place before the step below, since
        // that one frame already lays the coins.
        game.SetCurrency(StartingBalance);
        game.CreateEntity()->AddAnyStartFlyingParticlesListener(&log);
        game.isBonusLevel(true);
        board.Step();
    }
    ~CoinBoard() { Assets::Reset(); }

    std::vector<CurrencyView*> Coins() const { return board.world.FindObjectsOfType<CurrencyView>(true); }
    // Compares x and y only and returns the first match, or null when no coin lies there. At (0,
    // 0) two coins lie on top of each other, and the caller gets just one of them.
    CurrencyView* CoinAt(glm::vec2 at) const {
        for (CurrencyView* coin : Coins()) {
            const glm::vec3 p = coin->transform().position();
            if (glm::distance(glm::vec2(p.x, p.y), at) < 1e-3f) {
                return coin;
            }
        }
        return nullptr;
    }
    int Balance() const { return board.contexts->game().currency().Value; }
    glm::vec2 ScreenPointOf(glm::vec2 at) const { return glm::vec2(camera->WorldToScreenPoint({at, 0.0f})); }

    // A collider with a kinematic body on the layer, where the marbles roll over the point.
    engine::GameObject& Probe(glm::vec2 at, int layer) {
        engine::GameObject& probe = board.world.CreateObject("Probe");
        probe.layer(layer);
        probe.transform().position({at, LevelPointWalkerView::TrackZ});
        auto& collider = probe.AddComponent<engine::SphereCollider>();
        collider.isTrigger(true);
        collider.radius(0.2f);
        // Kinematic, so neither gravity nor a collision moves the probe off its point during the
        // wait.
        probe.AddComponent<engine::Rigidbody>().isKinematic(true);
        return probe;
    }

    Board board;
    FakeViewConfig viewConfig;
    engine::Camera* camera = nullptr;
    BurstLog log;
};

TEST(CurrencyViewTest, EveryCoinOfTheBonusLayoutHasItsViewInItsPlace) {
    CoinBoard coins;
    // The spacing has to equal the bonusLevelCoinDistance set in CoinBoard, or the two layouts
    // would differ.
    const std::vector<glm::vec3> layout = BonusLevelSystem::GetCoinPositions(*coins.board.level, 1.0f);
    // One coin per unit from the first point of each connection, stopping short of its last: 3 on
    // the connection of length 3 and 2 on each of the three of length 2, which makes 9.
    ASSERT_EQ(layout.size(), 9u);

    std::vector<GameEntity*> entities;
    coins.board.contexts->game().GetGroup(GameMatcher::CollectableCurrency()).GetEntities(entities);
    ASSERT_EQ(entities.size(), layout.size());
    std::vector<glm::vec3> placed;
    for (GameEntity* entity : entities) {
        ASSERT_TRUE(entity->hasView());
        auto* view = dynamic_cast<CurrencyView*>(entity->view().Value);
        ASSERT_NE(view, nullptr);
        // The link is checked in both directions: from the entity to its view above, and back from
        // the view here.
        EXPECT_EQ(view->LinkedEntity(), entity);
        EXPECT_EQ(view->name(), "CurrencyView");
        const glm::vec3 at = view->transform().position();
        EXPECT_EQ(at, entity->position3().Value);
        ASSERT_TRUE(entity->hasCurrencySourceWorld()) << "the coins fly from where the coin lies";
        EXPECT_EQ(entity->currencySourceWorld().Value, at);
        const auto* collider = view->GetComponent<engine::SphereCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->isTrigger());
        // The depth is carried by the collider's centre. Probes are placed at the same TrackZ, so
        // with another depth they could miss the coin.
        EXPECT_FLOAT_EQ(collider->center().z, LevelPointWalkerView::TrackZ) << "level with the marbles";
        const auto* renderer = view->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_NE(renderer->sprite(), nullptr);
        placed.push_back(at);
    }
    // Orders by x, then y. Values of x within 1e-3 count as the same column, so rounding cannot
    // reorder its coins: (0.00001, 1) still comes before (0, 2). This holds because the columns
    // are a whole unit apart.
    const auto before = [](const glm::vec3& a, const glm::vec3& b) {
        return std::abs(a.x - b.x) > 1e-3f ? a.x < b.x : a.y < b.y;
    };
    std::vector<glm::vec3> expected = layout;
    // The group promises no particular order, so both lists are sorted before they are compared
    // pair by pair. The two coins at (0, 0) are interchangeable.
    std::sort(placed.begin(), placed.end(), before);
    std::sort(expected.begin(), expected.end(), before);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_LT(glm::distance(placed[i], expected[i]), 1e-4f) << "coin " << i;
    }
    EXPECT_FALSE(coins.board.log->Contains(engine::LogLevel::Warn, "Loaded CurrencyView but was null"));
    // All coins share one painted sprite.
    EXPECT_EQ(coins.Coins().front()->GetComponent<engine::SpriteRenderer>()->sprite(),
              coins.Coins().back()->GetComponent<engine::SpriteRenderer>()->sprite());
}

struct ContactCase {
    const char* name;
    glm::vec2 coin;
    // Brings something into contact with the coin.
    std::function<void(CoinBoard&)> touch;
    // Whether the coin's view disappears within the wait.
    bool taken;
    // Whether taking it also adds 1 to the balance and sends one burst. In the table a credited
    // coin is always a taken one too.
    bool credited;
};

class CurrencyContactTest : public ::testing::TestWithParam<ContactCase> {};

TEST_P(CurrencyContactTest, OnlyTheCollectingLayersTakeACoinAndOnlyARollingMarbleEarnsIt) {
    const ContactCase& c = GetParam();
    CoinBoard coins;
    // A reference that can tell when its object is gone; a plain pointer would dangle once the
    // coin is taken.
    const engine::ObjectRef<CurrencyView> coin(coins.CoinAt(c.coin));
    ASSERT_TRUE(coin.alive());

    c.touch(coins);
    // Stepping ends as soon as the coin is gone, so the player rolling right has not yet earned
    // the next coin at (2, 0) when the balance is read: 10 + 1 = 11, not 12. A coin that should
    // stay is watched for all 90 steps.
    const bool gone = coins.board.StepUntil([&] { return !coin.alive(); }, 90);

    EXPECT_EQ(gone, c.taken);
    EXPECT_EQ(coins.Balance(), StartingBalance + (c.credited ? 1 : 0));
    if (c.credited) {
        ASSERT_EQ(coins.log.bursts.size(), 1u);
        const glm::vec2 expected = coins.ScreenPointOf(c.coin);
        EXPECT_NEAR(coins.log.bursts[0].screenPosition.x, expected.x, 1e-2f);
        EXPECT_NEAR(coins.log.bursts[0].screenPosition.y, expected.y, 1e-2f);
        EXPECT_EQ(coins.log.bursts[0].amount, 1);
    } else {
        EXPECT_TRUE(coins.log.bursts.empty());
    }
    if (!c.taken) {
        // A view that still stands does not show that its entity was spared, so the entity is
        // checked as well.
        EXPECT_FALSE(coin->LinkedEntity()->isDestroyed());
    }
}

// The rows tell two conditions apart: the layer decides whether a coin is taken, and a moving
// entity on such a layer is needed to earn it. Rows with an empty touch need no action, as the
// player or marble already rests on the coin when the level starts.
INSTANTIATE_TEST_SUITE_P(
    BonusTrack, CurrencyContactTest,
    ::testing::Values(
        ContactCase{"PlayerRollingOverACoinEarnsItWithABurstFromTheCoin",
                    {1, 0},
                    [](CoinBoard& coins) { coins.board.Swipe(0.0f); },
                    true,
                    true},
        ContactCase{"MarbleAtRestOnACoinOnlyTakesItAway", {0, 2}, [](CoinBoard&) {}, true, false},
        ContactCase{"PlayerAtRestOnItsStartOnlyTakesTheCoinThere", {0, 0}, [](CoinBoard&) {}, true, false},
        ContactCase{"ColliderOnAMarbleLayerNotLinkedToAnEntityOnlyTakesIt",
                    {0, 3},
                    [](CoinBoard& coins) {
                        coins.Probe({0, 3}, LevelTemplates::MarbleLayer);
                    },
                    true,
                    false},
        ContactCase{"MovingEntityOutsideTheMaskLeavesIt",
                    {0, 3},
                    [](CoinBoard& coins) {
                        // This entity is moving, so only the layer can be what keeps the coin in
                        // place.
                        GameEntity* entity = coins.board.contexts->game().CreateEntity();
                        entity->isMoving(true);
                        engine::LinkObject(coins.Probe({0, 3}, 3), *entity);
                    },
                    false,
                    false},
        ContactCase{"ColliderOutsideTheMaskLeavesIt",
                    {0, 3},
                    [](CoinBoard& coins) {
                        coins.Probe({0, 3}, 0);
                    },
                    false,
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CurrencyViewTest, RestartingTheLevelRemovesEveryCoin) {
    CoinBoard coins;
    coins.board.Step(3);
    // Shows that coins were still there before the restart; without it the empty list below would
    // prove nothing.
    ASSERT_FALSE(coins.Coins().empty());

    coins.board.contexts->game().CreateEntity()->AddStartLevel(0);
    // One frame clears the old level and the next builds the new one, so three frames cover both.
    coins.board.Step(3);

    EXPECT_TRUE(coins.Coins().empty());
    EXPECT_EQ(coins.board.contexts->game().GetGroup(GameMatcher::CollectableCurrency()).count(), 0u);
    GameEntity* level = coins.board.contexts->game().levelEntity();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->hasView()) << "the level is built again, without coins";
    // Coins removed by a restart, or taken by the marbles at rest, pay nothing.
    EXPECT_EQ(coins.Balance(), StartingBalance);
}

// The other tests set the mask by hand; this one ties the rule to the configuration file the game
// loads.
TEST(CurrencyViewTest, TheShippedCollectionMaskHoldsTheMarblesLayer) {
    const auto config =
        ScriptableGameConfig::Load(std::filesystem::path(ROLLWAY_ASSETS_DIR) / "config" / "GameConfig.json");
    EXPECT_TRUE(config->CurrencyCollectionMask().Contains(LevelTemplates::MarbleLayer));
}

}  // namespace
