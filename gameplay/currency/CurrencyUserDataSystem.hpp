#pragma once

#include <cstdint>

#include "model/game/GameContext.hpp"
#include "services/userdata/ValueUserDataSystem.hpp"

class Contexts;

// Keeps the coin balance, Game Currency, under "Game.Currency".
class CurrencyUserDataSystem final : public ValueUserDataSystem<GameContext, std::int32_t> {
public:
    explicit CurrencyUserDataSystem(Contexts& contexts);

private:
    void Load() override;
    std::int32_t value() const override;
};
