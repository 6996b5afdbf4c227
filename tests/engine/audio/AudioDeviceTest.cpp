#include "engine/audio/AudioDevice.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/engine/audio/AudioTestSupport.hpp"

namespace engine {
namespace {

using testing::CapturedWarnings;
using testing::TempFolder;

TEST(AudioDeviceTest, OutputThatCannotBeOpenedFallsBackToSilenceWithAWarning) {
    // Only OpenAL's own silent driver, so that nothing on the machine is probed.
    TempFolder folder;
    testing::WriteText(folder.path() / "alsoft.conf", "drivers = null\n");
    setenv("ALSOFT_CONF", (folder.path() / "alsoft.conf").c_str(), 1);
    CapturedWarnings warnings;

    const auto device = AudioDevice::Create(AudioDevice::Backend::OpenAl, "No Such Output");

    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->backend(), AudioDevice::Backend::Null);
    EXPECT_FALSE(warnings.lines().empty());
    const auto source = device->CreateSource("App");
    source->PlayOneShot(testing::SineClip("ButtonSound", 0.05f));
    EXPECT_TRUE(source->isPlaying());
}

TEST(AudioDeviceTest, MachineWithoutASoundCardGetsOneLineAndNoLibraryNoise) {
    // OpenAL Soft on ALSA with an empty ALSA configuration: no output exists, as on a machine
    // without a sound card, and both libraries have plenty to say about it.
    TempFolder folder;
    testing::WriteText(folder.path() / "alsoft.conf", "drivers = alsa\n");
    testing::WriteText(folder.path() / "asound.conf", "");
    setenv("ALSOFT_CONF", (folder.path() / "alsoft.conf").c_str(), 1);
    setenv("ALSA_CONFIG_PATH", (folder.path() / "asound.conf").c_str(), 1);
    CapturedWarnings warnings;

    ::testing::internal::CaptureStderr();
    const auto device = AudioDevice::Create(AudioDevice::Backend::OpenAl);
    const std::string terminal = ::testing::internal::GetCapturedStderr();

    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->backend(), AudioDevice::Backend::Null);
    EXPECT_EQ(terminal, "");
    ASSERT_EQ(warnings.lines().size(), 1u);
    EXPECT_NE(warnings.lines().front().find("null output"), std::string::npos);
}

}  // namespace
}  // namespace engine
