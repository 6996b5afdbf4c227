#pragma once

#include <string>

#include "engine/ecs/Systems.hpp"

// The ordered system list every named group of systems derives from. The name only documents the
// group at its construction site; it is not kept.
class Feature : public engine::Systems {
public:
    Feature() = default;
    explicit Feature(const std::string& name) {}
};
