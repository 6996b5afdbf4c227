/*
 * Names the alternative an SdkValue holds; the case numbers must follow the order of types in the
 * variant.
 */
#include "engine/sdk/SdkValue.hpp"

namespace engine {

std::string_view SdkTypeName(const SdkValue& value) {
    switch (value.index()) {
        case 0:
            return "bool";
        case 1:
            return "int";
        case 2:
            return "double";
        default:
            return "string";
    }
}

}  // namespace engine
