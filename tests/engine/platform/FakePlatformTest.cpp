/*
 * Checks the scripted platform that other tests use in place of a real device. Answers are set
 * through setters named after the property, and the calls made by the code under test are recorded
 * for later inspection.
 */
#include "engine/platform/FakePlatform.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FakePlatformTest, AdvertisingIdWaitsForTheScriptedAnswer) {
    FakePlatform platform;
    std::vector<std::string> ids;
    auto record = [&ids](const std::string& id, bool, const std::string&) { ids.push_back(id); };

    platform.RequestAdvertisingIdentifierAsync(record);
    platform.RunPendingCallbacks();
    EXPECT_TRUE(ids.empty()) << "no answer scripted: the request never arrives";

    // The first request is still queued after the empty run above, so the single run below has to
    // deliver this answer twice, once for each request, and leave none waiting.
    platform.advertisingIdAnswer({"38400000-8cf0-11bd-b23e-10b96e40000d", true, ""});
    platform.RequestAdvertisingIdentifierAsync(record);
    EXPECT_EQ(ids.size(), 0u) << "never inside the request";
    platform.RunPendingCallbacks();
    EXPECT_EQ(ids, (std::vector<std::string>(2, "38400000-8cf0-11bd-b23e-10b96e40000d")));
    EXPECT_EQ(platform.advertisingIdRequestCount(), 2);
    EXPECT_EQ(platform.waitingAdvertisingIdRequests(), 0);
}

TEST(FakePlatformTest, RecordsOpenedAndRefusedLinks) {
    FakePlatform platform;
    EXPECT_TRUE(platform.OpenURL("market://details?id=com.dovrin.other"));
    EXPECT_FALSE(platform.OpenURL("http://example.com"));
    EXPECT_EQ(platform.openedUrls(), std::vector<std::string>{"market://details?id=com.dovrin.other"});
    EXPECT_EQ(platform.refusedUrls(), std::vector<std::string>{"http://example.com"});
}

TEST(FakePlatformTest, VibrationsReachOnlyADeviceWithAVibrator) {
    FakePlatform platform;
    platform.Vibrate(10);
    platform.hasVibrator(false);
    platform.Vibrate(50);
    EXPECT_FALSE(platform.HasVibrator());
    EXPECT_EQ(platform.vibrations(), std::vector<std::int64_t>{10});
    // Only the direct HasVibrator call is counted. The two Vibrate calls look at the setting
    // without adding to the number, and the one made without a vibrator leaves no record.
    EXPECT_EQ(platform.hasVibratorQueries(), 1);
}

}  // namespace
}  // namespace engine
