/*
 * Checks how ad buttons tie a click to the outcome of an ad: the callbacks wait for an earned
 * reward, run at once when ads are disabled, and the button's interactable state follows the
 * availability of videos. Build makes a view with a button and an ad component and counts the
 * callbacks in clicks. Press clicks and waits out the overlay, after which the test ends the ad
 * itself by calling the completion the fake provider has stored. The last test takes the same
 * route through the extension, on a button without an ad component.
 */
#include "services/ads/AdButton.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/Image.hpp"
#include "services/ads/AdImageButton.hpp"
#include "services/ads/AdService.hpp"
#include "services/ads/AdServiceUiButtonExtension.hpp"
#include "services/installed/InstalledServices.hpp"
#include "services/time/TimeService.hpp"
#include "tests/services/ads/FakeAdProvider.hpp"
#include "tests/services/time/FakeTimeProvider.hpp"
#include "tests/ui/UiTestWorld.hpp"

namespace {

using Kind = AdButton::AdType;

// Ad buttons built from a view asset over the ad service and a provider the test finishes by hand.
class AdButtonTest : public ::testing::Test {
protected:
    AdButtonTest() {
        auto provider = std::make_unique<FakeAdProvider>();
        ads = provider.get();
        InstalledServices::Install(
            ui.contexts(), {.time = std::make_unique<TimeService>(std::make_unique<FakeTimeProvider>()),
                            .ads = std::make_unique<AdService>(ui.contexts(), std::move(provider))});
        // The listener is called by hand in place of the app's event, so the ad service counts as
        // initialized before a test builds its buttons.
        AdService::Instance->OnAnyAppInitialized(nullptr);
        ui.Start();
    }
    // Clears the services before ui is destroyed, as the ad service was built on its contexts.
    ~AdButtonTest() override { InstalledServices::Clear(); }

    // A view whose button starts interactable, as set on the asset, with an ad icon unless told not.
    template <class TAd, class TButton>
    TAd& Build(Kind kind, bool icon = true) {
        // The counter gives each template a name of its own, so one test can build several
        // different views.
        const std::string name = "AdButtonView" + std::to_string(++views);
        ui.Template(name, [this, kind, icon](engine::GameObject& root) {
            root.AddComponent<UiElement>(ui.contexts());
            auto& button = root.AddComponent<TButton>();
            auto& ad = root.AddComponent<TAd>(ui.contexts());
            // The cast lets one Kind value serve whichever ad component is being built.
            ad.adType = static_cast<typename TAd::AdType>(kind);
            ad.adTrigger = "Coins";
            ad.button = &button;
            if (icon) {
                engine::GameObject& marker = root.CreateChild("AdIcon");
                auto& image = marker.AddComponent<UiImage>();
                image.Image = &marker.AddComponent<engine::Image>();
                ad.adIcon = &image;
            }
        });
        TAd& ad = *ui.world.templates().Instantiate(name, ui.canvas)->template GetComponent<TAd>();
        // All buttons of a test add to the same counter, so a test that wants a single button's
        // count resets it first.
        ad.AddClickListener(this, [this] { ++clicks; });
        return ad;
    }
    AdButton& Button(Kind kind, bool icon = true) { return Build<AdButton, UiButton>(kind, icon); }

    template <class TAd>
    void Press(TAd& ad) {
        engine::PointerEventData data;
        ad.button->OnPointerClick(data);
        ui.Run(0.3);  // past the loading overlay's fade-in, after which the ad is shown
    }

    uitest::UiTestWorld ui;
    FakeAdProvider* ads = nullptr;
    int clicks = 0;
    int views = 0;
};

TEST_F(AdButtonTest, CallbacksRunOnlyAfterAnEarnedReward) {
    struct Case {
        const char* name;
        bool ready;
        // Three states in one field: empty means that no video was shown, false that it closed
        // early, and true that the reward was earned.
        std::optional<bool> result;  // how the shown video ends; nothing when none was shown
        int clicks;
    };
    const std::vector<Case> cases{
        {"no video loaded", false, std::nullopt, 0},
        {"closed before the reward", true, false, 0},
        {"reward earned", true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        ads->rewardedReady = c.ready;
        // Drops the completion left by the case before; otherwise its non-null value would pass
        // for a video shown in this one.
        ads->pendingReward = nullptr;
        AdButton& button = Button(Kind::Rewarded);
        // A rewarded button is built switched off while the app reports no video, so it is
        // switched on by hand for the click to go through.
        button.IsInteractable(true);
        Press(button);
        EXPECT_EQ(ads->pendingReward != nullptr, c.result.has_value()) << "a video was shown";
        // Tests that an outcome exists, not that it is true; the closed-early case holds false and
        // still enters.
        if (c.result) {
            EXPECT_EQ(clicks, 0) << "nothing before the video ends";
            ads->pendingReward(*c.result);
        }
        EXPECT_EQ(clicks, c.clicks);
        // The loading state must be over in every case, including the one where no video could be
        // shown.
        EXPECT_FALSE(ui.contexts().app().isAsyncLoading());
    }
}

TEST_F(AdButtonTest, AnInterstitialButtonWithAdsDisabledRunsItsCallbacksAtOnceAndHidesItsIcon) {
    AdButton& button = Button(Kind::Interstitial);
    ui.contexts().app().areAdsDisabled(true);
    ui.Tick();
    EXPECT_FALSE(button.adIcon->gameObject().activeSelf());
    engine::PointerEventData data;
    // Clicked directly and not through Press, which would run the world and hide whether the
    // callback came within the call.
    button.button->OnPointerClick(data);
    EXPECT_EQ(clicks, 1) << "in the same call, with no ad";
    EXPECT_EQ(ads->pendingInterstitial, nullptr);
    ui.contexts().app().areAdsDisabled(false);
    ui.Tick();
    EXPECT_TRUE(button.adIcon->gameObject().activeSelf());

    AdButton& plain = Button(Kind::Interstitial, /*icon=*/false);
    ui.contexts().app().areAdsDisabled(true);
    // The change reaches a button whose adIcon is null, so this tick also shows that the missing
    // icon is not dereferenced.
    ui.Tick();
    EXPECT_EQ(plain.adIcon, nullptr) << "a button without an icon ignores the change";
}

TEST_F(AdButtonTest, AvailabilityFlipsRewardedButtonsAndIsReadWhenTheViewIsBuilt) {
    // Built while no video is ready: a rewarded button must not stay live as set on the asset.
    AdButton& early = Button(Kind::Rewarded);
    // The image button is a separate component type and must obey the same availability rule.
    AdImageButton& image = Build<AdImageButton, UiImageButton>(Kind::Rewarded);
    AdButton& interstitial = Button(Kind::Interstitial);
    EXPECT_FALSE(early.IsInteractable());
    EXPECT_FALSE(image.IsInteractable());
    // Availability of rewarded videos concerns rewarded buttons; an interstitial button keeps its
    // state throughout.
    EXPECT_TRUE(interstitial.IsInteractable());

    ui.contexts().app().isRewardedVideoAvailable(true);
    ui.Tick();
    EXPECT_TRUE(early.IsInteractable());
    EXPECT_TRUE(image.IsInteractable());
    // Built while a video is ready: live at once, not only after the next load.
    AdButton& late = Button(Kind::Rewarded);
    EXPECT_TRUE(late.IsInteractable());

    // Another placement spends the video; the next one loads later.
    ui.contexts().app().isRewardedVideoAvailable(false);
    ui.Tick();
    // Both buttons must react, the one built before the first video was ready and the one built
    // after.
    for (auto* ad : {&early, &late}) {
        EXPECT_FALSE(ad->IsInteractable());
    }
    EXPECT_FALSE(image.IsInteractable());
    EXPECT_TRUE(interstitial.IsInteractable());
    ui.contexts().app().isRewardedVideoAvailable(true);
    ui.Tick();
    EXPECT_TRUE(early.IsInteractable() && late.IsInteractable() && image.IsInteractable());
}

TEST_F(AdButtonTest, TheExtensionHoldsTheButtonWhileItsAdRuns) {
    engine::GameObject& object = ui.world.CreateObject("Plain", ui.canvas);
    object.AddComponent<UiElement>(ui.contexts());
    UiButton& button = object.AddComponent<UiButton>();
    std::vector<std::string> calls;
    AdServiceUiButtonExtension::ShowRewardedVideo(
        button, "Hint", [&] { calls.push_back("reward"); }, [&] { calls.push_back("failed"); });
    // Switched off within the call, before any frame runs, so a second click cannot start another
    // ad.
    EXPECT_FALSE(button.IsInteractable);
    ui.Run(0.3);
    ASSERT_NE(ads->pendingReward, nullptr);
    ads->pendingReward(true);
    // No tick lies between the completion and this check: the callback itself gives the button
    // back.
    EXPECT_TRUE(button.IsInteractable);
    ads->rewardedReady = false;
    AdServiceUiButtonExtension::ShowRewardedVideo(
        button, "Hint", [&] { calls.push_back("reward"); }, [&] { calls.push_back("failed"); });
    // With no video ready the request fails within the call, so the button is free again without
    // running the world.
    EXPECT_TRUE(button.IsInteractable);
    bool completed = false;
    AdServiceUiButtonExtension::ShowInterstitial(button, "continue", [&] { completed = true; });
    ui.Run(0.3);
    // Whether an interstitial is shown is left open here; if one is, it is finished by hand, and
    // in both cases the completion must have run and the button be free.
    if (ads->pendingInterstitial) {
        EXPECT_FALSE(button.IsInteractable);
        ads->pendingInterstitial(true);
    }
    EXPECT_TRUE(completed);
    EXPECT_TRUE(button.IsInteractable);
    // One entry per request, in order: the earned video gave "reward" alone and the missing one
    // "failed" alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"reward", "failed"}));
}

}  // namespace
