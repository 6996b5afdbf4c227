/*
 * Ties a coin's scene object to its Game entity in both directions: a position change on the
 * entity moves the object, and a trigger contact on the object sets flags on the entity. Link
 * subscribes the view to both entity events, and OnDestroyed and OnDestroy each unsubscribe it, so
 * the tie ends properly whichever side goes first. A contact only marks the entity here; removal
 * and crediting follow from those flags elsewhere.
 */
#include "gameplay/currency/CurrencyView.hpp"

#include "engine/ecs/Entity.hpp"
#include "engine/ecs/EntityLink.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/currency/CoinPickup.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/contexts/Contexts.hpp"

void CurrencyView::Link(Contexts& contexts, GameEntity* entity) {
    EntityView::Link(contexts, entity);
    entity->AddPosition3Listener(this);
    entity->AddCurrencyCollectedListener(this);
}

void CurrencyView::OnDestroyed(GameEntity* entity) {
    RemoveListeners(entity);
    EntityView::OnDestroyed(entity);
}

void CurrencyView::OnPosition3(GameEntity* entity, const glm::vec3& value) {
    transform().position(value);
    entity->ReplaceCurrencySourceWorld(value);
}

void CurrencyView::OnCurrencyCollected(GameEntity* /*entity*/) {}

void CurrencyView::OnTriggerEnter(engine::Collider& other) {
    GameEntity* entity = LinkedEntity();
    if (entity == nullptr || contexts() == nullptr || !contexts()->config().hasGameConfig()) {
        return;
    }
    // An object without a live Game entity gives null here and counts as not moving.
    const GameEntity* otherEntity = GameEntityOf(other);
    const CoinPickup::Outcome outcome =
        CoinPickup::OnContact(contexts()->config().game().CurrencyCollectionMask(), other.layer(),
                              otherEntity != nullptr && otherEntity->isMoving());
    // The two results are applied separately, so a coin can be taken away without being earned.
    if (outcome.taken) {
        entity->isDestroyed(true);
    }
    if (outcome.credited) {
        entity->isCurrencyCollected(true);
    }
}

GameEntity* CurrencyView::GameEntityOf(const engine::Collider& other) const {
    const auto* link = other.gameObject().GetComponent<engine::EntityLink>();
    engine::Entity* linked = link != nullptr ? link->entity() : nullptr;
    // Views of other contexts link objects too; only a Game entity can be moving.
    if (linked == nullptr || !linked->isEnabled() ||
        &linked->contextInfo() != &contexts()->game().contextInfo()) {
        return nullptr;
    }
    // The context comparison above is what makes this downcast valid.
    return static_cast<GameEntity*>(linked);
}

// Both teardown paths come through here, so a null or already disabled entity is accepted, and
// each listener component is checked before it is touched.
void CurrencyView::RemoveListeners(GameEntity* entity) {
    if (entity == nullptr || !entity->isEnabled()) {
        return;
    }
    if (entity->hasPosition3Listener()) {
        entity->RemovePosition3Listener(this);
    }
    if (entity->hasCurrencyCollectedListener()) {
        entity->RemoveCurrencyCollectedListener(this);
    }
}

void CurrencyView::OnDestroy() {
    // The object can go before its entity (a world torn down); the entity must not call it afterwards.
    RemoveListeners(LinkedEntity());
    EntityView::OnDestroy();
}
