#pragma once

#include "model/contexts/Feature.hpp"

class Contexts;

// The language of the texts and its persistence.
class LocalizationSystems : public Feature {
public:
    explicit LocalizationSystems(Contexts& contexts);
};
