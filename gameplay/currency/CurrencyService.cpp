/*
 * Works out coin amounts from the game configuration, a random draw and a fixed multiplier table.
 */
#include "gameplay/currency/CurrencyService.hpp"

#include <array>

#include "model/config/IGameConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/random/RandomService.hpp"

namespace {
constexpr std::array<int, 4> kMultipliers = {2, 3, 2, 10};
}

int CurrencyService::CurrencyFromLevelComplete() {
    return CurrencyFromLevelComplete(Contexts::sharedInstance().config());
}

int CurrencyService::CurrencyFromLevelComplete(ConfigContext& config) {
    const IGameConfig& game = config.game();
    const int min = game.CurrencyFromLevelCompleteMin();
    const int max = game.CurrencyFromLevelCompleteMax();
    // A reversed range pays the minimum instead of reaching the random draw.
    if (max < min) {
        return min;
    }
    // The upper bound of Int is exclusive, so a range of 5 to 10 is drawn as Int(5, 11).
    return RandomService::App->Int(min, max + 1);
}

int CurrencyService::CurrencyFromRewarded() {
    return Contexts::sharedInstance().config().game().CurrencyFromRewarded();
}

int CurrencyService::LevelCompleteMultiplier(int levelIndex) {
    // Index 5 gives 1 and so 3; index -1 leaves -1, becomes 3 after adding 4, and gives 10.
    const int count = static_cast<int>(kMultipliers.size());
    // A negative index would otherwise read before the table.
    return kMultipliers[static_cast<std::size_t>(((levelIndex % count) + count) % count)];
}
