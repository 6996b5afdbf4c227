/*
 * Checks that ThemeStyles::GetStyleContent turns a widget's style value into the matching record
 * of the default theme. Each test hands a table of style values and IThemeConfig getters to
 * ExpectSelections, which runs both against the same loaded theme and compares the addresses they
 * return. Values without a record of their own are in the tables too, since the lookup answers
 * them with a record instead of failing.
 */
#include "ui/theme/ThemeStyles.hpp"

#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "shell/config/AssetThemeConfig.hpp"

namespace {

const std::filesystem::path kDefaultTheme =
    std::filesystem::path(ROLLWAY_ASSETS_DIR) / "themes" / "Default.json";

// The getter must return a reference, so that the address of its result is that of the record
// inside the theme and not of a copy.
template <class Record>
using Property = const Record& (IThemeConfig::*)() const;

// A style value and the property whose record it must select. The records are compared by address:
// equal-looking records of two properties must not pass for each other.
template <class Style, class Record>
struct Selection {
    // Kept as a plain int so that a table can also hold values such as -1 or 9, which name no
    // style.
    int style;
    Property<Record> property;
};

class ThemeStylesTest : public ::testing::Test {
protected:
    template <class Style, class Record>
    void ExpectSelections(const std::vector<Selection<Style, Record>>& table) {
        for (const auto& row : table) {
            // Adds the row's style value to a failure message; all rows share one source line and
            // could not be told apart otherwise.
            SCOPED_TRACE(row.style);
            EXPECT_EQ(&ThemeStyles::GetStyleContent(*_theme, static_cast<Style>(row.style)),
                      &((*_theme).*row.property)());
        }
    }

    // GoogleTest builds a new fixture for each test, so the theme is loaded anew and lives until
    // that test ends.
    std::unique_ptr<AssetThemeConfig> _theme = AssetThemeConfig::Load(kDefaultTheme);
};

TEST_F(ThemeStylesTest, BackgroundStylesSelectTheirRecordAndUnknownOnesTheFirst) {
    // Both ends are tried: 4 is one past the last record and -1 lies before the first, and both
    // must give Background.
    ExpectSelections<UiBackgroundStyle, UiBackgroundStyleContent>({
        {0, &IThemeConfig::Background},
        {1, &IThemeConfig::GdprBackground},
        {2, &IThemeConfig::PopupBackground},
        {3, &IThemeConfig::AsyncLoadingBackground},
        {4, &IThemeConfig::Background},
        {-1, &IThemeConfig::Background},
    });
}

TEST_F(ThemeStylesTest, ButtonStylesSelectTheirRecordAndUnknownOnesTheFirst) {
    ExpectSelections<UiButtonStyle, UiButtonStyleContent>({
        {0, &IThemeConfig::Button},
        {1, &IThemeConfig::AccentButton},
        {2, &IThemeConfig::DeclineButton},
        {3, &IThemeConfig::SubtleButton},
        {4, &IThemeConfig::LightButton},
        {5, &IThemeConfig::AdButton},
        {6, &IThemeConfig::PurchaseButton},
        {9, &IThemeConfig::Button},
    });
}

TEST_F(ThemeStylesTest, ImageButtonStylesSelectTheirRecordAndUnknownOnesTheFirst) {
    // Only 0 and 1 have records of their own, so 2 already falls back to UiImageButton.
    ExpectSelections<UiImageButtonStyle, UiImageButtonStyleContent>({
        {0, &IThemeConfig::UiImageButton},
        {1, &IThemeConfig::PlayButton},
        {2, &IThemeConfig::UiImageButton},
    });
}

TEST_F(ThemeStylesTest, LabelStylesSelectTheirRecordAndUnknownOnesTheFirst) {
    ExpectSelections<UiLabelStyle, UiLabelStyleContent>({
        {0, &IThemeConfig::Copy},
        {1, &IThemeConfig::Title},
        {2, &IThemeConfig::PopupCopy},
        {3, &IThemeConfig::PopupTitle},
        {4, &IThemeConfig::GdprCopy},
        {5, &IThemeConfig::GdprTitle},
        {6, &IThemeConfig::ButtonText},
        {7, &IThemeConfig::AccentButtonText},
        {8, &IThemeConfig::DeclineButtonText},
        {9, &IThemeConfig::SubtleButtonText},
        {10, &IThemeConfig::LightButtonText},
        {11, &IThemeConfig::MoneyText},
        {12, &IThemeConfig::Copy},
    });
}

TEST_F(ThemeStylesTest, SingleRecordWidgetsIgnoreTheirStyleValue) {
    ExpectSelections<UiInGameButtonStyle, UiInGameButtonStyleContent>({
        {0, &IThemeConfig::InGameButton},
        {3, &IThemeConfig::InGameButton},
    });
    ExpectSelections<UiThemeableImageStyle, UiThemeableImageStyleContent>({
        {0, &IThemeConfig::UiThemeableImage},
        {7, &IThemeConfig::UiThemeableImage},
    });
}

}  // namespace
