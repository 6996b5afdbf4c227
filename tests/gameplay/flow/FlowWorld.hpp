#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/LogRegistry.hpp"
#include "engine/prefs/MemoryPreferenceStore.hpp"
#include "engine/prefs/Preferences.hpp"
#include "engine/scene/World.hpp"
#include "engine/tween/TweenManager.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/installed/InstalledServices.hpp"
#include "services/tracking/TrackingService.hpp"
#include "services/userdata/StoredValueWarnings.hpp"
#include "shell/views/EntityView.hpp"
#include "tests/gameplay/flow/FlowConfigs.hpp"
#include "tests/services/tracking/RecordingTracker.hpp"

// The state the level flow reads and writes, without a scene: fresh contexts with a game and a view
// configuration, an empty in-memory preference store with nothing yet said about its values, as at a
// run's start, a tracking service that journals its calls and the null objects of the other services,
// the game canvas that popups are asked under, and the shared tween manager, emptied before and after.
class FlowWorld {
public:
    explicit FlowWorld(int levelCount = 20, float winDelay = 1.0f, float failDelay = 0.8f)
        : gameConfig(levelCount), viewConfig(winDelay, failDelay) {
        engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
        StoredValueWarnings::Reset();
        contexts.config().SetGameConfig(&gameConfig);
        contexts.config().SetViewConfig(&viewConfig);
        GameEntity* canvas = contexts.game().CreateEntity();
        canvas->isGameCanvas(true);
        canvas->AddView(&world.CreateObject("GameCanvas").AddComponent<EntityView>());
        std::vector<std::unique_ptr<ITracker>> trackers;
        trackers.push_back(std::make_unique<RecordingTracker>("t", journal));
        InstalledServices::Install(
            contexts, {.tracking = std::make_unique<TrackingService>(contexts, std::move(trackers))});
        engine::TweenManager::Default().KillAll();
        engine::LogRegistry::Global().AddAppender(log);
    }

    ~FlowWorld() {
        engine::LogRegistry::Global().RemoveAppender(log);
        engine::TweenManager::Default().KillAll();
        InstalledServices::Clear();
    }

    // Scaled time passing: the level flow's delays run on it.
    void Advance(float seconds) { engine::TweenManager::Default().Update(seconds, seconds); }

    GameEntity* CreateLevelEntity() {
        GameEntity* level = contexts.game().CreateEntity();
        level->isLevel(true);
        return level;
    }

    // The asset names of the popups requested so far, in request order.
    std::vector<std::string> PopupRequests() const {
        std::vector<std::string> names;
        for (GameEntity* entity : contexts.game().GetEntities()) {
            if (entity->hasAsset() && entity->hasModalCategory() &&
                entity->modalCategory().Value == ModalCategory::Popup) {
                names.push_back(entity->asset().Value);
            }
        }
        return names;
    }

    int AppEntitiesWith(int componentIndex) const {
        int count = 0;
        for (AppEntity* entity : contexts.app().GetEntities()) {
            count += entity->HasComponent(componentIndex) ? 1 : 0;
        }
        return count;
    }

    engine::World world;
    FlowGameConfig gameConfig;
    FlowViewConfig viewConfig;
    Contexts contexts;
    std::vector<std::string> journal;
    std::shared_ptr<engine::CapturingAppender> log = std::make_shared<engine::CapturingAppender>();
};
