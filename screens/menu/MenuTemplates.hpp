#pragma once

#include "screens/menu/MenuLayout.hpp"
#include "screens/menu/SkinScreenLayout.hpp"

namespace engine {
class World;
}

// Registers the main menu ("MainMenu") with its skin button, the settings screen ("SettingsScreen") and
// the skin screen as templates of the world, so that view requests of those names build them.
class MenuTemplates {
public:
    MenuTemplates() = delete;

    static void Register(engine::World& world, const MenuLayout& layout = {},
                         const SkinScreenLayout& skins = {});
};
