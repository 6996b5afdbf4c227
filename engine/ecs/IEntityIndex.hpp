#pragma once

#include <string>

namespace engine {

// A lookup of entities by a key read from one of their components, registered on a context by name.
class IEntityIndex {
public:
    virtual ~IEntityIndex() = default;
    virtual const std::string& name() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

}  // namespace engine
