/*
 * Checks how AudioClips finds sounds in its folder by bare asset name, whether .wav or .ogg.
 * Results are remembered, both the clip of a good file and the failure of a missing or broken one.
 * Names that are more than a plain file name are refused with a warning of their own.
 */
#include "engine/audio/AudioClips.hpp"

#include <gtest/gtest.h>
#include <sndfile.h>

#include "tests/engine/audio/AudioTestSupport.hpp"

namespace engine {
namespace {

using testing::CapturedWarnings;
using testing::TempFolder;

constexpr int Pcm16Wav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

TEST(AudioClipsTest, LoadsAnAssetByNameOnceAndSharesIt) {
    TempFolder folder;
    ASSERT_TRUE(testing::WriteSound(folder.path() / "GoalSound.wav", Pcm16Wav, 1, 22050,
                                    testing::Sine(22050, 1, 0.1f)));
    ASSERT_TRUE(testing::WriteSound(folder.path() / "RollingSound.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1,
                                    22050, testing::Sine(22050, 1, 0.1f)));
    AudioClips clips(folder.path());

    const auto goal = clips.Load("GoalSound");
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->name(), "GoalSound");
    // With the file gone, a second load can only succeed by handing out the clip already in
    // memory. The comparison is of pointers, so an equal copy would fail.
    std::filesystem::remove(folder.path() / "GoalSound.wav");
    EXPECT_EQ(clips.Load("GoalSound"), goal);

    const auto rolling = clips.Load("RollingSound");
    ASSERT_NE(rolling, nullptr);
    EXPECT_EQ(rolling->name(), "RollingSound");
}

TEST(AudioClipsTest, MissingOrBrokenAssetGivesNothingAndWarnsOnce) {
    TempFolder folder;
    testing::WriteText(folder.path() / "Broken.wav", "not a sound");
    AudioClips clips(folder.path());
    CapturedWarnings warnings;

    // Three rounds over two names make six failing loads but only two warnings, one per name. A
    // sound asked for every frame must not flood the log.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(clips.Load("Missing"), nullptr);
        EXPECT_EQ(clips.Load("Broken"), nullptr);
    }
    EXPECT_EQ(warnings.lines().size(), 2u);
}

class AudioClipsNameTest : public ::testing::TestWithParam<const char*> {};

TEST_P(AudioClipsNameTest, NameThatCouldLeaveTheFolderIsRefused) {
    TempFolder root;
    const auto folder = root.path() / "sounds";
    std::filesystem::create_directories(folder / "sub");
    // Real sounds lie where "../Outside" and "sub/Inside" lead, so a null result cannot be put
    // down to a missing file.
    for (const auto& file : {root.path() / "Outside.wav", folder / "sub" / "Inside.wav"}) {
        ASSERT_TRUE(testing::WriteSound(file, Pcm16Wav, 1, 22050, testing::Sine(22050, 1, 0.05f)));
    }
    AudioClips clips(folder);
    CapturedWarnings warnings;

    EXPECT_EQ(clips.Load(GetParam()), nullptr);
    ASSERT_EQ(warnings.lines().size(), 1u);
    // The wording sets a refused name apart from a file that was not found.
    EXPECT_NE(warnings.lines()[0].find("not a plain asset name"), std::string::npos) << warnings.lines()[0];
}

// The backslash is refused as well, although it is an ordinary character in file names on POSIX
// systems.
INSTANTIATE_TEST_SUITE_P(Names, AudioClipsNameTest,
                         ::testing::Values("../Outside", "sub/Inside", "sub\\Inside", "", ".."));

}  // namespace
}  // namespace engine
