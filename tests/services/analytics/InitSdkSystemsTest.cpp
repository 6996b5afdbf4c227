#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/LogRegistry.hpp"
#include "engine/sdk/AnalyticsSdks.hpp"
#include "model/app/AppEventSystems.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "services/analytics/InitAdjustSystem.hpp"
#include "services/analytics/InitFacebookSystem.hpp"
#include "services/analytics/InitFirebaseSystem.hpp"
#include "services/dispatch/MainThreadDispatcher.hpp"
#include "tests/services/tracking/FakeServiceConfig.hpp"
#include "tests/services/tracking/SdkCallText.hpp"
#include "tests/shell/config/FakeGameConfig.hpp"

namespace {

// The three start-up systems over the shared contexts, with a dispatcher on this thread and fresh
// stand-ins; `Frame` runs what one frame of the application would: the SDKs' answers, then the queue.
class InitSdkSystemsTest : public ::testing::Test {
protected:
    // The contexts receive pointers to _game and _service, so values set here survive each later
    // Reset, and a test can still change a field afterwards and have the systems see it.
    InitSdkSystemsTest() {
        _game.useRemoteConfig = true;
        _game.abTest = "remote-test";
        _game.abGroup = "b";
        _service.adjustAppToken = "fake-app-token";
        _service.adjustSecretId = 90210;
        _service.adjustSecretInfo[0] = 31415926;
        _service.adjustLogLevel = AdjustLogLevel::Verbose;
        Reset();
        // A static hook that outlives the fixture unless cleared, which the destructor does. Its
        // text serves as the remote config defaults in the fetch test.
        InitFirebaseSystem::RemoteConfigResource = [] { return std::string("{\"from\":\"resource\"}"); };
        engine::LogRegistry::Global().AddAppender(_log);
    }
    // Reset destroys the systems while the contexts they listen to still exist, but it leaves new
    // contexts pointing at _game, _service and _dispatcher. The last line therefore installs empty
    // contexts, so nothing shared refers to this fixture once its fields are gone.
    ~InitSdkSystemsTest() override {
        engine::LogRegistry::Global().RemoveAppender(_log);
        Reset();
        InitFirebaseSystem::RemoteConfigResource = nullptr;
        engine::AnalyticsSdks::Use(nullptr);
        Contexts::sharedInstance(std::make_unique<Contexts>());
    }

    // Fresh contexts and stand-ins; the systems go first, since their listeners live in the contexts.
    void Reset(engine::AnalyticsSdkScript script = {}) {
        _adjust.reset();
        _facebook.reset();
        _firebase.reset();
        engine::AnalyticsSdks::Use(std::make_unique<engine::AnalyticsSdks>(std::filesystem::path(), script));
        // Recording is switched on for the instance just installed, so this has to follow Use.
        sdks().KeepCalls(true);
        Contexts::sharedInstance(std::make_unique<Contexts>());
        contexts().config().SetGameConfig(&_game);
        contexts().config().SetServiceConfig(&_service);
        contexts().app().SetMainThreadDispatcher(&_dispatcher);
        // _game lives as long as the fixture, so its count would carry over from one looped case
        // to the next and the expected 1 would become 2.
        _game.activations = 0;
        _log->Clear();
    }

    static Contexts& contexts() { return Contexts::sharedInstance(); }
    static engine::AnalyticsSdks& sdks() { return engine::AnalyticsSdks::Current(); }

    // Sets the consent answer before any system exists, then runs every Initialize before the
    // first Execute. Each system executes just once; whatever follows has to come from SDK answers
    // delivered by Frame.
    void Start(GdprStatus analytics) {
        contexts().app().SetGdprAnalytics(analytics);
        _adjust = std::make_unique<InitAdjustSystem>(contexts());
        _facebook = std::make_unique<InitFacebookSystem>(contexts());
        _firebase = std::make_unique<InitFirebaseSystem>(contexts());
        _adjust->Initialize();
        _facebook->Initialize();
        _firebase->Initialize();
        // Raised between Initialize and Execute, so the systems are already set up when consent is
        // settled, as they are when a player answers.
        contexts().app().isContinueWithGdprConsent(true);
        _adjust->Execute();
        _facebook->Execute();
        _firebase->Execute();
    }

    // The order matters: work that an answer posts to the dispatcher runs in the same frame.
    // Turned round, it would wait for the next call and the frame counts in the tests would no
    // longer fit.
    void Frame() {
        sdks().Pump();
        _dispatcher.RunQueue();
    }

    // Markers are found by the system's address, so each system is asked about separately. A
    // marker that is still there means start-up waits for that system.
    bool Pending(const void* system) const {
        return ContextsExtensions::GetEntityWithPendingInitialization(contexts().app(), system) != nullptr;
    }

    FakeGameConfig _game;
    FakeServiceConfig _service;
    // Bound to the thread that builds the fixture, which is also the one that drains the queue in
    // Frame.
    MainThreadDispatcher _dispatcher{std::this_thread::get_id()};
    std::unique_ptr<InitAdjustSystem> _adjust;
    std::unique_ptr<InitFacebookSystem> _facebook;
    std::unique_ptr<InitFirebaseSystem> _firebase;
    // Created by its initializer, before the constructor body runs, because Reset clears it there.
    std::shared_ptr<engine::CapturingAppender> _log = std::make_shared<engine::CapturingAppender>();
};

// `started` is the expectation for attribution and social alike; app analytics is checked without
// it, as it starts in every case.
struct ConsentCase {
    const char* name;
    GdprStatus analytics;
    bool started;
};

// With OptOut the social system has neither a marker nor an initialize call; with consent it has
// one of each until the first frame answers. Each case resets the SDKs, so the call counts are per
// case.
TEST_F(InitSdkSystemsTest, AttributionAndSocialStartOnlyWithConsentWhileAppAnalyticsAlwaysStarts) {
    const ConsentCase cases[] = {{"not affected", GdprStatus::NotAffected, true},
                                 {"opted in", GdprStatus::OptIn, true},
                                 {"opted out", GdprStatus::OptOut, false}};
    for (const ConsentCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Start(c.analytics);

        EXPECT_EQ(sdks().attribution().started(), c.started);
        EXPECT_FALSE(Pending(_adjust.get()));  // never holds up start-up
        EXPECT_EQ(Pending(_facebook.get()), c.started);
        EXPECT_TRUE(Pending(_firebase.get()));
        EXPECT_EQ(sdks().appEventsJournal().calls("initialize").size(), c.started ? 1u : 0u);
        EXPECT_EQ(sdks().appAnalyticsJournal().calls("checkAndFixDependencies").size(), 1u);

        Frame();  // social initialization and dependency check answer; the fetch is sent
        EXPECT_FALSE(Pending(_facebook.get()));
        EXPECT_TRUE(Pending(_firebase.get()));
        Frame();  // the fetch answers
        EXPECT_FALSE(Pending(_firebase.get()));
        EXPECT_EQ(_game.activations, 1);
    }
}

// Checks both places where secrets could surface: the recorded call, where token and secret appear
// as ***, and every captured log line, which is searched for the raw values set in the
// constructor.
TEST_F(InitSdkSystemsTest, AttributionStartsDelayedInProductionAndNeverShowsItsSecrets) {
    Start(GdprStatus::NotAffected);
    const std::vector<std::string> start = SdkCallTexts(sdks().attributionJournal());
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0],
              "start(appToken:string=***,environment:string=production,allowSuppressLogLevel:bool=true,"
              "delayStart:double=10.0,logLevel:int=1,appSecret:string=***)");
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Info, "production"));
    // The SDK's own lines reach this system's logger at debug level.
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Debug, "Started in the production environment"));
    for (const std::string& line : _log->lines()) {
        for (const char* secret : {"fake-app-token", "90210", "31415926"}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

// The parameters have to come before sendFirstPackages, and they are recorded even for OptOut,
// where attribution was not started.
TEST_F(InitSdkSystemsTest, OnceAllServicesStartedTheAbValuesGoAsSessionParametersWhateverTheConsent) {
    for (const GdprStatus analytics : {GdprStatus::NotAffected, GdprStatus::OptOut}) {
        Reset();
        Start(analytics);
        // Changed after Start on purpose: the opted-out case expects no ab_test entry, which holds
        // only if the value is read when the services report ready and not at start-up.
        _game.abTest =
            analytics == GdprStatus::OptOut ? std::nullopt : std::optional<std::string>("remote-test");
        // Drops the start call, which is recorded with consent but not without, so both cases
        // compare just what the event triggers.
        sdks().attributionJournal().Clear();
        // Built before the flag is raised, so it is there to notice the change that Execute then
        // hands to the listeners.
        AppEventSystems events(contexts());
        contexts().app().areAllServicesInitialized(true);
        events.Execute();
        const std::vector<std::string> expected =
            analytics == GdprStatus::OptOut
                ? std::vector<std::string>{"addSessionCallbackParameter(name:string=ab_group,value:string=b)",
                                           "sendFirstPackages"}
                : std::vector<std::string>{
                      "addSessionCallbackParameter(name:string=ab_test,value:string=remote-test)",
                      "addSessionCallbackParameter(name:string=ab_group,value:string=b)",
                      "sendFirstPackages"};
        EXPECT_EQ(SdkCallTexts(sdks().attributionJournal()), expected);
    }
}

TEST_F(InitSdkSystemsTest, MissingDependenciesLogAnErrorAndReleaseTheMarkerWithoutPushOrRemoteConfig) {
    engine::AnalyticsSdkScript script;
    script.dependencyStatus = engine::DependencyStatus::UnavailableMissing;
    // The script is passed in when the SDKs are built, so the constructor's Reset, which used a
    // default one, has to be repeated.
    Reset(script);
    Start(GdprStatus::NotAffected);
    // One frame is enough, since a failed check sends no fetch to wait for.
    Frame();
    EXPECT_FALSE(Pending(_firebase.get()));
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Error,
                               "Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_TRUE(sdks().appAnalyticsJournal().calls("subscribeTokenReceived").empty());
    EXPECT_TRUE(sdks().appAnalyticsJournal().calls("fetch").empty());
    EXPECT_EQ(_game.activations, 0);
}

TEST_F(InitSdkSystemsTest, WithoutRemoteConfigTheMarkerGoesAndNothingIsActivated) {
    _game.useRemoteConfig = false;
    Start(GdprStatus::NotAffected);
    Frame();
    EXPECT_FALSE(Pending(_firebase.get()));
    // A fetch wrongly sent in the first frame would answer here and raise the activation count.
    Frame();
    EXPECT_TRUE(sdks().appAnalyticsJournal().calls("fetch").empty());
    EXPECT_EQ(_game.activations, 0);
}

// An `error` of nullopt makes the scripted fetch succeed; `logLine` must appear at exactly
// `level`.
struct FetchCase {
    const char* name;
    std::optional<std::string> error;
    std::string logLine;
    engine::LogLevel level;
};

TEST_F(InitSdkSystemsTest, EveryFetchOutcomeAppliesTheActiveValuesAndReleasesTheMarker) {
    const FetchCase cases[] = {
        {"success", std::nullopt, "Fetched remote config: False", engine::LogLevel::Info},
        {"failure", std::string("network unreachable"), "Could not fetch remote config: network unreachable",
         engine::LogLevel::Warn},
    };
    for (const FetchCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::AnalyticsSdkScript script;
        script.fetchError = c.error;
        Reset(script);
        Start(GdprStatus::NotAffected);
        Frame();
        Frame();
        EXPECT_FALSE(Pending(_firebase.get()));
        // One activation after a failed fetch too: the values at hand are applied and start-up
        // goes on.
        EXPECT_EQ(_game.activations, 1);
        EXPECT_TRUE(_log->Contains(c.level, c.logLine));
        // The defaults are the resource's text whatever the outcome.
        EXPECT_EQ(sdks().remoteConfig().GetValue("config"), "{\"from\":\"resource\"}");
        EXPECT_EQ(SdkCallText(sdks().appAnalyticsJournal().calls("setConfigSettings").at(0)),
                  "setConfigSettings(developerMode:bool=false)");
    }
}

TEST_F(InitSdkSystemsTest, PushTokenIsReplacedAndEveryMessageBecomesAnEntity) {
    engine::AnalyticsSdkScript script;
    script.pushToken = "first-token";
    Reset(script);
    Start(GdprStatus::NotAffected);
    Frame();
    Frame();
    EXPECT_EQ(contexts().app().firebaseMessagingToken().Value, "first-token");

    // Later arrivals come from another thread, as the SDK's would.
    std::thread sdk([] {
        engine::AnalyticsSdks::Current().messaging().DeliverToken("second-token");
        engine::PushMessage message;
        message.MessageId = "m1";
        engine::AnalyticsSdks::Current().messaging().DeliverMessage(message);
        message.MessageId = "m2";
        engine::AnalyticsSdks::Current().messaging().DeliverMessage(message);
    });
    // Joined before any check, so all three deliveries have been made and the unchanged token
    // shows that they wait in the queue for RunQueue.
    sdk.join();
    EXPECT_EQ(contexts().app().firebaseMessagingToken().Value, "first-token");
    _dispatcher.RunQueue();
    EXPECT_EQ(contexts().app().firebaseMessagingToken().Value, "second-token");
    // One message object was sent twice under different ids, and each delivery made its own
    // entity.
    EXPECT_EQ(contexts().app().GetGroup(AppMatcher::FirebaseMessagingMessage()).count(), 2u);
    for (const engine::SdkCall& call : sdks().appAnalyticsJournal().calls("tokenReceived")) {
        EXPECT_EQ(SdkCallText(call), "tokenReceived(token:string=***)");
    }
}

TEST_F(InitSdkSystemsTest, DebugFetchWithoutCallbackAppliesNewValuesAtOnce) {
    Start(GdprStatus::NotAffected);
    Frame();
    Frame();
    ASSERT_EQ(_game.activations, 1);
    // No dependency check comes first this time, so a single frame brings the answer and takes the
    // count from 1 to 2.
    InitFirebaseSystem::FetchConfigs(std::chrono::seconds(0), nullptr);
    Frame();
    EXPECT_EQ(_game.activations, 2);
    // Start's own fetch is in the journal as well, so the latest call is the one to look at.
    EXPECT_EQ(SdkCallText(sdks().appAnalyticsJournal().calls("fetch").back()),
              "fetch(cacheExpirationSeconds:int=0)");
}

}  // namespace
