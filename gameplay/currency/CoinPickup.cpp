#include "gameplay/currency/CoinPickup.hpp"

#include "model/contexts/LayerMaskExtensions.hpp"

CoinPickup::Outcome CoinPickup::OnContact(engine::LayerMask collectionMask, int otherLayer,
                                          bool otherMoving) {
    if (!LayerMaskExtensions::ContainsLayer(collectionMask, otherLayer)) {
        return {};
    }
    // A marble at rest that a coin was laid under still clears it away, but only a roll over it pays.
    return {true, otherMoving};
}
