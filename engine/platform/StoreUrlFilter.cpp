/*
 * Allows() needs the exact prefix, case included, and a valid identifier after it. The second
 * substr runs only once the prefix matched, so it cannot start past the end.
 */
#include "engine/platform/StoreUrlFilter.hpp"

namespace engine {

bool StoreUrlFilter::Allows(std::string_view url) {
    return url.substr(0, kPrefix.size()) == kPrefix && IsApplicationIdentifier(url.substr(kPrefix.size()));
}

bool StoreUrlFilter::IsApplicationIdentifier(std::string_view identifier) {
    // The bare prefix without an identifier is refused here.
    if (identifier.empty()) {
        return false;
    }
    for (char c : identifier) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '.' || c == '_';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
