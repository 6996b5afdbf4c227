#pragma once

#include "model/contexts/Feature.hpp"

class Contexts;

// The game's systems, run inside the application list's "ViewBarrier" group.
class GameSystems : public Feature {
public:
    explicit GameSystems(Contexts& contexts);
};

// The game's systems that must see every change of a frame, events included.
class GameAfterEventsSystems : public Feature {
public:
    explicit GameAfterEventsSystems(Contexts& contexts);
};
