/*
 * Reads the theme from the shared Contexts, checking both the component and its pointer before
 * use.
 */
#include "services/tracking/CurrentThemeId.hpp"

#include "model/contexts/Contexts.hpp"
#include "model/theme/IThemeConfig.hpp"

std::string CurrentThemeId() {
    ConfigContext& config = Contexts::sharedInstance().config();
    if (!config.hasThemeConfig() || config.themeConfig().value == nullptr) {
        return {};
    }
    return config.theme().Id();
}
