/*
 * Reads the popup measurements from a JSON file and falls back to the built-in ones as a whole
 * when ConfigJson refuses the file or a value.
 */
#include "screens/popups/PopupLayout.hpp"

#include "engine/log/Logger.hpp"
#include "shell/json/ConfigJson.hpp"

PopupLayout PopupLayout::Load(const std::filesystem::path& file) {
    PopupLayout layout;
    try {
        const ConfigJson json = ConfigJson::ParseFile(file);
        // Values go into a second object that is copied over only after the last one was read. A
        // ConfigError halfway therefore leaves layout untouched, and file values never mix with
        // built-in ones.
        PopupLayout read;
        read.DimColor = json.Color("DimColor");
        read.PanelSize = json.Vec2("PanelSize");
        read.PanelOffsetY = json.Float("PanelOffsetY");
        read.EmojiSize = json.NonNegativeFloat("EmojiSize");
        read.TitleFontSize = json.NonNegativeFloat("TitleFontSize");
        read.CopyFontSize = json.NonNegativeFloat("CopyFontSize");
        read.ButtonSize = json.Vec2("ButtonSize");
        read.ButtonFontSize = json.NonNegativeFloat("ButtonFontSize");
        read.ButtonSpacing = json.NonNegativeFloat("ButtonSpacing");
        read.CoinSize = json.NonNegativeFloat("CoinSize");
        read.RewardFontSize = json.NonNegativeFloat("RewardFontSize");
        layout = read;
    } catch (const ConfigError& error) {
        engine::Logger::Get("Popups").Error(std::string("popup layout refused, using the built-in one: ") +
                                            error.what());
    }
    return layout;
}
