#pragma once

namespace engine {
class World;
}  // namespace engine
struct CoinLook;

// Registers the "CurrencyView" asset: a coin lying on a track, its painted sprite, its trigger sphere and
// the CurrencyView. The coin has no rigid body: a marble's kinematic body makes the pair, while the goals,
// which have none either, never touch it.
class CurrencyTemplate {
public:
    CurrencyTemplate() = delete;

    static constexpr const char* Name = "CurrencyView";

    static void Register(engine::World& world, const CoinLook& look);
};
