#pragma once

#include "screens/menu/SkinScreenLayout.hpp"

namespace engine {
class World;
}
class Contexts;

// The skin screen ("MarbleSkinSelectorScreen"), its row and its cell, as object templates whose widgets
// take the given contexts.
class SkinSelectorTemplate {
public:
    SkinSelectorTemplate() = delete;

    static constexpr const char* RowTemplate = "MarbleSkinSelectorRow";
    static constexpr const char* CellTemplate = "MarbleSkinSelectorCell";
    static constexpr const char* LockSprite = "SkinLock";

    static void Register(engine::World& world, Contexts& contexts, const SkinScreenLayout& layout);
};
