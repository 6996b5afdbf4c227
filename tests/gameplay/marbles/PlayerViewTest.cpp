/*
 * Checks that the player's ball takes the model of the selected marble skin, and keeps its present
 * model when the choice cannot be met. SetUp registers two models and three skins on the board. A
 * test selects a skin, loads the level or steps the board so that the view reacts, and reads the
 * worn model through the player's RotateTransform.
 */
#include "gameplay/marbles/PlayerView.hpp"

#include <gtest/gtest.h>

#include "engine/log/LogLevel.hpp"
#include "model/game/MarbleSkinData.hpp"
#include "tests/gameplay/BoardFixture.hpp"

namespace {

class PlayerViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        board.world.templates().Register("BlueBall",
                                         [](engine::GameObject& root) { root.CreateChild("Blue"); });
        board.world.templates().Register("RedBall",
                                         [](engine::GameObject& root) { root.CreateChild("Red"); });
        AddSkin(blue, "Blue", "BlueBall");
        AddSkin(red, "Red", "RedBall");
        // The skin is known but no template has its model's name, so it fails later than an
        // unknown id and with a different warning.
        AddSkin(broken, "Broken", "NoSuchModel");
    }

    void AddSkin(MarbleSkinData& data, const char* id, const char* model) {
        data.Id = id;
        data.PlayerMarble = model;
        board.AddSkin(data);
    }
    void Select(const char* id) { board.SelectSkin(id); }
    LevelFile Level() const {
        LevelBuilder builder;
        const int a = builder.Point(0, 0);
        builder.Connect(a, builder.Point(1, 0)).Player(a).Goal(builder.Point(3, 3));
        return builder.Build();
    }
    // Goes through RotateTransform, so a new model counts only once the player's rotation has been
    // pointed at it.
    std::string ModelName() const { return board.player().RotateTransform->gameObject().name(); }

    Board board;
    MarbleSkinData blue;
    MarbleSkinData red;
    MarbleSkinData broken;
};

TEST_F(PlayerViewTest, WearsTheSelectedSkinFromTheStartAndFollowsLaterChoices) {
    Select("Blue");
    board.Load(Level());
    auto* view = board.player().GetComponent<PlayerView>();
    ASSERT_NE(view->model(), nullptr);
    EXPECT_EQ(ModelName(), "BlueBall");
    EXPECT_TRUE(view->model()->IsChildOf(board.player().gameObject()));
    // A reference that can be asked whether its object still lives, where a plain pointer would
    // dangle after the swap.
    engine::ObjectRef<engine::GameObject> first(view->model());

    Select("Red");
    board.Step();
    EXPECT_EQ(ModelName(), "RedBall");
    EXPECT_FALSE(first.alive()) << "the previous model is gone";
    EXPECT_EQ(board.player().gameObject().FindChild("Model"), nullptr) << "and so is the stand-in ball";
}

TEST_F(PlayerViewTest, AnUnknownSkinOrAMissingModelKeepsTheBallItHas) {
    board.Load(Level());
    EXPECT_EQ(ModelName(), "Model");
    for (const char* id : {"Nobody", "Broken"}) {
        Select(id);
        board.Step();
        EXPECT_EQ(ModelName(), "Model") << id;
    }
    EXPECT_TRUE(board.log->Contains(engine::LogLevel::Warn, "Selected marble skin Nobody is unknown"));
    EXPECT_TRUE(
        board.log->Contains(engine::LogLevel::Warn, "Marble model NoSuchModel of skin Broken is missing"));
}

}  // namespace
