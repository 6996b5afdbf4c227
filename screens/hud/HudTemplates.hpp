#pragma once

#include "screens/hud/HudLayout.hpp"

namespace engine {
class World;
}
class Contexts;

// Registers the top bar ("GameUi", with the coin counter) and the bottom bar ("BottomUi") as templates
// of the world, their widgets in the given contexts.
class HudTemplates {
public:
    HudTemplates() = delete;

    static void Register(engine::World& world, Contexts& contexts, const HudLayout& layout = {});
};
