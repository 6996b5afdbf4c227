#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas/Canvas.hpp"
#include "engine/canvas/EventSystem.hpp"
#include "engine/canvas/GraphicRaycaster.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/scene/Frame.hpp"
#include "engine/scene/ManualClock.hpp"
#include "engine/scene/World.hpp"
#include "engine/tween/TweenManager.hpp"
#include "model/app/AppCleanupSystems.hpp"
#include "model/app/AppEventSystems.hpp"
#include "model/config/ConfigEventSystems.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/Feature.hpp"
#include "model/game/GameCleanupSystems.hpp"
#include "model/game/GameEventSystems.hpp"
#include "services/installed/InstalledServices.hpp"
#include "shell/assets/Assets.hpp"
#include "shell/assets/EngineWorld.hpp"
#include "shell/config/ConfigAssets.hpp"
#include "shell/views/EntityView.hpp"
#include "tests/model/app/InlineMainThreadDispatcher.hpp"

namespace uitest {

// Runs a system list in the update step, as the application controller does.
class SystemsDriver : public engine::Behaviour {
public:
    engine::Systems* systems = nullptr;

protected:
    void Update() override {
        if (systems != nullptr) {
            systems->Execute();
            systems->Cleanup();
        }
    }
};

// Which contexts a test world's views are built in: the shared instance, as the game has them, or a
// holder of the test's own beside a fresh shared one, so that whatever still reads the shared instance
// finds nothing of the test's.
enum class ContextsChoice { Shared, Own };

// A fresh world with one pointer-enabled canvas at one canvas unit per pixel, the shipped
// configurations and themes in the Config and App contexts, the null objects of the services, scripted input,
// a manual clock and a frame whose hooks feed the event system and the tweens, as the desktop loop wires
// them, and a main-thread dispatcher that delivers at once, since everything here runs on the test's thread.
// `systems` is run in the update step: the test adds the members it needs in application order, then calls
// Start().
struct UiTestWorld {
    explicit UiTestWorld(glm::ivec2 screen = {540, 960}, ContextsChoice choice = ContextsChoice::Shared) {
        Contexts::sharedInstance(std::make_unique<Contexts>());
        if (choice == ContextsChoice::Own) {
            own = std::make_unique<Contexts>();
        }
        held = own ? own.get() : &Contexts::sharedInstance();
        Assets::Reset();
        engine::TweenManager::Default().KillAll();
        EngineWorld::Use(&world);
        world.screen().SetResolution(screen.x, screen.y);
        configs = ConfigAssets::Load(ROLLWAY_ASSETS_DIR);
        Config().SetGameConfig(configs.GameConfig.get());
        Config().SetViewConfig(configs.ViewConfig.get());
        for (const auto& theme : configs.ThemesConfig->Themes()) {
            contexts().app().CreateEntity()->AddTheme(theme->Id(), theme.get());
        }
        Config().SetThemeConfig(Theme("Default"));
        InstalledServices::Install(contexts(), {});
        contexts().app().SetMainThreadDispatcher(&dispatcher);

        canvas = &world.CreateObject("Canvas");
        engine::RectTransform::Ensure(*canvas);
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        canvasView = &canvas->AddComponent<EntityView>();
        contexts().game().CreateEntity()->isAppCanvas(true);
        contexts().game().appCanvasEntity()->AddView(canvasView);

        auto source = std::make_unique<engine::ScriptedInputSource>();
        input = source.get();
        engine::Input::Of(world).source(std::move(source));
        frame.inputHook([this] {
            engine::Input::Of(world).Poll();
            engine::EventSystem::Of(world).Update();
        });
        frame.tweenHook(
            [](float scaled, float unscaled) { engine::TweenManager::Default().Update(scaled, unscaled); });
    }
    ~UiTestWorld() {
        world.DestroyAll();
        systems.reset();
        engine::TweenManager::Default().KillAll();
        InstalledServices::Clear();
        EngineWorld::Use(nullptr);
        Assets::Reset();
        Contexts::sharedInstance(std::make_unique<Contexts>());
    }
    UiTestWorld(const UiTestWorld&) = delete;
    UiTestWorld& operator=(const UiTestWorld&) = delete;

    Contexts& contexts() const { return *held; }
    ConfigContext& Config() const { return contexts().config(); }
    IThemeConfig* Theme(const std::string& id) const {
        for (AppEntity* entity : contexts().app().GetEntities()) {
            if (entity->hasTheme() && entity->theme().Id == id) {
                return entity->theme().Value;
            }
        }
        return nullptr;
    }
    void UseTheme(const std::string& id) const { Config().ReplaceThemeConfig(Theme(id)); }

    // Adds the event and cleanup lists after the members the test added, initializes the list and
    // puts it in the update step.
    void Start() {
        systems->Emplace<AppEventSystems>(contexts());
        systems->Emplace<ConfigEventSystems>(contexts());
        systems->Emplace<GameEventSystems>(contexts());
        if (appCleanup) {
            systems->Emplace<AppCleanupSystems>(contexts());
        }
        systems->Emplace<GameCleanupSystems>(contexts());
        systems->Initialize();
        world.CreateObject("Systems").AddComponent<SystemsDriver>().systems = systems.get();
    }

    // Registers a template whose root is a full-canvas element built by `build`.
    void Template(const std::string& name, std::function<void(engine::GameObject&)> build) {
        world.templates().Register(name, [build = std::move(build)](engine::GameObject& root) {
            auto& rect = engine::RectTransform::Ensure(root);
            rect.anchorMin({0.0f, 0.0f});
            rect.anchorMax({1.0f, 1.0f});
            rect.sizeDelta({0.0f, 0.0f});
            build(root);
        });
    }

    void Tick(double seconds = 1.0 / 60.0) {
        clock.Advance(seconds);
        frame.Tick();
    }
    // Ticks until `seconds` have passed, in steps of a sixtieth.
    void Run(double seconds) {
        const int steps = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < steps; ++i) {
            Tick();
        }
    }

    // Declared before the world, so that the views go before the contexts they hold.
    std::unique_ptr<Contexts> own;
    Contexts* held = nullptr;
    engine::World world;
    engine::ManualClock clock;
    engine::Frame frame{world, clock};
    engine::ScriptedInputSource* input = nullptr;
    engine::GameObject* canvas = nullptr;
    EntityView* canvasView = nullptr;
    ConfigAssets configs;
    InlineMainThreadDispatcher dispatcher;
    // Off: one-frame App requests (haptics) stay for the test to count.
    bool appCleanup = true;
    std::unique_ptr<Feature> systems = std::make_unique<Feature>("UiTestSystems");
};

}  // namespace uitest
