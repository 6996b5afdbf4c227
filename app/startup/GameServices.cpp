/*
 * Builds the game's random service from a number drawn from the application's, which must exist
 * first.
 */
#include "app/startup/GameServices.hpp"

#include <memory>

#include "services/random/RandomService.hpp"

void GameServices::Initialize(Contexts&) {
    RandomService::Game = std::make_unique<RandomService>(RandomService::App->Int());
}
