#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/LogRegistry.hpp"
#include "engine/sdk/AnalyticsSdks.hpp"
#include "model/config/XpromoEntry.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/tracking/AdjustTracker.hpp"
#include "services/tracking/EngineAnalyticsTracker.hpp"
#include "services/tracking/FacebookTracker.hpp"
#include "services/tracking/FirebaseTracker.hpp"
#include "shell/config/AssetThemeConfig.hpp"
#include "tests/services/tracking/FakeServiceConfig.hpp"
#include "tests/services/tracking/SdkCallText.hpp"

namespace {

using Lines = std::vector<std::string>;

// The name is both the trace label and the key looked up in Expected(). It must match that key
// exactly, because a name that is not found there counts as an operation that sends nothing.
struct Operation {
    const char* name;
    std::function<void(ITracker&)> call;
};

// Only the name is filled in, and it is the part of the entry that shows up in the expected lines,
// as "Stackway".
XpromoEntry Entry() {
    XpromoEntry entry;
    entry.Name = "Stackway";
    return entry;
}

// Every operation of the tracker interface but the consent, with the arguments of a level index 4,
// the placement "continue", the error code "-1" and a 42 s session.
const std::vector<Operation>& Operations() {
    // Built once on the first call and returned by reference; the lambdas hold no state, so the
    // same list serves every tracker and both consent answers.
    static const std::vector<Operation> operations = {
        {"TrackCompleteAllLevels", [](ITracker& t) { t.TrackCompleteAllLevels(4); }},
        {"TrackLevelComplete", [](ITracker& t) { t.TrackLevelComplete(4); }},
        {"TrackLevelFail", [](ITracker& t) { t.TrackLevelFail(4); }},
        {"TrackRetry", [](ITracker& t) { t.TrackRetry(4); }},
        {"TrackSkipLevel", [](ITracker& t) { t.TrackSkipLevel(4); }},
        {"TrackHintLevel", [](ITracker& t) { t.TrackHintLevel(4); }},
        {"TrackTutorialComplete", [](ITracker& t) { t.TrackTutorialComplete(4); }},
        {"TrackInterstitials10", [](ITracker& t) { t.TrackInterstitials10(); }},
        {"TrackInterstitial25", [](ITracker& t) { t.TrackInterstitial25(); }},
        {"TrackInterstitials100", [](ITracker& t) { t.TrackInterstitials100(); }},
        {"TrackInterstitialShow", [](ITracker& t) { t.TrackInterstitialShow("continue", 7); }},
        {"TrackInterstitialClick", [](ITracker& t) { t.TrackInterstitialClick("continue"); }},
        {"TrackInterstitialFail", [](ITracker& t) { t.TrackInterstitialFail("continue", "-1"); }},
        {"TrackRewardedVideoShow", [](ITracker& t) { t.TrackRewardedVideoShow("continue"); }},
        {"TrackRewardedVideoComplete", [](ITracker& t) { t.TrackRewardedVideoComplete("continue"); }},
        {"TrackRewardedVideoClick", [](ITracker& t) { t.TrackRewardedVideoClick("continue"); }},
        {"TrackRewardedVideoFail", [](ITracker& t) { t.TrackRewardedVideoFail("continue", "-1"); }},
        {"TrackRate", [](ITracker& t) { t.TrackRate(); }},
        {"TrackSessionStart", [](ITracker& t) { t.TrackSessionStart(); }},
        {"TrackSessionEnd", [](ITracker& t) { t.TrackSessionEnd(42); }},
        {"TrackBundleMismatch", [](ITracker& t) { t.TrackBundleMismatch(); }},
        {"TrackXpromo", [](ITracker& t) { t.TrackXpromo(Entry()); }},
    };
    return operations;
}

// These shared fragments are compared as plain text, so the order of the parameters matters as
// much as their values. Show events append the theme after the fragment, while click events end
// with it.
const std::string kFbInters = "ad_type:string=inters,fb_content_type:string=continue";
const std::string kFbRewarded = "ad_type:string=rewarded_video,fb_content_type:string=continue";
// The long value is 0.01 held as a float and then widened to double. A value computed in double
// from the start would print as 0.01 and fail the comparison.
const std::string kInterShow =
    "content:string=continue,content_type:string=inters,currency:string=USD,value:double=0."
    "009999999776482582,"
    "theme:string=Default";
// A click carries its own content type, the float 0.1 as its value and no theme.
const std::string kInterClick =
    "content:string=continue,content_type:string=interclick,currency:string=USD,value:double=0."
    "10000000149011612";
// The value here is the float 0.02 widened to double, twice that of an interstitial show.
const std::string kRewardedShow =
    "content:string=continue,content_type:string=rewarded_video,currency:string=USD,"
    "value:double=0.019999999552965164,theme:string=Default";
const std::string kRewardedClick =
    "content:string=continue,content_type:string=rewarded_video_click,currency:string=USD,"
    "value:double=0.10000000149011612";

// What each back end receives with consent, by operation; an operation left out sends nothing. The
// attribution lines show the event token in place of the masked name.
const std::map<std::string, std::map<std::string, Lines>>& Expected() {
    // The outer keys must be names that Make and JournalOf know, and the inner keys names from
    // Operations(). As an example of a line, "logEvent level_complete{level:int=4}+" means the
    // call logEvent, the event level_complete, one int parameter of 4, and collected. Types are
    // part of the check: the same level is an int for Firebase but a string for Adjust and
    // Facebook. Where an operation lists two lines, as the Firebase ad shows and clicks do,
    // view_item has to come first.
    static const std::map<std::string, std::map<std::string, Lines>> expected = {
        {"AdjustTracker",
         {
             {"TrackLevelComplete", {"trackEvent tok-level{level:string=4}+"}},
             {"TrackInterstitialShow",
              {"trackEvent tok-watched{ad_type:string=interstitial,ad_location:string=continue}+"}},
             {"TrackInterstitialClick",
              {"trackEvent tok-clicked{ad_type:string=interstitial,ad_location:string=continue}+"}},
             {"TrackRewardedVideoComplete",
              {"trackEvent tok-watched{ad_type:string=rewarded,ad_location:string=continue}+"}},
             {"TrackRewardedVideoClick",
              {"trackEvent tok-clicked{ad_type:string=rewarded,ad_location:string=continue}+"}},
         }},
        {"FacebookTracker",
         {
             {"TrackCompleteAllLevels", {"logAppEvent completed_all_levels{level:string=4}+"}},
             {"TrackLevelComplete", {"logAppEvent level_complete{level:string=4}+"}},
             {"TrackLevelFail", {"logAppEvent level_fail{level:string=4}+"}},
             {"TrackRetry", {"logAppEvent retry_level{level:string=4}+"}},
             {"TrackSkipLevel", {"logAppEvent skip_level{level:string=4}+"}},
             {"TrackHintLevel", {"logAppEvent hint_level{level:string=4}+"}},
             {"TrackTutorialComplete", {"logAppEvent tutorial_complete{level:string=4}+"}},
             {"TrackInterstitials10", {"logAppEvent fb_mobile_level_achieved{fb_level:string=10_inters}+"}},
             {"TrackInterstitial25",
              {"logAppEvent fb_mobile_achievement_unlocked{fb_description:string=25_inters}+"}},
             {"TrackInterstitials100",
              {"logAppEvent fb_mobile_complete_registration{fb_description:string=100_inters}+"}},
             {"TrackInterstitialShow",
              {"logAppEvent AdImpression(valueToSum:double=0.009999999776482582){" + kFbInters +
               ",theme:string=Default}+"}},
             {"TrackInterstitialClick",
              {"logAppEvent AdClick(valueToSum:double=0.10000000149011612){" + kFbInters + "}+"}},
             {"TrackInterstitialFail",
              {"logAppEvent interstitial_fail{error:string=-1,fb_content_type:string=continue}+"}},
             {"TrackRewardedVideoShow",
              {"logAppEvent AdImpression(valueToSum:double=0.019999999552965164){" + kFbRewarded +
               ",theme:string=Default}+"}},
             {"TrackRewardedVideoClick",
              {"logAppEvent AdClick(valueToSum:double=0.10000000149011612){" + kFbRewarded + "}+"}},
             {"TrackRewardedVideoFail",
              {"logAppEvent rewarded_video_fail{error:string=-1,fb_content_type:string=continue}+"}},
             {"TrackRate", {"logAppEvent rate+"}},
             {"TrackSessionStart", {"logAppEvent session_start+"}},
             {"TrackSessionEnd", {"logAppEvent session_end{duration:int=42}+"}},
             {"TrackBundleMismatch", {"logAppEvent bundle_mismatch+"}},
             {"TrackXpromo",
              {"logAppEvent "
               "fb_mobile_add_to_wishlist{fb_content_id:string=xpromo,fb_content_type:string=Stackway}+"}},
         }},
        {"FirebaseTracker",
         {
             {"TrackCompleteAllLevels", {"logEvent completed_all_levels{level:int=4}+"}},
             {"TrackLevelComplete", {"logEvent level_complete{level:int=4}+"}},
             {"TrackLevelFail", {"logEvent level_fail{level:int=4}+"}},
             {"TrackRetry", {"logEvent retry_level{level:int=4}+"}},
             {"TrackSkipLevel", {"logEvent skip_level{level:int=4}+"}},
             {"TrackHintLevel", {"logEvent hint_level{level:int=4}+"}},
             {"TrackTutorialComplete", {"logEvent Tutorial_complete{level:int=4}+"}},
             {"TrackInterstitials10", {"logEvent 10_inters+"}},
             {"TrackInterstitial25", {"logEvent 25_inters+"}},
             {"TrackInterstitials100", {"logEvent 100_inters+"}},
             {"TrackInterstitialShow",
              {"logEvent view_item{" + kInterShow + "}+", "logEvent interstitial_show{" + kInterShow + "}+"}},
             {"TrackInterstitialClick",
              {"logEvent view_item{" + kInterClick + "}+",
               "logEvent interstitial_click{" + kInterClick + "}+"}},
             {"TrackInterstitialFail",
              {"logEvent interstitial_fail{content:string=continue,error:string=-1}+"}},
             {"TrackRewardedVideoShow",
              {"logEvent view_item{" + kRewardedShow + "}+",
               "logEvent rewarded_video_show{" + kRewardedShow + "}+"}},
             {"TrackRewardedVideoClick",
              {"logEvent view_item{" + kRewardedClick + "}+",
               "logEvent rewarded_video_click{" + kRewardedClick + "}+"}},
             {"TrackRewardedVideoFail",
              {"logEvent rewarded_video_fail{content:string=continue,error:string=-1}+"}},
             {"TrackRate", {"logEvent rate+"}},
             {"TrackSessionStart", {"logEvent login+"}},
             {"TrackSessionEnd", {"logEvent session_end{value:int=42}+"}},
             {"TrackBundleMismatch", {"logEvent bundle_mismatch+"}},
             {"TrackXpromo", {"logEvent add_to_wishlist{content_type:string=Stackway}+"}},
         }},
        {"EngineAnalyticsTracker",
         {
             {"TrackInterstitialShow", {"customEvent interstitial_show{theme:string=Default}+"}},
             {"TrackInterstitialFail", {"customEvent interstitial_fail{error:string=-1}+"}},
             {"TrackRewardedVideoShow", {"customEvent rewarded_video_show{theme:string=Default}+"}},
             {"TrackRewardedVideoFail", {"customEvent rewarded_video_fail{error:string=-1}+"}},
             {"TrackRate", {"customEvent rate+"}},
             {"TrackSessionStart", {"customEvent session_start+"}},
             {"TrackSessionEnd", {"customEvent session_end{duration:int=42}+"}},
             {"TrackBundleMismatch", {"customEvent bundle_mismatch+"}},
             {"TrackXpromo", {"customEvent xpromo{xpromo:string=Stackway}+"}},
         }},
    };
    return expected;
}

// A fresh set of stand-ins that keeps what it is asked, for the test to read back.
void FreshSdks() {
    engine::AnalyticsSdks::Use(nullptr);
    // Has to follow the reset, because the setting belongs to the current set and a replaced set
    // would take it along.
    engine::AnalyticsSdks::Current().KeepCalls(true);
}

class TrackerEventsTest : public ::testing::Test {
protected:
    TrackerEventsTest() {
        FreshSdks();
        // The trackers other than Adjust are built without arguments, so the theme they report
        // comes from the shared contexts; a new instance keeps earlier tests from showing through.
        Contexts::sharedInstance(std::make_unique<Contexts>());
        // Only a raw pointer is handed over here. The fixture keeps ownership in _theme, which is
        // already loaded because members are initialized before this body runs.
        Contexts::sharedInstance().config().SetThemeConfig(_theme.get());
        // The common "tok-" prefix lets a test search the journal for any token with a single
        // pattern.
        _service.adjustAdClicked = "tok-clicked";
        _service.adjustAdWatched = "tok-watched";
        _service.adjustLevelComplete = "tok-level";
        engine::LogRegistry::Global().AddAppender(_log);
    }
    ~TrackerEventsTest() override {
        engine::LogRegistry::Global().RemoveAppender(_log);
        engine::AnalyticsSdks::Use(nullptr);
        // Replaces the contexts that point at _theme before the member itself is destroyed, which
        // happens after this body.
        Contexts::sharedInstance(std::make_unique<Contexts>());
    }

    std::unique_ptr<ITracker> Make(const std::string& name) {
        if (name == "AdjustTracker")
            return std::make_unique<AdjustTracker>(&_service);
        if (name == "FacebookTracker")
            return std::make_unique<FacebookTracker>();
        if (name == "FirebaseTracker")
            return std::make_unique<FirebaseTracker>();
        // Any other name ends up here, and JournalOf falls back to the matching journal in the
        // same way, so a misspelt name gives the engine tracker and not an error.
        return std::make_unique<EngineAnalyticsTracker>();
    }

    static engine::SdkJournal& JournalOf(const std::string& tracker) {
        // Looked up again on each call, since FreshSdks replaces the set and a journal reference
        // kept from before would belong to the old one.
        engine::AnalyticsSdks& sdks = engine::AnalyticsSdks::Current();
        if (tracker == "AdjustTracker")
            return sdks.attributionJournal();
        if (tracker == "FacebookTracker")
            return sdks.appEventsJournal();
        if (tracker == "FirebaseTracker")
            return sdks.appAnalyticsJournal();
        return sdks.engineAnalyticsJournal();
    }

    // The recorded lines, attribution names shown as the tokens the events were made from.
    static Lines Recorded(const std::string& tracker) {
        Lines lines = SdkCallTexts(JournalOf(tracker));
        if (tracker == "AdjustTracker") {
            // Lines and tokens are paired by position, so the journal must hold nothing but
            // events, in the order they were tracked. The main test ensures this by clearing the
            // journal after the consent call and before the operation.
            const std::vector<std::string> tokens =
                engine::AnalyticsSdks::Current().attribution().trackedTokens();
            // Stops at the shorter list, so consent lines such as setEnabled, for which no token
            // was tracked, pass through unchanged.
            for (std::size_t i = 0; i < lines.size() && i < tokens.size(); ++i) {
                const std::string masked = "trackEvent ***";
                // Searching backwards from position 0 can match only at the start of the line.
                // With the token "tok-level", "trackEvent ***{level:string=4}+" becomes
                // "trackEvent tok-level{level:string=4}+".
                if (lines[i].rfind(masked, 0) == 0) {
                    lines[i] = "trackEvent " + tokens[i] + lines[i].substr(masked.size());
                }
            }
        }
        return lines;
    }

    std::unique_ptr<AssetThemeConfig> _theme =
        AssetThemeConfig::Load(std::filesystem::path(ROLLWAY_ASSETS_DIR) / "themes" / "Default.json");
    FakeServiceConfig _service;
    // Shared, because the registry is given the same appender that the tests read, and the
    // destructor needs that pointer again to remove it.
    std::shared_ptr<engine::CapturingAppender> _log = std::make_shared<engine::CapturingAppender>();
};

// Without consent: the social SDK gets nothing; the others get the same events, not collected.
Lines WithoutConsent(const std::string& tracker, Lines lines) {
    if (tracker == "FacebookTracker") {
        return {};
    }
    for (std::string& line : lines) {
        // Only the final sign changes, so "customEvent rate+" becomes "customEvent rate-" while
        // the name and parameters must stay identical.
        if (!line.empty() && line.back() == '+') {
            line.back() = '-';
        }
    }
    return lines;
}

TEST_F(TrackerEventsTest, EveryOperationSendsItsExactEventsToItsBackEndWithAndWithoutConsent) {
    // Two consent answers, four trackers and 22 operations make 176 combinations, each with its
    // own SDK set and tracker so that nothing carries over.
    for (const bool consent : {true, false}) {
        for (const auto& [tracker, byOperation] : Expected()) {
            for (const Operation& operation : Operations()) {
                SCOPED_TRACE(tracker + "." + operation.name +
                             (consent ? " with consent" : " without consent"));
                FreshSdks();
                std::unique_ptr<ITracker> subject = Make(tracker);
                if (consent) {
                    // As the start-up does: the attribution SDK runs only with consent.
                    engine::AnalyticsSdks::Current().attribution().Start({});
                }
                subject->SetGdprConsent(consent);
                // Completes the work that the consent call queued before the journal is cleared.
                // Without this pump, the social SDK's "initialized" line would arrive later and be
                // taken for output of the operation.
                engine::AnalyticsSdks::Current().Pump();
                JournalOf(tracker).Clear();

                operation.call(*subject);
                // Pumped again because a tracker may hold an event until an SDK request completes.
                engine::AnalyticsSdks::Current().Pump();

                auto it = byOperation.find(operation.name);
                // An operation missing from the table is still run and must leave the journal
                // empty, so an unexpected event fails the test too.
                Lines expected = it == byOperation.end() ? Lines{} : it->second;
                if (!consent) {
                    expected = WithoutConsent(tracker, expected);
                }
                EXPECT_EQ(Recorded(tracker), expected);
            }
        }
    }
}

// Each list is the whole journal after the consent call, in order, so an extra or reordered switch
// fails as well.
struct ConsentCase {
    const char* tracker;
    Lines on;
    Lines off;
};

TEST_F(TrackerEventsTest, ConsentSwitchesEachBackEndAndIsLogged) {
    // Two cases are not mirror images: refusing consent leaves the social journal empty, and
    // limitUserTracking takes the opposite value of the other engine switches.
    const ConsentCase cases[] = {
        {"AdjustTracker", {"setEnabled(enabled:bool=true)"}, {"setEnabled(enabled:bool=false)"}},
        {"FacebookTracker", {"initialize", "initialized"}, {}},
        {"FirebaseTracker",
         {"setAnalyticsCollectionEnabled(enabled:bool=true)", "setCrashCollectionEnabled(enabled:bool=true)"},
         {"setAnalyticsCollectionEnabled(enabled:bool=false)",
          "setCrashCollectionEnabled(enabled:bool=false)"}},
        {"EngineAnalyticsTracker",
         {"setEnabled(enabled:bool=true)", "setDeviceStatsEnabled(enabled:bool=true)",
          "setLimitUserTracking(limit:bool=false)", "setPerformanceReportingEnabled(enabled:bool=true)"},
         {"setEnabled(enabled:bool=false)", "setDeviceStatsEnabled(enabled:bool=false)",
          "setLimitUserTracking(limit:bool=true)", "setPerformanceReportingEnabled(enabled:bool=false)"}},
    };
    for (const ConsentCase& c : cases) {
        for (const bool consent : {true, false}) {
            SCOPED_TRACE(std::string(c.tracker) + (consent ? " on" : " off"));
            FreshSdks();
            // Drops the lines of earlier cases, so the check below can be met only by this consent
            // call.
            _log->Clear();
            // The tracker is a temporary that is destroyed at the end of this statement, before
            // the pump. Work it leaves in the queue therefore must not refer back to it.
            Make(c.tracker)->SetGdprConsent(consent);
            engine::AnalyticsSdks::Current().Pump();
            EXPECT_EQ(Recorded(c.tracker), consent ? c.on : c.off);
            const std::string line = std::string(c.tracker) + " has consent: " + (consent ? "True" : "False");
            EXPECT_TRUE(_log->Contains(engine::LogLevel::Info, line)) << line;
        }
    }
}

TEST_F(TrackerEventsTest, SocialEventsBeforeConsentAreDroppedAndHeldEventsKeepTheirTheme) {
    FacebookTracker tracker;
    // This event is dropped for good, not held: it does not turn up in the final list even after
    // consent is given.
    tracker.TrackLevelComplete(0);
    EXPECT_TRUE(engine::AnalyticsSdks::Current().appEventsJournal().calls().empty());

    tracker.SetGdprConsent(true);
    // Nothing has been pumped since the consent, so initialization is still pending and this event
    // has to wait.
    tracker.TrackInterstitialShow("continue", 1);
    // The theme changes while the initialization is under way; the event keeps the one it was made in.
    auto dark = AssetThemeConfig::Load(std::filesystem::path(ROLLWAY_ASSETS_DIR) / "themes" / "Dark.json");
    Contexts::sharedInstance().config().ReplaceThemeConfig(dark.get());
    // Dark is the current theme by the time the event goes out, yet the expected line says
    // Default, which shows the theme is read when the tracker is called.
    engine::AnalyticsSdks::Current().Pump();
    // One initialization request for the consent and one for the held event; the event is sent when
    // its own request completes, and counts as collected.
    EXPECT_EQ(SdkCallTexts(engine::AnalyticsSdks::Current().appEventsJournal()),
              (Lines{"initialize", "initialize", "initialized", "initialized",
                     "logAppEvent AdImpression(valueToSum:double=0.009999999776482582){" + kFbInters +
                         ",theme:string=Default}+"}));
}

TEST_F(TrackerEventsTest, AttributionJournalNeverHoldsTheEventTokens) {
    FreshSdks();
    AdjustTracker tracker(&_service);
    // No consent has been given and the attribution SDK was not started, but both events are
    // journalled all the same, with their names masked.
    tracker.TrackLevelComplete(2);
    tracker.TrackInterstitialClick("continue");
    const engine::SdkJournal& journal = engine::AnalyticsSdks::Current().attributionJournal();
    for (const engine::SdkCall& call : journal.calls()) {
        // The formatted line is searched as well as the name field, because a token could also
        // slip in through a parameter.
        const std::string line = journal.Line(call, 1);
        EXPECT_EQ(call.name, "***");
        EXPECT_EQ(line.find("tok-"), std::string::npos) << line;
    }
    // The real tokens are kept apart from the journal in call order, and that order is what
    // Recorded relies on.
    EXPECT_EQ(engine::AnalyticsSdks::Current().attribution().trackedTokens(),
              (std::vector<std::string>{"tok-level", "tok-clicked"}));
}

}  // namespace
