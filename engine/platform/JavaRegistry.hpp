#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/platform/JavaClassDefinition.hpp"

namespace engine {

// The Java classes that exist for the bridge, by their full name. `JavaObject` and `JavaClass` look
// classes up in the global registry; a class that is not here does not exist on this device.
class JavaRegistry {
public:
    static JavaRegistry& Global();

    // Replaces a class of the same name.
    void Register(std::shared_ptr<const JavaClassDefinition> definition);
    void Unregister(std::string_view name);
    JavaObjectRef Find(std::string_view name) const;

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::shared_ptr<const JavaClassDefinition>, std::less<>> _classes;
};

}  // namespace engine
