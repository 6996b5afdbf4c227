/*
 * Reads the skin screen's layout from its JSON file through ViewLayout::Load, field by field, and
 * rejects values that contradict each other. A field added to the struct also needs a line in the
 * callback, or the file cannot change it.
 */
#include "screens/menu/SkinScreenLayout.hpp"

SkinScreenLayout SkinScreenLayout::Load(const std::filesystem::path& file) {
    return ViewLayout::Load<SkinScreenLayout>(
        file, "SkinScreen", [](const ConfigJson& json, SkinScreenLayout& read) {
            read.Columns = json.NonNegativeInt("Columns");
            // The read above lets 0 through, but a grid needs at least one column.
            if (read.Columns < 1) {
                json.Fail("Columns", "must be at least 1");
            }
            read.GridTop = json.NonNegativeFloat("GridTop");
            read.GridWidth = json.NonNegativeFloat("GridWidth");
            read.CellSize = json.NonNegativeFloat("CellSize");
            read.RowSpacing = json.NonNegativeFloat("RowSpacing");
            read.MarbleSize = json.NonNegativeFloat("MarbleSize");
            // Read as a plain float, since a negative offset is valid and moves the marble below
            // the cell's centre.
            read.MarbleOffsetY = json.Float("MarbleOffsetY");
            read.OutlineThickness = json.NonNegativeFloat("OutlineThickness");
            read.BorderThickness = json.NonNegativeFloat("BorderThickness");
            read.BorderColor = json.Color("BorderColor");
            read.LockShade = json.Color("LockShade");
            read.LockSize = json.NonNegativeFloat("LockSize");
            read.SelectedBadgeSize = json.NonNegativeFloat("SelectedBadgeSize");
            read.SelectedColor = json.Color("SelectedColor");
            read.LevelTextFontSize = json.NonNegativeFloat("LevelTextFontSize");
            read.LevelTextMinFontSize = json.NonNegativeFloat("LevelTextMinFontSize");
            // Both sizes have to be read before they can be compared. Equal sizes pass: 37 with a
            // minimum of 37 is accepted, 37 with 40 is not.
            if (read.LevelTextMinFontSize > read.LevelTextFontSize) {
                json.Fail("LevelTextMinFontSize", "must not be larger than LevelTextFontSize");
            }
            read.LevelText = ViewLayout::Box(json, "LevelText");
            read.BackButton = ViewLayout::Box(json, "BackButton");
            read.Title = ViewLayout::Box(json, "Title");
            read.TitleFontSize = json.NonNegativeFloat("TitleFontSize");
            read.ButtonSize = json.Vec2("ButtonSize");
            read.ButtonFontSize = json.NonNegativeFloat("ButtonFontSize");
            read.ButtonMinFontSize = json.NonNegativeFloat("ButtonMinFontSize");
            // The same rule for the offer buttons, where the defaults are 46 and a minimum of 28.
            if (read.ButtonMinFontSize > read.ButtonFontSize) {
                json.Fail("ButtonMinFontSize", "must not be larger than ButtonFontSize");
            }
            read.ButtonBottom = json.NonNegativeFloat("ButtonBottom");
            read.CoinSize = json.NonNegativeFloat("CoinSize");
            read.CounterSize = json.Vec2("CounterSize");
            read.MenuButtonIcon = json.String("MenuButtonIcon");
        });
}
