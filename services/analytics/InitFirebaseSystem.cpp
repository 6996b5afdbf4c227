/*
 * Brings up the app analytics SDK after the consent step, then push messaging and remote
 * configuration, as a chain of asynchronous answers. Execute asks for the dependency check,
 * OnDependencies goes on from its result, and StartRemoteConfig ends the chain with a fetch. The
 * SDK callbacks only queue work on the main-thread dispatcher, and the contexts are changed there.
 * The marker taken in Initialize holds start-up meanwhile: early exits release it at once, the
 * full path when the fetch completes.
 */
#include "services/analytics/InitFirebaseSystem.hpp"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/log/Logger.hpp"
#include "engine/process/ProcessState.hpp"
#include "engine/sdk/AnalyticsSdks.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/config/IAppConfig.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/config/IRemoteConfig.hpp"
#include "model/config/IServiceConfig.hpp"
#include "model/config/IViewConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/analytics/StartupMarker.hpp"

namespace {

// The constant exists for its initializer, which registers a callback that clears the static
// resource hook; nothing reads the value itself.
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::Global().Register(engine::ProcessState::Stage::Values, "InitFirebaseSystem",
                                            [] { InitFirebaseSystem::RemoteConfigResource = nullptr; });

// The dispatcher of the running application list, or nullptr before it is published.
IMainThreadDispatcher* Dispatcher(Contexts& contexts) {
    AppContext& app = contexts.app();
    return app.hasMainThreadDispatcher() ? app.mainThreadDispatcher().Value : nullptr;
}

std::string ResourceText() {
    // Calling an empty std::function throws std::bad_function_call, which the catch below would
    // log as a failed read. A hook that is not installed gives the empty default without a
    // warning.
    if (!InitFirebaseSystem::RemoteConfigResource) {
        return {};
    }
    try {
        return InitFirebaseSystem::RemoteConfigResource();
    } catch (const std::exception& e) {
        engine::Logger::Get("InitFirebaseSystem")
            .Warn(std::string("Could not read RemoteConfig: ") + e.what());
        return {};
    }
}

}  // namespace

engine::Logger& InitFirebaseSystem::Log() {
    static engine::Logger& logger = engine::Logger::Get("InitFirebaseSystem");
    return logger;
}

InitFirebaseSystem::InitFirebaseSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.app().CreateCollector(AppMatcher::ContinueWithGdprConsent(), engine::GroupEvent::Added)),
      _contexts(contexts) {}

void InitFirebaseSystem::Initialize() {
    // The marker is keyed by this, so ReleaseMarker and the fetch completion must pass the same
    // pointer.
    StartupMarker::Create(_contexts.app(), this);
}

bool InitFirebaseSystem::Filter(AppEntity* entity) {
    return entity->isContinueWithGdprConsent();
}

void InitFirebaseSystem::Execute(std::vector<AppEntity*>&) {
    Log().Debug("Initialize");
    IMainThreadDispatcher* dispatcher = Dispatcher(_contexts);
    if (dispatcher == nullptr) {
        Log().Warn("No main-thread dispatcher; starting without push messaging and remote config");
        // No later step runs on this path, so the marker has to go here or start-up would keep
        // waiting.
        ReleaseMarker();
        return;
    }
    // The answer may come on the SDK's thread: it only hands the next step to the main thread.
    engine::AnalyticsSdks::Current().appAnalytics().CheckAndFixDependenciesAsync(
        [this, dispatcher](engine::DependencyStatus status) {
            // The status travels by value and as an int, the type OnDependencies takes. The raw
            // this and dispatcher are used when the answer arrives and when the job runs, so both
            // must live that long.
            dispatcher->Enqueue([this, status] { OnDependencies(static_cast<int>(status)); });
        });
}

void InitFirebaseSystem::OnDependencies(int status) {
    const auto dependencies = static_cast<engine::DependencyStatus>(status);
    if (dependencies != engine::DependencyStatus::Available) {
        Log().Error("Could not resolve all Firebase dependencies: " +
                    std::string(engine::DependencyStatusName(dependencies)));
        _app = nullptr;
        ReleaseMarker();
        return;
    }
    Log().Debug("Firebase initialized");
    _app = &engine::AnalyticsSdks::Current().appAnalytics();
    // Messaging holds nothing up; the remote config step after it is the one that releases the
    // marker.
    StartMessaging();
    StartRemoteConfig();
}

void InitFirebaseSystem::StartMessaging() {
    engine::PushMessagingSdk& messaging = engine::AnalyticsSdks::Current().messaging();
    IMainThreadDispatcher* dispatcher = Dispatcher(_contexts);
    Contexts* contexts = &_contexts;
    // Each handler may run on the SDK's thread and only hands its work to the main thread.
    messaging.SubscribeTokenReceived([dispatcher, contexts](const std::string& token) {
        dispatcher->Enqueue([contexts, token] { contexts->app().ReplaceFirebaseMessagingToken(token); });
    });
    messaging.SubscribeMessageReceived([dispatcher, contexts](const engine::PushMessage& message) {
        // The job runs after this handler has returned, so it needs its own copy of the message;
        // the shared pointer lets the lambda pass that copy on without copying it again.
        auto shared = std::make_shared<const engine::PushMessage>(message);
        dispatcher->Enqueue(
            [contexts, shared] { contexts->app().CreateEntity()->AddFirebaseMessagingMessage(shared); });
    });
    // Switched on last, so that a token produced by the registration finds its handler subscribed.
    messaging.TokenRegistrationOnInitEnabled(true);
}

void InitFirebaseSystem::StartRemoteConfig() {
    // A missing game configuration counts as remote config switched off; testing for it first
    // keeps game() from being called without one.
    if (!_contexts.config().hasGameConfig() || !_contexts.config().game().UseRemoteConfig()) {
        ReleaseMarker();
        return;
    }
    engine::RemoteConfigSdk& remote = engine::AnalyticsSdks::Current().remoteConfig();
    remote.SetConfigSettings(/*developerMode=*/false);
    remote.SetDefaults({{"config", ResourceText()}});
    Contexts* contexts = &_contexts;
    const void* owner = this;
    // The success flag is ignored: a failed fetch, or one not started for lack of a dispatcher,
    // releases the marker too. After a fetch the release follows UpdateConfigs, so start-up goes
    // on with the configurations applied.
    FetchConfigs(_contexts, remote.DefaultCacheExpiration(),
                 [contexts, owner](bool) { StartupMarker::Release(contexts->app(), owner); });
}

void InitFirebaseSystem::FetchConfigs(std::chrono::seconds cacheExpiration,
                                      std::function<void(bool)> onComplete) {
    FetchConfigs(Contexts::sharedInstance(), cacheExpiration, std::move(onComplete));
}

void InitFirebaseSystem::FetchConfigs(Contexts& contexts, std::chrono::seconds cacheExpiration,
                                      std::function<void(bool)> onComplete) {
    IMainThreadDispatcher* dispatcher = Dispatcher(contexts);
    if (dispatcher == nullptr) {
        Log().Warn("No main-thread dispatcher; the remote config is not fetched");
        if (onComplete) {
            // Called before FetchConfigs returns, unlike the queued completion below, so a caller
            // must be ready for both.
            onComplete(false);
        }
        return;
    }
    engine::AnalyticsSdks::Current().remoteConfig().FetchAsync(
        cacheExpiration, [dispatcher, config = &contexts.config(),
                          onComplete = std::move(onComplete)](const engine::FetchResult& result) {
            dispatcher->Enqueue([result, config, onComplete] {
                if (!result.succeeded) {
                    Log().Warn("Could not fetch remote config: " + result.error);
                } else {
                    const bool changed = engine::AnalyticsSdks::Current().remoteConfig().ActivateFetched();
                    Log().Info(std::string("Fetched remote config: ") + (changed ? "True" : "False"));
                }
                // Also after a failure, so that the configurations take the values that are active.
                UpdateConfigs(*config);
                if (onComplete) {
                    onComplete(result.succeeded);
                }
            });
        });
}

void InitFirebaseSystem::UpdateConfigs() {
    UpdateConfigs(Contexts::sharedInstance().config());
}

void InitFirebaseSystem::UpdateConfigs(ConfigContext& config) {
    // A configuration that is absent or does not implement IRemoteConfig leaves a null slot. If
    // only the game and view ones take remote values, the array is {null, game, view, null} and
    // the loop makes two calls.
    IRemoteConfig* remote[] = {
        config.hasAppConfig() ? dynamic_cast<IRemoteConfig*>(config.appConfig().value) : nullptr,
        config.hasGameConfig() ? dynamic_cast<IRemoteConfig*>(config.gameConfig().value) : nullptr,
        config.hasViewConfig() ? dynamic_cast<IRemoteConfig*>(config.viewConfig().value) : nullptr,
        config.hasServiceConfig() ? dynamic_cast<IRemoteConfig*>(config.serviceConfig().value) : nullptr,
    };
    for (IRemoteConfig* each : remote) {
        if (each != nullptr) {
            each->ActivateFetched();
        }
    }
}

void InitFirebaseSystem::ReleaseMarker() {
    StartupMarker::Release(_contexts.app(), this);
}
