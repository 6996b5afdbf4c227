#pragma once

#include "model/audio/AudioContext.hpp"
#include "services/userdata/FlagUserDataSystem.hpp"

class Contexts;

// Keeps Audio Muted: all sound muted.
class MutedUserDataSystem final : public FlagUserDataSystem<AudioContext> {
public:
    explicit MutedUserDataSystem(Contexts& contexts);
};
