#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Behaviour.hpp"
#include "model/game/GameListeners.hpp"
#include "shell/assets/CustomObjectPool.hpp"

class Contexts;
class GameContext;
class GameEntity;
namespace engine {
class GameObject;
}

// Flying coins: each burst sends its coins along bent paths from where they were earned to the coin
// counter that is the current target. One value tween drives a whole burst; coins come from a pool.
class FlyingCurrencyView : public engine::Behaviour, public IAnyStartFlyingParticlesListener {
public:
    explicit FlyingCurrencyView(Contexts& contexts) : _contexts(contexts) {}

    // Authored: the template of one flying coin.
    static constexpr const char* DefaultCoinTemplate = "FlyingCoin";
    std::string CoinTemplate = DefaultCoinTemplate;

    void OnAnyStartFlyingParticles(GameEntity* entity, const glm::vec2& screenPosition,
                                   int32_t amount) override;
    // The position function of the coin counter of the Game context enabled most recently, or nothing.
    static std::function<glm::vec2()> GetTargetPosition(GameContext& game);
    int flyingCount() const { return _pool ? _pool->handedOutCount() : 0; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SpawnParticles(glm::vec2 start, const std::function<glm::vec2()>& target, int amount);

    Contexts& _contexts;
    GameEntity* _gameListener = nullptr;
    std::unique_ptr<CustomObjectPool<engine::GameObject*>> _pool;
};
