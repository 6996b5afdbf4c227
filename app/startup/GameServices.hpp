#pragma once

class Contexts;

// Creates the game-level services.
struct GameServices {
    static void Initialize(Contexts& contexts);
};
