#include "services/audio/AudioSystems.hpp"

#include "services/userdata/MutedUserDataSystem.hpp"

AudioSystems::AudioSystems(Contexts& contexts) {
    Emplace<MutedUserDataSystem>(contexts);
}
