/*
 * Feeds haptic requests through the systems as one-frame entities and compares the vibrations that
 * reach a fake device. A test may first change the stored setting or the device, then starts the
 * systems, creates requests and runs frames; execution turns requests into at most one vibration
 * and cleanup removes them. The parameterized cases fix which request wins within a frame, and the
 * others cover the setting, selections and a missing vibrator.
 */
#include "services/haptics/TapticFeedbackSystem.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ecs/Systems.hpp"
#include "engine/platform/FakePlatform.hpp"
#include "engine/platform/JavaRegistry.hpp"
#include "engine/platform/PlatformJavaClasses.hpp"
#include "engine/prefs/MemoryPreferenceStore.hpp"
#include "engine/prefs/Preferences.hpp"
#include "model/app/AppCleanupSystems.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/haptics/TapticFeedbackService.hpp"
#include "services/installed/InstalledServices.hpp"
#include "services/userdata/VibrationUserDataSystem.hpp"

namespace {

using Durations = std::vector<std::int64_t>;

// The device behind the Java bridge is a fake that records every vibration; the list holds the
// vibration setting, the haptics system and the cleanup of the one-frame requests.
class TapticFeedbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
        // The fake must be registered before Start creates the service, as it is reached through
        // the Java registry.
        engine::PlatformJavaClasses::Register(engine::JavaRegistry::Global(), _platform);
    }
    void TearDown() override {
        InstalledServices::Clear();
        engine::PlatformJavaClasses::Unregister(engine::JavaRegistry::Global());
    }

    // Kept out of SetUp so that a test can store the vibration setting or remove the vibrator
    // before the systems initialize. The setting's system is added ahead of the haptics system,
    // and the cleanup comes last.
    void Start() {
        InstalledServices::Install(_contexts, {.haptics = std::make_unique<TapticFeedbackService>()});
        _systems.Emplace<VibrationUserDataSystem>(_contexts);
        _systems.Emplace<TapticFeedbackSystem>(_contexts);
        _systems.Emplace<AppCleanupSystems>(_contexts);
        _systems.Initialize();
    }
    // Cleanup follows execution, so a request is seen by the systems once and is gone by the next
    // frame.
    void Frame() {
        _systems.Execute();
        _systems.Cleanup();
    }

    // Each call makes an entity of its own, so several requests can stand side by side in one
    // frame and compete.
    void Impact(ImpactFeedback feedback) {
        _contexts.app().CreateEntity()->AddTapticImpactFeedback(feedback);
    }
    void Notification(NotificationFeedback feedback) {
        _contexts.app().CreateEntity()->AddTapticNotificationFeedback(feedback);
    }
    void Selection() { _contexts.app().CreateEntity()->isTapticSelectionFeedback(true); }

    std::shared_ptr<engine::FakePlatform> _platform = std::make_shared<engine::FakePlatform>();
    Contexts _contexts;
    engine::Systems _systems;
};

struct FrameCase {
    std::string name;
    std::vector<ImpactFeedback> impacts;
    std::vector<NotificationFeedback> notifications;
    int selections;
    // The complete list of durations the device should have received; empty means that it never
    // vibrated.
    Durations vibrations;
};

class TapticFeedbackFrameTest : public TapticFeedbackTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(TapticFeedbackFrameTest, TheStrongestRequestOfTheFrameVibratesOnce) {
    Start();
    for (ImpactFeedback impact : GetParam().impacts) {
        Impact(impact);
    }
    for (NotificationFeedback notification : GetParam().notifications) {
        Notification(notification);
    }
    for (int i = 0; i < GetParam().selections; ++i) {
        Selection();
    }
    Frame();
    EXPECT_EQ(_platform->vibrations(), GetParam().vibrations);
    // The fake's list keeps growing, so a request that outlived its frame would add a second entry
    // here.
    Frame();
    EXPECT_EQ(_platform->vibrations(), GetParam().vibrations) << "requests last one frame";
}

using I = ImpactFeedback;
using N = NotificationFeedback;

// A notification wins by kind, not by length: Light and Heavy with a Warning give 20, although
// Heavy alone gives 50. A None notification does not count as a request, so Heavy beside it still
// gives 50. The lambda names each test after its case, so the names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Requests, TapticFeedbackFrameTest,
    ::testing::Values(FrameCase{"NotificationBeatsEveryImpact", {I::Light, I::Heavy}, {N::Warning}, 0, {20}},
                      FrameCase{"MediumBeatsLight", {I::Light, I::Medium}, {}, 0, {20}},
                      FrameCase{"LightAlone", {I::Light}, {}, 0, {10}},
                      FrameCase{"HeavyAlone", {I::Heavy}, {}, 0, {50}},
                      FrameCase{"ErrorNotification", {}, {N::Error}, 0, {20}},
                      FrameCase{"NoneNotificationLeavesTheImpact", {I::Heavy}, {N::None}, 0, {50}},
                      FrameCase{"NoneOfEitherIsNothing", {I::None}, {N::None}, 0, {}},
                      FrameCase{"SelectionsAlone", {}, {}, 2, {}},
                      FrameCase{"SelectionUnderAnImpact", {I::Medium}, {}, 1, {20}}),
    [](const auto& info) { return info.param.name; });

TEST_F(TapticFeedbackTest, SelectionOnlyAsksTheDevice) {
    Start();
    // Taken after Start and compared as a difference, so queries made while starting do not
    // matter.
    const int before = _platform->hasVibratorQueries();
    Selection();
    Frame();
    EXPECT_EQ(_platform->hasVibratorQueries(), before + 1);
    EXPECT_TRUE(_platform->vibrations().empty());
}

TEST_F(TapticFeedbackTest, SwitchedOffNothingVibratesAndSwitchingOnGivesOneSuccess) {
    // Written before Start so that the setting is already off when the systems initialize.
    engine::Preferences::Current().SetInt("Corvel.Vibration.Enabled", 0);
    Start();
    Frame();
    Impact(ImpactFeedback::Heavy);
    Notification(NotificationFeedback::Error);
    Frame();
    EXPECT_TRUE(_platform->vibrations().empty());

    // The settings screen's switch: vibration on, then a Success notification.
    _contexts.app().isVibrationEnabled(true);
    Notification(NotificationFeedback::Success);
    // The single 20 belongs to Success. The Heavy and Error requests made while vibration was off
    // were dropped, not held back for later, and the second frame adds nothing. The switch is also
    // written back to the preferences as 1.
    Frame();
    Frame();
    EXPECT_EQ(_platform->vibrations(), (Durations{20}));
    EXPECT_EQ(engine::Preferences::Current().GetInt("Corvel.Vibration.Enabled", -1), 1);
}

TEST_F(TapticFeedbackTest, WithoutAVibratorNothingHappens) {
    _platform->hasVibrator(false);
    Start();
    Impact(ImpactFeedback::Heavy);
    Notification(NotificationFeedback::Success);
    Frame();
    EXPECT_TRUE(_platform->vibrations().empty());
}

TEST_F(TapticFeedbackTest, WithoutTheVibratorServiceEveryCallDoesNothing) {
    // With the classes gone, the service is called directly, without any systems. Zero queries
    // show that the calls stop before they reach the device.
    engine::PlatformJavaClasses::Unregister(engine::JavaRegistry::Global());
    const TapticFeedbackService service;
    service.Impact(ImpactFeedback::Heavy);
    service.Notification(NotificationFeedback::Error);
    service.Selection();
    EXPECT_TRUE(_platform->vibrations().empty());
    EXPECT_EQ(_platform->hasVibratorQueries(), 0);
}

}  // namespace
