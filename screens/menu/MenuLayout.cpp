/*
 * Fills a MenuLayout from the "MenuTemplates" section name and the given file, leaving the reading
 * of the file to ViewLayout::Load. The callback copies each box and number under a key equal to
 * its field name.
 */
#include "screens/menu/MenuLayout.hpp"

MenuLayout MenuLayout::Load(const std::filesystem::path& file) {
    return ViewLayout::Load<MenuLayout>(file, "MenuTemplates", [](const ConfigJson& json, MenuLayout& read) {
        // A new field of the struct needs its own line here, or the file can't change it and it
        // keeps the default from the header. Font sizes and the row inset go through
        // NonNegativeFloat because a negative size has no meaning here.
        read.Title = ViewLayout::Box(json, "Title");
        read.TitleFontSize = json.NonNegativeFloat("TitleFontSize");
        read.PlayButton = ViewLayout::Box(json, "PlayButton");
        read.PlayLabel = ViewLayout::Box(json, "PlayLabel");
        read.PlayLabelFontSize = json.NonNegativeFloat("PlayLabelFontSize");
        read.SettingsButton = ViewLayout::Box(json, "SettingsButton");
        read.SkinButton = ViewLayout::Box(json, "SkinButton");
        read.RateButton = ViewLayout::Box(json, "RateButton");
        read.GdprReminderButton = ViewLayout::Box(json, "GdprReminderButton");
        read.BackButton = ViewLayout::Box(json, "BackButton");
        read.SettingsTitle = ViewLayout::Box(json, "SettingsTitle");
        read.SoundRow = ViewLayout::Box(json, "SoundRow");
        read.VibrationRow = ViewLayout::Box(json, "VibrationRow");
        read.DarkThemeRow = ViewLayout::Box(json, "DarkThemeRow");
        read.RowInset = json.NonNegativeFloat("RowInset");
        read.SettingsRateButton = ViewLayout::Box(json, "SettingsRateButton");
        read.SettingsGdprButton = ViewLayout::Box(json, "SettingsGdprButton");
    });
}
