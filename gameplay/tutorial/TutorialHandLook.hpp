#pragma once

#include <filesystem>

#include "engine/scene/Color.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/PathType.hpp"

// How the tutorial hand looks and drags, authored in assets/config/TutorialHand.json. Until a file is
// loaded the built-in one (the shipped file's values) is used.
struct TutorialHandLook {
    // Seconds of the drag itself, its ease and its path.
    float Duration = 0.6f;
    engine::Ease DragEase = engine::Ease::InOutSine;
    engine::PathType DragPath = engine::PathType::Linear;
    // World units across the hand sprite; one grid step of the board is one unit.
    float Size = 0.9f;
    // Drawn after the marbles (order 0) and the board.
    int SortingOrder = 100;
    engine::Color Skin{1.0f, 0.84f, 0.69f, 1.0f};
    engine::Color SkinShade{0.93f, 0.67f, 0.5f, 1.0f};
    engine::Color Outline{0.29f, 0.18f, 0.12f, 1.0f};
    engine::Color Cuff{0.23f, 0.52f, 0.9f, 1.0f};
    engine::Color PressRing{1.0f, 1.0f, 1.0f, 0.75f};

    static const TutorialHandLook& Current();
    // Reads the file and makes it the current look; a missing or broken file is logged and the current
    // look stays. False then.
    static bool Load(const std::filesystem::path& file);
};
