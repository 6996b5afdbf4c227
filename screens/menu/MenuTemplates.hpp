#pragma once

#include "screens/menu/MenuLayout.hpp"

namespace engine {
class World;
}

// Registers the main menu ("MainMenu") and the settings screen ("SettingsScreen") as templates of the
// world, so that view requests of those names build them.
class MenuTemplates {
public:
    MenuTemplates() = delete;

    static void Register(engine::World& world, const MenuLayout& layout = {});
};
