/*
 * Checks how TrackingService passes one call on to a list of trackers. The fixture gives it five
 * recording trackers that share one journal, so comparing the journal with OnEvery proves the
 * content, the completeness and the order of a fan-out at once. Further tests cover the
 * interstitial counter kept in the contexts, a tracker that throws, and the lookup of a tracker by
 * its type. A test that makes several calls clears the journal between them.
 */
#include "services/tracking/TrackingService.hpp"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/Logger.hpp"

#include "model/config/XpromoEntry.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/tracking/DebugTracker.hpp"
#include "tests/services/tracking/RecordingTracker.hpp"

namespace {

// The order matters: the fixture creates the trackers in it, and OnEvery expects the lines in it.
const std::vector<std::string> kTrackers{"Debug", "Adjust", "Facebook", "Firebase", "Engine"};

// Adds no behaviour, only a type of its own, which the lookup test needs in order to have two
// trackers of the same type.
class OtherTracker : public RecordingTracker {
    using RecordingTracker::RecordingTracker;
};

class TrackingServiceTest : public ::testing::Test {
protected:
    // Ownership of the trackers moves to the service, so the tests see their work only through
    // _journal.
    TrackingServiceTest() {
        std::vector<std::unique_ptr<ITracker>> trackers;
        for (const std::string& name : kTrackers) {
            trackers.push_back(std::make_unique<RecordingTracker>(name, _journal));
        }
        _service = std::make_unique<TrackingService>(_contexts, std::move(trackers));
    }

    // The call on every tracker, in tracker order.
    static std::vector<std::string> OnEvery(const std::string& call) {
        std::vector<std::string> lines;
        for (const std::string& name : kTrackers) {
            lines.push_back(name + "." + call);
        }
        return lines;
    }

    // The service uses the contexts, and its trackers write to the journal by reference. Both are
    // declared before _service so that they are destroyed after it.
    Contexts _contexts;
    std::vector<std::string> _journal;
    std::unique_ptr<TrackingService> _service;
};

// The count stored before the call, and the tracker call that the next interstitial should trigger
// in addition to its show event.
struct MilestoneCase {
    int stored;
    const char* milestone;  // nullptr: none
};

// The milestone depends on the count after the increment: a stored 9 becomes 10 and triggers
// TrackInterstitials10, while a stored 10 becomes 11 and triggers nothing. The neighbours 8, 10,
// 23 and 100 pin down the edges, and 250 shows that multiples do not count.
TEST_F(TrackingServiceTest, MilestonePrecedesTheShowEventOnlyAtTheTenthTwentyFifthAndHundredth) {
    const MilestoneCase cases[] = {{0, nullptr},
                                   {8, nullptr},
                                   {9, "TrackInterstitials10()"},
                                   {10, nullptr},
                                   {23, nullptr},
                                   {24, "TrackInterstitial25()"},
                                   {99, "TrackInterstitials100()"},
                                   {100, nullptr},
                                   {250, nullptr}};
    for (const MilestoneCase& each : cases) {
        SCOPED_TRACE(each.stored);
        _journal.clear();
        _contexts.app().ReplaceInterstitialsSeen(each.stored);

        _service->TrackInterstitialShow("continue");

        // All five trackers get the milestone before the first one gets the show event, so a
        // milestone pass has ten lines and a normal pass five. The show event carries the new
        // count, for example "TrackInterstitialShow(continue,10)" for a stored 9.
        std::vector<std::string> expected;
        if (each.milestone != nullptr) {
            expected = OnEvery(each.milestone);
        }
        for (const std::string& line :
             OnEvery("TrackInterstitialShow(continue," + std::to_string(each.stored + 1) + ")")) {
            expected.push_back(line);
        }
        EXPECT_EQ(_journal, expected);
        // The new count must also be written back to the contexts, or the next show would start
        // from the old one.
        EXPECT_EQ(_contexts.app().interstitialsSeen().Value, each.stored + 1);
    }
}

// The count is never set here, unlike in the milestone test, so the first show has to both create
// it and report 1.
TEST_F(TrackingServiceTest, MissingCountStartsFromZero) {
    _service->TrackInterstitialShow("continue");
    EXPECT_EQ(_journal, OnEvery("TrackInterstitialShow(continue,1)"));
    EXPECT_EQ(_contexts.app().interstitialsSeen().Value, 1);
}

// A service call and the text it should leave in the journal, without the tracker name, which
// OnEvery puts in front.
struct FanOutCase {
    const char* name;
    std::function<void(TrackingService&)> call;
    std::string trackerCall;
};

// Some service methods have a different name from the tracker operation they reach:
// TrackAllLevelsCompleted leads to TrackCompleteAllLevels, and TrackRetryLevel to TrackRetry. The
// table records this mapping along with the arguments. TrackInterstitialShow is absent because it
// also counts and has its own tests above.
TEST_F(TrackingServiceTest, EveryCallReachesEveryTrackerInOrderAsItsTrackerOperation) {
    // Declared before the cases because the xpromo lambda captures it by reference. Its first
    // field is the name, the only part that the recording tracker writes.
    const XpromoEntry entry{"Tilt Maze", "", "com.example.tilt", "tilt"};
    const FanOutCase cases[] = {
        {"level complete", [](TrackingService& s) { s.TrackLevelComplete(4); }, "TrackLevelComplete(4)"},
        {"all levels", [](TrackingService& s) { s.TrackAllLevelsCompleted(4); }, "TrackCompleteAllLevels(4)"},
        {"level fail", [](TrackingService& s) { s.TrackLevelFail(2); }, "TrackLevelFail(2)"},
        {"retry", [](TrackingService& s) { s.TrackRetryLevel(2); }, "TrackRetry(2)"},
        {"skip", [](TrackingService& s) { s.TrackSkipLevel(3); }, "TrackSkipLevel(3)"},
        {"hint", [](TrackingService& s) { s.TrackHintLevel(5); }, "TrackHintLevel(5)"},
        {"tutorial", [](TrackingService& s) { s.TrackTutorialComplete(0); }, "TrackTutorialComplete(0)"},
        {"inter click", [](TrackingService& s) { s.TrackInterstitialClick("next"); },
         "TrackInterstitialClick(next)"},
        {"inter fail", [](TrackingService& s) { s.TrackInterstitialFail("next", "204"); },
         "TrackInterstitialFail(next,204)"},
        {"rv show", [](TrackingService& s) { s.TrackRewardedVideoShow("hint"); },
         "TrackRewardedVideoShow(hint)"},
        {"rv complete", [](TrackingService& s) { s.TrackRewardedVideoComplete("hint"); },
         "TrackRewardedVideoComplete(hint)"},
        {"rv click", [](TrackingService& s) { s.TrackRewardedVideoClick("hint"); },
         "TrackRewardedVideoClick(hint)"},
        {"rv fail", [](TrackingService& s) { s.TrackRewardedVideoFail("hint", "-1"); },
         "TrackRewardedVideoFail(hint,-1)"},
        {"rate", [](TrackingService& s) { s.TrackRate(); }, "TrackRate()"},
        {"session start", [](TrackingService& s) { s.TrackSessionStart(); }, "TrackSessionStart()"},
        {"session end", [](TrackingService& s) { s.TracKSessionEnd(42); }, "TrackSessionEnd(42)"},
        {"bundle", [](TrackingService& s) { s.TrackBundleMismatch(); }, "TrackBundleMismatch()"},
        {"consent", [](TrackingService& s) { s.SetGdprConsent(false); }, "SetGdprConsent(false)"},
        {"xpromo", [&entry](TrackingService& s) { s.TrackXpromo(entry); }, "TrackXpromo(Tilt Maze)"},
    };
    for (const FanOutCase& each : cases) {
        SCOPED_TRACE(each.name);
        _journal.clear();
        each.call(*_service);
        EXPECT_EQ(_journal, OnEvery(each.trackerCall));
    }
}

// Fails in every call, as a broken SDK binding would.
class ThrowingTracker : public RecordingTracker {
public:
    using RecordingTracker::RecordingTracker;
    // Throws before anything is recorded, so this tracker leaves no line for the call. Only this
    // method and the next one throw; the inherited ones still record.
    void TrackLevelComplete(int level) override { throw std::runtime_error("binding lost"); }
    // An int is not a std::exception and has no message, so this reaches the handling for unknown
    // errors.
    void TrackSessionStart() override { throw 7; }
};

// The failing tracker stands in the middle: the line from Facebook proves that the loop goes on
// after the exception, and the line from Debug that earlier trackers are unaffected.
TEST(TrackingServiceFailureTest, AFailingTrackerIsLoggedAsAWarningAndTheOthersStillGetTheCall) {
    Contexts contexts;
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<ITracker>> trackers;
    trackers.push_back(std::make_unique<RecordingTracker>("Debug", journal));
    trackers.push_back(std::make_unique<ThrowingTracker>("Adjust", journal));
    trackers.push_back(std::make_unique<RecordingTracker>("Facebook", journal));
    TrackingService service(contexts, std::move(trackers));
    auto log = std::make_shared<engine::CapturingAppender>();
    engine::Logger::Get("TrackingService").AddAppender(log);

    service.TrackLevelComplete(3);
    service.TrackSessionStart();

    // Taken out of the named logger before the checks; the local pointer keeps the captured lines
    // available.
    engine::Logger::Get("TrackingService").RemoveAppender(log);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Debug.TrackLevelComplete(3)", "Facebook.TrackLevelComplete(3)",
                                        "Debug.TrackSessionStart()", "Facebook.TrackSessionStart()"}));
    // The warning names the operation and the text of the exception. The next check also expects
    // the type name ThrowingTracker, not the name "Adjust" given to the constructor, and "unknown
    // error" in place of a message.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warn, "failed in TrackLevelComplete: binding lost"));
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Warn, "ThrowingTracker failed in TrackSessionStart: unknown error"));
}

// The lookup goes by type and returns a null pointer both when no tracker matches and when more
// than one does, so callers have to check the result.
TEST(TrackingServiceLookupTest, GetTrackerFindsOnlyATypeThatIsThereExactlyOnce) {
    Contexts contexts;
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<ITracker>> trackers;
    trackers.push_back(std::make_unique<DebugTracker>());
    trackers.push_back(std::make_unique<OtherTracker>("b", journal));
    trackers.push_back(std::make_unique<OtherTracker>("c", journal));
    // Taken before the vector is moved away. The move hands over the pointers and leaves the
    // tracker objects where they are, so the address stays valid for the comparison.
    ITracker* debug = trackers.front().get();
    TrackingService service(contexts, std::move(trackers));

    EXPECT_EQ(service.GetTracker<DebugTracker>(), debug);
    EXPECT_EQ(service.GetTracker<OtherTracker>(), nullptr);  // two of them
    // Serves only as a type argument and is never created. It shares a base class with the two
    // OtherTracker objects, yet the lookup must not return either of them for it.
    struct Absent : RecordingTracker {};
    EXPECT_EQ(service.GetTracker<Absent>(), nullptr);
}

}  // namespace
