#include "services/debug/DebugOptions.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/LogRegistry.hpp"
#include "engine/prefs/MemoryPreferenceStore.hpp"
#include "engine/prefs/Preferences.hpp"
#include "engine/sdk/AnalyticsSdks.hpp"
#include "engine/sdk/ads/AdNetwork.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/ads/AdService.hpp"
#include "services/analytics/InitFirebaseSystem.hpp"
#include "services/dispatch/MainThreadDispatcher.hpp"
#include "services/installed/InstalledServices.hpp"
#include "services/time/TimeService.hpp"
#include "services/userdata/PreferenceKeys.hpp"
#include "tests/engine/log/ConsoleTest.hpp"
#include "tests/services/ads/FakeAdProvider.hpp"
#include "tests/services/time/FakeTimeProvider.hpp"
#include "tests/services/tracking/SdkCallText.hpp"
#include "tests/shell/config/FakeGameConfig.hpp"

namespace {

// The shared state the actions reach: fresh contexts with a game configuration and a dispatcher on
// this thread, an empty in-memory store, the ad service over a fake provider, fresh analytics
// stand-ins and a network of its own; the engine console is read from a stream.
class DebugOptionsTest : public engine::ConsoleTest {
public:
    void SetUp() override {
        ConsoleTest::SetUp();
        // The contexts are replaced first because the configuration, the dispatcher and the
        // services below are attached to whichever instance is current; swapping later would leave
        // them on the discarded one.
        Contexts::sharedInstance(std::make_unique<Contexts>());
        engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
        engine::AnalyticsSdks::Use(std::make_unique<engine::AnalyticsSdks>(std::filesystem::path()));
        engine::AnalyticsSdks::Current().KeepCalls(true);
        engine::sdk::AdNetwork::Use(&network);
        _game.useRemoteConfig = true;
        contexts().config().SetGameConfig(&_game);
        contexts().app().SetMainThreadDispatcher(&dispatcher);
        auto provider = std::make_unique<FakeAdProvider>();
        // The pointer is taken before the provider moves into the ad service, which owns it from
        // then on. It is usable only while that service stays installed.
        ads = provider.get();
        InstalledServices::Install(
            contexts(), {.time = std::make_unique<TimeService>(std::make_unique<FakeTimeProvider>()),
                         .ads = std::make_unique<AdService>(contexts(), std::move(provider))});
        engine::LogRegistry::Global().AddAppender(log);
    }
    // Also called by hand between the cases of the effect table, so it has to leave the globals in
    // a state from which SetUp can start again. The services go before the contexts they were
    // built on, and the network is deregistered because it is a member that dies with the fixture.
    void TearDown() override {
        engine::LogRegistry::Global().RemoveAppender(log);
        InstalledServices::Clear();
        engine::sdk::AdNetwork::Use(nullptr);
        engine::AnalyticsSdks::Use(nullptr);
        engine::Preferences::Use(nullptr);
        Contexts::sharedInstance(std::make_unique<Contexts>());
        ConsoleTest::TearDown();
    }

    // Looked up on each call instead of being kept as a reference, so callers follow the instance
    // that SetUp swaps in. Being static, it can also be used from lambdas that capture nothing.
    static Contexts& contexts() { return Contexts::sharedInstance(); }
    static engine::IPreferenceStore& store() { return engine::Preferences::Current(); }
    // Looks the action up in the table the panel reads, so a renamed entry fails here. An unknown
    // name is a non-fatal failure: the caller carries on with its own expectations.
    static void Run(std::string_view name) {
        for (const DebugOptions::Action& action : DebugOptions::Actions()) {
            if (action.Name == name) {
                action.Function();
                return;
            }
        }
        ADD_FAILURE() << "no action " << name;
    }
    // What one frame of the application hands over: the SDKs' answers, then the main-thread queue.
    void Frame() {
        // Pumping comes first so that work an SDK answer puts on the queue is run within the same
        // frame.
        engine::AnalyticsSdks::Current().Pump();
        dispatcher.RunQueue();
    }

    // The configuration, dispatcher, network and log are plain members that SetUp does not
    // recreate. What they have recorded, such as the activation count, carries over from case to
    // case within a single test.
    FakeGameConfig _game;
    MainThreadDispatcher dispatcher{std::this_thread::get_id()};
    engine::sdk::AdNetwork network;
    FakeAdProvider* ads = nullptr;
    std::shared_ptr<engine::CapturingAppender> log = std::make_shared<engine::CapturingAppender>();
};

TEST_F(DebugOptionsTest, ActionsAreListedInDeclarationOrderUnderTheirCategories) {
    const std::vector<std::pair<std::string_view, std::string_view>> expected{
        {"PreviousLevel", "Level"},
        {"NextLevel", "Level"},
        {"UnlockAllSkins", "Skins"},
        {"EnableAds", "Ads"},
        {"DisableAds", "Ads"},
        {"ShowInterstitial", "Ads"},
        {"ShowRewardedVideo", "Ads"},
        {"PrintFirebaseMessagingToken", "Firebase"},
        {"FetchRemoteConfigNow", "Firebase"},
        {"ForceGdprPopup", "Gdpr"},
        {"RemoveForceGdprPopup", "Gdpr"},
        {"ShowMediationDebugger", "Max"},
        {"DeleteUserData", "UserData"},
    };
    std::vector<std::pair<std::string_view, std::string_view>> listed;
    for (const DebugOptions::Action& action : DebugOptions::Actions()) {
        listed.emplace_back(action.Name, action.Category);
        // Run calls the function without checking it, so a null entry must be caught here.
        EXPECT_NE(action.Function, nullptr) << action.Name;
    }
    EXPECT_EQ(listed, expected);
    // A category appears once, at the place of its first action: the four Ads entries give one
    // "Ads", and thirteen actions give seven categories.
    EXPECT_EQ(DebugOptions::Categories(), (std::vector<std::string_view>{"Level", "Skins", "Ads", "Firebase",
                                                                         "Gdpr", "Max", "UserData"}));
}

// One row of the effect table: arrange prepares freshly rebuilt state, the named action runs, then
// check looks at the result. The functions receive the base fixture, so members of the derived one
// need to be static or reached through a cast.
struct EffectCase {
    const char* action;
    std::function<void(DebugOptionsTest&)> arrange;
    std::function<void(DebugOptionsTest&)> check;
};

class DebugActionEffectTest : public DebugOptionsTest {
public:
    static GameEntity* Skin(const std::string& id, bool unlocked) {
        GameEntity* skin = contexts().game().CreateEntity();
        skin->AddSkinId(id);
        skin->isSkinUnlocked(unlocked);
        return skin;
    }
    // Lists the value of each entity that holds a start-level request, including those already
    // marked destroyed. Callers that care about the difference must filter for themselves.
    static std::vector<int> StartLevelRequests() {
        std::vector<int> requested;
        for (GameEntity* entity : contexts().game().GetGroup(GameMatcher::StartLevel()).GetEntities()) {
            requested.push_back(entity->startLevel().Value);
        }
        return requested;
    }
    std::string console() const { return _stream.str(); }
    void ClearConsole() { _stream.str(""); }
};

// Every action by its entry in the table the panel reads, each with the state it acts on.
TEST_F(DebugActionEffectTest, EveryActionHasItsEffect) {
    // The level rows start from level 5, so the previous level asks for 4 and the next for 6, each
    // as a single request.
    const EffectCase cases[] = {
        {"PreviousLevel", [](auto&) { contexts().game().ReplaceCurrentLevel(5); },
         [](auto&) { EXPECT_EQ(StartLevelRequests(), std::vector<int>{4}); }},
        {"NextLevel", [](auto&) { contexts().game().ReplaceCurrentLevel(5); },
         [](auto&) { EXPECT_EQ(StartLevelRequests(), std::vector<int>{6}); }},
        {"UnlockAllSkins",
         [](auto&) {
             // One skin is unlocked beforehand and two are locked, with a fourth entity that has
             // no skin id. The expected count of 3 therefore shows both that the locked ones
             // changed and that the unrelated entity was left alone.
             Skin("Blue", true);
             Skin("Red", false);
             Skin("Gold", false);
             contexts().game().CreateEntity()->AddAsset("NotASkin");
         },
         [](auto&) {
             for (GameEntity* skin : contexts().game().GetGroup(GameMatcher::SkinId()).GetEntities()) {
                 EXPECT_TRUE(skin->isSkinUnlocked()) << skin->skinId().Value;
             }
             EXPECT_EQ(contexts().game().GetGroup(GameMatcher::SkinUnlocked()).count(), 3u);
         }},
        {"EnableAds", [](auto&) { contexts().app().areAdsDisabled(true); },
         [](auto&) { EXPECT_FALSE(contexts().app().areAdsDisabled()); }},
        {"DisableAds", [](auto&) {}, [](auto&) { EXPECT_TRUE(contexts().app().areAdsDisabled()); }},
        {"ShowInterstitial",
         // The pacing clock starts with the application; nothing asks for an ad before it.
         [](auto&) { AdService::Instance->OnAnyAppInitialized(nullptr); },
         [](DebugOptionsTest& t) {
             // The assertion guards back() on an empty list and returns from this lambda only, so
             // the following cases still run. Just the last call is compared, since arrange has
             // already driven the ad service.
             ASSERT_FALSE(t.ads->calls.empty());
             EXPECT_EQ(t.ads->calls.back(), "ShowInterstitial cheat");
             t.ads->pendingInterstitial(true);
             t.Frame();
         }},
        {"ShowRewardedVideo", [](auto&) {},
         [](DebugOptionsTest& t) {
             EXPECT_EQ(t.ads->calls, std::vector<std::string>{"ShowRewardedVideo cheat"});
             // No callbacks: the result of the video goes nowhere, and nothing breaks on it.
             t.ads->pendingReward(true);
             t.Frame();
         }},
        {"PrintFirebaseMessagingToken",
         [](auto&) { contexts().app().ReplaceFirebaseMessagingToken("tok-42"); },
         [](DebugOptionsTest& t) {
             // The cast holds because the table is run from a DebugActionEffectTest. The text must
             // match exactly, which works because the loop empties the stream before each case.
             EXPECT_EQ(static_cast<DebugActionEffectTest&>(t).console(), "Firebase Messaging Token tok-42\n");
         }},
        {"FetchRemoteConfigNow", [](auto&) {},
         [](DebugOptionsTest& t) {
             // The fetch is answered during the frame, so activation can only be checked after it.
             t.Frame();
             const auto fetches = engine::AnalyticsSdks::Current().appAnalyticsJournal().calls("fetch");
             ASSERT_EQ(fetches.size(), 1u);
             // A cache lifetime of zero seconds means that no earlier fetch counts as fresh enough
             // to be reused.
             EXPECT_EQ(SdkCallText(fetches.back()), "fetch(cacheExpirationSeconds:int=0)");
             EXPECT_EQ(t._game.activations, 1) << "fetched values are applied at once";
         }},
        {"ForceGdprPopup", [](auto&) {},
         [](auto&) { EXPECT_EQ(store().GetInt(PreferenceKeys::ForceGdprPopup, 0), 1); }},
        {"RemoveForceGdprPopup", [](auto&) { store().SetInt(PreferenceKeys::ForceGdprPopup, 1); },
         [](auto&) {
             EXPECT_FALSE(store().HasKey(PreferenceKeys::ForceGdprPopup));
             // The loop stored 3 under this key before the action; the default of -1 would show up
             // if the key had been removed too.
             EXPECT_EQ(store().GetInt(PreferenceKeys::HighestLevel, -1), 3) << "other keys stay";
         }},
        {"ShowMediationDebugger", [](auto&) {},
         [](DebugOptionsTest& t) {
             EXPECT_TRUE(t.network.mediationDebuggerShown());
             EXPECT_TRUE(t.log->Contains(engine::LogLevel::Info, "Mediation debugger shown"));
         }},
        {"DeleteUserData",
         [](auto&) {
             // HighestLevel comes from the loop, the other three keys from here. FirstSession is
             // stored as 0, which is why check asks HasKey: reading the value could not tell a
             // stored 0 from a missing key.
             store().SetInt(PreferenceKeys::ForceGdprPopup, 1);
             store().SetInt(PreferenceKeys::Currency, 250);
             store().SetInt(PreferenceKeys::FirstSession, 0);
             contexts().game().ReplaceCurrency(250);
         },
         [](auto&) {
             for (std::string_view key : {PreferenceKeys::HighestLevel, PreferenceKeys::ForceGdprPopup,
                                          PreferenceKeys::Currency, PreferenceKeys::FirstSession}) {
                 EXPECT_FALSE(store().HasKey(key)) << key;
             }
             EXPECT_EQ(contexts().game().currency().Value, 250) << "the running game keeps its state";
         }},
    };
    // Fatal on purpose: the loop indexes the action table by case number and would run past its
    // end if there were more cases than actions.
    ASSERT_EQ(std::size(cases), DebugOptions::Actions().size()) << "one case per action";
    std::size_t index = 0;
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.action);
        EXPECT_EQ(DebugOptions::Actions()[index++].Name, c.action) << "cases follow the table";
        // GoogleTest has already called SetUp once, so that set is taken down before a new one is
        // built. The framework's own TearDown then closes the last case.
        TearDown();
        SetUp();
        _stream.str("");
        // Seeded after SetUp has put in the empty store, so every case starts with one saved key
        // that its action should either keep or delete.
        store().SetInt(PreferenceKeys::HighestLevel, 3);
        c.arrange(*this);
        Run(c.action);
        c.check(*this);
    }
}

TEST_F(DebugActionEffectTest, TokenActionWithoutATokenSaysThereIsNoneInsteadOfPrintingAnEmptyOne) {
    Run("PrintFirebaseMessagingToken");

    EXPECT_EQ(console(), "");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warn, "No Firebase Messaging Token yet"));
}

TEST_F(DebugActionEffectTest, LevelActionsBeforeAnyLevelRequestNothing) {
    for (const char* action : {"PreviousLevel", "NextLevel"}) {
        SCOPED_TRACE(action);
        Run(action);
        EXPECT_TRUE(StartLevelRequests().empty());
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warn, "No level is being played"));
    }
}

// With level 5 current, two presses of NextLevel still ask for 6, not 7: a press counts from the
// level being played and overwrites the pending request. PreviousLevel then turns that same
// request into 4.
TEST_F(DebugActionEffectTest, LevelActionsPressedBeforeTheFlowRunsLeaveOneRequest) {
    GameContext& game = contexts().game();
    game.ReplaceCurrentLevel(5);
    Run("NextLevel");
    Run("NextLevel");
    EXPECT_EQ(StartLevelRequests(), std::vector<int>{6});
    Run("PreviousLevel");
    EXPECT_EQ(StartLevelRequests(), std::vector<int>{4}) << "the latest press decides";

    // Once the flow has taken its request, the next press makes a new one beside the spent one.
    game.startLevelEntity()->isDestroyed(true);
    Run("NextLevel");
    // The spent request is only flagged as destroyed and remains in the group, so it is filtered
    // out before comparing. What is left is the new request for 5 + 1 = 6.
    std::vector<int> live;
    for (GameEntity* entity : game.GetGroup(GameMatcher::StartLevel()).GetEntities()) {
        if (!entity->isDestroyed()) {
            live.push_back(entity->startLevel().Value);
        }
    }
    EXPECT_EQ(live, std::vector<int>{6});
}

TEST_F(DebugActionEffectTest, AdActionsWithoutAnAdServiceOnlySaySo) {
    // The null ad service: a back end that never has an ad.
    InstalledServices::Install(contexts(), {});
    // The install above replaced the service that owned the fake provider, so from here the log is
    // the evidence and the ads pointer must not be touched.
    for (const char* action : {"ShowInterstitial", "ShowRewardedVideo"}) {
        SCOPED_TRACE(action);
        Run(action);
    }
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warn, "no interstitial is shown"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warn, "no rewarded video is shown"));
}

}  // namespace
