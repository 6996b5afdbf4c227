#pragma once

#include <filesystem>

#include "engine/scene/Color.hpp"

// How a coin lying on a track looks and how near a marble must come to take it, authored in
// assets/config/CoinLook.json. The defaults are the shipped file's values.
struct CoinLook {
    // World units across the coin's face; one grid step of the board is one unit.
    float Diameter = 0.26f;
    // The trigger sphere's radius, and its centre's distance in front of the board (where marbles roll).
    float PickupRadius = 0.1f;
    float PickupZ = -0.18f;
    int SortingOrder = -1;
    engine::Color Rim{0.788f, 0.541f, 0.043f, 1.0f};
    engine::Color Face{1.0f, 0.859f, 0.329f, 1.0f};
    engine::Color FaceShade{1.0f, 0.659f, 0.129f, 1.0f};
    engine::Color Ring{0.851f, 0.604f, 0.071f, 1.0f};
    engine::Color Star{0.91f, 0.663f, 0.082f, 1.0f};
    engine::Color Shine{1.0f, 1.0f, 1.0f, 0.451f};
    engine::Color Shadow{0.0f, 0.0f, 0.0f, 0.251f};

    // A missing or broken file logs what is wrong and answers the defaults: a coin must still show and be
    // collectable.
    static CoinLook Load(const std::filesystem::path& file);
};
