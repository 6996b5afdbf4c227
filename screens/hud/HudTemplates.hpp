#pragma once

#include "screens/hud/HudLayout.hpp"

namespace engine {
class World;
}

// Registers the top bar ("GameUi", with the coin counter) and the bottom bar ("BottomUi") as templates
// of the world.
class HudTemplates {
public:
    HudTemplates() = delete;

    static void Register(engine::World& world, const HudLayout& layout = {});
};
