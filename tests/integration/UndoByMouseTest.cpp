#include <gtest/gtest.h>

#include <map>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "screens/hud/BottomUiView.hpp"
#include "screens/hud/UndoView.hpp"
#include "screens/menu/MainMenuView.hpp"
#include "tests/integration/DesktopSession.hpp"
#include "ui/buttons/UiImageButton.hpp"
#include "ui/buttons/UiInGameButton.hpp"

namespace {

std::map<GameEntity*, glm::vec2> MarblePlaces(GameContext& game) {
    std::map<GameEntity*, glm::vec2> places;
    for (GameEntity* marble : game.GetGroup(GameMatcher::Marble()).GetEntities()) {
        if (marble->hasView()) {
            places[marble] = glm::vec2(marble->view().Value->sceneObject().transform().position());
        }
    }
    return places;
}

// The undo button of the bottom bar, pressed by mouse after a swipe that struck a marble into a goal:
// every marble goes back to where the swipe found it and the button has nothing more to take back.
TEST(UndoByMouseTest, TheUndoButtonTakesBackASwipeAndThenHasNothingLeft) {
    DesktopSession session("UndoByMouse");
    ASSERT_TRUE(session.ready());
    GameContext& game = session.game();
    MainMenuView* menu = nullptr;
    ASSERT_TRUE(session.StepUntil([&] { return (menu = session.Shown<MainMenuView>("MainMenu")); }, 600));
    ASSERT_TRUE(session.ClickWhenAtRest(menu->PlayButton->gameObject()));
    ASSERT_TRUE(session.StepUntil([&] { return session.LevelReady(0); }, 900));
    // The fourth level, the first with the bottom bar: the player's marble between another marble
    // and a goal, a second goal beyond that marble.
    game.ReplaceStartLevel(3);
    ASSERT_TRUE(session.StepUntil([&] { return session.LevelReady(3); }, 900));

    UndoView* undo = session.app().world().FindObjectOfType<UndoView>();
    ASSERT_NE(undo, nullptr);
    const auto enabled = [&] { return undo->_button->IsInteractable; };
    ASSERT_TRUE(session.StepUntil([&] { return undo->gameObject().activeInHierarchy(); }, 120));
    EXPECT_FALSE(enabled()) << "nothing to take back before the first move";
    const std::map<GameEntity*, glm::vec2> before = MarblePlaces(game);
    ASSERT_EQ(before.size(), 2u);

    session.Swipe(HintDirection::Right);
    ASSERT_TRUE(session.StepUntil([&] { return enabled() && MarblePlaces(game) != before; }, 60))
        << "the swipe recorded no move";
    ASSERT_TRUE(session.StepUntil(
        [&] {
            return game.GetGroup(GameMatcher::Moving()).count() == 0 &&
                   game.GetGroup(GameMatcher::BlockLeveCompleteDetection()).count() == 0;
        },
        1800));
    ASSERT_FALSE(game.isLevelComplete());
    ASSERT_FALSE(game.isLevelFailed());

    ASSERT_TRUE(session.ClickWhenAtRest(undo->_button->gameObject()));
    ASSERT_TRUE(session.StepUntil([&] { return game.GetGroup(GameMatcher::Undoing()).count() == 0; }, 600));
    const std::map<GameEntity*, glm::vec2> after = MarblePlaces(game);
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [marble, place] : before) {
        ASSERT_EQ(after.count(marble), 1u);
        EXPECT_NEAR(glm::distance(after.at(marble), place), 0.0f, 1e-3f) << "a marble is back";
        EXPECT_FALSE(marble->isReachedGoal());
    }
    EXPECT_FALSE(enabled()) << "the only move is taken back";
    EXPECT_TRUE(session.LevelReady(3)) << "the level is open again";
}

}  // namespace
