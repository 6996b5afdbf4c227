/*
 * Reads the six boxes of both bars by name. ViewLayout::Load fills a separate copy, so a
 * ConfigError at the fourth box discards the first three as well.
 */
#include "screens/hud/HudLayout.hpp"

HudLayout HudLayout::Load(const std::filesystem::path& file) {
    return ViewLayout::Load<HudLayout>(file, "HudTemplates", [](const ConfigJson& json, HudLayout& read) {
        read.RestartButton = ViewLayout::Box(json, "RestartButton");
        read.PauseButton = ViewLayout::Box(json, "PauseButton");
        read.LevelLabel = ViewLayout::Box(json, "LevelLabel");
        read.HintButton = ViewLayout::Box(json, "HintButton");
        read.UndoButton = ViewLayout::Box(json, "UndoButton");
        read.SkipButton = ViewLayout::Box(json, "SkipButton");
    });
}
