#pragma once

#include <memory>

#include "engine/platform/IPlatform.hpp"
#include "engine/platform/JavaRegistry.hpp"

namespace engine {

// The Java classes the game reaches through the bridge, answered by a platform:
// - the locale plug-in: constructible without arguments; static "GetCountry" gives the country code;
// - the engine's player class: static field "currentActivity", whose "getSystemService" with
//   "vibrator" gives the vibrator (any other service is null);
// - the vibrator: "hasVibrator", "vibrate" with a duration in milliseconds as a long, "cancel".
// The classes hold the platform weakly; once it is gone they answer with defaults and a warning.
class PlatformJavaClasses {
public:
    static constexpr const char* kLocaleClass = "com.dovrin.cvlocale.Locale";
    static constexpr const char* kPlayerClass = "com.dovrin.engine.player.EnginePlayer";
    static constexpr const char* kActivityClass = "android.app.Activity";
    static constexpr const char* kVibratorClass = "android.os.Vibrator";
    static constexpr const char* kVibratorService = "vibrator";

    static void Register(JavaRegistry& registry, const std::shared_ptr<IPlatform>& platform);
    static void Unregister(JavaRegistry& registry);
};

}  // namespace engine
