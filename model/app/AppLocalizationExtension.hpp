#pragma once

#include <optional>
#include <string>
#include <string_view>

class AppContext;
class Localization;

// How labels and views read the current texts. The texts exist only from the first frame of the
// application list on, and a label enabled earlier keeps its asset text until they arrive, so both
// reads answer "nothing yet" instead of failing.
class AppLocalizationExtension {
public:
    AppLocalizationExtension() = delete;

    // nullptr before the texts are built.
    static const Localization* Current(const AppContext& app);
    // The text of key, or nothing before the texts are built.
    static std::optional<std::string> Localize(const AppContext& app, std::string_view key);
};
