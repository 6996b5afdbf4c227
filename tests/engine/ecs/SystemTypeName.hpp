#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/ecs/ISystem.hpp"
#include "engine/ecs/Systems.hpp"

namespace ecstest {

// The demangled name of a system's type, so a list's order reads as the names its author wrote.
inline std::string SystemTypeName(const engine::ISystem& system) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(system).name(), nullptr, nullptr, &status);
    std::string text = status == 0 ? name : typeid(system).name();
    std::free(name);  // NOLINT(cppcoreguidelines-no-malloc): the demangler hands out malloc memory
    return text;
}

// The type names of a list's members in their order; nested lists count as one member each.
inline std::vector<std::string> MemberTypeNames(const engine::Systems& list) {
    std::vector<std::string> names;
    for (const auto& system : list.systems()) {
        names.push_back(SystemTypeName(*system));
    }
    return names;
}

}  // namespace ecstest
