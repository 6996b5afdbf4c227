/*
 * Turns marble movement, level end and mute events into the play state and volume of one looping
 * source. Awake registers this object on two listener entities, one in each context, and OnDestroy
 * destroys them. The movement and level handlers meet in StartRolling and Stop, which share
 * _playing and move the volume through Fade; muting goes straight to the source and leaves a
 * running fade alone.
 */
#include "services/audio/RollingAudioSource.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/log/Logger.hpp"
#include "engine/tween/TweenManager.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"

void RollingAudioSource::Awake() {
    if (Source == nullptr) {
        engine::Logger::Get("RollingAudioSource")
            .Warn("No audio source on " + gameObject().name() + "; it stays silent");
    } else {
        Source->volume(0.0f);
        Source->mute(_contexts->audio().isMuted());
    }
    // Set before the listeners exist, since OnAnyMovingRemoved reads it without a check.
    _moving = &_contexts->game().GetGroup(GameMatcher::Moving());

    GameEntity* gameListener = _contexts->game().CreateEntity();
    gameListener->AddAnyMovingListener(this);
    gameListener->AddAnyMovingRemovedListener(this);
    gameListener->AddAnyLevelCompleteListener(this);
    gameListener->AddAnyLevelFailedListener(this);
    _gameListener = engine::EntityRef<GameEntity>(gameListener);
    AudioEntity* audioListener = _contexts->audio().CreateEntity();
    audioListener->AddAnyMutedListener(this);
    audioListener->AddAnyMutedRemovedListener(this);
    _audioListener = engine::EntityRef<AudioEntity>(audioListener);
}

void RollingAudioSource::OnDestroy() {
    if (Source != nullptr) {
        engine::TweenManager::Default().KillTweensOf(Source);
    }
    if (GameEntity* listener = _gameListener.get()) {
        listener->Destroy();
    }
    if (AudioEntity* listener = _audioListener.get()) {
        listener->Destroy();
    }
    _gameListener = {};
    _audioListener = {};
}

void RollingAudioSource::OnAnyMoving(GameEntity*) {
    StartRolling();
}

void RollingAudioSource::OnAnyMovingRemoved(GameEntity*) {
    // One marble has stopped; the group tells whether others still roll. With two left the count
    // is 2 and the sound goes on.
    if (_moving->count() == 0) {
        Stop(FadeOutSeconds);
    }
}

void RollingAudioSource::OnAnyLevelComplete(GameEntity*) {
    // This also clears _playing, so marbles that stop afterwards cannot replace the long fade with
    // the short one.
    Stop(LevelEndFadeOutSeconds);
}

void RollingAudioSource::OnAnyLevelFailed(GameEntity*) {
    Stop(LevelEndFadeOutSeconds);
}

void RollingAudioSource::OnAnyMuted(AudioEntity*) {
    if (Source != nullptr) {
        Source->mute(true);
    }
}

void RollingAudioSource::OnAnyMutedRemoved(AudioEntity*) {
    if (Source != nullptr) {
        Source->mute(false);
    }
}

// A second marble starting while the first fades in leaves the running fade alone.
void RollingAudioSource::StartRolling() {
    if (_playing || Source == nullptr) {
        return;
    }
    // Fade comes first because it kills a fade-out still running, whose completion would otherwise
    // stop the source after Play.
    Fade(TargetVolume, FadeInSeconds, false);
    Source->Play();
    _playing = true;
}

void RollingAudioSource::Stop(float duration) {
    if (!_playing || Source == nullptr) {
        return;
    }
    Fade(0.0f, duration, true);
    // Cleared as the fade-out begins, not when it ends, so a marble that moves meanwhile starts
    // the sound again.
    _playing = false;
}

void RollingAudioSource::Fade(float to, float duration, bool stopWhenDone) {
    engine::AudioSource* source = Source;
    engine::TweenManager& tweens = engine::TweenManager::Default();
    tweens.KillTweensOf(source);
    engine::TweenHandle fade =
        tweens.To<float>([source] { return source->volume(); },
                         [source](float volume) { source->volume(volume); }, to, duration);
    // The target is what lets KillTweensOf find this fade later; the link ties it to the life of
    // this object.
    fade.SetTarget(source).SetLink(AliveToken());
    if (stopWhenDone) {
        fade.OnComplete([source] { source->Stop(); });
    }
}
