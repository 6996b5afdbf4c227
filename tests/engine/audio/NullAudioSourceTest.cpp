/*
 * Exercises the silent audio backend, which needs no sound hardware. Sources come from a
 * NullAudioDevice, the tests advance time by hand through device.Update, and isPlaying tells
 * whether anything is still running. Clips are generated sines, whose length and pitch decide when
 * playback ends. A device created with CallRecord::Kept also gathers the requests of its sources
 * in one list, which the tests compare or index.
 */
#include "engine/audio/NullAudioSource.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <limits>

#include "engine/audio/NullAudioDevice.hpp"
#include "tests/engine/audio/AudioTestSupport.hpp"

namespace engine {
namespace {

using Calls = std::vector<AudioCall>;

TEST(NullAudioSourceTest, RecordsEveryRequestOfEverySourceInOrder) {
    NullAudioDevice device{NullAudioDevice::CallRecord::Kept};
    const auto app = device.CreateSource("App");
    const auto game = device.CreateSource("Game");
    const auto goal = testing::SineClip("GoalSound", 0.2f);
    const auto rolling = testing::SineClip("RollingSound", 1.0f);

    game->pitch(1.05f);
    game->PlayOneShot(goal, 0.4f);
    // With no volume given, the one-shot is recorded at 1.0.
    app->PlayOneShot(goal);
    app->clip(rolling);
    app->loop(true);
    app->volume(0.5f);
    app->Play();
    app->mute(true);
    app->Stop();

    // An entry holds the source, the request, a clip name, the value and the source's pitch.
    // PlayOneShot names the clip it was given; other requests name the assigned clip, which is
    // empty until clip() is called. Switches are recorded as 1 when turned on, and requests
    // without a number as 0. The first entry already shows pitch 1.05, so a setting is applied
    // before it is recorded.
    EXPECT_EQ(device.calls(), (Calls{
                                  {"Game", "pitch", "", 1.05f, 1.05f},
                                  {"Game", "PlayOneShot", "GoalSound", 0.4f, 1.05f},
                                  {"App", "PlayOneShot", "GoalSound", 1.0f, 1.0f},
                                  {"App", "clip", "RollingSound", 0.0f, 1.0f},
                                  {"App", "loop", "RollingSound", 1.0f, 1.0f},
                                  {"App", "volume", "RollingSound", 0.5f, 1.0f},
                                  {"App", "Play", "RollingSound", 0.0f, 1.0f},
                                  {"App", "mute", "RollingSound", 1.0f, 1.0f},
                                  {"App", "Stop", "RollingSound", 0.0f, 1.0f},
                              }));
}

TEST(NullAudioSourceTest, ADeviceNotAskedToKeepCallsKeepsNone) {
    NullAudioDevice device;
    const auto source = device.CreateSource("Rolling");
    for (int step = 0; step < 100; ++step) {
        source->volume(static_cast<float>(step) / 100.0f);
    }
    EXPECT_TRUE(device.calls().empty());
    // Settings take effect without a record: the last step is 99, which gives 99 / 100 = 0.99.
    EXPECT_FLOAT_EQ(source->volume(), 0.99f);
}

// Volume is held within 0 to 1 and pitch within 0 to 3, so a volume of 4 reads back as 1 and a
// pitch of 7 as 3.
TEST(NullAudioSourceTest, OutOfRangeSettingsAreClampedAndNonFiniteOnesIgnored) {
    NullAudioDevice device{NullAudioDevice::CallRecord::Kept};
    const auto source = device.CreateSource("Game");
    const auto clip = testing::SineClip("CollisionSound", 0.1f);
    const float nan = std::numeric_limits<float>::quiet_NaN();

    source->volume(0.3f);
    // Not a number needs its own handling, because its comparisons with the limits are false and a
    // plain clamp would let it through.
    source->volume(nan);
    EXPECT_FLOAT_EQ(source->volume(), 0.3f);
    source->volume(4.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->pitch(-1.0f);
    EXPECT_FLOAT_EQ(source->pitch(), 0.0f);
    source->pitch(7.0f);
    EXPECT_FLOAT_EQ(source->pitch(), 3.0f);

    // Drops the records of the settings above, so that indices 0 and 1 below are the two
    // one-shots.
    device.ClearCalls();
    source->PlayOneShot(clip, -2.0f);
    // A one-shot has no earlier volume to fall back on, so this one is recorded at the default of
    // 1.
    source->PlayOneShot(clip, nan);
    ASSERT_EQ(device.calls().size(), 2u);
    EXPECT_FLOAT_EQ(device.calls()[0].value, 0.0f);
    EXPECT_FLOAT_EQ(device.calls()[1].value, 1.0f);
}

TEST(NullAudioSourceTest, MuteSilencesWithoutChangingVolumeOrStoppingPlayback) {
    NullAudioDevice device;
    const auto source = device.CreateSource("Game");
    source->clip(testing::SineClip("RollingSound", 1.0f));
    source->loop(true);
    source->volume(0.6f);
    source->Play();

    source->mute(true);
    device.Update(0.5f);
    EXPECT_TRUE(source->mute());
    // The volume still reads 0.6 while muted, so mute is a separate state and unmuting has nothing
    // to restore.
    EXPECT_FLOAT_EQ(source->volume(), 0.6f);
    EXPECT_TRUE(source->isPlaying());

    source->mute(false);
    EXPECT_FLOAT_EQ(source->volume(), 0.6f);
    EXPECT_TRUE(source->isPlaying());
}

struct Playback {
    const char* label;
    bool oneShot;
    bool loop;
    // Divides the playing time: the 0.5 s clip lasts 0.25 s at pitch 2 and 1 s at pitch 0.5.
    float pitch;
    float seconds;  // time passed after starting a 0.5 s clip
    bool playing;
};

void PrintTo(const Playback& param, std::ostream* out) {
    *out << param.label;
}

class NullAudioSourcePlaybackTest : public ::testing::TestWithParam<Playback> {};

TEST_P(NullAudioSourcePlaybackTest, PlaysForTheClipLengthAtItsPitch) {
    const Playback& param = GetParam();
    NullAudioDevice device;
    const auto source = device.CreateSource("Game");
    const auto clip = testing::SineClip("CoinSound", 0.5f);
    source->loop(param.loop);
    source->pitch(param.pitch);
    if (param.oneShot) {
        source->PlayOneShot(clip, 1.0f);
    } else {
        source->clip(clip);
        source->Play();
    }
    // Checked before any time passes, so that a silent source at the end means the clip ended and
    // not that it never started.
    ASSERT_TRUE(source->isPlaying());

    // Two frames, so that a clip ending between them is noticed.
    device.Update(param.seconds / 2.0f);
    // For ClipEnded each update passes 0.275 s: the first leaves 0.225 s of the clip, and the
    // second runs past its end.
    device.Update(param.seconds / 2.0f);

    EXPECT_EQ(source->isPlaying(), param.playing);
}

// The looping case passes 3.1 s, more than six lengths of the clip. OneShotNeverLoops sets loop on
// the source and still expects silence after 0.55 s, since the flag applies to the assigned clip
// alone.
INSTANTIATE_TEST_SUITE_P(Cases, NullAudioSourcePlaybackTest,
                         ::testing::Values(Playback{"ClipStillPlaying", false, false, 1.0f, 0.45f, true},
                                           Playback{"ClipEnded", false, false, 1.0f, 0.55f, false},
                                           Playback{"ClipEndsSoonerAtHigherPitch", false, false, 2.0f, 0.3f,
                                                    false},
                                           Playback{"LoopingClipKeepsPlaying", false, true, 1.0f, 3.1f, true},
                                           Playback{"OneShotStillPlaying", true, false, 0.5f, 0.9f, true},
                                           Playback{"OneShotEnded", true, false, 1.0f, 0.55f, false},
                                           Playback{"OneShotNeverLoops", true, true, 1.0f, 0.55f, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// No update is made here, so the three sounds of 1 s each can only be ended by Stop.
TEST(NullAudioSourceTest, StopEndsTheClipAndEveryOneShot) {
    NullAudioDevice device;
    const auto source = device.CreateSource("App");
    source->clip(testing::SineClip("RollingSound", 1.0f));
    source->Play();
    source->PlayOneShot(testing::SineClip("ButtonSound", 1.0f));
    source->PlayOneShot(testing::SineClip("ButtonSound", 1.0f));

    source->Stop();

    EXPECT_FALSE(source->isPlaying());
}

// The shared pointer keeps the source alive after its device is destroyed, so a source must not
// depend on the device still existing when it handles a request.
TEST(NullAudioSourceTest, SourceOutlivingItsDeviceStaysUsable) {
    std::shared_ptr<AudioSource> source;
    {
        NullAudioDevice device;
        source = device.CreateSource("Game");
    }
    source->clip(testing::SineClip("GoalSound", 0.1f));
    source->Play();
    source->PlayOneShot(source->clip(), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace engine
