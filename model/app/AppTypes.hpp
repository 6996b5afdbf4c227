#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "model/app/IMainCameraView.hpp"
#include "model/app/IMainThreadDispatcher.hpp"

// Enumerations, interfaces and forward declarations that the App components refer to. This header must not
// include the generated model: the generated code includes it.

enum class GdprStatus : std::int32_t { NotAffected = 0, OptIn = 1, OptOut = 2 };

enum class ImpactFeedback : std::int32_t { None = 0, Light = 1, Medium = 2, Heavy = 3 };

enum class NotificationFeedback : std::int32_t { None = 0, Success = 1, Warning = 2, Error = 3 };

namespace engine {
class AsyncOperation;
class PushMessage;
class Scene;
class Systems;
}  // namespace engine

class GameEntity;
class Localization;
