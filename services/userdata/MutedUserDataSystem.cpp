/*
 * Binds the Audio context's muted flag to its preference key; without a stored value the sound
 * starts unmuted.
 */
#include "services/userdata/MutedUserDataSystem.hpp"

#include "model/audio/AudioMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/userdata/PreferenceKeys.hpp"

MutedUserDataSystem::MutedUserDataSystem(Contexts& contexts)
    : FlagUserDataSystem(contexts.audio(), AudioMatcher::Muted(), PreferenceKeys::AudioMuted, false,
                         &AudioContext::isMuted, &AudioContext::isMuted) {}
