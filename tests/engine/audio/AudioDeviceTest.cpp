#include "engine/audio/AudioDevice.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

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

}  // namespace
}  // namespace engine
