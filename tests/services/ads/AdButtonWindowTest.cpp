/*
 * Plays a rewarded ad from the tap on a button to the payout inside a rendered window, checking
 * state, texts and pixels on the way. The fixture installs the ad, tracking and time services over
 * a simulated network, registers a screen with the button, builds a canvas for the test ad, and
 * then calls the consent and initialization handlers itself. From there the pump moves the
 * network's clock and drains the main-thread queue frame by frame, so a test is a sequence of
 * clicks, timed runs and expectations. The waits in the tests are matched to the load and
 * countdown times set in the fixture, so the two must be changed together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/canvas/Canvas.hpp"
#include "engine/canvas/CanvasScaler.hpp"
#include "engine/canvas/GraphicRaycaster.hpp"
#include "engine/sdk/ads/AdNetwork.hpp"
#include "services/ads/AdButton.hpp"
#include "services/ads/AdService.hpp"
#include "services/ads/MaxAdProvider.hpp"
#include "services/ads/TestAdOverlayView.hpp"
#include "services/dispatch/MainThreadDispatcher.hpp"
#include "services/installed/InstalledServices.hpp"
#include "services/time/TimeService.hpp"
#include "services/tracking/TrackingService.hpp"
#include "shell/config/ScriptableServiceConfig.hpp"
#include "shell/views/AddViewFromResourcesSystem.hpp"
#include "tests/services/time/FakeTimeProvider.hpp"
#include "tests/services/tracking/RecordingTracker.hpp"
#include "tests/ui/WidgetFixtures.hpp"
#include "ui/loading/AsyncLoadingSystem.hpp"
#include "ui/loading/AsyncLoadingTemplate.hpp"
#include "ui/loading/AsyncLoadingView.hpp"
#include "ui/modal/GoBackSystem.hpp"

namespace {

constexpr glm::ivec2 kScreen{540, 960};
// Places the button and also aims the clicks at it, so the two cannot drift apart.
constexpr glm::vec2 kButtonCentre{270.0f, 120.0f};
// The test ad's canvas has the game's 1080 x 1920 reference on a screen half that size.
constexpr glm::vec2 kCloseCentre{270.0f, 480.0f - 165.0f};

// The network's clock and the main-thread queue, stepped once a frame like the application does.
class AdPump : public engine::IExecuteSystem {
public:
    AdPump(engine::sdk::AdNetwork& network, MainThreadDispatcher& dispatcher)
        : _network(network), _dispatcher(dispatcher) {}
    // The step is a fixed 1/60 s whatever the length of the frame, so seconds passed to app.Run
    // equal network seconds as long as its frames are 1/60 s too. The network goes first so that
    // answers it queues during Update can run in the same frame; in the other order they would
    // wait for the next one.
    void Execute() override {
        _network.Update(1.0 / 60.0);
        _dispatcher.RunQueue();
    }

private:
    engine::sdk::AdNetwork& _network;
    MainThreadDispatcher& _dispatcher;
};

// The window as the player sees it: a screen with a rewarded ad button, the game's loading overlay,
// the ad service over the simulated network and the test ad on its own top canvas.
class AdButtonWindowTest : public ::testing::Test {
protected:
    AdButtonWindowTest() : dispatcher(std::this_thread::get_id()) {
        engine::sdk::AdNetworkSettings settings;
        // The tests rely on these values: a run of 0.5 s covers the first load, and a run of 0.4 s
        // plus a few click frames stays well inside the 2 s countdown.
        settings.loadSeconds = 0.1;
        settings.countdownSeconds = 2.0;
        settings.autoClose = false;  // the window's player closes it
        network = std::make_unique<engine::sdk::AdNetwork>(settings);
        serviceConfig = ScriptableServiceConfig::Load(ROLLWAY_ASSETS_DIR "/config/ServiceConfig.json");
        std::vector<std::unique_ptr<ITracker>> trackers;
        trackers.push_back(std::make_unique<RecordingTracker>("t", journal));
        // This test runs its own queue once a frame, in place of the world's inline one.
        app.contexts().app().ReplaceMainThreadDispatcher(&dispatcher);
        // The provider is built from the dereferenced network and configuration, so both have to
        // exist by now. AdService::Instance is used at the end of this constructor and therefore
        // needs this call first.
        InstalledServices::Install(
            app.contexts(),
            {.time = std::make_unique<TimeService>(std::make_unique<FakeTimeProvider>()),
             .tracking = std::make_unique<TrackingService>(app.contexts(), std::move(trackers)),
             .ads = std::make_unique<AdService>(
                 app.contexts(), std::make_unique<MaxAdProvider>(app.contexts(), *serviceConfig, *network))});

        AsyncLoadingTemplate::Register(app.world, app.contexts(),
                                       AsyncLoadingLook::Load(ROLLWAY_ASSETS_DIR "/views/AsyncLoading.json"));
        // The lambda runs when a test instantiates CoinsScreen, not here. AdButton is wired
        // through its fields after it is added, and the trigger "Coins" is the text that later
        // turns up in the tracking journal.
        app.Template("CoinsScreen", [this](engine::GameObject& root) {
            root.AddComponent<UiElement>(app.contexts());
            engine::GameObject& object = root.CreateChild("CoinsButton");
            auto& rect = engine::RectTransform::Ensure(object);
            rect.anchorMin({0.0f, 0.0f});
            rect.anchorMax({0.0f, 0.0f});
            rect.anchoredPosition(kButtonCentre);
            rect.sizeDelta({300.0f, 120.0f});
            object.AddComponent<UiElement>(app.contexts());
            auto& image = object.AddComponent<UiImage>();
            image.Image = &object.AddComponent<engine::Image>();
            auto& button = object.AddComponent<UiButton>();
            button.Image = &image;
            auto& ad = object.AddComponent<AdButton>(app.contexts());
            ad.adType = AdButton::AdType::Rewarded;
            ad.adTrigger = "Coins";
            ad.button = &button;
        });

        engine::GameObject& adCanvas = app.world.CreateObject("TestAdCanvas");
        engine::RectTransform::Ensure(adCanvas);
        // The high sorting order puts the test ad above the loading overlay, which stays active
        // beneath it while the ad is shown.
        adCanvas.AddComponent<engine::Canvas>().sortingOrder(1000);
        auto& scaler = adCanvas.AddComponent<engine::CanvasScaler>();
        // Width gives 540 / 1080 = 0.5 and height gives 960 / 1920 = 0.5, so the scale is 0.5
        // whatever the match value is. The 165 pixels in kCloseCentre are therefore 330 canvas
        // units.
        scaler.uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler.referenceResolution({1080.0f, 1920.0f});
        scaler.matchWidthOrHeight(0.5f);
        adCanvas.AddComponent<engine::GraphicRaycaster>();
        overlay = &TestAdOverlayView::Create(adCanvas, network.get());

        app.systems->Emplace<AdPump>(*network, dispatcher);
        app.systems->Emplace<GoBackSystem>(app.contexts());
        app.systems->Emplace<AsyncLoadingSystem>(app.contexts());
        app.systems->Emplace<AddViewFromResourcesSystem>(app.contexts());
        app.Start();
        // The handlers are called directly, with no entity, in place of the events that would
        // trigger them. Loading takes network time after this, so a newly built fixture has no
        // video ready until a test runs some frames.
        AdService::Instance->OnAnyContinueWithGdprConsent(nullptr);
        AdService::Instance->OnAnyAppInitialized(nullptr);
    }
    // A destructor's body runs before the members are destroyed, so the services are cleared while
    // the network, the configuration and the journal they were built on still exist.
    ~AdButtonWindowTest() override { InstalledServices::Clear(); }

    // Press and release are put in different frames so that they count as a full click, and the
    // ticks let the interface react before the caller checks anything.
    void Click(glm::vec2 at) {
        app.input->Press(at).NextFrame().Release(at).NextFrame();
        app.Tick();
        app.Tick();
    }
    // Gives null both when no view exists and when one exists but is inactive, so a null result
    // means that no overlay is on screen, not that the view was destroyed.
    AsyncLoadingView* LoadingOverlay() {
        AsyncLoadingView* view = app.world.FindObjectOfType<AsyncLoadingView>();
        return view != nullptr && view->gameObject().activeInHierarchy() ? view : nullptr;
    }

    // Has to stay ahead of app, which is a reference into it: members are initialized in the order
    // of declaration.
    uitest::RenderedUiWorld window{kScreen};
    uitest::UiTestWorld& app = window.ui;
    MainThreadDispatcher dispatcher;
    std::unique_ptr<engine::sdk::AdNetwork> network;
    std::unique_ptr<ScriptableServiceConfig> serviceConfig;
    std::vector<std::string> journal;
    TestAdOverlayView* overlay = nullptr;
};

TEST_F(AdButtonWindowTest, ARewardedVideoFromTheButtonShowsTheTestAdAndPaysAfterTheClose) {
    AdButton& ad =
        *app.world.templates().Instantiate("CoinsScreen", app.canvas)->GetComponentInChildren<AdButton>();
    int rewards = 0;
    // The listener runs when a reward is paid, not on the tap: the counter is still 0 after the
    // tap and after the whole countdown.
    ad.AddClickListener(this, [&rewards] { ++rewards; });
    EXPECT_FALSE(ad.IsInteractable()) << "no video is loaded yet";
    app.Run(0.5);
    ASSERT_TRUE(app.contexts().app().isRewardedVideoAvailable());
    EXPECT_TRUE(ad.IsInteractable());

    Click(kButtonCentre);
    EXPECT_NE(LoadingOverlay(), nullptr) << "the loading overlay covers the screen";
    EXPECT_FALSE(overlay->shown()) << "the ad waits for the overlay's fade-in";
    // The ad appears somewhere within this run, at most 0.4 s before its end, so between 1.6 and 2
    // s remain and the text says 2. After 1.0 s more at most 1 s remains, giving 1, and a further
    // 1.1 s brings the total past 2 s, so the reward is earned.
    app.Run(0.4);
    ASSERT_TRUE(overlay->shown());
    EXPECT_NE(LoadingOverlay(), nullptr) << "still under the ad";
    EXPECT_EQ(overlay->countdownText(), "Reward in 2");
    EXPECT_TRUE(overlay->closeShown()) << "a rewarded video may be closed early";

    // The card lies over everything: paper inside, the dimmed overlay outside, ink-dark close button.
    const engine::Color32 paper = window.PixelAt(90, 700);
    EXPECT_TRUE(uitest::Near(paper, engine::Color32{247, 247, 245, 255})) << int(paper.r);
    const engine::Color32 outside = window.PixelAt(30, 900);
    // The three channels are added up, so a sum below 120 means an average below 40 out of 255.
    EXPECT_LT(outside.r + outside.g + outside.b, 120) << "dimmed around the card";
    // Sampled at x = 270 - 70 = 200, away from whatever is drawn in the middle of the button.
    const engine::Color32 close =
        window.PixelAt(static_cast<int>(kCloseCentre.x) - 70, static_cast<int>(kCloseCentre.y));
    EXPECT_TRUE(uitest::Near(close, engine::Color32{33, 36, 43, 255}));
    const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "TestAd.png";
    EXPECT_TRUE(window.device->lastFrame()->SavePng(shot));
    std::cout << "test ad screenshot: " << shot.string() << "\n";

    app.Run(1.0);
    EXPECT_EQ(overlay->countdownText(), "Reward in 1");
    app.Run(1.1);
    EXPECT_EQ(overlay->countdownText(), "Reward earned");
    EXPECT_EQ(rewards, 0) << "the reward is paid when the ad is closed";
    EXPECT_TRUE(overlay->shown()) << "the player closes it, not the clock";

    Click(kCloseCentre);
    // Long enough for the close to work through the queue, yet shorter than the 0.1 s load. A
    // longer wait would let the next video arrive and break the check that the button is disabled.
    app.Run(0.05);
    EXPECT_FALSE(overlay->shown());
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(ad.IsInteractable()) << "the shown video is spent while the next one loads";
    EXPECT_EQ(LoadingOverlay(), nullptr) << "the loading overlay went with the ad";
    app.Run(0.3);
    EXPECT_TRUE(ad.IsInteractable()) << "the next video has loaded";
}

TEST_F(AdButtonWindowTest, ClosingARewardedVideoEarlyForfeitsTheRewardAndClicksReachTheNetwork) {
    AdButton& ad =
        *app.world.templates().Instantiate("CoinsScreen", app.canvas)->GetComponentInChildren<AdButton>();
    int rewards = 0;
    ad.AddClickListener(this, [&rewards] { ++rewards; });
    app.Run(0.5);
    Click(kButtonCentre);
    app.Run(0.4);
    ASSERT_TRUE(overlay->shown());
    Click({270.0f, 700.0f});  // the card's body
    EXPECT_TRUE(overlay->shown()) << "a click on the ad does not close it";
    // The journal line shows that the click went through the overlay, the network and the provider
    // to tracking, with the trigger set on the button.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "t.TrackRewardedVideoClick(Coins)"), journal.end());
    EXPECT_EQ(rewards, 0);
    // Only about half a second of the 2 s countdown has passed here, so the reward has not been
    // earned.
    Click(kCloseCentre);
    app.Run(1.0);  // past the provider's wait for a reward sent late
    EXPECT_FALSE(overlay->shown());
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(LoadingOverlay(), nullptr);
}

TEST_F(AdButtonWindowTest, MediationDebuggerShowsBetweenAdsUntilItsCloseIsClicked) {
    app.Run(0.5);
    EXPECT_FALSE(overlay->shown());
    network->ShowMediationDebugger();
    app.Run(0.05);
    ASSERT_TRUE(overlay->shown());
    EXPECT_EQ(overlay->titleText(), "Mediation debugger");
    EXPECT_TRUE(overlay->closeShown());

    // An ad takes the screen from it; the debugger is back once the ad has gone.
    AdService::Instance->ShowRewardedVideo("Coins", nullptr, nullptr);
    // The request went straight to the service with null callbacks, and no button screen exists in
    // this test, so the later clicks concern the overlay alone.
    app.Run(0.4);
    ASSERT_TRUE(network->showing());
    EXPECT_EQ(overlay->titleText(), "Test ad");
    Click(kCloseCentre);
    app.Run(1.0);
    EXPECT_FALSE(network->showing());
    EXPECT_EQ(overlay->titleText(), "Mediation debugger");

    // The same spot closes whatever the overlay is showing: the previous click there ended the ad,
    // this one ends the debugger.
    Click(kCloseCentre);
    app.Run(0.05);
    EXPECT_FALSE(network->mediationDebuggerShown());
    EXPECT_FALSE(overlay->shown());
}

}  // namespace
