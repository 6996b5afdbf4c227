#pragma once

#include <memory>

namespace engine {

// Components are plain records; the framework only needs to own and pool them by index.
class IComponent {
public:
    virtual ~IComponent() = default;
};

// Flag components may be one instance shared by every entity, so a slot either owns its component or
// merely points at the shared one.
struct ComponentDeleter {
    bool owned = true;
    void operator()(IComponent* component) const {
        if (owned) {
            delete component;  // NOLINT(cppcoreguidelines-owning-memory): the unique_ptr's deleter
        }
    }
};

using ComponentPtr = std::unique_ptr<IComponent, ComponentDeleter>;

inline ComponentPtr SharedComponent(IComponent& instance) {
    return ComponentPtr(&instance, ComponentDeleter{false});
}

}  // namespace engine
