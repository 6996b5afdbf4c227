#pragma once

#include <string>
#include <string_view>

#include "model/config/ConfigContext.hpp"
#include "services/userdata/PreferenceKeys.hpp"
#include "services/userdata/ValueUserDataSystem.hpp"

class AppContext;
class Contexts;

// Makes the chosen colour theme survive restarts: at initialization the stored theme becomes the
// active Config ThemeConfig, and every later change of the active theme stores its id. A stored id
// that names no configured theme falls back to "Default", which the configured themes must include.
class ThemeUserDataSystem final : public ValueUserDataSystem<ConfigContext, std::string> {
public:
    static constexpr std::string_view Key = PreferenceKeys::ThemeId;
    static constexpr std::string_view DefaultThemeId = "Default";

    explicit ThemeUserDataSystem(Contexts& contexts);

    // The stored theme id, "Default" when none is stored.
    static std::string CurrentThemeId();

private:
    void Load() override;
    std::string value() const override;

    AppContext& _app;
};
