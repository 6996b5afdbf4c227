#pragma once

#include <string>
#include <typeindex>
#include <vector>

namespace engine {

// What a context is called and the names and classes of its components, in index order.
struct ContextInfo {
    std::string name;
    std::vector<std::string> componentNames;
    std::vector<std::type_index> componentTypes;
};

}  // namespace engine
