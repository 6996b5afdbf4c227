#include "gameplay/currency/CurrencyUserDataSystem.hpp"

#include <algorithm>
#include <string>

#include "engine/log/Logger.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameComponentsLookup.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/userdata/PreferenceKeys.hpp"
#include "services/userdata/StoredValueWarnings.hpp"

CurrencyUserDataSystem::CurrencyUserDataSystem(Contexts& contexts)
    : ValueUserDataSystem(contexts.game(), GameMatcher::Currency(), GameComponentsLookup::Currency,
                          PreferenceKeys::Currency) {}

// Replaced rather than set: the game context may still hold the balance when a game list is built
// again, and the stored value wins either way. The game never writes a balance below 0 (a purchase
// needs the coins), so only a damaged or edited store holds one; it reads as none, and the first frame
// stores that back.
void CurrencyUserDataSystem::Load() {
    const std::int32_t stored = Stored(0);
    if (stored < 0) {
        const std::string text = std::to_string(stored);
        StoredValueWarnings::Warn(engine::Logger::Get("CurrencyUserDataSystem"), _key, text,
                                  "Stored Game.Currency " + text + " is below 0; reading it as 0");
    }
    _context.ReplaceCurrency(std::max(stored, 0));
}

std::int32_t CurrencyUserDataSystem::value() const {
    return _context.currency().Value;
}
