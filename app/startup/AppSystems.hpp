#pragma once

#include <thread>

#include "model/contexts/Feature.hpp"

class Contexts;

// The application system list: every system of the run in its fixed order, with two empty groups
// that the game's lists join later.
class AppSystems : public Feature {
public:
    AppSystems(Contexts& contexts, std::thread::id mainThread);
};
