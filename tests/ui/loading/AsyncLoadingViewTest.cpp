/*
 * Tests the loading overlay from request to pooled view: a flag in the app context makes one
 * system ask for the view and a later one build it from a template. With a fade-in the background
 * comes first and the spinning indicator follows; without one both are there at once. Clearing the
 * flag closes the view, stops its tweens and returns it to a pool, from which the next opening
 * takes it again. While it is up it also holds an entry in the go-back list, so the back key does
 * not reach what lies under it.
 */
#include "ui/loading/AsyncLoadingView.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/canvas/Image.hpp"
#include "model/contexts/ColorExtension.hpp"
#include "model/theme/IThemeConfig.hpp"
#include "shell/views/AddViewFromResourcesSystem.hpp"
#include "tests/ui/UiTestWorld.hpp"
#include "ui/elements/UiBackground.hpp"
#include "ui/elements/UiElement.hpp"
#include "ui/elements/UiImage.hpp"
#include "ui/loading/AsyncLoadingSystem.hpp"
#include "ui/modal/GoBackSystem.hpp"

namespace {

// Gives a UiImage its engine Image on the same object, which is the pair the view needs for each
// half of the indicator.
UiImage& Part(engine::GameObject& root, const char* name) {
    engine::GameObject& object = root.CreateChild(name);
    engine::RectTransform::Ensure(object);
    auto& image = object.AddComponent<UiImage>();
    image.Image = &object.AddComponent<engine::Image>();
    return image;
}

class AsyncLoadingViewTest : public ::testing::Test {
protected:
    AsyncLoadingViewTest() {
        // The builder runs when the view is requested, not here, so it has to reach the world
        // through the captured this.
        ui.Template("AsyncLoading", [this](engine::GameObject& root) {
            root.AddComponent<UiElement>(ui.contexts());
            auto& background = root.AddComponent<UiBackground>(ui.contexts());
            background.Image = &root.AddComponent<UiImage>();
            background.Image->Image = &root.AddComponent<engine::Image>();
            background.Style = UiBackgroundStyle::AsyncLoadingBackground;
            auto& view = root.AddComponent<AsyncLoadingView>();
            view.Background = &background;
            view.Inner = &Part(root, "Inner");
            view.Outer = &Part(root, "Outer");
            view.RotationVector = {0.0f, 0.0f, -180.0f};
        });
        ui.systems->Emplace<GoBackSystem>(ui.contexts());
        ui.systems->Emplace<AsyncLoadingSystem>(ui.contexts());
        // Comes after AsyncLoadingSystem so that a view requested in a tick is also built in that
        // tick, which Open relies on.
        ui.systems->Emplace<AddViewFromResourcesSystem>(ui.contexts());
        ui.Start();
    }

    void Open(bool fadeIn) {
        ui.contexts().app().isAsyncLoading(true);
        // The flag has to be set first: it is what brings the entity into being that carries the
        // fade-in mark. Both are set before the tick, so the view opens with the right choice.
        ui.contexts().app().asyncLoadingEntity()->isAsyncLoadingFadeIn(fadeIn);
        ui.Tick();
        view = ui.world.FindObjectOfType<AsyncLoadingView>();
    }
    void Close() {
        ui.contexts().app().isAsyncLoading(false);
        // The view pointer is left as it is: the view goes back to its pool and is not destroyed,
        // so tests can still inspect it.
        ui.Tick();
    }
    bool IndicatorShown() const {
        return view->Inner->gameObject().activeSelf() && view->Outer->gameObject().activeSelf();
    }
    const IThemeConfig& Theme() { return *ui.Theme("Default"); }

    uitest::UiTestWorld ui;
    AsyncLoadingView* view = nullptr;
};

TEST_F(AsyncLoadingViewTest, AFadeInShowsTheBackgroundFirstAndTheIndicatorAfterIt) {
    const float duration = Theme().AsyncLoadingFadeInDuration();
    Open(true);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(IndicatorShown());
    // The background fades to the theme's own alpha, which need not be 1, so progress is measured
    // as a share of it.
    const float target = Theme().AsyncLoadingBackground().Color.a;
    EXPECT_LT(view->Background->Alpha(), target * 0.2f) << "one frame into the fade";
    ui.Run(duration / 2.0);
    EXPECT_GT(view->Background->Alpha(), target * 0.2f);
    EXPECT_FALSE(IndicatorShown());
    // Two frames past the end of the background fade: the indicator is switched on by then but has
    // only begun its own fade.
    ui.Run(duration / 2.0 + 2.0 / 60.0);
    EXPECT_TRUE(IndicatorShown());
    EXPECT_LT(view->Inner->Alpha(), 1.0f);
    ui.Run(AsyncLoadingView::kIndicatorFadeDuration + 0.05);
    EXPECT_FLOAT_EQ(view->Inner->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(view->Outer->Alpha(), 1.0f);
    EXPECT_EQ(view->Background->Color(), Theme().AsyncLoadingBackground().Color);
    // Alpha is left out of the comparison, since the fade drives it apart from the theme colour.
    EXPECT_EQ(ColorExtension::WithA(view->Inner->Color(), 1.0f), Theme().AsyncLoadingInnerColor());
}

TEST_F(AsyncLoadingViewTest, ClosingDuringTheFadeStopsItAndAnOpeningAtOnceShowsTheIndicatorWhole) {
    const float duration = Theme().AsyncLoadingFadeInDuration();
    Open(true);
    // The background fade is over and the indicator's is under way, so closing now has to stop
    // tweens of the second stage.
    ui.Run(duration + 0.1);  // the indicator part-way through its own fade
    ASSERT_LT(view->Inner->Alpha(), 1.0f);
    AsyncLoadingView* first = view;
    Close();
    EXPECT_FALSE(first->gameObject().activeSelf()) << "back in its pool";
    EXPECT_FALSE(first->FadeInTween().IsActive()) << "the fade and both indicator fades are stopped";
    const float frozen = first->Inner->Alpha();
    ui.Run(0.2);
    // A tween left running would go on changing a view that lies in the pool.
    EXPECT_FLOAT_EQ(first->Inner->Alpha(), frozen);

    Open(false);
    EXPECT_EQ(view, first) << "the pooled view is reused";
    EXPECT_TRUE(IndicatorShown());
    // The reused view was frozen part-way through a fade, so opening without one has to set full
    // alpha again.
    EXPECT_FLOAT_EQ(view->Inner->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(view->Outer->Alpha(), 1.0f);
    EXPECT_EQ(view->Background->Color(), Theme().AsyncLoadingBackground().Color);
}

TEST_F(AsyncLoadingViewTest, TheBackKeyIsSwallowedWhileItIsUpAndTheIndicatorSpins) {
    int closes = 0;
    engine::Behaviour& owner = ui.world.CreateObject("Popup").AddComponent<engine::Behaviour>();
    // Added before the overlay opens, so the overlay's entry comes after it in the list and takes
    // the key first.
    ui.contexts().app().goBackActions().Value.emplace_back(owner, GoBackKind::GoBack,
                                                           [&closes] { ++closes; });
    Open(false);
    ui.input->TapKey(engine::KeyCode::Escape).NextFrame();
    ui.Run(0.5);
    EXPECT_EQ(closes, 0);
    // Half a second turns it by -90 degrees, which wraps to 270 whether the angle is reported as
    // -90 or as 270. The tolerance of 3 degrees is the turn of one frame, 180 / 60.
    EXPECT_NEAR(std::fmod(view->Outer->transform().localEulerAngles().z + 360.0f, 360.0f), 270.0f, 3.0f)
        << "half a second at -180 degrees a second";
    Close();
    ui.input->TapKey(engine::KeyCode::Escape).NextFrame();
    ui.Tick();
    EXPECT_EQ(closes, 1) << "the overlay's entry went with it";
}

TEST_F(AsyncLoadingViewTest, AFlagClearedBeforeTheViewIsBuiltClosesItInThatFrame) {
    // Cleared by a member that runs after the request and before the view is built.
    struct Clearer : engine::IExecuteSystem {
        void Execute() override { Contexts::sharedInstance().app().isAsyncLoading(false); }
    };
    // A list of its own fixes the order: request, clearing, building the view, then events and
    // cleanup. It is run once by hand instead of through the world's tick.
    auto list = std::make_unique<Feature>();
    list->Emplace<AsyncLoadingSystem>(ui.contexts());
    list->Emplace<Clearer>();
    list->Emplace<AddViewFromResourcesSystem>(ui.contexts());
    list->Emplace<GameEventSystems>(ui.contexts());
    list->Emplace<GameCleanupSystems>(ui.contexts());
    ui.contexts().app().isAsyncLoading(true);
    ui.contexts().app().asyncLoadingEntity()->isAsyncLoadingFadeIn(true);
    list->Execute();
    list->Cleanup();
    // The argument includes inactive objects, which is needed because the view is expected to be
    // switched off already.
    view = ui.world.FindObjectOfType<AsyncLoadingView>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->gameObject().activeSelf()) << "closed and pooled in the same frame";
    EXPECT_FALSE(view->FadeInTween().IsActive());
    // An entry left behind would go on swallowing the back key with no overlay to be seen.
    EXPECT_TRUE(ui.contexts().app().goBackActions().Value.empty());
}

}  // namespace
