/*
 * Measures how alike two colours look in OKLab and its polar form, and picks palette entries by
 * that measure. Drawn first marks the entries that clash with the player's colour, then finds the
 * slot of every authored colour, and only then hands out replacements, so that a replacement can
 * avoid entries wanted by marbles later in the list. No state is kept between calls.
 */
#include "gameplay/marbles/MarbleColors.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "gameplay/marbles/ColorContrast.hpp"

namespace {

struct Lab {
    float L = 0.0f;
    float a = 0.0f;
    float b = 0.0f;
};

// The OKLab matrices expect linear light, so each channel goes through Linear first. Alpha plays
// no part.
Lab ToLab(const engine::Color& color) {
    const float r = ColorContrast::Linear(color.r);
    const float g = ColorContrast::Linear(color.g);
    const float b = ColorContrast::Linear(color.b);
    const float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    const float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    const float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
    return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
            1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
            0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s};
}

// Perceptual lightness, chroma and hue (degrees in [0, 360)) of the OKLCh space, in which equal steps look
// alike across hues.
struct Lch {
    float L = 0.0f;
    float C = 0.0f;
    float h = 0.0f;
};

Lch ToLch(const engine::Color& color) {
    const Lab lab = ToLab(color);
    float hue = std::atan2(lab.b, lab.a) * 180.0f / std::numbers::pi_v<float>;
    // atan2 yields -180 to 180 degrees, so -90 becomes 270.
    if (hue < 0.0f) {
        hue += 360.0f;
    }
    return {lab.L, std::hypot(lab.a, lab.b), hue};
}

// The shorter way round the hue circle, at most 180: for 350 and 10 the difference is 340, and the
// result 20.
float HueDistance(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

// Near zero chroma the hue comes from two tiny numbers and means little, so callers test this
// before they compare hues.
bool IsGrey(const Lch& colour, const MarblePalette& palette) {
    return colour.C < palette.NeutralChroma;
}

}  // namespace

bool MarbleColors::SameFamily(const engine::Color& a, const engine::Color& b, const MarblePalette& palette) {
    const Lch first = ToLch(a);
    const Lch second = ToLch(b);
    const bool firstGrey = IsGrey(first, palette);
    const bool secondGrey = IsGrey(second, palette);
    if (firstGrey || secondGrey) {
        return firstGrey && secondGrey;
    }
    return HueDistance(first.h, second.h) < palette.FamilyHueSpan;
}

std::size_t MarbleColors::SlotOf(const engine::Color& authored, const MarblePalette& palette) {
    const Lch colour = ToLch(authored);
    std::optional<std::size_t> byHue;
    if (!IsGrey(colour, palette)) {
        float nearest = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < palette.Colors.size(); ++i) {
            const Lch entry = ToLch(palette.Colors[i]);
            if (IsGrey(entry, palette)) {
                continue;
            }
            const float distance = HueDistance(colour.h, entry.h);
            if (distance < nearest) {
                nearest = distance;
                byHue = i;
            }
        }
    }
    // Still empty when the authored colour or every palette entry is grey. An optional is needed
    // because index 0 is a valid match.
    if (byHue) {
        return *byHue;
    }
    // This search covers all entries, so a grey can land on one with a hue if that is nearest.
    const Lab lab = ToLab(authored);
    std::size_t slot = 0;
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < palette.Colors.size(); ++i) {
        const Lab entry = ToLab(palette.Colors[i]);
        const float distance = std::hypot(lab.L - entry.L, lab.a - entry.a, lab.b - entry.b);
        if (distance < nearest) {
            nearest = distance;
            slot = i;
        }
    }
    return slot;
}

std::vector<engine::Color> MarbleColors::Drawn(const engine::Color& player,
                                               const std::vector<engine::Color>& authored,
                                               const MarblePalette& palette) {
    const std::size_t count = palette.Colors.size();
    // Must come before the slot lookup: SlotOf returns 0 for an empty palette, which would index
    // past the end of clashes.
    if (count == 0) {
        return authored;
    }
    std::vector<bool> clashes(count);
    for (std::size_t i = 0; i < count; ++i) {
        clashes[i] = SameFamily(palette.Colors[i], player, palette);
    }
    std::vector<std::size_t> slots;
    slots.reserve(authored.size());
    // Entries a marble is drawn in; a clashing entry is never one.
    std::vector<bool> used(count, false);
    for (const engine::Color& colour : authored) {
        const std::size_t slot = SlotOf(colour, palette);
        slots.push_back(slot);
        if (!clashes[slot]) {
            used[slot] = true;
        }
    }
    // What each clashing entry is drawn as, decided once so that its marbles stay alike.
    std::vector<std::optional<std::size_t>> replacement(count);
    // Starts after slot and stops before coming back to it: with 4 entries, slot 2 tries 3, 0, 1.
    // Clashing entries are refused whatever freeOnly says.
    const auto next = [&](std::size_t slot, bool freeOnly) -> std::optional<std::size_t> {
        for (std::size_t step = 1; step < count; ++step) {
            const std::size_t candidate = (slot + step) % count;
            if (!clashes[candidate] && (!freeOnly || !used[candidate])) {
                return candidate;
            }
        }
        return std::nullopt;
    };
    std::vector<engine::Color> drawn;
    drawn.reserve(authored.size());
    for (std::size_t i = 0; i < authored.size(); ++i) {
        const std::size_t slot = slots[i];
        if (!clashes[slot]) {
            drawn.push_back(palette.Colors[slot]);
            continue;
        }
        if (!replacement[slot]) {
            replacement[slot] = next(slot, true);
            if (!replacement[slot]) {
                replacement[slot] = next(slot, false);
            }
            // Every entry clashes, so replacement stays empty and later marbles of this slot end
            // up here too.
            if (!replacement[slot]) {
                drawn.push_back(authored[i]);
                continue;
            }
            // Keeps the next clashing entry off this one while free ones last. With 4 entries, 0
            // and 1 clashing and marbles in slots 0, 1 and 2, slot 0 takes 3; slot 1 then finds
            // nothing free and shares 2.
            used[*replacement[slot]] = true;
        }
        drawn.push_back(palette.Colors[*replacement[slot]]);
    }
    return drawn;
}
