#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <glm/vec2.hpp>

// Enumerations and forward declarations that the Game components refer to. This header must not
// include the generated model: the generated code includes it.

enum class HintDirection : std::int32_t { None = 0, Up = 1, Right = 2, Down = 3, Left = 4 };

enum class SkinType : std::int32_t { Marble = 0 };

enum class SkinUnlockType : std::int32_t { Money = 0, Level = 1, Disabled = 2 };

// Shared with the App context, whose modal stacks are keyed by it.
enum class ModalCategory : std::int32_t { Screen = 0, Popup = 1 };

enum class ModalState : std::int32_t { Show = 0, Hide = 1, Suspend = 2, Resume = 3 };

namespace engine {
template <class T>
class ObjectPool;
}  // namespace engine

class IView;
class SkinData;
