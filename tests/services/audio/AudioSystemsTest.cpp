/*
 * Runs the audio systems on a null device that records its calls, and compares those calls with
 * the requests made through the audio context. Each test initializes the systems, adds requests or
 * changes the mute flag or music, then calls `Frame`. Cleanup at the end of a frame removes the
 * requests, so a request has one frame in which to sound.
 */
#include "services/audio/AudioSystems.hpp"

#include <gtest/gtest.h>

#include "engine/ecs/Systems.hpp"
#include "model/audio/AudioCleanupSystems.hpp"
#include "model/audio/AudioMatcher.hpp"
#include "shell/assets/AudioContextExtensions.hpp"
#include "tests/services/audio/AudioTestSupport.hpp"

namespace {

using engine::AudioCall;
using CallList = std::vector<AudioCall>;

class AudioSystemsTest : public AudioContextTest {
protected:
    AudioSystemsTest() {
        _systems.Emplace<AudioSystems>(_contexts);
        _systems.Emplace<AudioCleanupSystems>(_contexts);
    }

    // One frame of the application list's audio share: execute, then the cleanup of requests.
    void Frame() {
        _systems.Execute();
        _systems.Cleanup();
    }

    // The request is returned so that a test can add a volume; use it before the next `Frame`,
    // whose cleanup removes it.
    AudioEntity* Button(float pitch) {
        AudioEntity* request = AppAudioContextExtenstion::CreateAppAudio(_contexts.audio(), _button);
        request->AddPitch(pitch);
        return request;
    }

    engine::Systems _systems;
};

TEST_F(AudioSystemsTest, EachClipSoundsOncePerFrameWithTheFirstRequestsPitchAndVolume) {
    _systems.Initialize();
    Frame();
    // Forgets the calls of the first frame, so the list below holds only what the requests cause.
    _device.ClearCalls();

    // Two requests for one clip: the first has pitch 1.2 and volume 0.5, the second pitch 1.5. A
    // single PlayOneShot at 0.5 and 1.2 is expected, and the goal request without either value
    // plays at 1.0.
    Button(1.2f)->AddVolume(0.5f);
    Button(1.5f);
    GameAudioContextExtenstion::CreateGameAudio(_contexts.audio(), _goal);
    Frame();

    EXPECT_EQ(_device.calls(), (CallList{{"App", "pitch", "", 1.2f, 1.2f},
                                         {"App", "PlayOneShot", "ButtonSound", 0.5f, 1.2f},
                                         {"Game", "pitch", "", 1.0f, 1.0f},
                                         {"Game", "PlayOneShot", "GoalSound", 1.0f, 1.0f}}));
    EXPECT_EQ(_contexts.audio().GetGroup(AudioMatcher::Audio()).count(), 0) << "requests last one frame";

    Button(1.5f);
    Frame();
    // The calls were not cleared in between: two from the earlier frame plus this one.
    EXPECT_EQ(Calls("PlayOneShot").size(), 3u) << "the same clip sounds again in the next frame";
    EXPECT_FLOAT_EQ(_app->pitch(), 1.5f);
}

TEST_F(AudioSystemsTest, StoredMuteSilencesBothSourcesFromTheFirstFrame) {
    // Stored before `Initialize`, so that the saved state applies from the start.
    engine::Preferences::Current().SetInt("Corvel.Audio.Muted", 1);
    _systems.Initialize();
    Frame();
    EXPECT_TRUE(_app->mute());
    EXPECT_TRUE(_game->mute());

    _contexts.audio().isMuted(false);
    Frame();
    EXPECT_FALSE(_app->mute());
    EXPECT_FALSE(_game->mute());
    // The fallback of -1 tells a stored 0 apart from a missing key.
    EXPECT_EQ(engine::Preferences::Current().GetInt("Corvel.Audio.Muted", -1), 0);
}

TEST_F(AudioSystemsTest, RequestsMadeWhileMutedNeverSound) {
    _systems.Initialize();
    _contexts.audio().isMuted(true);
    Button(1.0f);
    Frame();
    // By now the muted frame has consumed the request, so lifting the mute must not bring it back.
    _contexts.audio().isMuted(false);
    Frame();
    Frame();
    EXPECT_TRUE(Calls("PlayOneShot").empty());
}

TEST_F(AudioSystemsTest, MusicPlaysItsClipAndStopsWithoutOne) {
    _systems.Initialize();
    Frame();
    _device.ClearCalls();

    _contexts.audio().SetMusic(_goal, _game.get());
    Frame();
    EXPECT_EQ(_device.calls(), (CallList{{"Game", "clip", "GoalSound", 0.0f, 1.0f},
                                         {"Game", "Play", "GoalSound", 0.0f, 1.0f}}));

    _device.ClearCalls();
    // A null clip means no music; the source is stopped but still reports its last clip.
    _contexts.audio().ReplaceMusic(nullptr, _game.get());
    Frame();
    EXPECT_EQ(_device.calls(), (CallList{{"Game", "Stop", "GoalSound", 0.0f, 1.0f}}));
}

}  // namespace
