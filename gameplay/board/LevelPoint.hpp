#pragma once

#include <vector>

#include "engine/scene/Behaviour.hpp"

class LevelPointConnection;

// A point of the track: a junction, a corner, a dead end or a resting place. Only its position and the
// connections that end at it are read; it is never drawn, so its object switches itself off.
class LevelPoint : public engine::Behaviour {
public:
    // Every connection that ends here; a connection is listed by both of its end points. The connections
    // are siblings in the same level, so they live exactly as long as this point.
    std::vector<LevelPointConnection*> Connections;

protected:
    void Awake() override;
};
