#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/SphereSpriteRenderer.hpp"
#include "engine/scene/Color.hpp"

// The board's colours under one theme.
struct BoardPalette {
    std::string Id;
    engine::Color Well;
    engine::Color Tile;
    engine::Color TileShadow;
    engine::Color GrooveEdge;
    engine::Color Groove;
    engine::Color Hole;
    engine::Color HoleRim;
    // The ring that marks the player's marble: it must stand out from the tiles as the marble does.
    engine::Color PlayerRing;

    bool operator==(const BoardPalette&) const = default;
};

// The colours the other marbles are drawn in, in order: a level marble takes the entry its authored colour
// stands for, or a later one when that entry is of the player's colour family. Two colours are of one
// family when both are greys (chroma below NeutralChroma) or both have a hue and their hues lie less than
// FamilyHueSpan degrees apart (perceptual hue and chroma, of the OKLCh space).
struct MarblePalette {
    std::vector<engine::Color> Colors;
    float FamilyHueSpan = 45.0f;
    float NeutralChroma = 0.05f;

    bool operator==(const MarblePalette&) const = default;
};

// How the board is drawn: sizes of the grooves and holes, the palettes of the themes and the looks of the
// marbles, authored in assets/config/BoardLook.json. One look serves the whole run; until a file is loaded
// the built-in one (the shipped file's values) is used.
struct BoardLook {
    // The object layer of what lies still on the board while a level is played (the frame, the tray, the
    // tiles, the grooves, the holes): the main camera draws it once into its cache instead of every frame.
    static constexpr int StaticLayer = 9;

    float GrooveWidth = 0.2f;
    float GrooveEdgeWidth = 0.28f;
    float HoleDiameter = 0.52f;
    float HoleRimWidth = 0.05f;
    float TileShadowDrop = 0.09f;
    // The player's ring, centred on its marble: its outer diameter and its width, in board units.
    float PlayerRingDiameter = 0.6f;
    float PlayerRingWidth = 0.055f;
    // The lip of a goal that holds a marble, drawn in that marble's colour around the hole.
    float FilledRimWidth = 0.07f;
    // Never empty; the first serves a theme without its own.
    std::vector<BoardPalette> Themes;
    engine::SphereLook Marble;
    engine::SphereLook PlayerMarble;
    MarblePalette MarbleColors;

    bool operator==(const BoardLook&) const = default;

    const BoardPalette& PaletteFor(const std::string& themeId) const;

    static const BoardLook& Current();
    // Reads the file and makes it the current look; a missing or broken file is logged and the built-in look
    // becomes the current one, whatever was loaded before. False then.
    static bool Load(const std::filesystem::path& file);
    static BoardLook BuiltIn();
};
