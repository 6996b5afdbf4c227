/*
 * Seeds the game's random service with one draw from appRandom, which must exist already.
 */
#include "app/startup/GameServices.hpp"

#include <memory>

#include "services/installed/ServiceSet.hpp"
#include "services/random/RandomService.hpp"

void GameServices::Initialize(Contexts&, ServiceSet& services) {
    services.gameRandom = std::make_unique<RandomService>(services.appRandom->Int());
}
