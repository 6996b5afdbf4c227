/*
 * Loads the mix settings from JSON, once from the shipped file and then from broken texts written
 * to a temporary folder. The first test pins the shipped volumes and clip, and the second shows
 * that a bad file yields a usable default mix and a logged error.
 */
#include "services/audio/AudioMix.hpp"

#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioClips.hpp"
#include "engine/log/CapturingAppender.hpp"
#include "engine/log/Logger.hpp"
#include "tests/engine/audio/AudioTestSupport.hpp"

namespace {

// The folder comes from a build definition, so the test reads the real assets.
const std::filesystem::path Sounds = std::filesystem::path(ROLLWAY_ASSETS_DIR) / "sounds";

TEST(AudioMixTest, ShippedMixKeepsTheRumbleUnderTheGameSounds) {
    const AudioMix mix = AudioMix::Load(Sounds / "Mix.json");
    EXPECT_FLOAT_EQ(mix.AppSourceVolume, 0.7f);
    EXPECT_FLOAT_EQ(mix.GameSourceVolume, 0.9f);
    EXPECT_FLOAT_EQ(mix.RollingVolume, 0.3f);
    engine::AudioClips clips(Sounds);
    const auto rolling = clips.Load(mix.RollingClip);
    // A clip that fails to load must end the test before the pointer is used.
    ASSERT_TRUE(rolling);
    EXPECT_FLOAT_EQ(rolling->length(), 1.0f);
}

TEST(AudioMixTest, BrokenMixGivesTheDefaultsWithAnError) {
    engine::testing::TempFolder folder;
    const auto log = std::make_shared<engine::CapturingAppender>();
    engine::Logger::Get("AudioMix").AddAppender(log);
    // An empty file, a volume of 2 and a clip name that leaves the folder. The second text names
    // clip "R" yet RollingSound is expected, so one bad value discards the whole mix.
    for (const char* text : {"",
                             "{ \"AppSourceVolume\": 2, \"GameSourceVolume\": 1, \"RollingClip\": \"R\", "
                             "\"RollingVolume\": 0.3 }",
                             "{ \"AppSourceVolume\": 1, \"GameSourceVolume\": 1, \"RollingClip\": \"../x\", "
                             "\"RollingVolume\": 0.3 }"}) {
        SCOPED_TRACE(text);
        log->Clear();
        engine::testing::WriteText(folder.path() / "Mix.json", text);
        const AudioMix mix = AudioMix::Load(folder.path() / "Mix.json");
        EXPECT_FLOAT_EQ(mix.AppSourceVolume, 1.0f);
        EXPECT_EQ(mix.RollingClip, "RollingSound");
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "the default mix is used"));
    }
    // The named logger outlives the test, so the appender is taken off again.
    engine::Logger::Get("AudioMix").RemoveAppender(log);
}

}  // namespace
