/*
 * Answers where a marble is on one track and where it heads, by passing distances on to the
 * spline. Distance is counted from A whichever way the marble travels, so one that left B moves
 * with falling distance. Without a spline, length, position and angle are zero.
 */
#include "gameplay/board/LevelPointConnection.hpp"

#include <vector>

#include "engine/spline/Spline.hpp"
#include "engine/spline/SplinePoint.hpp"
#include "gameplay/board/LevelPoint.hpp"
#include "gameplay/board/TrackAngles.hpp"

float LevelPointConnection::Length() const {
    return Spline != nullptr ? Spline->length() : 0.0f;
}

LevelPoint* LevelPointConnection::GetOther(const LevelPoint* point) const {
    return point == LevelPointA ? LevelPointB : LevelPointA;
}

float LevelPointConnection::GetMoveDirection(const LevelPoint* startPoint) const {
    return startPoint == LevelPointA ? 1.0f : -1.0f;
}

glm::vec3 LevelPointConnection::GetPositionForDistance(float distance) const {
    return Spline != nullptr ? Spline->GetPositionAtDistance(distance) : glm::vec3(0.0f);
}

float LevelPointConnection::GetAngle(const LevelPoint* startPoint, float distance) const {
    if (Spline == nullptr) {
        return 0.0f;
    }
    glm::vec3 direction = Spline->GetDirectionAtDistance(distance);
    if (startPoint != LevelPointA) {
        // The curve's direction runs from A to B. On a curve along +y, a marble from A heads 90
        // degrees and one from B -90.
        direction = -direction;
    }
    return TrackAngles::Heading(direction);
}

float LevelPointConnection::GetStartAngle(const LevelPoint* startPoint) const {
    // A marble leaving B starts at the far end of the curve, not at distance 0.
    return startPoint == LevelPointA ? GetAngle(startPoint, 0.0f) : GetAngle(startPoint, Length());
}

void LevelPointConnection::Init(LevelPoint& a, LevelPoint& b) {
    LevelPointA = &a;
    LevelPointB = &b;
    // The ends are already set by now, so they hold even without a spline.
    if (Spline == nullptr) {
        return;
    }
    const glm::vec3 from = a.transform().position();
    const glm::vec3 to = b.transform().position();
    // Between x = 0 and x = 4 half is 2, which puts both inner handles at x = 2.
    const glm::vec3 half = (to - from) * 0.5f;
    // Both inner handles meet halfway, which makes the curve the straight line.
    Spline->SetPoints(
        {engine::SplinePoint::Mirrored(from, from - half), engine::SplinePoint::Mirrored(to, to - half)});
    Spline->Rebuild();
}
