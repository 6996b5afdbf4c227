/*
 * Copies the muted flag to the app and game sources whenever it is added or removed.
 */
#include "services/audio/MuteAudioSystem.hpp"

#include "engine/audio/AudioSource.hpp"
#include "model/audio/AudioMatcher.hpp"
#include "model/contexts/Contexts.hpp"

MuteAudioSystem::MuteAudioSystem(Contexts& contexts)
    : ReactiveSystem(GetTrigger(contexts)), _contexts(contexts) {}

std::unique_ptr<engine::Collector<AudioEntity>> MuteAudioSystem::GetTrigger(Contexts& contexts) {
    return contexts.audio().CreateCollector(AudioMatcher::Muted(), engine::GroupEvent::AddedOrRemoved);
}

// Reads the flag from the context, not from the collected entities, so one path serves both muting
// and unmuting. A source that is not set or is null is skipped.
void MuteAudioSystem::Execute(std::vector<AudioEntity*>&) {
    AudioContext& audio = _contexts.audio();
    const bool muted = audio.isMuted();
    if (audio.hasAppAudioSource() && audio.appAudioSource().Value != nullptr) {
        audio.appAudioSource().Value->mute(muted);
    }
    if (audio.hasGameAudioSource() && audio.gameAudioSource().Value != nullptr) {
        audio.gameAudioSource().Value->mute(muted);
    }
}
