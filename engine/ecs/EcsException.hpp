#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// The one error type of the entity framework: what went wrong and what the caller should do instead.
class EcsException : public std::runtime_error {
public:
    EcsException(std::string message, std::string hint);

    const std::string& message() const { return _message; }
    const std::string& hint() const { return _hint; }

private:
    std::string _message;
    std::string _hint;
};

}  // namespace engine
