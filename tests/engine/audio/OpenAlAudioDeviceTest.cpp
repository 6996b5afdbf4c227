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

using testing::TempFolder;

// OpenAL Soft's wave writer mixes in real time on its own thread, so this is the one test that
// waits on the wall clock, bounded.
bool WaitUntilSilent(const AudioSource& source) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (source.isPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return !source.isPlaying();
}

// Seconds of output whose first channel is clearly above silence.
double AudibleSeconds(const std::filesystem::path& file) {
    SF_INFO info{};
    const auto close = [](SNDFILE* handle) { sf_close(handle); };
    std::unique_ptr<SNDFILE, decltype(close)> handle(sf_open(file.c_str(), SFM_READ, &info), close);
    if (!handle || info.channels < 1) {
        return 0.0;
    }
    std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t frames = sf_readf_float(handle.get(), samples.data(), info.frames);
    sf_count_t audible = 0;
    for (sf_count_t i = 0; i < frames; ++i) {
        if (std::fabs(samples[static_cast<std::size_t>(i * info.channels)]) > 0.05f) {
            ++audible;
        }
    }
    return static_cast<double>(audible) / info.samplerate;
}

TEST(OpenAlAudioDeviceTest, ClipAndOneShotReachTheWaveOutput) {
    TempFolder folder;
    const auto output = folder.path() / "out.wav";
    testing::WriteText(folder.path() / "alsoft.conf",
                       "drivers = wave\n\n[wave]\nfile = " + output.string() + "\n");
    setenv("ALSOFT_CONF", (folder.path() / "alsoft.conf").c_str(), 1);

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
