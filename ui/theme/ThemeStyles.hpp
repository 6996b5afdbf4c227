#pragma once

#include "model/theme/IThemeConfig.hpp"
#include "model/theme/UiBackgroundStyle.hpp"
#include "model/theme/UiButtonStyle.hpp"
#include "model/theme/UiImageButtonStyle.hpp"
#include "model/theme/UiInGameButtonStyle.hpp"
#include "model/theme/UiLabelStyle.hpp"
#include "model/theme/UiThemeableImageStyle.hpp"

// The record of a theme that each style value selects; what every themed widget's GetStyleContent
// answers. A style is an authored integer, so a value outside its enumeration is possible: it selects
// the record of the enumeration's first member. The in-game button and the themeable image have one
// record each and ignore the value. The records belong to the theme; fetch them again after a theme
// change instead of keeping them.
class ThemeStyles {
public:
    static const UiBackgroundStyleContent& GetStyleContent(const IThemeConfig& theme,
                                                           UiBackgroundStyle style);
    static const UiButtonStyleContent& GetStyleContent(const IThemeConfig& theme, UiButtonStyle style);
    static const UiImageButtonStyleContent& GetStyleContent(const IThemeConfig& theme,
                                                            UiImageButtonStyle style);
    static const UiInGameButtonStyleContent& GetStyleContent(const IThemeConfig& theme,
                                                             UiInGameButtonStyle style);
    static const UiLabelStyleContent& GetStyleContent(const IThemeConfig& theme, UiLabelStyle style);
    static const UiThemeableImageStyleContent& GetStyleContent(const IThemeConfig& theme,
                                                               UiThemeableImageStyle style);
};
