#pragma once

#include "model/contexts/Feature.hpp"

class Contexts;

// Sound: the muted setting and its persistence.
class AudioSystems : public Feature {
public:
    explicit AudioSystems(Contexts& contexts);
};
