#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A value handed to an SDK, with the type it was handed as: analytics back ends keep "1" and 1 apart.
using SdkValue = std::variant<bool, std::int64_t, double, std::string>;

// "bool", "int", "double" or "string".
std::string_view SdkTypeName(const SdkValue& value);

// A named value: an event parameter, or an argument of an SDK operation.
struct SdkParameter {
    std::string name;
    SdkValue value;

    friend bool operator==(const SdkParameter&, const SdkParameter&) = default;
};

using SdkParameters = std::vector<SdkParameter>;

}  // namespace engine
