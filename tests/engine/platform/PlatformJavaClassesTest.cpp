/*
 * Follows the Java calls a game makes for the device country and the vibrator down to a fake
 * platform. The fixture registers the platform's Java classes in the global registry, the tests
 * call them through JavaObject and JavaClass, and the results are read from what the fake
 * recorded. The last test destroys the platform while objects obtained from it are still held.
 */
#include "engine/platform/PlatformJavaClasses.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/Logger.hpp"
#include "engine/platform/FakePlatform.hpp"
#include "engine/platform/JavaClass.hpp"
#include "engine/platform/JavaObject.hpp"

namespace engine {
namespace {

class PlatformJavaClassesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Logger::Get("PlatformJavaClasses").AddAppender(_log);
        PlatformJavaClasses::Register(JavaRegistry::Global(), _platform);
    }
    void TearDown() override {
        // The registry outlives the fixture, so classes left in it would still refer to the
        // platform of a finished test.
        PlatformJavaClasses::Unregister(JavaRegistry::Global());
        Logger::Get("PlatformJavaClasses").RemoveAppender(_log);
    }

    // The vibrator as the game looks it up: activity of the player class, then its system service.
    static JavaObject LookUpVibrator() {
        // The activity is a static field of the player class, so no object of that class has to be
        // created first.
        const JavaObject activity =
            JavaClass(PlatformJavaClasses::kPlayerClass).GetStatic<JavaObject>("currentActivity");
        return activity.Call<JavaObject>("getSystemService", "vibrator");
    }

    std::shared_ptr<FakePlatform> _platform = std::make_shared<FakePlatform>();
    std::shared_ptr<CapturingAppender> _log = std::make_shared<CapturingAppender>();
};

TEST_F(PlatformJavaClassesTest, LocalePlugInReportsTheDeviceCountry) {
    _platform->countryCode("PL");
    const JavaObject locale(PlatformJavaClasses::kLocaleClass);
    EXPECT_EQ(locale.CallStatic<std::string>("GetCountry"), "PL");
    // Changing the country between two calls on the same object shows that the answer is not
    // cached in it.
    _platform->countryCode("");
    EXPECT_EQ(locale.CallStatic<std::string>("GetCountry"), "") << "asked again on every call";
}

TEST_F(PlatformJavaClassesTest, VibratorReachesTheDevice) {
    const JavaObject vibrator = LookUpVibrator();
    ASSERT_FALSE(vibrator.isNull());

    EXPECT_TRUE(vibrator.Call<bool>("hasVibrator"));
    vibrator.Call("vibrate", std::int64_t{20});
    vibrator.Call("vibrate", std::int64_t{50});
    vibrator.Call("cancel");

    EXPECT_EQ(_platform->vibrations(), (std::vector<std::int64_t>{20, 50}));
    EXPECT_EQ(_platform->cancelCount(), 1);
}

TEST_F(PlatformJavaClassesTest, BadVibrationRequestsAreIgnored) {
    const JavaObject vibrator = LookUpVibrator();
    // Three ways to miss the rule of one positive duration: zero, text instead of a number, and no
    // argument. None of them may reach the platform.
    vibrator.Call("vibrate", std::int64_t{0});
    vibrator.Call("vibrate", "20");
    vibrator.Call("vibrate");
    EXPECT_TRUE(_platform->vibrations().empty());
    EXPECT_TRUE(_log->Contains(LogLevel::Warn, "vibrate takes one positive duration"));
}

TEST_F(PlatformJavaClassesTest, OtherSystemServicesAreNull) {
    const JavaObject activity =
        JavaClass(PlatformJavaClasses::kPlayerClass).GetStatic<JavaObject>("currentActivity");
    // The result is null, as for an unknown service on a device, but a warning names the service
    // that was asked for.
    EXPECT_TRUE(activity.Call<JavaObject>("getSystemService", "location").isNull());
    EXPECT_TRUE(_log->Contains(LogLevel::Warn, "No system service location"));
}

TEST_F(PlatformJavaClassesTest, ObjectsKeptAfterThePlatformIsGoneGiveDefaults) {
    const JavaObject vibrator = LookUpVibrator();
    const JavaObject locale(PlatformJavaClasses::kLocaleClass);
    // With a country set beforehand, the empty result below can only come from the default and not
    // from the platform's own value.
    _platform->countryCode("DE");
    // This drops the fixture's reference, and the checks below need the platform to be really
    // gone. The registered classes and the objects made from them must therefore not keep it
    // alive.
    _platform.reset();

    EXPECT_FALSE(vibrator.Call<bool>("hasVibrator"));
    vibrator.Call("vibrate", std::int64_t{20});
    EXPECT_EQ(locale.CallStatic<std::string>("GetCountry"), "");
    EXPECT_TRUE(_log->Contains(LogLevel::Warn, "after the platform was destroyed"));
}

}  // namespace
}  // namespace engine
