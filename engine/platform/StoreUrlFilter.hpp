#pragma once

#include <string_view>

namespace engine {

// The only links the game may open: a store page, "market://details?id=" followed by an application
// identifier of ASCII letters, digits, '.' and '_'. Nothing else, so that no text from outside (a
// configuration, a remote value) can make the device open an arbitrary address or program.
class StoreUrlFilter {
public:
    static constexpr std::string_view kPrefix = "market://details?id=";

    static bool Allows(std::string_view url);
    static bool IsApplicationIdentifier(std::string_view identifier);
};

}  // namespace engine
