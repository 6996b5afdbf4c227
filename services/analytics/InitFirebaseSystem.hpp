#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/ecs/ISystem.hpp"
#include "engine/ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"

namespace engine {
class AppAnalyticsSdk;
class Logger;
class PushMessage;
}  // namespace engine
class ConfigContext;
class Contexts;

// Starts the app analytics SDK once consent is settled, whatever the consent (its trackers switch its
// collection), then push messaging and remote configuration. Start-up waits until the first fetch has
// been applied, or until it is clear there is nothing to wait for.
class InitFirebaseSystem final : public engine::ReactiveSystem<AppEntity>, public engine::IInitializeSystem {
public:
    // The text of the resource "RemoteConfig", the default of the remote value "config"; installed by
    // the application. Without one the default is "".
    static inline std::function<std::string()> RemoteConfigResource;

    explicit InitFirebaseSystem(Contexts& contexts);

    // Fetches the remote configuration, activates it and applies it to the configurations, also after
    // a failed fetch; then calls onComplete, if given, with whether the fetch succeeded. Main thread.
    // The forms without contexts work on the shared ones.
    static void FetchConfigs(std::chrono::seconds cacheExpiration, std::function<void(bool)> onComplete);
    static void FetchConfigs(Contexts& contexts, std::chrono::seconds cacheExpiration,
                             std::function<void(bool)> onComplete);
    // Applies the active remote values to every configuration that takes them.
    static void UpdateConfigs();
    static void UpdateConfigs(ConfigContext& config);

    using ReactiveSystem::Execute;
    void Initialize() override;

protected:
    bool Filter(AppEntity* entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    static engine::Logger& Log();
    void OnDependencies(int status);
    void StartMessaging();
    void StartRemoteConfig();
    void ReleaseMarker();

    Contexts& _contexts;
    engine::AppAnalyticsSdk* _app = nullptr;
};
