#pragma once

#include "model/contexts/Feature.hpp"

class Contexts;

// The language of the texts, its persistence, and the texts built for it.
class LocalizationSystems : public Feature {
public:
    explicit LocalizationSystems(Contexts& contexts);
};
