/*
 * Checks the main menu through simulated pointer input: showing it marks the game ready, Play
 * starts a round or lifts a pause, and the word under the disc follows the loaded texts. The
 * fixture emplaces the modal, view and event systems before starting the world, because Open
 * creates an entity and relies on those systems to build its view. The tests then read the outcome
 * from the contexts.
 */
#include "screens/menu/MainMenuView.hpp"

#include <gtest/gtest.h>

#include "model/app/Localization.hpp"
#include "model/gamestate/GameStateEventSystems.hpp"
#include "screens/menu/MenuTemplates.hpp"
#include "shell/views/AddViewFromResourcesSystem.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "tests/ui/UiTestWorld.hpp"
#include "ui/buttons/UiImageButton.hpp"
#include "ui/elements/UiLabel.hpp"
#include "ui/modal/ModalSystems.hpp"

namespace {

struct RoundCounter : IAnyStartRoundListener {
    void OnAnyStartRound(GameStateEntity*) override { ++rounds; }
    int rounds = 0;
};

// The real main menu on the modal members of the application list, clicked through the pointer.
class MainMenuViewTest : public ::testing::Test {
protected:
    MainMenuViewTest() {
        // The flag is static and outlives a fixture, so setting it here gives each test a first
        // showing, whatever ran before it.
        MainMenuView::_isFirstShow = true;
        MenuTemplates::Register(ui.world, ui.contexts());
        ui.systems->Emplace<ModalSystems>(
            ui.contexts(), std::vector<ModalCategory>{ModalCategory::Screen, ModalCategory::Popup});
        ui.systems->Emplace<AddViewFromResourcesSystem>(ui.contexts());
        ui.systems->Emplace<GameStateEventSystems>(ui.contexts());
        ui.Start();
    }
    GameEntity* Open() {
        GameEntity* entity = ViewGameContextExtension::CreateModalCanvasView(
            ui.contexts().game(), "MainMenu", ui.canvasView, ModalCategory::Screen, true);
        ui.Run(1.0);
        return entity;
    }
    void ClickPlay(GameEntity* menu) {
        auto* view = dynamic_cast<MainMenuView*>(menu->view().Value);
        auto& rect = *view->PlayButton->gameObject().GetComponent<engine::RectTransform>();
        const glm::vec2 at = rect.WorldBounds().center();
        // Press and release fall in separate frames; the three further frames at 60 per second let
        // the click's effects come through.
        ui.input->Press(at).NextFrame().Release(at).NextFrame();
        ui.Run(3.0 / 60.0);
    }

    uitest::UiTestWorld ui;
};

TEST_F(MainMenuViewTest, LinkingMarksTheGameReady) {
    Open();
    EXPECT_TRUE(ui.contexts().app().isGameReady());
}

TEST_F(MainMenuViewTest, PlayStartsARoundOrOnlyResumesAPause) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused);
        ui.contexts().gameState().isPause(paused);
        GameEntity* menu = Open();
        RoundCounter counter;
        GameStateEntity* listener = ui.contexts().gameState().CreateEntity();
        // Registered after Open, so a counted round comes from the click and not from the menu's
        // opening.
        listener->AddAnyStartRoundListener(&counter);
        ClickPlay(menu);
        EXPECT_EQ(counter.rounds, paused ? 0 : 1);
        EXPECT_FALSE(ui.contexts().gameState().isPause());
        EXPECT_TRUE(!menu->isEnabled() || menu->isDestroyed()) << "the menu closes";
        // The listener entity holds the address of counter, a local of this pass, so it must go
        // before counter does.
        listener->Destroy();
        ui.Run(1.0);
    }
}

// The word under the disc is there from the menu's first frame, before any texts have been read, and
// follows the texts once they come.
TEST_F(MainMenuViewTest, PlayWordShowsBeforeAndAfterTheTexts) {
    GameEntity* menu = Open();
    auto* view = dynamic_cast<MainMenuView*>(menu->view().Value);
    engine::GameObject* word = view->gameObject().FindChild("PlayLabel");
    ASSERT_NE(word, nullptr);
    auto* label = word->GetComponent<UiLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "Play");
    EXPECT_GT(label->Color().a, 0.9f);
    EXPECT_GE(label->Label->fontSizeUsed(), 40.0f);

    UiLabel::UseTextSource([](Localization& texts, const std::string& key) -> std::optional<std::string> {
        return texts.Item(key);
    });
    Localization texts("MainMenu.StartButton = Spielen\n", "");
    ui.contexts().app().ReplaceLocalization(&texts);
    ui.Run(1.0 / 60.0);
    EXPECT_EQ(label->Text(), "Spielen");
    // The context was given the address of a local, so it lets go of it before texts is destroyed.
    ui.contexts().app().RemoveLocalization();
    // The source belongs to the class rather than to this label; left in place it would still
    // answer in later tests.
    UiLabel::UseTextSource({});
}

}  // namespace
