#pragma once

#include "engine/physics/LayerMask.hpp"

// What a coin lying on a track does when a contact with another collider begins: anything on a collecting
// layer takes it away, and only a marble that is rolling earns it.
struct CoinPickup {
    struct Outcome {
        bool taken = false;
        bool credited = false;
        bool operator==(const Outcome&) const = default;
    };

    // otherMoving: the other object is linked to a Game entity that is moving.
    static Outcome OnContact(engine::LayerMask collectionMask, int otherLayer, bool otherMoving);
};
