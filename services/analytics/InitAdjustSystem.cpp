/*
 * Drives the attribution SDK in two steps set off by different events. Initialize puts up a
 * start-up marker and a listener entity; the consent flag on an app entity then makes Execute
 * start the SDK, if allowed, and drop the marker. Later the all-services event reaches this object
 * through the listener entity, adds the A/B parameters and sends the first packages.
 */
#include "services/analytics/InitAdjustSystem.hpp"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/log/Logger.hpp"
#include "engine/sdk/AnalyticsSdks.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/config/IServiceConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/analytics/StartupMarker.hpp"
#include "services/tracking/AnalyticsConsent.hpp"

namespace {

constexpr const char* kEnvironment = "production";
// Gives the A/B parameters time to arrive before the first packages go out; SendFirstPackages ends
// the wait early.
constexpr double kDelayStartSeconds = 10.0;

}  // namespace

InitAdjustSystem::InitAdjustSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.app().CreateCollector(AppMatcher::ContinueWithGdprConsent(), engine::GroupEvent::Added)),
      _logger(engine::Logger::Get("InitAdjustSystem")),
      _contexts(contexts) {}

InitAdjustSystem::~InitAdjustSystem() {
    // The listener points at this system; it must not outlive it.
    if (_listener != nullptr && _listener->isEnabled()) {
        _listener->Destroy();
    }
}

void InitAdjustSystem::Initialize() {
    StartupMarker::Create(_contexts.app(), this);
    _listener = _contexts.app().CreateEntity();
    _listener->AddAnyAllServicesInitializedListener(this);
}

// The collector only noted that the flag was added; it may be gone by the time the system runs.
bool InitAdjustSystem::Filter(AppEntity* entity) {
    return entity->isContinueWithGdprConsent();
}

void InitAdjustSystem::Execute(std::vector<AppEntity*>&) {
    AppContext& app = _contexts.app();
    if (HasAnalyticsConsent(app) && _contexts.config().hasServiceConfig()) {
        const IServiceConfig& service = _contexts.config().service();
        _logger.Info(std::string("Environment: ") + kEnvironment);
        engine::AttributionConfig config;
        config.appToken = service.AdjustAppToken();
        config.environment = kEnvironment;
        config.allowSuppressLogLevel = true;
        config.delayStartSeconds = kDelayStartSeconds;
        config.logLevel = static_cast<int>(service.AdjustLogLevel());
        // Captures nothing, so the SDK may keep it beyond the life of this system.
        config.logDelegate = [](const std::string& line) {
            engine::Logger::Get("InitAdjustSystem").Debug(line);
        };
        config.AppSecret(service.AdjustSecretId(), service.AdjustSecretInfo1(), service.AdjustSecretInfo2(),
                         service.AdjustSecretInfo3(), service.AdjustSecretInfo4());
        engine::AnalyticsSdks::Current().attribution().Start(config);
    }
    // Outside the condition: without consent or a service config there is nothing to start, and a
    // marker left behind would hold start-up.
    StartupMarker::Release(app, this);
}

void InitAdjustSystem::OnAnyAllServicesInitialized(AppEntity*) {
    engine::AttributionSdk& sdk = engine::AnalyticsSdks::Current().attribution();
    if (_contexts.config().hasGameConfig()) {
        const IGameConfig& game = _contexts.config().game();
        const std::pair<const char*, const std::optional<std::string>&> parameters[] = {
            {"ab_test", game.ABTest()}, {"ab_group", game.ABGroup()}};
        for (const auto& [name, value] : parameters) {
            // The SDK takes text only; a null A/B value is left out rather than sent as "".
            if (value) {
                sdk.AddSessionCallbackParameter(name, *value);
            } else {
                _logger.Info(std::string(name) + " has no value; not sent");
            }
        }
    }
    // Comes after the loop so that the first packages carry the parameters, and runs without a
    // game config too.
    sdk.SendFirstPackages();
}
