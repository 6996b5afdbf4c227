#pragma once

class Contexts;
struct ServiceSet;

// Creates the game-level services into the set the application is about to install.
struct GameServices {
    static void Initialize(Contexts& contexts, ServiceSet& services);
};
