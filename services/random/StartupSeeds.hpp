#pragma once

class RandomService;

// The seeds drawn at start-up from one unseeded source, in this order: the engine's own generator,
// then the App service, then the View service. Game is seeded later from App.Int().
struct StartupSeeds {
    int engineSeed = 0;
    int appSeed = 0;
    int viewSeed = 0;

    // The source's first, second and third Int(); all non-negative.
    static StartupSeeds Draw(RandomService& source);
};
