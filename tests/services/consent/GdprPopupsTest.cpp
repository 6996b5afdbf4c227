/*
 * Runs the consent dialogs end to end: simulated clicks and keys on the real views, then checks on
 * the stored answers, the flag that lets start-up continue, the views that open next and the
 * rendered pixels. Answers travel through the app context: Store puts them there, a popup opened
 * afterwards shows them, and its buttons write them back. Opening and clicking both wait for the
 * show and hide animations, so the checks see a view at rest. Preferences, platform and installed
 * services are process-wide and are replaced for each test.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/CanvasScaler.hpp"
#include "engine/platform/DesktopPlatform.hpp"
#include "engine/platform/FakePlatform.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/prefs/MemoryPreferenceStore.hpp"
#include "engine/prefs/Preferences.hpp"
#include "engine/scene/GameObject.hpp"
#include "model/app/Localization.hpp"
#include "model/theme/IThemeConfig.hpp"
#include "services/consent/GdprDetailsPoppup.hpp"
#include "services/consent/GdprFeature.hpp"
#include "services/consent/GdprOptOutConfirmationScreenView.hpp"
#include "services/consent/GdprOptOutPopup.hpp"
#include "services/consent/GdprPopup.hpp"
#include "services/consent/GdprViews.hpp"
#include "services/installed/InstalledServices.hpp"
#include "services/localization/LabelTexts.hpp"
#include "services/tracking/DebugTracker.hpp"
#include "services/tracking/TrackingService.hpp"
#include "services/tracking/TrackingSystem.hpp"
#include "shell/views/AddViewFromResourcesSystem.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "tests/ui/WidgetFixtures.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/buttons/UiImageButton.hpp"
#include "ui/buttons/UiSwitch.hpp"
#include "ui/elements/UiLabel.hpp"
#include "ui/modal/GoBackSystem.hpp"
#include "ui/modal/ModalSystems.hpp"

namespace {

using uitest::Near;

constexpr glm::ivec2 kScreen{540, 960};
// Lets a test look into the preference store directly instead of asking the context, which would
// hold the new answer even if nothing had been saved.
constexpr const char* kAnalyticsKey = "Corvel.Gdpr.Consent.Analytics";

// A file that cannot be opened gives an empty string, so a wrong asset path shows up later as
// missing text and not here.
std::string ReadText(const std::string& name) {
    std::ifstream file(std::filesystem::path(ROLLWAY_ASSETS_DIR) / "text" / (name + ".txt"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Ownership of the tracker passes to the tracking service, so it writes to a list the test holds;
// the list must exist for as long as consent can still be reported.
class ConsentRecordingTracker : public DebugTracker {
public:
    explicit ConsentRecordingTracker(std::vector<bool>& received) : _received(received) {}
    void SetGdprConsent(bool consent) override {
        _received.push_back(consent);
        DebugTracker::SetGdprConsent(consent);
    }

private:
    std::vector<bool>& _received;
};

// The shipped consent views on the application list's modal members, drawn by the software renderer
// at the reference layout scaled to a phone-sized window, with the shipped texts and a scripted device.
class GdprPopupsTest : public ::testing::Test {
protected:
    // The store and the platform are replaced before any view or system is created, and the texts
    // and the affected flag are set before Start, so the first tick already runs in the state the
    // tests expect.
    GdprPopupsTest() {
        engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
        engine::Platform::Use(&platform);
        LabelTexts::Install();
        auto& scaler = ui.ui.canvas->AddComponent<engine::CanvasScaler>();
        scaler.uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler.referenceResolution({1080.0f, 1920.0f});
        // Weighs width and height equally; both ratios are 0.5 at this window size, so the result
        // is 0.5 either way.
        scaler.matchWidthOrHeight(0.5f);
        GdprViews::Register(ui.ui.world.templates(), ui.ui.contexts());
        UseLanguage("");
        app().isUserAffectedByGdpr(true);
        ui.ui.systems->Emplace<GdprFeature>(ui.ui.contexts());
        ui.ui.systems->Emplace<TrackingSystem>(ui.ui.contexts());
        ui.ui.systems->Emplace<GoBackSystem>(ui.ui.contexts());
        ui.ui.systems->Emplace<ModalSystems>(
            ui.ui.contexts(), std::vector<ModalCategory>{ModalCategory::Screen, ModalCategory::Popup});
        ui.ui.systems->Emplace<AddViewFromResourcesSystem>(ui.ui.contexts());
        ui.ui.Start();
        ui.ui.Tick();
    }
    // The installed services were built on the contexts inside `ui`, so they are cleared while
    // those still exist. The platform is a plain pointer to a member and must be withdrawn before
    // that member goes.
    ~GdprPopupsTest() override {
        InstalledServices::Clear();
        engine::Platform::Use(nullptr);
        engine::Preferences::Use(nullptr);
    }

    AppContext& app() { return ui.ui.contexts().app(); }
    // The context only gets a pointer, so `texts` keeps the object alive. An empty language leaves
    // the base texts alone.
    void UseLanguage(const std::string& language) {
        texts = std::make_unique<Localization>(ReadText("base"), language.empty() ? "" : ReadText(language));
        app().ReplaceLocalization(texts.get());
    }
    // The tick lets the systems take in the new answers before a test opens a view that shows
    // them.
    void Store(GdprStatus advertising, GdprStatus analytics, GdprStatus age) {
        app().ReplaceGdprAdvertising(advertising);
        app().ReplaceGdprAnalytics(analytics);
        app().ReplaceGdprAge(age);
        ui.ui.Tick();
    }

    // Creates the entity and lets the systems attach its view while the time runs. Returns null if
    // no view was attached or it has no TView component, which is why tests assert on the result
    // before using it.
    template <class TView>
    TView* Open(const char* asset, ModalCategory category = ModalCategory::Popup) {
        GameEntity* entity = ViewGameContextExtension::CreateModalCanvasView(
            ui.ui.contexts().game(), asset, ui.ui.canvasView, category, false);
        Settle();
        return entity->hasView() ? entity->view().Value->sceneObject().GetComponent<TView>() : nullptr;
    }
    // Long enough for any show or hide to end.
    void Settle() { ui.ui.Run(0.6); }
    // Skips entities marked destroyed, since a closing view may still be attached to one. With
    // several matches the last in entity order wins; with none the result is null.
    template <class TView>
    TView* Top() {
        TView* found = nullptr;
        for (GameEntity* entity : ui.ui.contexts().game().GetEntities()) {
            if (entity->hasView() && !entity->isDestroyed()) {
                if (auto* view = entity->view().Value->sceneObject().GetComponent<TView>()) {
                    found = view;
                }
            }
        }
        return found;
    }
    // Goes through the pointer input at the middle of the widget's bounds, so a disabled widget
    // ignores it as it would a finger. Press and release fall in separate frames, because a widget
    // has to see both to count a click.
    void Click(engine::Behaviour& widget) {
        const engine::Rect bounds = widget.GetComponent<engine::RectTransform>()->WorldBounds();
        const glm::vec2 at{bounds.x + bounds.width / 2.0f, bounds.y + bounds.height / 2.0f};
        ui.ui.input->Press(at).NextFrame().Release(at).NextFrame();
        ui.ui.Run(2.0 / 60.0);
        Settle();
    }
    static bool Enabled(UiButton* button) { return button->uiElement()->IsEnabled(); }
    // Draws a new frame, and ColoursShown then counts that same frame, so this has to be called
    // first. The path is recorded as a test property and ends up in the test report.
    std::filesystem::path Screenshot(const std::string& name) {
        const std::filesystem::path folder(ROLLWAY_TEST_OUTPUT_DIR);
        std::filesystem::create_directories(folder);
        const std::filesystem::path file = folder / (name + ".png");
        ui.renderer.Render(ui.ui.world);
        EXPECT_TRUE(ui.device->lastFrame()->SavePng(file));
        RecordProperty("screenshot_" + name, file.string());
        return file;
    }

    // Distinct colours of the last frame, sampled every third pixel.
    std::size_t ColoursShown() const {
        const auto& frame = ui.device->lastFrame();
        std::set<std::uint32_t> colours;
        for (int y = 0; y < frame->height(); y += 3) {
            for (int x = 0; x < frame->width(); x += 3) {
                const engine::Color32 c = frame->Pixel(x, y);
                // Packs red, green and blue into one number, so 255, 128, 0 becomes 0xFF8000.
                // Alpha is left out, as only the visible colour counts.
                colours.insert((std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b);
            }
        }
        return colours.size();
    }

    uitest::RenderedUiWorld ui{kScreen};
    engine::FakePlatform platform;
    std::unique_ptr<Localization> texts;
};

// The start button needs the age switch on and, besides that, either both other switches on or the
// details seen. The steps walk through it: age alone is not enough, age with the details is, and
// without the age neither button works.
TEST_F(GdprPopupsTest, StartStaysDisabledUntilTheAgeIsConfirmedAndEitherAllAgreeOrTheDetailsWereRead) {
    // All three opted out, so the popup opens with every switch off.
    Store(GdprStatus::OptOut, GdprStatus::OptOut, GdprStatus::OptOut);
    auto* popup = Open<GdprPopup>("GdprPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Title->Text(), "Welcome to Rollway");
    EXPECT_FALSE(Enabled(popup->StartButton));
    EXPECT_FALSE(Enabled(popup->DetailsButton));
    EXPECT_FLOAT_EQ(popup->DetailsButton->Label->Color().a, 0.3f) << "dimmed while the age is not confirmed";

    Click(*popup->StartButton);
    EXPECT_FALSE(app().isContinueWithGdprConsent()) << "a disabled start does nothing";

    Click(*popup->AgeButton);
    EXPECT_TRUE(popup->AgeSwitch->IsToggled()) << "the row's text flips its switch";
    EXPECT_FALSE(Enabled(popup->StartButton)) << "both other answers are still off";
    EXPECT_TRUE(Enabled(popup->DetailsButton));
    EXPECT_FLOAT_EQ(popup->DetailsButton->Label->Color().a, 1.0f);

    // Opening the details is what marks them as seen; going back then enables the start button
    // without another switch being touched.
    Click(*popup->DetailsButton);
    EXPECT_TRUE(app().isGdprDetailsSeen());
    ASSERT_NE(Top<GdprDetailsPoppup>(), nullptr);
    EXPECT_EQ(Top<GdprDetailsPoppup>()->Title->Text(), "How Rollway uses your data");
    Click(*Top<GdprDetailsPoppup>()->BackButton);
    EXPECT_EQ(Top<GdprDetailsPoppup>(), nullptr);
    EXPECT_TRUE(Enabled(popup->StartButton)) << "enabled on returning from the details";

    Click(*popup->AgeSwitch);
    EXPECT_FALSE(Enabled(popup->StartButton)) << "turning the age off disables both buttons";
    EXPECT_FALSE(Enabled(popup->DetailsButton));
    EXPECT_FLOAT_EQ(popup->DetailsButton->Label->Color().a, 0.3f);
}

// Consent settles at once only when advertising and analytics are both on. With one of them off
// the answers are stored all the same, but the opt-out popup opens and the flag stays down until
// that is dealt with.
TEST_F(GdprPopupsTest, StartingStoresTheSwitchesAndSettlesOrAsksAgainAboutTheOptOuts) {
    struct Case {
        const char* name;
        bool advertising;
        bool analytics;
        bool settles;
    };
    for (const Case& c : {Case{"all agreed", true, true, true}, Case{"analytics off", true, false, false}}) {
        SCOPED_TRACE(c.name);
        Store(GdprStatus::OptOut, GdprStatus::OptOut, GdprStatus::OptOut);
        // The contexts are shared by both cases, so the flag raised by the first has to be lowered
        // again for the second.
        app().isContinueWithGdprConsent(false);
        // Without this the start button would stay disabled in the case that leaves analytics off.
        app().isGdprDetailsSeen(true);
        auto* popup = Open<GdprPopup>("GdprPopup");
        ASSERT_NE(popup, nullptr);
        if (c.advertising) {
            Click(*popup->AdvertisingSwitch);
        }
        if (c.analytics) {
            // Uses the row's button where advertising used the switch itself, so both ways of
            // changing an answer are covered.
            Click(*popup->AnalyticsButton);
        }
        Click(*popup->AgeSwitch);
        Click(*popup->StartButton);
        EXPECT_EQ(app().gdprAdvertising().Value, c.advertising ? GdprStatus::OptIn : GdprStatus::OptOut);
        EXPECT_EQ(app().gdprAnalytics().Value, c.analytics ? GdprStatus::OptIn : GdprStatus::OptOut);
        EXPECT_EQ(app().gdprAge().Value, GdprStatus::OptIn);
        EXPECT_EQ(Top<GdprPopup>(), nullptr) << "closed";
        EXPECT_EQ(app().isContinueWithGdprConsent(), c.settles);
        GdprOptOutPopup* optOut = Top<GdprOptOutPopup>();
        EXPECT_EQ(optOut != nullptr, !c.settles);
        if (optOut != nullptr) {
            // The new popup opens with the answers just given, not with fresh defaults.
            EXPECT_TRUE(optOut->AdvertisingSwitch->IsToggled());
            EXPECT_FALSE(optOut->AnalyticsSwitch->IsToggled());
            optOut->LinkedEntity()->isDestroyed(true);
            Settle();
        }
    }
}

// A tracker is told of consent once, when the services have started. Later changes go to the store
// and the context, and the recorded list must stay at its single entry to the end.
TEST_F(GdprPopupsTest, OptingOutOfAnalyticsInARunIsStoredAtOnceAndLeavesTheTrackersAsTheyWere) {
    std::vector<bool> received;
    std::vector<std::unique_ptr<ITracker>> trackers;
    trackers.push_back(std::make_unique<ConsentRecordingTracker>(received));
    InstalledServices::Install(ui.ui.contexts(), {.tracking = std::make_unique<TrackingService>(
                                                      ui.ui.contexts(), std::move(trackers))});
    Store(GdprStatus::OptIn, GdprStatus::OptIn, GdprStatus::OptIn);
    // Consent and finished services are both in place before the tick, which gives the tracker its
    // one `true`.
    app().isContinueWithGdprConsent(true);
    app().areAllServicesInitialized(true);
    ui.ui.Tick();
    ASSERT_EQ(received, std::vector<bool>{true});

    auto* popup = Open<GdprOptOutPopup>("GdprOptOutPopup");
    ASSERT_NE(popup, nullptr);
    Click(*popup->AnalyticsButton);
    Click(*popup->SaveButton);
    // 2 is the number stored for an opt-out; the fallback of -1 would mean that nothing was
    // written. The check comes before the confirmation, so saving does not wait for it.
    EXPECT_EQ(engine::Preferences::Current().GetInt(kAnalyticsKey, -1), 2) << "stored at once";
    auto* screen = Top<GdprOptOutConfirmationScreenView>();
    ASSERT_NE(screen, nullptr) << "an opt-out is confirmed first";

    // Going back opens a new opt-out popup, so the earlier pointer is not used again and the new
    // view is looked up.
    Click(*screen->GoBackButton);
    GdprOptOutPopup* again = Top<GdprOptOutPopup>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->AdvertisingSwitch->IsToggled());
    EXPECT_FALSE(again->AnalyticsSwitch->IsToggled()) << "shows the answers just saved";
    // Saved without a change, yet analytics is still off, so the confirmation is asked for again.
    Click(*again->SaveButton);
    Click(*Top<GdprOptOutConfirmationScreenView>()->ConfirmButton);
    EXPECT_EQ(Top<GdprOptOutConfirmationScreenView>(), nullptr);
    EXPECT_EQ(received, std::vector<bool>{true}) << "the running trackers hear of it at the next launch";
    EXPECT_EQ(engine::Preferences::Current().GetInt(kAnalyticsKey, -1), 2);
}

// Analytics is already on, so one click on the advertising row makes both agree, and saving
// settles consent directly.
TEST_F(GdprPopupsTest, SavingWithBothOnSettlesWithoutTheConfirmation) {
    Store(GdprStatus::OptOut, GdprStatus::OptIn, GdprStatus::OptIn);
    auto* popup = Open<GdprOptOutPopup>("GdprOptOutPopup");
    Click(*popup->AdvertisingButton);
    Click(*popup->SaveButton);
    EXPECT_TRUE(app().isContinueWithGdprConsent());
    EXPECT_EQ(app().gdprAdvertising().Value, GdprStatus::OptIn);
    EXPECT_EQ(Top<GdprOptOutConfirmationScreenView>(), nullptr);
}

// Start-up waits for the consent flag, so a view removed by other means must raise it or the game
// would never go on. The back key is the opposite case and must leave the question standing.
TEST_F(GdprPopupsTest, DismissingTheOptOutViewsDuringTheStartStillSettlesConsent) {
    for (const char* asset : {"GdprOptOutPopup", "GdprOptOutConfirmationScreen"}) {
        SCOPED_TRACE(asset);
        Store(GdprStatus::OptOut, GdprStatus::OptOut, GdprStatus::OptIn);
        // Lowered again for each view, since the first one ends by raising it.
        app().isContinueWithGdprConsent(false);
        const ModalCategory category =
            std::string(asset) == "GdprOptOutPopup" ? ModalCategory::Popup : ModalCategory::Screen;
        auto* view = Open<ModalEntityView>(asset, category);
        ASSERT_NE(view, nullptr);
        // The two extra frames give the back handling time to act, so the flag staying down is a
        // real result and not just an early look.
        ui.ui.input->TapKey(engine::KeyCode::Escape).NextFrame();
        ui.ui.Run(2.0 / 60.0);
        EXPECT_FALSE(app().isContinueWithGdprConsent()) << "the back key is no way out of the question";
        // Marks the entity destroyed directly, as other code would, without any of the view's
        // buttons being pressed.
        view->LinkedEntity()->isDestroyed(true);
        Settle();
        EXPECT_TRUE(app().isContinueWithGdprConsent())
            << "a close from outside does not leave the start waiting";
        EXPECT_EQ(app().gdprAdvertising().Value, GdprStatus::OptOut) << "the stored answers stand";
    }
}

// The platform holds its answer until RunPendingCallbacks, so the test decides whether it arrives
// while the popup is open or after it has gone.
TEST_F(GdprPopupsTest, TheAdvertisingIdFillsItsLabelOnlyWhileThePopupIsThere) {
    Store(GdprStatus::OptIn, GdprStatus::OptIn, GdprStatus::OptIn);
    auto* popup = Open<GdprOptOutPopup>("GdprOptOutPopup");
    EXPECT_EQ(popup->AdvertisingIdLabel->Text(), "Your advertising ID: ") << "empty until the answer arrives";
    EXPECT_EQ(popup->AppPrivacyPolicy->Text(), texts->GdprAppPrivacyPolicyText()) << "set once shown";
    // Set after the popup has made its request: the fake hands out whatever answer is current when
    // the callbacks run.
    platform.advertisingIdAnswer({"38400000-8cf0-11bd-b23e-10b96e40000d", true, ""});
    platform.RunPendingCallbacks();
    EXPECT_EQ(popup->AdvertisingIdLabel->Text(), "Your advertising ID: 38400000-8cf0-11bd-b23e-10b96e40000d");

    popup->LinkedEntity()->isDestroyed(true);
    // This popup makes its own request and is destroyed while the answer is still outstanding, the
    // situation the late callback below depends on.
    auto* second = Open<GdprOptOutPopup>("GdprOptOutPopup");
    second->LinkedEntity()->isDestroyed(true);
    Settle();
    ASSERT_EQ(Top<GdprOptOutPopup>(), nullptr);
    platform.advertisingIdAnswer({"late", false, "gone"});
    platform.RunPendingCallbacks();  // must not reach the destroyed popup
    // Getting here without a crash is the result; there is no popup left to inspect.
    SUCCEED();
}

// A device without an advertising identifier, the desktop among them, answers with an empty one: its
// line stays hidden rather than show a caption with nothing after it.
TEST_F(GdprPopupsTest, TheAdvertisingIdLineShowsOnlyOnceAnIdentifierArrives) {
    // `shown` tells whether the line is visible after the answer; before it, the line is hidden in
    // both cases.
    struct Case {
        const char* name;
        engine::FakePlatform::AdvertisingIdAnswer answer;
        bool shown;
    };
    const Case cases[] = {
        {"the desktop's answer", {"", false, engine::DesktopPlatform::kNoAdvertisingIdError}, false},
        {"an identifier", {"38400000-8cf0-11bd-b23e-10b96e40000d", true, ""}, true},
    };
    Store(GdprStatus::OptIn, GdprStatus::OptIn, GdprStatus::OptIn);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* popup = Open<GdprOptOutPopup>("GdprOptOutPopup");
        ASSERT_NE(popup, nullptr);
        const engine::GameObject& line = popup->AdvertisingIdLabel->gameObject();
        EXPECT_FALSE(line.activeInHierarchy()) << "hidden while the answer is on its way";
        // activeInHierarchy is also false under an inactive parent, so an active save button shows
        // that the popup is up and only the line is hidden.
        EXPECT_TRUE(popup->SaveButton->gameObject().activeInHierarchy());
        platform.advertisingIdAnswer(c.answer);
        platform.RunPendingCallbacks();
        EXPECT_EQ(line.activeInHierarchy(), c.shown);
        popup->LinkedEntity()->isDestroyed(true);
        Settle();
    }
}

// The consent popup as the player first sees it and once everything is agreed, in every shipped look.
TEST_F(GdprPopupsTest, ConsentPopupScreenshotsInEnglishAndGermanInBothThemes) {
    // An empty language stands for the base texts, which the screenshot names call English.
    struct Look {
        const char* language;
        const char* theme;
    };
    for (const Look& look :
         {Look{"", "Default"}, Look{"German", "Default"}, Look{"", "Dark"}, Look{"German", "Dark"}}) {
        const std::string name =
            std::string("GdprPopup_") + (look.language[0] ? look.language : "English") + "_" + look.theme;
        SCOPED_TRACE(name);
        // Language and theme are set before the popup opens, so it is built with them. Each round
        // closes its popup at the end, so one look never shows behind the next.
        UseLanguage(look.language);
        ui.ui.UseTheme(look.theme);
        Store(GdprStatus::OptOut, GdprStatus::OptOut, GdprStatus::OptOut);
        auto* popup = Open<GdprPopup>("GdprPopup");
        ASSERT_NE(popup, nullptr);
        const IThemeConfig& theme = *ui.ui.Theme(look.theme);
        // On the start button's plate beside its label: 330 of 1920 reference units above the bottom and
        // 330 left of the middle, at half the scale.
        const glm::ivec2 start{kScreen.x / 2 - 165, 165};
        // Every answer is off at this point, so the plate has to show the disabled colour; the
        // same pixel is read again once the button is enabled.
        EXPECT_TRUE(
            Near(ui.PixelAt(start.x, start.y), engine::Color32::From(theme.AccentButton().DisabledColor)));
        // Set in code rather than clicked. All three on satisfies the start rule without the
        // details having been read.
        for (UiSwitch* toggle : {popup->AdvertisingSwitch, popup->AnalyticsSwitch, popup->AgeSwitch}) {
            toggle->SetIsToggled(true, false);
        }
        Settle();
        EXPECT_TRUE(Enabled(popup->StartButton));
        EXPECT_TRUE(Near(ui.PixelAt(start.x, start.y), engine::Color32::From(theme.AccentButton().UpColor)));
        // Pixel rows count from the bottom, so this point, 4 in and 956 up, lies in the top left
        // corner, where an uncovered margin would show.
        EXPECT_TRUE(Near(ui.PixelAt(4, kScreen.y - 4), engine::Color32::From(theme.GdprBackground().Color)))
            << "the page fills the window";
        Screenshot(name);
        EXPECT_GT(ColoursShown(), 40u) << "text, switches and buttons, not a flat page";
        popup->LinkedEntity()->isDestroyed(true);
        Settle();
    }
}

// The views the consent popup leads to, each drawn once.
TEST_F(GdprPopupsTest, TheOtherConsentViewsDrawTheirContent) {
    // Advertising off and analytics on, so the opt-out popup is drawn with one switch in each
    // position.
    Store(GdprStatus::OptOut, GdprStatus::OptIn, GdprStatus::OptIn);
    const std::vector<std::pair<const char*, ModalCategory>> views{
        {"GdprOptOutPopup", ModalCategory::Popup},
        {"GdprOptOutConfirmationScreen", ModalCategory::Screen},
        {"GdprDetailsPopup", ModalCategory::Popup},
        {"GdprPrivacyPolicyPopup", ModalCategory::Popup},
        {"GdprAdvertisingPartnersPopup", ModalCategory::Popup},
    };
    for (const auto& [asset, category] : views) {
        SCOPED_TRACE(asset);
        // Asks for the common base of the modal views, so one loop can open them all; a null
        // result means that the asset is not registered or its view was not attached.
        auto* view = Open<ModalEntityView>(asset, category);
        ASSERT_NE(view, nullptr);
        Screenshot(std::string(asset) + "_English_Default");
        // A lower bar than for the consent popup, as it has to hold for every one of these views.
        EXPECT_GT(ColoursShown(), 20u);
        // Closed before the next round, so each picture shows a single view.
        view->LinkedEntity()->isDestroyed(true);
        Settle();
    }
}

}  // namespace
