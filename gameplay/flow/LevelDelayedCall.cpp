/*
 * Ties a delay to two lifetimes: the level, through a reference checked again when the delay ends,
 * and the owner, through the link set on the tween.
 */
#include "gameplay/flow/LevelDelayedCall.hpp"

#include <utility>

#include "engine/ecs/EntityRef.hpp"
#include "engine/log/Logger.hpp"
#include "engine/tween/TweenManager.hpp"
#include "model/game/GameContext.hpp"

engine::TweenHandle LevelDelayedCall::Schedule(GameContext& game, float seconds,
                                               std::function<void()> callback,
                                               std::weak_ptr<const void> owner) {
    GameEntity* level = game.levelEntity();
    if (level == nullptr || level->isDestroyed()) {
        engine::Logger::Get("LevelDelayedCall").Warn("No running level; its delayed reaction is dropped");
        return {};
    }
    // The lambda keeps this reference instead of the raw pointer, which could dangle if the level
    // entity went away during the delay.
    engine::EntityRef<GameEntity> levelRef(level);
    auto fire = [levelRef, callback = std::move(callback)]() {
        GameEntity* alive = levelRef.get();
        if (alive == nullptr || alive->isDestroyed()) {
            return;
        }
        callback();
    };
    return engine::TweenManager::Default().DelayedCall(seconds, std::move(fire)).SetLink(std::move(owner));
}
