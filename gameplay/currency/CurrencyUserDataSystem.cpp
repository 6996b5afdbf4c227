#include "gameplay/currency/CurrencyUserDataSystem.hpp"

#include "model/contexts/Contexts.hpp"
#include "model/game/GameComponentsLookup.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/userdata/PreferenceKeys.hpp"

CurrencyUserDataSystem::CurrencyUserDataSystem(Contexts& contexts)
    : ValueUserDataSystem(contexts.game(), GameMatcher::Currency(), GameComponentsLookup::Currency,
                          PreferenceKeys::Currency) {}

// Replaced rather than set: the game context may still hold the balance when a game list is built
// again, and the stored value wins either way.
void CurrencyUserDataSystem::Load() {
    _context.ReplaceCurrency(Stored(0));
}

std::int32_t CurrencyUserDataSystem::value() const {
    return _context.currency().Value;
}
