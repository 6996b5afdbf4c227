#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Color.hpp"
#include "gameplay/camera/BoardLook.hpp"

// Which colours a level's marbles are drawn in beside the player's: each takes the palette entry its
// authored colour stands for, unless that entry is of the player's colour family, so that no other marble
// can be taken for the player's. Plain functions of colours; the level's view applies them.
struct MarbleColors {
    // Both greys, or both with a hue and hues closer than the palette's span.
    static bool SameFamily(const engine::Color& a, const engine::Color& b, const MarblePalette& palette);

    // The entry an authored colour stands for: the nearest in hue among the entries with a hue, for a
    // colour with one; otherwise, or when no entry has a hue, the nearest in OKLab. The first on a tie;
    // 0 for an empty palette.
    static std::size_t SlotOf(const engine::Color& authored, const MarblePalette& palette);

    // The colour of each marble, in order, beside a player's marble of colour player. A marble whose entry
    // is of the player's family takes the next entry (wrapping round) of another family that no marble of
    // the level is drawn in yet; when every such entry is taken, the next of another family all the same.
    // Marbles of one entry stay alike. With no entry outside the player's family (or no palette) a marble
    // keeps its authored colour.
    static std::vector<engine::Color> Drawn(const engine::Color& player,
                                            const std::vector<engine::Color>& authored,
                                            const MarblePalette& palette);
};
