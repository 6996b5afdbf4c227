#pragma once

#include "engine/ecs/EntityRef.hpp"
#include "engine/scene/Behaviour.hpp"
#include "model/audio/AudioListeners.hpp"
#include "model/game/GameListeners.hpp"

namespace engine {
class AudioSource;
template <class TEntity>
class Group;
}  // namespace engine
class Contexts;

// The rolling of the marbles: a looping source that fades in while any marble moves and out when
// the last one stops or the level ends. Set Source (looping, with its clip) and TargetVolume before
// the object wakes.
//
// It starts silent and takes the mute that holds when it is created, so a game started muted makes
// no rolling sound; later mutes and unmutes follow the Audio Muted events.
class RollingAudioSource : public engine::Behaviour,
                           public IAnyMovingListener,
                           public IAnyMovingRemovedListener,
                           public IAnyLevelCompleteListener,
                           public IAnyLevelFailedListener,
                           public IAnyMutedListener,
                           public IAnyMutedRemovedListener {
public:
    explicit RollingAudioSource(Contexts& contexts) : _contexts(&contexts) {}

    static constexpr float FadeInSeconds = 0.25f;
    static constexpr float FadeOutSeconds = 0.25f;
    static constexpr float LevelEndFadeOutSeconds = 1.3f;

    engine::AudioSource* Source = nullptr;
    float TargetVolume = 1.0f;

    bool playing() const { return _playing; }

    void OnAnyMoving(GameEntity* entity) override;
    void OnAnyMovingRemoved(GameEntity* entity) override;
    void OnAnyLevelComplete(GameEntity* entity) override;
    void OnAnyLevelFailed(GameEntity* entity) override;
    void OnAnyMuted(AudioEntity* entity) override;
    void OnAnyMutedRemoved(AudioEntity* entity) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartRolling();
    void Stop(float duration);
    void Fade(float to, float duration, bool stopWhenDone);

    Contexts* _contexts;
    engine::EntityRef<GameEntity> _gameListener;
    engine::EntityRef<AudioEntity> _audioListener;
    engine::Group<GameEntity>* _moving = nullptr;
    bool _playing = false;
};
