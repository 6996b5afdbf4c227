/*
 * Adds the audio systems in a set order: the muted setting, then the system that applies it, then
 * music and play requests.
 */
#include "services/audio/AudioSystems.hpp"

#include "services/audio/MusicSystem.hpp"
#include "services/audio/MuteAudioSystem.hpp"
#include "services/audio/PlayAudioSystem.hpp"
#include "services/userdata/MutedUserDataSystem.hpp"

AudioSystems::AudioSystems(Contexts& contexts) {
    Emplace<MutedUserDataSystem>(contexts);
    Emplace<MuteAudioSystem>(contexts);
    Emplace<MusicSystem>(contexts);
    Emplace<PlayAudioSystem>(contexts);
}
