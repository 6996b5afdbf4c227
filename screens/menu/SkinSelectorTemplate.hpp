#pragma once

#include "screens/menu/SkinScreenLayout.hpp"

namespace engine {
class World;
}

// The skin screen ("MarbleSkinSelectorScreen"), its row and its cell, as object templates.
class SkinSelectorTemplate {
public:
    SkinSelectorTemplate() = delete;

    static constexpr const char* RowTemplate = "MarbleSkinSelectorRow";
    static constexpr const char* CellTemplate = "MarbleSkinSelectorCell";
    static constexpr const char* LockSprite = "SkinLock";

    static void Register(engine::World& world, const SkinScreenLayout& layout);
};
