#pragma once

#include "model/contexts/Feature.hpp"

class Contexts;

// Sound: the muted setting and its persistence, muting the sources, music, and the frame's play
// requests.
class AudioSystems : public Feature {
public:
    explicit AudioSystems(Contexts& contexts);
};
