#include "gameplay/currency/CurrencyTemplate.hpp"

#include <memory>

#include <glm/vec3.hpp>

#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "gameplay/currency/CoinLook.hpp"
#include "gameplay/currency/CoinSprite.hpp"
#include "gameplay/currency/CurrencyView.hpp"

void CurrencyTemplate::Register(engine::World& world, const CoinLook& look) {
    // Painted when the first coin is built and shared by every coin after it; most runs never lay one.
    auto sprite = std::make_shared<std::shared_ptr<const engine::Sprite>>();
    world.templates().Register(Name, [look, sprite](engine::GameObject& root) {
        if (*sprite == nullptr) {
            *sprite = CoinSprite::Paint(look);
        }
        auto& renderer = root.AddComponent<engine::SpriteRenderer>();
        renderer.sprite(*sprite);
        renderer.sortingOrder(look.SortingOrder);
        auto& collider = root.AddComponent<engine::SphereCollider>();
        collider.isTrigger(true);
        collider.radius(look.PickupRadius);
        // The coin lies on the board, its trigger level with the marbles rolling over it.
        collider.center(glm::vec3(0.0f, 0.0f, look.PickupZ));
        root.AddComponent<CurrencyView>();
    });
}
