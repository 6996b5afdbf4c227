/*
 * Provides the fixture for tests of views that react to context events over time. Time stands
 * still until Step advances the manual clock, ticks the frame and then runs the event systems. A
 * component replaced before a Step therefore reaches its listeners within that Step, after the
 * frame's own updates.
 */
#pragma once

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/scene/Frame.hpp"
#include "engine/scene/ManualClock.hpp"
#include "engine/scene/World.hpp"
#include "engine/tween/TweenManager.hpp"
#include "model/app/AppEventSystems.hpp"
#include "model/config/ConfigEventSystems.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/GameEventSystems.hpp"
#include "shell/config/AssetThemeConfig.hpp"

// A world on a manual clock whose frames also advance the default tweens and deliver the App, Game and
// Config events of fresh shared contexts, with both shipped themes at hand.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        _frame.tweenHook(
            [](float scaled, float unscaled) { engine::TweenManager::Default().Update(scaled, unscaled); });
    }
    // Runs before the members are destroyed, so views can still reach the contexts and themes
    // while they are torn down.
    ~CameraTest() override { _world.DestroyAll(); }

    void Step(float seconds = 0.02f) {
        // The clock moves first, so that the tick sees the elapsed time.
        _clock.Advance(seconds);
        _frame.Tick();
        _events.Execute();
    }
    void Steps(int count, float seconds = 0.02f) {
        for (int i = 0; i < count; ++i) {
            Step(seconds);
        }
    }

    static std::unique_ptr<AssetThemeConfig> Theme(const char* id) {
        return AssetThemeConfig::Load(std::filesystem::path(ROLLWAY_ASSETS_DIR) / "themes" /
                                      (std::string(id) + ".json"));
    }

    // Tests pass raw pointers to these themes into the config context, so the fixture has to own
    // them for the whole test.
    std::unique_ptr<AssetThemeConfig> _default = Theme("Default");
    std::unique_ptr<AssetThemeConfig> _dark = Theme("Dark");
    // Declared before _events, whose initializer takes this reference; members are initialized in
    // declaration order.
    Contexts& _contexts = FreshContexts();
    engine::ManualClock _clock;
    engine::World _world;
    engine::Frame _frame{_world, _clock};

private:
    struct Events : Feature {
        explicit Events(Contexts& contexts) {
            Emplace<AppEventSystems>(contexts);
            Emplace<GameEventSystems>(contexts);
            Emplace<ConfigEventSystems>(contexts);
        }
    };
    static Contexts& FreshContexts() {
        Contexts::sharedInstance(std::make_unique<Contexts>());
        return Contexts::sharedInstance();
    }

    Events _events{_contexts};
};
