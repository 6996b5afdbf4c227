#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class JavaClassDefinition;

// A Java object as the bridge stand-in sees it: the known class it belongs to. Null is an empty pointer.
using JavaObjectRef = std::shared_ptr<const JavaClassDefinition>;

// An argument or result of a bridge call: nothing (void or null), a primitive, a string or an object.
// Java's int is std::int32_t and its long std::int64_t.
using JavaValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, JavaObjectRef>;

// The arguments of a call, valid for the call only: a call builds them on its stack.
using JavaArgs = std::span<const JavaValue>;

// An int or a long argument as a long, as Java widens it.
inline std::optional<std::int64_t> JavaLong(const JavaValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        return *i;
    }
    if (const auto* l = std::get_if<std::int64_t>(&value)) {
        return *l;
    }
    return std::nullopt;
}

inline const std::string* JavaString(const JavaValue& value) {
    return std::get_if<std::string>(&value);
}

}  // namespace engine
