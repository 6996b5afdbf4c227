#include "services/random/StartupSeeds.hpp"

#include "services/random/RandomService.hpp"

StartupSeeds StartupSeeds::Draw(RandomService& source) {
    StartupSeeds seeds;
    // Separate statements: the order of the draws is the contract.
    seeds.engineSeed = source.Int();
    seeds.appSeed = source.Int();
    seeds.viewSeed = source.Int();
    return seeds;
}
