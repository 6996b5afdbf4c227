#include "services/audio/PlayAudioSystem.hpp"

#include <algorithm>

#include "engine/audio/AudioSource.hpp"
#include "model/audio/AudioMatcher.hpp"
#include "model/contexts/Contexts.hpp"

PlayAudioSystem::PlayAudioSystem(Contexts& contexts)
    : ReactiveSystem(GetTrigger(contexts)), _contexts(contexts) {}

std::unique_ptr<engine::Collector<AudioEntity>> PlayAudioSystem::GetTrigger(Contexts& contexts) {
    return contexts.audio().CreateCollector(AudioMatcher::Audio(), engine::GroupEvent::Added);
}

bool PlayAudioSystem::Filter(AudioEntity* entity) {
    return entity->hasAudio() && !_contexts.audio().isMuted();
}

void PlayAudioSystem::Execute(std::vector<AudioEntity*>& entities) {
    for (AudioEntity* entity : entities) {
        const auto& request = entity->audio();
        // A clip that failed to load was already reported by the asset loader.
        if (!request.AudioClip || request.AudioSource == nullptr ||
            std::find(_played.begin(), _played.end(), request.AudioClip.get()) != _played.end()) {
            continue;
        }
        _played.push_back(request.AudioClip.get());
        // Pitch first: it belongs to the whole source, and the one-shot should start at it.
        request.AudioSource->pitch(entity->hasPitch() ? entity->pitch().Value : 1.0f);
        request.AudioSource->PlayOneShot(request.AudioClip,
                                         entity->hasVolume() ? entity->volume().Value : 1.0f);
    }
    _played.clear();
}
