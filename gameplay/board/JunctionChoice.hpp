#pragma once

#include <cstddef>
#include <optional>
#include <span>

// Which connection a marble takes when it leaves a point with a heading: a rule of the game, on plain
// headings in degrees, so that the view only gathers the headings and follows the answer.
struct JunctionChoice {
    // Connections leaving within this many degrees of a heading (strictly) fit it.
    static constexpr float MaxTurn = 45.0f;

    // Whether a connection leaving at startAngle fits heading. A NaN on either side fits nothing.
    static bool Fits(float startAngle, float heading);
    // The index into startAngles (the leaving headings of a point's connections, in the point's order)
    // of the connection that fits heading most closely; of equally close ones the later. None when
    // nothing fits.
    static std::optional<std::size_t> Choose(float heading, std::span<const float> startAngles);
    // Where on the chosen connection, of that length, a marble starts that travels it in moveDirection
    // (+1 from A, -1 from B) with overshoot already rolled past the point.
    static float StartDistance(float moveDirection, float length, float overshoot = 0.0f);
};
