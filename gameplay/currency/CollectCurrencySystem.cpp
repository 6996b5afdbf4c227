/*
 * Turns the collect requests gathered since the last run into one change of the balance. Filter
 * lets through entities that still carry an amount and the collected flag. Execute then looks for
 * a screen position to start a burst from, adds up the amounts and marks each request destroyed.
 * The balance is written last, after any burst has been set, because CurrencyUiView checks for a
 * burst when the balance changes and counts up only if it finds one.
 */
#include "gameplay/currency/CollectCurrencySystem.hpp"

#include <algorithm>
#include <optional>

#include "engine/scene/Camera.hpp"
#include "model/app/IMainCameraView.hpp"
#include "model/config/IViewConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameMatcher.hpp"

CollectCurrencySystem::CollectCurrencySystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(
          GameMatcher::AllOf({GameMatcher::CurrencyAmount(), GameMatcher::CurrencyCollected()}),
          engine::GroupEvent::Added)),
      _contexts(contexts) {}

// The collector can still hold an entity whose components changed after the event, so both are
// checked again before Execute reads the amount.
bool CollectCurrencySystem::Filter(GameEntity* entity) {
    return entity->hasCurrencyAmount() && entity->isCurrencyCollected();
}

void CollectCurrencySystem::Execute(std::vector<GameEntity*>& entities) {
    GameContext& game = _contexts.game();
    int sum = 0;
    for (GameEntity* entity : entities) {
        std::optional<glm::vec2> source;
        // A screen position wins over a world position when a request carries both.
        if (entity->hasCurrencySourceScreen()) {
            source = entity->currencySourceScreen().Value;
        } else if (entity->hasCurrencySourceWorld()) {
            AppContext& app = _contexts.app();
            engine::Camera* camera = app.hasMainCamera() && app.mainCamera().Value != nullptr
                                         ? app.mainCamera().Value->Cam()
                                         : nullptr;
            // Without a main camera a world position cannot be projected, so the request gets no
            // burst but its coins are still credited.
            if (camera != nullptr) {
                source = glm::vec2(camera->WorldToScreenPoint(entity->currencySourceWorld().Value));
            }
        }
        if (source) {
            // The cap limits only the coins that fly. With 50 coins and a cap of 10, ten fly and
            // the sum below still grows by 50.
            const int amount =
                std::min(entity->currencyAmount().Value, _contexts.config().view().FlyingMoneyParticles());
            // One burst a frame: the request entity is unique, so a second source in the same run
            // takes the place of the first.
            if (game.hasStartFlyingParticles()) {
                game.ReplaceStartFlyingParticles(*source, amount);
            } else {
                game.SetStartFlyingParticles(*source, amount);
            }
        }
        sum += entity->currencyAmount().Value;
        entity->isDestroyed(true);
    }
    // A balance that does not exist yet counts as 0.
    game.ReplaceCurrency((game.hasCurrency() ? game.currency().Value : 0) + sum);
}
