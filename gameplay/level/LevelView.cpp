/*
 * Hooks a built level into the contexts and answers position queries about it. Link registers this
 * view for the level events on its entity, publishes bounds and hint directions to the game
 * context and hands each marble that is set to LinkMarble, which creates an entity for it. The
 * cleanup event then raises the create-level flag, and OnDestroy takes the registrations back.
 */
#include "gameplay/level/LevelView.hpp"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/log/Logger.hpp"
#include "gameplay/board/LevelPoint.hpp"
#include "gameplay/camera/CameraFraming.hpp"
#include "gameplay/marbles/LevelPointWalkerView.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/contexts/Contexts.hpp"

namespace {

// Returns 0 when the configuration is absent or holds null, so linking still completes, with one
// error logged per marble.
float MarbleSpeed(Contexts& contexts) {
    ConfigContext& config = contexts.config();
    if (!config.hasGameConfig() || config.gameConfig().value == nullptr) {
        engine::Logger::Get("LevelView").Error("No game configuration; the marbles cannot roll");
        return 0.0f;
    }
    return config.game().Speed();
}

}  // namespace

void LevelView::Link(Contexts& contexts, GameEntity* entity) {
    EntityView::Link(contexts, entity);
    entity->AddAnyLevelCompleteListener(this);
    entity->AddAnyCleanupLevelListener(this);
    GameContext& game = contexts.game();
    game.ReplaceLevelBounds(LevelBounds);
    // A level without a player is only logged: the other marbles, the hints and the camera are
    // still set up.
    if (Player != nullptr) {
        LinkMarble(contexts, *Player, true);
    } else {
        engine::Logger::Get("LevelView").Error("Level " + name() + " has no player marble");
    }
    for (LevelPointWalkerView* marble : Marbles) {
        if (marble != nullptr) {
            LinkMarble(contexts, *marble, false);
        }
    }
    game.ReplaceHintDirections(HintDirections);
    SetCamera(LevelBounds);
}

void LevelView::LinkMarble(Contexts& contexts, LevelPointWalkerView& marble, bool isPlayer) {
    GameEntity* entity = contexts.game().CreateEntity();
    if (isPlayer) {
        entity->isControlledByPlayer(true);
    }
    entity->isMarble(true);
    entity->isCleanupWithLevel(true);
    entity->AddAngle(0.0f);
    entity->AddSpeed(MarbleSpeed(contexts));
    entity->AddView(&marble);
    // Linked last, so that the marble finds its flags, angle, speed and view already on the
    // entity.
    marble.Link(contexts, entity);
}

void LevelView::OnAnyLevelComplete(GameEntity* /*entity*/) {}

void LevelView::OnAnyCleanupLevel(GameEntity* /*entity*/) {
    if (contexts() != nullptr) {
        contexts()->game().isCreateLevel(true);
    }
}

std::optional<glm::vec3> LevelView::PlayerPosition() const {
    if (Player == nullptr) {
        return std::nullopt;
    }
    return Player->transform().position();
}

LevelPoint* LevelView::GetNearestLevelPoint(const glm::vec3& position) const {
    LevelPoint* nearest = nullptr;
    // Together with the null test in the loop, this lets the first point that is set win whatever
    // its distance, so the result is null only when no point is set.
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (LevelPoint* point : LevelPoints) {
        if (point == nullptr) {
            continue;
        }
        const float distance = glm::distance(point->transform().position(), position);
        // Strictly closer only: the first of equally near points stays.
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = point;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void LevelView::SetCamera(const RectInt& bounds) {
    if (contexts() != nullptr) {
        CameraFraming::SetCamera(*contexts(), bounds);
    }
}

void LevelView::OnDestroy() {
    // The level's object may go before its entity; the entity must not call back into a dead view.
    GameEntity* entity = LinkedEntity();
    // A disabled entity is left alone, and each listener is removed only while the entity still
    // has that component.
    if (entity != nullptr && entity->isEnabled()) {
        if (entity->hasAnyLevelCompleteListener()) {
            entity->RemoveAnyLevelCompleteListener(this);
        }
        if (entity->hasAnyCleanupLevelListener()) {
            entity->RemoveAnyCleanupLevelListener(this);
        }
    }
    EntityView::OnDestroy();
}
