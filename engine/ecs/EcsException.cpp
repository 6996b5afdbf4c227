/*
 * Builds the what() text from copies of message and hint before either is moved into its member.
 */
#include "engine/ecs/EcsException.hpp"

#include <utility>

namespace engine {

EcsException::EcsException(std::string message, std::string hint)
    : std::runtime_error(hint.empty() ? message : message + "\n" + hint),
      _message(std::move(message)),
      _hint(std::move(hint)) {}

}  // namespace engine
