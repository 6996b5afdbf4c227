#pragma once

#include <memory>

namespace engine {
class AudioClip;
}
class AudioContext;
class AudioEntity;

// The one way to ask for a sound: a one-frame Audio entity played by the audio systems.
struct AppAudioContextExtenstion {
    static AudioEntity* CreateAppAudio(AudioContext& audio, std::shared_ptr<const engine::AudioClip> clip);
};

struct GameAudioContextExtenstion {
    static AudioEntity* CreateGameAudio(AudioContext& audio, std::shared_ptr<const engine::AudioClip> clip);
};
