/*
 * Reacts to Music being set on an audio entity by playing its clip on its source, or stopping the
 * source.
 */
#include "services/audio/MusicSystem.hpp"

#include "engine/audio/AudioSource.hpp"
#include "model/audio/AudioMatcher.hpp"
#include "model/contexts/Contexts.hpp"

MusicSystem::MusicSystem(Contexts& contexts) : ReactiveSystem(GetTrigger(contexts)) {}

std::unique_ptr<engine::Collector<AudioEntity>> MusicSystem::GetTrigger(Contexts& contexts) {
    return contexts.audio().CreateCollector(AudioMatcher::Music(), engine::GroupEvent::Added);
}

void MusicSystem::Execute(std::vector<AudioEntity*>& entities) {
    for (AudioEntity* entity : entities) {
        const auto& music = entity->music();
        // Without a source there is nothing to play or stop; the other entities still get their
        // turn.
        if (music.AudioSource == nullptr) {
            continue;
        }
        if (!music.AudioClip) {
            music.AudioSource->Stop();
            continue;
        }
        // Set before Play, so that the new clip is the one that starts.
        music.AudioSource->clip(music.AudioClip);
        music.AudioSource->Play();
    }
}
