/*
 * Builds levels into a test world through LevelTemplates and checks the objects, links and log
 * lines that come out. Two tests take one small level from the fixture, whole or with a bad
 * connection; the other two register lists of names from a folder, first a scratch one and then
 * the game's own assets. Registering only puts a template under the level's name, so a level has
 * to be instantiated and then linked to the entity contexts before its marbles count as entities.
 * Refused levels are checked by what they leave behind: no template, and an error in the board's
 * log.
 */
#include "gameplay/level/LevelTemplates.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/log/LogLevel.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "gameplay/board/LevelPoint.hpp"
#include "gameplay/board/LevelPointConnection.hpp"
#include "gameplay/level/BlockView.hpp"
#include "gameplay/levelfile/LevelFileWriter.hpp"
#include "gameplay/marbles/PlayerView.hpp"
#include "model/game/GameMatcher.hpp"
#include "shell/config/ScriptableGameConfig.hpp"
#include "tests/gameplay/BoardFixture.hpp"

namespace {

// Owns a folder on disk for the length of one test: created in the constructor, deleted with its
// content in the destructor, also when an ASSERT leaves the test early.
class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device seed;
        // The random number keeps test processes that run at the same time out of each other's
        // folders.
        path = std::filesystem::temp_directory_path() / ("rollway-levels-" + std::to_string(seed()));
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

TEST(LevelTemplatesTest, BuildsTheTrackGraphGoalsBlocksAndMarbles) {
    Board board;
    LevelView& level = board.Load(CornerLevel());

    ASSERT_EQ(level.LevelPoints.size(), 4u);
    for (LevelPoint* point : level.LevelPoints) {
        EXPECT_FALSE(point->gameObject().activeSelf()) << "points are never shown";
    }
    LevelPoint& corner = *level.LevelPoints[1];
    ASSERT_EQ(corner.Connections.size(), 2u);
    EXPECT_EQ(corner.Connections[0]->GetOther(&corner), level.LevelPoints[0]);
    EXPECT_EQ(corner.Connections[1]->GetOther(&corner), level.LevelPoints[2]);
    // The angle is measured at the corner, looking away from it, so the second connection leaves
    // upwards at 90 degrees.
    EXPECT_NEAR(corner.Connections[1]->GetStartAngle(&corner), 90.0f, 1e-3f);

    auto goals = board.world.FindObjectsOfType<GoalView>();
    ASSERT_EQ(goals.size(), 2u);
    for (GoalView* goal : goals) {
        EXPECT_TRUE(goal->IsActive());
        // Goals and marbles have to be on the same layer; the loop over the marbles below checks
        // for the same constant.
        EXPECT_EQ(goal->gameObject().layer(), LevelTemplates::MarbleLayer);
        EXPECT_NE(goal->Effect, nullptr);
    }

    for (LevelPointWalkerView* marble : {level.Player, level.Marbles.at(0)}) {
        EXPECT_EQ(marble->gameObject().layer(), LevelTemplates::MarbleLayer);
        auto* collider = marble->GetComponent<engine::SphereCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->isTrigger());
        // The radius is compared in world units, with the scale of the objects applied, so a
        // changed scale fails here just as a changed collider does.
        EXPECT_NEAR(collider->worldRadius(), 0.2f, 1e-5f);
        EXPECT_TRUE(marble->GetComponent<engine::Rigidbody>()->isKinematic());
        EXPECT_EQ(marble->Level, &level);
        EXPECT_NE(marble->CollisionSound, nullptr);
    }
    // The player and the other marbles share the walker view; the PlayerView component is what
    // tells them apart.
    EXPECT_NE(level.Player->GetComponent<PlayerView>(), nullptr);
    EXPECT_EQ(level.Marbles[0]->GetComponent<PlayerView>(), nullptr);

    auto blocks = board.world.FindObjectsOfType<BlockView>();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0]->MeshFilter->sharedMesh(), blocks[0]->Meshes.at(5));
}

TEST(LevelTemplatesTest, ARejectedLevelIsLoggedAndStaysAMissingAsset) {
    Board board;
    LevelFile level = CornerLevel();
    // The level has four points, so 0 to 3 are valid and 7 is not. The other end and the empty
    // curve are fine, which leaves the index as the one reason to refuse.
    level.connections.push_back({0, 7, {}});
    EXPECT_FALSE(LevelTemplates::Register(board.world, *board.contexts, level, board.config.speed, {}));
    EXPECT_FALSE(board.world.templates().Has(level.name));
    // Two errors are expected: one with the cause, and one that names the level that is not
    // registered because of it.
    EXPECT_TRUE(board.log->Contains(engine::LogLevel::Error, "point B 7 is out of range"));
    EXPECT_TRUE(board.log->Contains(engine::LogLevel::Error, "TestLevel is not registered"));
}

TEST(LevelTemplatesTest, RegistersEveryReadableLevelOfTheConfigurationAndSkipsTheRest) {
    Board board;
    ScratchFolder folder;
    ASSERT_TRUE(LevelFileWriter::WriteFile(CornerLevel(), folder.path / "Good.json"));
    std::ofstream(folder.path / "Broken.json") << "{ not json";
    // One good name among five. Broken has a file that does not parse, Missing has no file, and
    // the last two are refused as names, although "../Good" ends like a level that exists.
    board.config.levels = {"Good", "Broken", "Missing", "../Good", ""};

    EXPECT_EQ(
        LevelTemplates::RegisterAll(board.world, *board.contexts, board.config, folder.path, &Board::Sound),
        1);
    EXPECT_EQ(board.world.templates().names(), std::vector<std::string>{"Good"});
    for (const char* name : {"Level Broken is not registered", "Level Missing is not registered",
                             "\"../Good\" is not a file name", "\"\" is not a file name"}) {
        EXPECT_TRUE(board.log->Contains(engine::LogLevel::Error, name)) << name;
    }
}

TEST(LevelTemplatesTest, EveryShippedLevelBuildsAndLinks) {
    Board board;
    const auto shipped =
        ScriptableGameConfig::Load(std::filesystem::path(ROLLWAY_ASSETS_DIR) / "config/GameConfig.json");
    // The contexts get a plain pointer to the shipped configuration. That object is declared after
    // the board and is destroyed before it, so the board's own configuration goes back in at the
    // end.
    board.contexts->config().ReplaceGameConfig(shipped.get());
    const auto levels = std::filesystem::path(ROLLWAY_ASSETS_DIR) / "levels";
    // The number registered must equal the number of names, so a single level that fails to read
    // or build shows up here before the loop starts.
    ASSERT_EQ(LevelTemplates::RegisterAll(board.world, *board.contexts, *shipped, levels, {}),
              static_cast<int>(shipped->Levels().size()));
    for (const std::string& name : shipped->Levels()) {
        SCOPED_TRACE(name);
        GameEntity* entity = board.contexts->game().CreateEntity();
        engine::GameObject* object = board.world.templates().Instantiate(name);
        ASSERT_NE(object, nullptr);
        auto* level = object->GetComponent<LevelView>();
        level->Link(*board.contexts, entity);
        // Linking makes one marble entity for the player and one for each other marble: a level
        // with two marbles gives 3.
        EXPECT_EQ(board.contexts->game().GetGroup(GameMatcher::Marble()).count(),
                  1 + static_cast<int>(level->Marbles.size()));
        // The marble entities are destroyed by hand before the next level. Left over, they would
        // be counted with the next level's marbles and break the sum above.
        for (GameEntity* marble : board.contexts->game().GetGroup(GameMatcher::Marble()).GetEntities()) {
            marble->Destroy();
        }
        board.world.DestroyImmediate(*object);
        entity->Destroy();
    }
    board.contexts->config().ReplaceGameConfig(&board.config);
}

}  // namespace
