/*
 * Checks that one looping source fades in while at least one marble moves and fades out when the
 * last stops or the level ends, and that it follows the mute setting. Each step runs the systems
 * first, which pass entity changes to the behaviour, and then a frame on a manual clock, which
 * advances the fades. Volumes are therefore exact functions of the simulated time. The default
 * tween manager is shared by the process, so the fixture empties it at the end.
 */
#include "services/audio/RollingAudioSource.hpp"

#include <gtest/gtest.h>

#include "engine/scene/Frame.hpp"
#include "engine/scene/ManualClock.hpp"
#include "engine/scene/World.hpp"
#include "engine/tween/TweenManager.hpp"
#include "model/audio/AudioEventSystems.hpp"
#include "model/game/GameEventSystems.hpp"
#include "services/audio/AudioSystems.hpp"
#include "tests/services/audio/AudioTestSupport.hpp"

namespace {

// A world on a manual clock whose frames advance the default tweens and run the
// audio systems and deliver the Game and Audio events first, as the application list does.
class RollingAudioSourceTest : public AudioContextTest {
protected:
    // The hook is the only thing that advances the default tweens here, so no fade moves outside
    // Step.
    RollingAudioSourceTest() {
        _frame.tweenHook(
            [](float scaled, float unscaled) { engine::TweenManager::Default().Update(scaled, unscaled); });
        _systems.Emplace<AudioSystems>(_contexts);
        _systems.Emplace<GameEventSystems>(_contexts);
        _systems.Emplace<AudioEventSystems>(_contexts);
        _rolling->clip(engine::testing::SineClip("RollingSound", 1.0f));
        _rolling->loop(true);
    }
    // The objects go while the contexts and the source still exist; killing the remaining tweens
    // keeps the shared manager from writing to a source that is gone.
    ~RollingAudioSourceTest() override {
        _world.DestroyAll();
        engine::TweenManager::Default().KillAll();
    }

    // Places the behaviour in the scene once the list has initialized, as the game scene does.
    RollingAudioSource& Place() {
        _systems.Initialize();
        // Filled while inactive, the way a scene is built before it wakes.
        engine::GameObject& object = _world.CreateObject("RollingAudio");
        object.SetActive(false);
        auto& behaviour = object.AddComponent<RollingAudioSource>(_contexts);
        behaviour.Source = _rolling.get();
        behaviour.TargetVolume = 0.3f;
        object.SetActive(true);
        // A frame of zero length lets the behaviour settle in without advancing any fade.
        Step(0.0f);
        return behaviour;
    }
    // The systems run in the frame's update, before its tweens.
    void Step(float seconds = 0.05f) {
        _systems.Execute();
        _systems.Cleanup();
        _clock.Advance(seconds);
        _frame.Tick();
    }
    void Steps(float seconds) {
        // Rounds up to whole frames of 0.05 s: 0.12 takes three, so at least the time asked for
        // has passed.
        for (float t = 0.0f; t < seconds; t += 0.05f) {
            Step();
        }
    }
    GameEntity* Marble() { return _contexts.game().CreateEntity(); }

    std::shared_ptr<engine::AudioSource> _rolling = _device.CreateSource("Rolling");
    engine::ManualClock _clock;
    engine::World _world;
    // Built from _world and _clock, so it has to be declared after both.
    engine::Frame _frame{_world, _clock};
    engine::Systems _systems;
};

TEST_F(RollingAudioSourceTest, FadesInWhileAnyMarbleMovesAndOutWhenTheLastStops) {
    RollingAudioSource& rolling = Place();
    EXPECT_FLOAT_EQ(_rolling->volume(), 0.0f) << "starts silent";
    GameEntity* first = Marble();
    GameEntity* second = Marble();

    first->isMoving(true);
    Step();
    EXPECT_TRUE(rolling.playing());
    EXPECT_TRUE(_rolling->isPlaying());
    const float partway = _rolling->volume();
    EXPECT_GT(partway, 0.0f);
    EXPECT_LT(partway, 0.3f);

    second->isMoving(true);
    Step();
    EXPECT_GT(_rolling->volume(), partway) << "a second marble does not restart the fade";
    Steps(0.3f);
    EXPECT_FLOAT_EQ(_rolling->volume(), 0.3f);
    // The second marble joined the running sound and did not start it again.
    EXPECT_EQ(Calls("Play").size(), 1u);

    first->isMoving(false);
    Steps(0.5f);
    EXPECT_FLOAT_EQ(_rolling->volume(), 0.3f) << "one marble still moves";

    second->isMoving(false);
    Step();
    EXPECT_FALSE(rolling.playing());
    EXPECT_LT(_rolling->volume(), 0.3f);
    Steps(0.3f);
    EXPECT_FLOAT_EQ(_rolling->volume(), 0.0f);
    EXPECT_FALSE(_rolling->isPlaying()) << "stopped once faded out";
}

TEST_F(RollingAudioSourceTest, LevelEndFadesOutSlowlyAndTheNextMoveFadesInAgain) {
    RollingAudioSource& rolling = Place();
    GameEntity* marble = Marble();
    marble->isMoving(true);
    Steps(0.3f);

    _contexts.game().isLevelComplete(true);
    Steps(1.0f);
    EXPECT_GT(_rolling->volume(), 0.0f) << "1.3 s fade, still going";
    EXPECT_TRUE(_rolling->isPlaying());
    // About 1.4 s in all, past the 1.3 s fade.
    Steps(0.4f);
    EXPECT_FLOAT_EQ(_rolling->volume(), 0.0f);
    EXPECT_FALSE(_rolling->isPlaying());

    marble->isMoving(false);
    // A step between the two changes lets the stop be delivered before the new start.
    Step();
    marble->isMoving(true);
    Step();
    EXPECT_TRUE(rolling.playing());
    EXPECT_TRUE(_rolling->isPlaying());
}

TEST_F(RollingAudioSourceTest, FollowsMuteAndTakesTheStoredMuteWhenCreated) {
    // The systems exist already but have not been initialized, so the stored value is picked up
    // during Place.
    engine::Preferences::Current().SetInt("Corvel.Audio.Muted", 1);
    Place();
    EXPECT_TRUE(_rolling->mute()) << "a game started muted makes no rolling sound";

    _contexts.audio().isMuted(false);
    Step();
    EXPECT_FALSE(_rolling->mute());
    _contexts.audio().isMuted(true);
    Step();
    EXPECT_TRUE(_rolling->mute());
}

}  // namespace
