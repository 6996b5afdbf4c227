#pragma once

#include "screens/menu/MenuLayout.hpp"
#include "screens/menu/SkinScreenLayout.hpp"

namespace engine {
class World;
}
class Contexts;

// Registers the main menu ("MainMenu") with its skin button, the settings screen ("SettingsScreen") and
// the skin screen as templates of the world, so that view requests of those names build them, their
// widgets in the given contexts, which must outlive the world's templates.
class MenuTemplates {
public:
    MenuTemplates() = delete;

    static void Register(engine::World& world, Contexts& contexts, const MenuLayout& layout = {},
                         const SkinScreenLayout& skins = {});
};
