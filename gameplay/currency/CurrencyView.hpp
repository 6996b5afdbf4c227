#pragma once

#include <glm/vec3.hpp>

#include "model/game/GameListeners.hpp"
#include "shell/views/EntityView.hpp"

namespace engine {
class Collider;
}

// A coin lying on a track, built from the asset "CurrencyView" for an entity of CreateCollectableCurrency.
// It sits at its entity's Position3, which is also where its coins fly from, and its trigger takes it away
// when something on a collecting layer touches it; a rolling marble earns it.
class CurrencyView : public EntityView, public IPosition3Listener, public ICurrencyCollectedListener {
public:
    void Link(Contexts& contexts, GameEntity* entity) override;
    void OnDestroyed(GameEntity* entity) override;
    void OnPosition3(GameEntity* entity, const glm::vec3& value) override;
    // Crediting is CollectCurrencySystem's; the coin is gone by then.
    void OnCurrencyCollected(GameEntity* entity) override;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

private:
    void RemoveListeners(GameEntity* entity);
    // The Game entity the other object is linked to, when it is one that is still alive.
    GameEntity* GameEntityOf(const engine::Collider& other) const;
};
