/*
 * Checks the show and hide animations of modal screens and popups together with the handling of
 * the back key. The fixture registers small templates and the go-back, modal and view-loading
 * systems; Open creates a modal view and runs one frame, so its scene object can be read at once.
 * Tests then move time with Run, usually to half of the theme's duration and then a little past
 * its end. Views are closed either through PressBack or by marking their entity destroyed.
 */
#include <gtest/gtest.h>

#include "engine/canvas/CanvasGroup.hpp"
#include "model/theme/IThemeConfig.hpp"
#include "shell/views/AddViewFromResourcesSystem.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "tests/ui/UiTestWorld.hpp"
#include "ui/buttons/UiImageButton.hpp"
#include "ui/elements/UiElement.hpp"
#include "ui/modal/GoBackSystem.hpp"
#include "ui/modal/ModalSystems.hpp"
#include "ui/transitions/ModalUiPopup.hpp"
#include "ui/transitions/ModalUiScreen.hpp"
#include "ui/transitions/UiPopup.hpp"
#include "ui/transitions/UiScreen.hpp"

namespace {

// Small screens and popups of the test's own, on the application list's modal members, driven by the
// manual clock.
class TransitionsTest : public ::testing::Test {
protected:
    TransitionsTest() {
        ui.Template("Screen", [this](engine::GameObject& root) { BuildScreen(root, true); });
        ui.Template("ScreenWithoutBack", [this](engine::GameObject& root) { BuildScreen(root, false); });
        ui.Template("Popup", [this](engine::GameObject& root) { BuildPopup(root, true); });
        ui.Template("PopupWithoutBack", [this](engine::GameObject& root) { BuildPopup(root, false); });
        ui.systems->Emplace<GoBackSystem>(ui.contexts());
        ui.systems->Emplace<ModalSystems>(
            ui.contexts(), std::vector<ModalCategory>{ModalCategory::Screen, ModalCategory::Popup});
        ui.systems->Emplace<AddViewFromResourcesSystem>(ui.contexts());
        ui.Start();
    }

    // Makes a child with its own rect, element and button; the caller decides whether the button
    // is active and hands it to the screen or popup.
    UiImageButton* BackButton(engine::GameObject& root) {
        engine::GameObject& back = root.CreateChild("Back");
        engine::RectTransform::Ensure(back);
        back.AddComponent<UiElement>(ui.contexts());
        return &back.AddComponent<UiImageButton>();
    }
    void BuildScreen(engine::GameObject& root, bool withBack) {
        root.AddComponent<UiElement>(ui.contexts());
        auto& screen = root.AddComponent<UiScreen>(ui.contexts());
        screen.BackButton = BackButton(root);
        // A screen without a back button still has one assigned, only on an inactive object.
        // BuildPopup expresses the same with a null pointer, so the two builders cover different
        // forms of the case.
        screen.BackButton->gameObject().SetActive(withBack);
        root.AddComponent<ModalUiScreen>();
    }
    void BuildPopup(engine::GameObject& root, bool withBack) {
        root.AddComponent<UiElement>(ui.contexts());
        auto& popup = root.AddComponent<UiPopup>(ui.contexts());
        popup.FadeGroup = &root.AddComponent<engine::CanvasGroup>();
        popup.BackButton = withBack ? BackButton(root) : nullptr;
        root.AddComponent<ModalUiPopup>();
    }

    // The Tick is part of the contract: it lets the systems attach the view, which ObjectOf and
    // RectOf dereference without a check.
    GameEntity* Open(const char* asset, ModalCategory category) {
        GameEntity* entity = ViewGameContextExtension::CreateModalCanvasView(ui.contexts().game(), asset,
                                                                             ui.canvasView, category, false);
        ui.Tick();
        return entity;
    }
    static engine::GameObject& ObjectOf(GameEntity* entity) { return entity->view().Value->sceneObject(); }
    static engine::RectTransform& RectOf(GameEntity* entity) {
        return *ObjectOf(entity).GetComponent<engine::RectTransform>();
    }
    // The key is tapped and the input moved on a frame before the Tick, so that the systems see
    // the press in that Tick. The hide that follows still needs a Run to play out.
    void PressBack() {
        ui.input->TapKey(engine::KeyCode::Escape).NextFrame();
        ui.Tick();
    }
    const IThemeConfig& Theme() { return *ui.Theme("Default"); }
    // Destroyed entities are cleaned up at the end of their frame.
    static bool Closed(GameEntity* entity) { return !entity->isEnabled() || entity->isDestroyed(); }

    uitest::UiTestWorld ui;
};

TEST_F(TransitionsTest, AScreenSlidesInOverItsDurationAndBackOutWhenClosed) {
    const float duration = Theme().ScreenAnimationDuration();
    GameEntity* screen = Open("Screen", ModalCategory::Screen);
    engine::RectTransform& rect = RectOf(screen);
    // Anchors are fractions of the parent, so a minimum x of 1 is a full width off to the right
    // and 0 is in place. The screen must not appear in place on its first frame.
    EXPECT_GT(rect.anchorMin().x, 0.0f);
    ui.Run(duration / 2.0);
    EXPECT_GT(rect.anchorMin().x, 0.0f);
    EXPECT_LT(rect.anchorMin().x, 1.0f) << "part-way in";
    // The extra 0.05 seconds carries the clock past the end of the animation, so the exact
    // comparisons below don't hang on where the last step falls.
    ui.Run(duration / 2.0 + 0.05);
    EXPECT_EQ(rect.anchorMin(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(rect.anchorMax(), glm::vec2(1.0f, 1.0f));

    // Tracks the object through its destruction. After the back key the entity may be cleaned up
    // and the rect reference may dangle, so the checks below go through this reference instead.
    engine::ObjectRef<engine::GameObject> object(ObjectOf(screen));
    PressBack();
    ui.Run(duration / 2.0);
    EXPECT_TRUE(object.alive()) << "the cleanup waits for the end of the hide";
    EXPECT_GT(object->GetComponent<engine::RectTransform>()->anchorMin().x, 0.0f);
    ui.Run(duration / 2.0 + 0.05);
    EXPECT_FALSE(object.alive()) << "not pooled: destroyed once the hide has ended";
}

TEST_F(TransitionsTest, ACoveredScreenSlidesAsideDeactivatesAndResumesWhenUncovered) {
    const float duration = Theme().ScreenAnimationDuration();
    GameEntity* first = Open("Screen", ModalCategory::Screen);
    ui.Run(duration + 0.05);
    GameEntity* second = Open("Screen", ModalCategory::Screen);
    ui.Run(duration + 0.05);
    EXPECT_FALSE(ObjectOf(first).activeSelf()) << "deactivated after sliding aside";
    // Minus one is a full width to the left, the side opposite to the one new screens come in
    // from.
    EXPECT_EQ(RectOf(first).anchorMin(), glm::vec2(-1.0f, 0.0f));

    // Closes the upper screen without the back key, so uncovering is tested apart from the go-back
    // handling.
    second->isDestroyed(true);
    ui.Tick();
    EXPECT_TRUE(ObjectOf(first).activeSelf()) << "activated before it slides back";
    ui.Run(duration + 0.05);
    EXPECT_EQ(RectOf(first).anchorMin(), glm::vec2(0.0f, 0.0f));
    // Just one action is left, that of the first screen: the closed one has taken its own away,
    // and resuming has not added a duplicate.
    EXPECT_EQ(ui.contexts().app().goBackActions().Value.size(), 1u);
}

TEST_F(TransitionsTest, AScreenWithoutABackButtonLeavesTheBackKeyToTheOneBelow) {
    const float duration = Theme().ScreenAnimationDuration();
    GameEntity* first = Open("Screen", ModalCategory::Screen);
    ui.Run(duration + 0.05);
    GameEntity* second = Open("ScreenWithoutBack", ModalCategory::Screen);
    ui.Run(duration + 0.05);
    PressBack();
    // The first screen is covered by the second here, yet it is the one that closes, because the
    // upper screen offers no back action of its own.
    EXPECT_TRUE(Closed(first));
    EXPECT_FALSE(Closed(second));
}

TEST_F(TransitionsTest, APopupFadesAndScalesInAndOut) {
    const float duration = Theme().PopupAnimationDuration();
    GameEntity* popup = Open("Popup", ModalCategory::Popup);
    auto* group = ObjectOf(popup).GetComponent<engine::CanvasGroup>();
    engine::Transform& transform = ObjectOf(popup).transform();
    ui.Run(duration / 2.0);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);
    // Half-way in, the scale must already be above 0.8; it ends at 1 together with the full alpha.
    EXPECT_GT(transform.localScale().x, 0.8f);
    ui.Run(duration / 2.0 + 0.05);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(transform.localScale().x, 1.0f);

    PressBack();
    ui.Run(duration / 2.0);
    EXPECT_LT(group->alpha(), 1.0f);
    ui.Run(duration / 2.0 + 0.05);
    // The end of the hide is judged by the empty go-back list and not by the group or the
    // transform, since the popup's object may be gone by now.
    EXPECT_TRUE(ui.contexts().app().goBackActions().Value.empty());
}

TEST_F(TransitionsTest, APopupWithoutABackButtonBlocksTheKeyOnlyWhileItIsShown) {
    const float duration = Theme().PopupAnimationDuration();
    GameEntity* screen = Open("Screen", ModalCategory::Screen);
    GameEntity* popup = Open("PopupWithoutBack", ModalCategory::Popup);
    ui.Run(duration + 0.05);
    // Unlike a screen without a back button, the popup keeps the key from the screen below, so
    // this press must close neither of them.
    PressBack();
    EXPECT_FALSE(Closed(popup));
    EXPECT_FALSE(Closed(screen)) << "swallowed while the popup is up";

    popup->isDestroyed(true);
    // Lets the popup's hide finish before the second press, so that the key finds only the screen.
    ui.Run(duration + 0.05);
    PressBack();
    EXPECT_TRUE(Closed(screen)) << "once the popup has gone it no longer takes the key";
}

TEST_F(TransitionsTest, AnUnanimatedPopupOpensAtOnce) {
    // Templates can be added after Start, as long as it happens before the Open that names them.
    // The flag is cleared while the object is being built, before the popup is first shown.
    ui.Template("Instant", [this](engine::GameObject& root) {
        BuildPopup(root, true);
        root.GetComponent<UiPopup>()->Animate = false;
    });
    GameEntity* popup = Open("Instant", ModalCategory::Popup);
    // No Run is needed: this frame and the one inside Open must be enough to reach full alpha.
    ui.Tick();
    EXPECT_FLOAT_EQ(ObjectOf(popup).GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
}

}  // namespace
