/*
 * Creates a new audio entity on each call, with the clip and either the app's or the game's audio
 * source attached. The source is read from the context at that moment, so it must be set
 * beforehand.
 */
#include "shell/assets/AudioContextExtensions.hpp"

#include "model/audio/AudioContext.hpp"

AudioEntity* AppAudioContextExtenstion::CreateAppAudio(AudioContext& audio,
                                                       std::shared_ptr<const engine::AudioClip> clip) {
    AudioEntity* entity = audio.CreateEntity();
    entity->AddAudio(std::move(clip), audio.appAudioSource().Value);
    return entity;
}

AudioEntity* GameAudioContextExtenstion::CreateGameAudio(AudioContext& audio,
                                                         std::shared_ptr<const engine::AudioClip> clip) {
    AudioEntity* entity = audio.CreateEntity();
    entity->AddAudio(std::move(clip), audio.gameAudioSource().Value);
    return entity;
}
