/*
 * Checks AudioClip::Load against files written on the spot with libsndfile. Good files must come
 * back as 16-bit samples with their rate, channel count and length; broken ones must give null and
 * a single warning. Both halves are parameterized tests, with a struct describing each file and a
 * label naming the case.
 */
#include "engine/audio/AudioClip.hpp"

#include <gtest/gtest.h>

#include <sndfile.h>
#include <ostream>

#include <cmath>
#include <cstdlib>

#include "tests/engine/audio/AudioTestSupport.hpp"

namespace engine {
namespace {

using testing::CapturedWarnings;
using testing::TempFolder;

struct GoodFile {
    const char* label;
    const char* fileName;
    int format;
    int channels;
    int sampleRate;
    int tolerance;  // largest difference from the written sample, in 16-bit steps
};

// GoogleTest finds this overload by its name and prints the label in its messages instead of the
// raw bytes of the struct.
void PrintTo(const GoodFile& param, std::ostream* out) {
    *out << param.label;
}

class AudioClipGoodFileTest : public ::testing::TestWithParam<GoodFile> {};

TEST_P(AudioClipGoodFileTest, DecodesToSixteenBitSamplesWithItsFormat) {
    const GoodFile& param = GetParam();
    TempFolder folder;
    // A quarter of a second is 11025 frames at 44100 Hz, and twice as many samples in stereo. At
    // 22050 Hz the 5512.5 frames round to 5513, which is why the length below is compared with a
    // tolerance.
    const auto written = testing::Sine(param.sampleRate, param.channels, 0.25f);
    ASSERT_TRUE(testing::WriteSound(folder.path() / param.fileName, param.format, param.channels,
                                    param.sampleRate, written));

    // Created after the file is written, so only warnings from the load are counted.
    CapturedWarnings warnings;
    const auto clip = AudioClip::Load(folder.path() / param.fileName, "Tone");

    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(warnings.lines().empty());
    EXPECT_EQ(clip->name(), "Tone");
    EXPECT_EQ(clip->sampleRate(), param.sampleRate);
    EXPECT_EQ(clip->channels(), param.channels);
    // An ASSERT, because the loop below indexes the clip's data by the written size. The size
    // counts samples over all channels, not frames.
    ASSERT_EQ(clip->data().size(), written.size());
    EXPECT_NEAR(clip->length(), 0.25f, 1e-3f);
    int worst = 0;
    for (std::size_t i = 0; i < written.size(); ++i) {
        // The sine peaks at 0.5, which becomes about 16384 here. A tolerance of 1 leaves room for
        // rounding; the 1500 allowed for Vorbis is roughly 9 percent of that peak.
        const int expected = static_cast<int>(std::lround(written[i] * 32767.0f));
        worst = std::max(worst, std::abs(clip->data()[i] - expected));
    }
    EXPECT_LE(worst, param.tolerance);
}

// The label also becomes the end of the test name, so it has to be unique in the list and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Formats, AudioClipGoodFileTest,
    ::testing::Values(GoodFile{"Pcm16Mono", "a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 1},
                      GoodFile{"FloatStereo", "b.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 44100, 1},
                      // Lossy: close to the signal, not equal to it.
                      GoodFile{"VorbisMono", "c.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 44100, 1500}),
    [](const auto& info) { return std::string(info.param.label); });

// The make function puts the broken file in place. It is a plain function pointer, so the lambdas
// given for it cannot capture anything.
struct BrokenFile {
    const char* label;
    void (*make)(const std::filesystem::path& file);
};

void PrintTo(const BrokenFile& param, std::ostream* out) {
    *out << param.label;
}

class AudioClipBrokenFileTest : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(AudioClipBrokenFileTest, GivesNothingAndWarnsWithTheClipName) {
    TempFolder folder;
    const auto file = folder.path() / "Broken.wav";
    // For the "Missing" case this does nothing, and the load meets a path without a file.
    GetParam().make(file);

    CapturedWarnings warnings;
    EXPECT_EQ(AudioClip::Load(file, "Broken"), nullptr);
    ASSERT_EQ(warnings.lines().size(), 1u);
    EXPECT_NE(warnings.lines()[0].find("\"Broken\""), std::string::npos) << warnings.lines()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Files, AudioClipBrokenFileTest,
    ::testing::Values(BrokenFile{"Missing", [](const std::filesystem::path&) {}},
                      BrokenFile{"NotASound",
                                 [](const std::filesystem::path& file) {
                                     // Begins with the RIFF tag of a WAV file, so a look at the
                                     // first four bytes is not enough to refuse it.
                                     testing::WriteText(file, "RIFF....this is no sound");
                                 }},
                      BrokenFile{"CutInsideHeader",
                                 [](const std::filesystem::path& file) {
                                     testing::WriteSound(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050,
                                                         testing::Sine(22050, 1, 0.1f));
                                     // A plain PCM WAV header takes 44 bytes, so cutting a good
                                     // file to 30 ends it before any sample.
                                     std::filesystem::resize_file(file, 30);
                                 }},
                      BrokenFile{"NoSamples",
                                 [](const std::filesystem::path& file) {
                                     // The header is complete but no frames follow: an empty sound
                                     // is refused too, not returned as a clip of length 0.
                                     testing::WriteSound(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050,
                                                         {});
                                 }},
                      BrokenFile{"TooManyChannels",
                                 [](const std::filesystem::path& file) {
                                     // A well-formed file whose only trouble is its six channels;
                                     // the good cases above cover one and two.
                                     testing::WriteSound(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 6, 22050,
                                                         testing::Sine(22050, 6, 0.01f));
                                 }}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace engine
