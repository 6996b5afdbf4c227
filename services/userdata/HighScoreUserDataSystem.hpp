#pragma once

#include <cstdint>

#include "model/gamestate/GameStateContext.hpp"
#include "services/userdata/ValueUserDataSystem.hpp"

class Contexts;

// Keeps GameState HighScore, the best score. No system list holds it, so the key stays unused.
class HighScoreUserDataSystem final : public ValueUserDataSystem<GameStateContext, std::int32_t> {
public:
    explicit HighScoreUserDataSystem(Contexts& contexts);

private:
    void Load() override;
    std::int32_t value() const override;
};
