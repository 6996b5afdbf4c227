#pragma once

namespace engine {
class World;
}

// Registers the top bar ("GameUi") and the bottom bar ("BottomUi") as templates of the world.
class HudTemplates {
public:
    HudTemplates() = delete;

    static void Register(engine::World& world);
};
