/*
 * Turns a start-flying event into a burst of coins that travel across the screen to a counter.
 * Awake prepares the pool and an entity that receives the event; the event handler looks up the
 * target and hands over to SpawnParticles. That takes coins from the pool, gives each its own bend
 * and delay, and lets one tween place them all until its completion returns them.
 */
#include "gameplay/currency/FlyingCurrencyView.hpp"

#include <algorithm>

#include "engine/scene/GameObject.hpp"
#include "engine/tween/TweenManager.hpp"
#include "gameplay/authoring/Bezier.hpp"
#include "model/config/IViewConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/random/RandomService.hpp"
#include "shell/assets/Assets.hpp"

namespace {

// An empty range returns low without drawing a number, as happens when start and target coincide
// or the configured delay is 0.
float Uniform(float low, float high) {
    if (high <= low) {
        return low;
    }
    return RandomService::View->Float(low, high);
}

}  // namespace

void FlyingCurrencyView::Awake() {
    _pool = std::make_unique<CustomObjectPool<engine::GameObject*>>(
        [this]() -> engine::GameObject* {
            // When the template yields no object, an empty child stands in, so the pool still gets
            // something it can position and switch on and off.
            engine::GameObject* coin = Assets::InstantiateObject(CoinTemplate, &gameObject());
            return coin != nullptr ? coin : &gameObject().CreateChild("Coin");
        },
        [](engine::GameObject*& coin, bool handedOut) { coin->SetActive(handedOut); });
    _gameListener = _contexts.game().CreateEntity();
    _gameListener->AddAnyStartFlyingParticlesListener(this);
}

void FlyingCurrencyView::OnDestroy() {
    // The listener entity may already be gone when this object is destroyed, so only an enabled
    // one is destroyed here.
    if (_gameListener != nullptr && _gameListener->isEnabled()) {
        _gameListener->Destroy();
    }
    _gameListener = nullptr;
}

std::function<glm::vec2()> FlyingCurrencyView::GetTargetPosition(GameContext& game) {
    // Counters add their target when enabled; the newest entity is the counter enabled last.
    GameEntity* newest = nullptr;
    // The comparison does not depend on the group's order: of creation indices 4 and 9, the entity
    // with 9 wins.
    for (GameEntity* entity : game.GetGroup(GameMatcher::TargetFlyingParticles()).GetEntities()) {
        if (newest == nullptr || entity->creationIndex() > newest->creationIndex()) {
            newest = entity;
        }
    }
    return newest != nullptr ? newest->targetFlyingParticles().ScreenPosition : std::function<glm::vec2()>{};
}

void FlyingCurrencyView::OnAnyStartFlyingParticles(GameEntity* /*entity*/, const glm::vec2& screenPosition,
                                                   int32_t amount) {
    // With no counter registered the returned function is empty and tests false, so the burst is
    // dropped before a coin is taken.
    if (auto target = GetTargetPosition(_contexts.game())) {
        SpawnParticles(screenPosition, target, amount);
    }
}

void FlyingCurrencyView::SpawnParticles(glm::vec2 start, const std::function<glm::vec2()>& target,
                                        int amount) {
    const IViewConfig& config = _contexts.config().view();
    // The target is read once per burst; a counter that moves later is not followed.
    const glm::vec2 end = target();
    const float distance = glm::distance(start, end);
    // The bend grows with the distance: from (100, 100) to (400, 500) it is 500, so a factor of
    // 0.2 puts each control point within 100 of the start on both axes.
    const glm::vec2 offset = glm::vec2(1.0f) * distance * config.FlyingMoneyCurveDistance();
    const glm::vec2 low = start - offset;
    const glm::vec2 high = start + offset;
    struct Coin {
        engine::GameObject* object;
        glm::vec3 control;
        float delay;
    };
    // Shared by both tween callbacks, which run after this function has returned.
    auto coins = std::make_shared<std::vector<Coin>>();
    for (int i = 0; i < amount; ++i) {
        engine::GameObject* object = _pool->Get();
        object->transform().position(glm::vec3(start, 0.0f));
        const float x = Uniform(low.x, high.x);
        const float y = Uniform(low.y, high.y);
        const float delay = i == 0 ? 0.0f : Uniform(0.0f, config.FlyingMoneyDelay());
        coins->push_back({object, glm::vec3(x, y, 0.0f), delay});
    }
    const glm::vec3 p0(start, 0.0f);
    const glm::vec3 p3(end, 0.0f);
    // Coin delays are in units of the tweened value, not seconds. With a maximum delay of 0.5 the
    // value runs from 0 to 1.5, and a coin delayed by 0.3 flies while it goes from 0.3 to 1.3. The
    // extra 1 lets even the latest coin arrive.
    engine::TweenManager::Default()
        .Value(0.0f, config.FlyingMoneyDelay() + 1.0f, config.FlyingMoneyDuration(),
               [coins, p0, p3](float v) {
                   for (const Coin& coin : *coins) {
                       const float t = v - coin.delay;
                       coin.object->transform().position(
                           Bezier::GetPoint(p0, coin.control, coin.control, p3, std::clamp(t, 0.0f, 1.0f)));
                       coin.object->SetActive(t > 0.0f && t < 1.0f);
                   }
               })
        .OnComplete([this, coins] {
            // Coins go back together once the whole burst ends, so early arrivals are hidden but
            // still count as handed out.
            for (const Coin& coin : *coins) {
                _pool->Push(coin.object);
            }
        })
        .SetLink(gameObject());
}
