/*
 * Builds four Java class definitions whose functions forward to the platform. Only the locale and
 * player classes are put in the registry; game code reaches the others by a chain, from the
 * player's `currentActivity` through `getSystemService("vibrator")` to the vibrator. Each
 * forwarding function locks a weak reference for the length of its call, so a platform destroyed
 * earlier yields a logged default.
 */
#include "engine/platform/PlatformJavaClasses.hpp"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/log/Logger.hpp"
#include "engine/platform/JavaClassDefinition.hpp"
#include "engine/process/ProcessState.hpp"

namespace engine {

namespace {

[[maybe_unused]] const bool kRegistered =
    ProcessState::Global().Register(ProcessState::Stage::Values, "PlatformJavaClasses",
                                    [] { PlatformJavaClasses::Unregister(JavaRegistry::Global()); });

Logger& Log() {
    return Logger::Get("PlatformJavaClasses");
}

// The platform behind a call, or null (reported) when it has been destroyed.
std::shared_ptr<IPlatform> Lock(const std::weak_ptr<IPlatform>& platform, const char* member) {
    std::shared_ptr<IPlatform> locked = platform.lock();
    if (!locked) {
        Log().Warn(std::string(member) + " called after the platform was destroyed");
    }
    return locked;
}

}  // namespace

void PlatformJavaClasses::Register(JavaRegistry& registry, const std::shared_ptr<IPlatform>& platform) {
    // The lambdas live as long as the definitions, which the registry shares. Capturing the
    // `shared_ptr` instead would keep the platform alive until the classes were unregistered.
    const std::weak_ptr<IPlatform> weak = platform;

    auto locale = std::make_shared<JavaClassDefinition>(kLocaleClass);
    locale->WithConstructor([](const JavaArgs& args) { return args.empty(); })
        .WithStaticMethod("GetCountry", [weak](const JavaArgs&) -> JavaValue {
            std::shared_ptr<IPlatform> p = Lock(weak, "GetCountry");
            // An empty string is also what a platform reports when it cannot tell the country.
            return p ? p->CountryCode() : std::string();
        });

    auto vibrator = std::make_shared<JavaClassDefinition>(kVibratorClass);
    vibrator
        ->WithMethod("hasVibrator",
                     [weak](const JavaArgs&) -> JavaValue {
                         std::shared_ptr<IPlatform> p = Lock(weak, "hasVibrator");
                         return p && p->HasVibrator();
                     })
        .WithMethod("vibrate",
                    [weak](const JavaArgs& args) -> JavaValue {
                        // Accepts an int as well as a long, so 50 passes in either width. A
                        // missing or extra argument, a float, zero or a negative number gives a
                        // warning and never reaches the platform.
                        const std::optional<std::int64_t> milliseconds =
                            args.size() == 1 ? JavaLong(args[0]) : std::nullopt;
                        if (!milliseconds || *milliseconds <= 0) {
                            Log().Warn("vibrate takes one positive duration in milliseconds");
                            return {};
                        }
                        if (std::shared_ptr<IPlatform> p = Lock(weak, "vibrate")) {
                            p->Vibrate(*milliseconds);
                        }
                        return {};
                    })
        .WithMethod("cancel", [weak](const JavaArgs&) -> JavaValue {
            if (std::shared_ptr<IPlatform> p = Lock(weak, "cancel")) {
                p->CancelVibration();
            }
            return {};
        });

    auto activity = std::make_shared<JavaClassDefinition>(kActivityClass);
    // Captures the vibrator definition by shared pointer, which keeps it alive although the
    // registry has no entry for it. The activity is held the same way by the player's field below.
    activity->WithMethod("getSystemService", [vibrator](const JavaArgs& args) -> JavaValue {
        const std::string* name = args.size() == 1 ? JavaString(args[0]) : nullptr;
        if (name && *name == kVibratorService) {
            return JavaObjectRef(vibrator);
        }
        Log().Warn("No system service " + (name ? *name : std::string("(not a name)")) + " on this device");
        return {};
    });

    auto player = std::make_shared<JavaClassDefinition>(kPlayerClass);
    player->WithStaticField("currentActivity", [activity]() -> JavaValue { return JavaObjectRef(activity); });

    registry.Register(locale);
    registry.Register(player);
}

// Drops only the registry's references. An object the game still holds keeps its definition, and
// calls on it go on working while the platform lives.
void PlatformJavaClasses::Unregister(JavaRegistry& registry) {
    registry.Unregister(kLocaleClass);
    registry.Unregister(kPlayerClass);
}

}  // namespace engine
