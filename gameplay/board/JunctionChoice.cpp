/*
 * Picks the connection a marble rolls onto by the size of the shortest turn between headings, so
 * 350 and 10 degrees are 20 apart and not 340. One pass over the headings keeps the closest fit.
 */
#include "gameplay/board/JunctionChoice.hpp"

#include <cmath>

#include "gameplay/board/TrackAngles.hpp"

namespace {

float Turn(float startAngle, float heading) {
    return std::abs(TrackAngles::DeltaAngle(startAngle, heading));
}

}  // namespace

bool JunctionChoice::Fits(float startAngle, float heading) {
    return Turn(startAngle, heading) < MaxTurn;
}

std::optional<std::size_t> JunctionChoice::Choose(float heading, std::span<const float> startAngles) {
    std::optional<std::size_t> chosen;
    float nearest = MaxTurn;
    for (std::size_t i = 0; i < startAngles.size(); ++i) {
        if (!Fits(startAngles[i], heading)) {
            continue;
        }
        // <= so that a later connection exactly as close replaces the earlier one.
        const float turn = Turn(startAngles[i], heading);
        if (!chosen || turn <= nearest) {
            chosen = i;
            nearest = turn;
        }
    }
    return chosen;
}

float JunctionChoice::StartDistance(float moveDirection, float length, float overshoot) {
    // On a length of 4, an overshoot of 0.5 starts the marble at 0.5 from A or at 3.5 from B.
    return moveDirection > 0.0f ? overshoot : length - overshoot;
}
