#include "engine/audio/OpenAlAudioDevice.hpp"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "tests/engine/audio/AudioTestSupport.hpp"

namespace engine {
namespace {

using testing::AudibleSeconds;
using testing::TempFolder;
using testing::WaitUntilSilent;

TEST(OpenAlAudioDeviceTest, ClipAndOneShotReachTheWaveOutput) {
    TempFolder folder;
    const auto output = testing::UseWaveOutput(folder.path());

    auto device = OpenAlAudioDevice::Open();
    if (!device) {
        GTEST_SKIP() << "OpenAL Soft's wave back end cannot be opened on this machine";
    }
    if (device->deviceName() != "Wave File Writer") {
        GTEST_SKIP() << "OpenAL was configured before this test in the same process; output is \""
                     << device->deviceName() << "\"";
    }
    const auto source = device->CreateSource("Game");
    const auto clip = testing::SineClip("GoalSound", 0.1f);

    source->clip(clip);
    source->Play();
    ASSERT_TRUE(WaitUntilSilent(*source));
    source->PlayOneShot(clip, 1.0f);
    ASSERT_TRUE(source->isPlaying());
    ASSERT_TRUE(WaitUntilSilent(*source));
    device->Update(0.0f);
    device.reset();

    // A sine is above the threshold about nine tenths of the time: two clips of 0.1 s give about
    // 0.18 s, one alone could not pass.
    EXPECT_GT(AudibleSeconds(output), 0.14);
    // The source outlives its device and goes quiet.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace engine
