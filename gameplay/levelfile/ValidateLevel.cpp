/*
 * Checks a loaded level against the rules of play and gathers one message per broken rule.
 * Validator first checks the plain values of marbles and goals, then derives from their radii the
 * nearest and farthest contact reach. The nearest reach limits the physics step; the farthest sets
 * the cell size of a point grid and the clearance that points and connections must keep. The
 * placement checks then ask the grid for nearby points and measure the real distances. A bad value
 * doesn't end the run, so later checks skip indices that are out of range, and the list of
 * messages is capped.
 */
#include "gameplay/levelfile/ValidateLevel.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>

#include <glm/geometric.hpp>

#include "gameplay/authoring/Bezier.hpp"
#include "gameplay/levelfile/HintDirectionNames.hpp"
#include "gameplay/levelfile/PointGrid.hpp"

namespace {

// Samples per cubic segment when measuring a curve; ample for quarter bends a cell wide.
constexpr int SamplesPerSegment = 32;
// Authored curve ends may differ from their points by rounding only.
constexpr float EndTolerance = 1e-3f;
// A level this broken says enough; listing more would only flood the log (every point of a level
// drawn at the wrong scale clashes with its neighbours).
constexpr std::size_t MaxProblems = 100;
// Pieces a path segment is cut into for the grid; a segment longer than that many cells asks with
// wider boxes instead.
constexpr float MaxPiecesPerSegment = 4096.0f;

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string Position(const glm::vec2& p) {
    return std::string("(") + Number(p.x) + ", " + Number(p.y) + ")";
}

// Takes an index into _marbles, where the player comes first, so index 3 is "marble 2", the
// entry's own index in level.marbles.
std::string MarbleName(int index) {
    return index == 0 ? "player" : "marble " + std::to_string(index - 1);
}

// A connection's path as a polyline: its curve sampled, or the straight line between its points.
std::vector<glm::vec2> SamplePath(const LevelFile::Connection& connection, const glm::vec2& a,
                                  const glm::vec2& b) {
    // An empty curve means a straight track. Both branches return at least two positions, which
    // the distance functions below need.
    if (connection.curve.empty()) {
        return {a, b};
    }
    std::vector<glm::vec2> samples{connection.curve.front()};
    const auto& c = connection.curve;
    // Neighbouring segments share a control point, so the index moves by 3: seven control points
    // give segments 0-3 and 3-6. Counting k from 1 leaves out each segment's start, already stored
    // as the end of the one before; those seven points become 1 + 2 * 32 = 65 samples.
    // CheckCurveShape must have accepted the curve, or control points left over at the end would
    // be ignored.
    for (std::size_t i = 0; i + 3 < c.size(); i += 3) {
        for (int k = 1; k <= SamplesPerSegment; ++k) {
            const float t = static_cast<float>(k) / SamplesPerSegment;
            samples.emplace_back(Bezier::GetPoint(glm::vec3(c[i], 0.0f), glm::vec3(c[i + 1], 0.0f),
                                                  glm::vec3(c[i + 2], 0.0f), glm::vec3(c[i + 3], 0.0f), t));
        }
    }
    return samples;
}

// Adds up straight chords, so a bend measures slightly shorter than the true curve. For the
// minimum length check this errs towards reporting a track.
float PathLength(const std::vector<glm::vec2>& path) {
    float length = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        length += glm::distance(path[i - 1], path[i]);
    }
    return length;
}

// Projects p onto the line and clamps the result to the segment. From (0, 0) to (10, 0), the point
// (5, 3) gives t = 50 / 100 = 0.5 and distance 3, while (12, 0) gives t = 1.2, clamped to 1, and
// distance 2. A segment of no length would divide by zero, so t stays 0 and the distance to a is
// returned.
float DistanceToSegment(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b) {
    const glm::vec2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}

// A path of fewer than two positions has no segment and yields the largest float, which reads as
// "nowhere near".
float DistanceToPath(const glm::vec2& p, const std::vector<glm::vec2>& path) {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < path.size(); ++i) {
        nearest = std::min(nearest, DistanceToSegment(p, path[i - 1], path[i]));
    }
    return nearest;
}

// Holds the state of one validation: the checks fill in reaches, step and grid for the checks
// after them. It refers to the level without copying it, so the level must outlive it, and Run is
// meant to be called once because it moves the messages out.
class Validator {
public:
    Validator(const LevelFile& level, float speed, float fixedStep)
        : _level(level),
          _speed(speed),
          _fixedStep(fixedStep),
          _prefix((level.name.empty() ? "level" : level.name) + ": ") {
        // These pointers lead into the level itself. With the player at index 0, marble i of the
        // level sits at index i + 1, which MarbleName undoes for the messages.
        _marbles.push_back(&level.player);
        for (const auto& marble : level.marbles) {
            _marbles.push_back(&marble);
        }
    }

    // The order matters: ComputeContactReach supplies the reaches that CheckStep and the grid
    // need, CheckStep supplies the step that CheckConnections compares with, and everything from
    // CheckPoints to CheckGoalPlacement queries the grid.
    std::vector<std::string> Run() {
        if (_level.version != LevelFile::CurrentVersion) {
            Problem("version " + std::to_string(_level.version) +
                    " is not supported (this game reads version " +
                    std::to_string(LevelFile::CurrentVersion) + ")");
        }
        if (_level.points.empty()) {
            Problem("has no level points");
        }
        CheckMarbleValues();
        CheckGoalValues();
        ComputeContactReach();
        CheckStep();
        // Cells about as wide as the farthest reach keep a query around one point down to a few
        // cells. The grid can't be built in the constructor because the reach isn't known there.
        _grid = std::make_unique<PointGrid>(_level.points, _farthestReach);
        CheckPoints();
        CheckConnections();
        CheckMarblePlacement();
        CheckGoalPlacement();
        CheckBounds();
        CheckBlocks();
        CheckHints();
        return std::move(_problems);
    }

private:
    // The first 100 messages are kept, the next call adds the closing note as entry 101, and later
    // ones are dropped. Full() turns true only once that note is in, so stopping early never loses
    // it.
    void Problem(const std::string& message) {
        if (_problems.size() < MaxProblems) {
            _problems.push_back(_prefix + message);
        } else if (_problems.size() == MaxProblems) {
            _problems.push_back(_prefix + "more problems follow; not listed");
        }
    }
    // Once the list is full the remaining checks are skipped: their answer could not change the verdict.
    bool Full() const { return _problems.size() > MaxProblems; }

    // The points near a box, in ascending order.
    const std::vector<int>& Near(const glm::vec2& lo, const glm::vec2& hi) {
        // The result is a shared buffer that the next call overwrites, so a caller must finish
        // with it before asking again. Sorting makes the order of the messages independent of the
        // grid's cells.
        _near.clear();
        _grid->Candidates(lo, hi, _near);
        std::sort(_near.begin(), _near.end());
        return _near;
    }
    // The box is a square around the circle, and the grid may add points beyond even that, so
    // callers still have to measure the distance.
    const std::vector<int>& Near(const glm::vec2& p, float radius) {
        return Near(p - glm::vec2(radius), p + glm::vec2(radius));
    }

    // Marbles (player first) or goals by the point they are on; pieces on no point are left out.
    template <class Piece>
    std::vector<std::vector<int>> ByPoint(const std::vector<Piece>& pieces) const {
        // One list per level point, empty where nothing stands. Pieces are visited in index order,
        // so each list is ascending.
        std::vector<std::vector<int>> byPoint(_level.points.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const int point = Of(pieces[i]).point;
            if (PointInRange(point)) {
                byPoint[static_cast<std::size_t>(point)].push_back(static_cast<int>(i));
            }
        }
        return byPoint;
    }
    // The two overloads let ByPoint read both the marbles, held by pointer, and the goals, held by
    // value.
    static const LevelFile::Marble& Of(const LevelFile::Marble* marble) { return *marble; }
    static const LevelFile::Goal& Of(const LevelFile::Goal& goal) { return goal; }

    // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
    // In a level without points no index is in range.
    bool PointInRange(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < _level.points.size();
    }

    std::string OutOfRange(const std::string& what, int index) const {
        return what + " " + std::to_string(index) + " is out of range (" +
               std::to_string(_level.points.size()) + " points)";
    }

    void CheckMarbleValues() {
        for (std::size_t i = 0; i < _marbles.size(); ++i) {
            const LevelFile::Marble& marble = *_marbles[i];
            const std::string name = MarbleName(static_cast<int>(i));
            if (!PointInRange(marble.point)) {
                Problem(name + ": " + OutOfRange("point", marble.point));
            }
            // Written as a negated comparison so that NaN is reported too: every comparison with
            // NaN is false, and "radius <= 0" would let it through.
            if (!(marble.radius > 0.0f)) {
                Problem(name + ": radius " + Number(marble.radius) + " is not positive");
            }
            if (!(marble.scale > 0.0f)) {
                Problem(name + ": scale " + Number(marble.scale) + " is not positive");
            }
            // Zero is allowed here, unlike for radius and scale.
            if (!(marble.stopDuration >= 0.0f)) {
                Problem(name + ": stop duration " + Number(marble.stopDuration) + " is negative");
            }
        }
    }

    void CheckGoalValues() {
        for (std::size_t i = 0; i < _level.goals.size(); ++i) {
            const LevelFile::Goal& goal = _level.goals[i];
            if (!PointInRange(goal.point)) {
                Problem("goal " + std::to_string(i) + ": " + OutOfRange("point", goal.point));
            }
            if (!(goal.radius > 0.0f)) {
                Problem("goal " + std::to_string(i) + ": radius " + Number(goal.radius) + " is not positive");
            }
        }
        // The player counts as a marble, so a level with two further marbles needs three goals.
        // Spare goals are accepted.
        if (_level.goals.size() < _marbles.size()) {
            Problem(std::to_string(_marbles.size()) + " marbles need as many goals to sink in, found " +
                    std::to_string(_level.goals.size()));
        }
    }

    // The contacts that can happen: between two marbles and between a marble and a goal. Their nearest
    // reach decides how far one step may go; their farthest decides how long a track must be. A reach
    // counts only when it is positive; the radii are sorted so that the nearest is found without trying
    // every pair.
    void ComputeContactReach() {
        std::vector<std::pair<float, int>> marbles;
        for (std::size_t i = 0; i < _marbles.size(); ++i) {
            marbles.emplace_back(Sortable(_marbles[i]->radius), static_cast<int>(i));
        }
        std::vector<std::pair<float, int>> goals;
        for (std::size_t g = 0; g < _level.goals.size(); ++g) {
            goals.emplace_back(Sortable(_level.goals[g].radius), static_cast<int>(g));
        }
        std::sort(marbles.begin(), marbles.end());
        std::sort(goals.begin(), goals.end());
        // The first radius above -r is the smallest partner that makes a positive reach with r.
        const auto partner = [](const std::vector<std::pair<float, int>>& sorted, std::size_t from, float r) {
            // The key pairs -r with the largest int, so entries whose radius is exactly -r sort
            // before it and are skipped, since their reach would be 0. For r = 0.5 the search
            // finds the first radius above -0.5, which among positive radii is simply the smallest
            // one at or after from.
            return std::upper_bound(sorted.begin() + static_cast<std::ptrdiff_t>(from), sorted.end(),
                                    std::make_pair(-r, std::numeric_limits<int>::max()));
        };
        std::optional<std::pair<int, int>> marblePair;
        std::optional<std::pair<int, int>> goalPair;
        for (std::size_t i = 0; i < marbles.size(); ++i) {
            const auto [radius, index] = marbles[i];
            // Starting at i + 1 keeps a marble from being paired with itself and visits each pair
            // once. With radii 0.3, 0.5 and 0.5, the first marble offers 0.8 and the second 1.0,
            // so 0.8 remains the nearest.
            if (auto other = partner(marbles, i + 1, radius); other != marbles.end()) {
                if (Contact(radius + other->first)) {
                    // Sorting changed the order of the marbles; minmax puts the lower index first
                    // again for the message. Whichever kind of pair sets a new nearest reach
                    // clears the other, so at most one of the two is set after the loop.
                    marblePair = std::minmax(index, other->second);
                    goalPair.reset();
                }
            }
            if (auto goal = partner(goals, 0, radius); goal != goals.end()) {
                if (Contact(radius + goal->first)) {
                    goalPair = std::make_pair(index, goal->second);
                    marblePair.reset();
                }
            }
        }
        if (marblePair) {
            _nearestPair = MarbleName(marblePair->first) + " and " + MarbleName(marblePair->second);
        } else if (goalPair) {
            _nearestPair = MarbleName(goalPair->first) + " and goal " + std::to_string(goalPair->second);
        }
        // The lists are sorted, so the last entry is the largest radius; a negative one counts as
        // 0.
        const float farthest = marbles.empty() ? 0.0f : std::max(marbles.back().first, 0.0f);
        const float goalRadius = goals.empty() ? 0.0f : std::max(goals.back().first, 0.0f);
        // An upper bound for any contact: two marbles of the largest size, or the largest marble
        // with the largest goal. For radii 0.3 and 0.4 that is max(0.6, 0.7) = 0.7. The doubled
        // radius is used even if just one marble is that large.
        _farthestReach = std::max(2.0f * farthest, farthest + goalRadius);
        _largestMarble = farthest;
        _largestGoal = goalRadius;
    }

    // A radius that is not a number makes no contact; as the lowest value it keeps the sort ordered.
    static float Sortable(float radius) {
        return std::isnan(radius) ? -std::numeric_limits<float>::infinity() : radius;
    }

    // True when reach is the nearest so far.
    bool Contact(float reach) {
        // A later pair with an equal reach doesn't replace the earlier one, so the pair named in
        // the message is the first found.
        if (reach > 0.0f && (!_nearestReach || reach < *_nearestReach)) {
            _nearestReach = reach;
            return true;
        }
        return false;
    }

    void CheckStep() {
        if (!(_speed > 0.0f)) {
            Problem("speed " + Number(_speed) + " is not positive");
        }
        if (!(_fixedStep > 0.0f)) {
            Problem("fixed step " + Number(_fixedStep) + " is not positive");
        }
        // The distance a marble covers in one physics step; speed 10 with a step of 0.02 gives
        // 0.2. CheckConnections uses it as well.
        _step = std::max(_speed * _fixedStep, 0.0f);
        // No nearest reach means that no pair can touch, so there is nothing to miss. A step
        // exactly as long as the reach is still accepted.
        if (_nearestReach && _step > *_nearestReach) {
            Problem("a marble moves " + Number(_step) + " per physics step at speed " + Number(_speed) +
                    ", more than the contact distance " + Number(*_nearestReach) + " of " + _nearestPair +
                    ": contacts could be missed");
        }
    }

    void CheckPoints() {
        for (std::size_t i = 0; i < _level.points.size() && !Full(); ++i) {
            for (int j : Near(_level.points[i], _farthestReach)) {
                // Near returns the point itself and both orders of a pair; keeping only higher
                // indices reports each pair once.
                if (static_cast<std::size_t>(j) <= i) {
                    continue;
                }
                const float apart =
                    glm::distance(_level.points[i], _level.points[static_cast<std::size_t>(j)]);
                // The grid's answer is only a preselection, so the true distance decides. Points
                // exactly one reach apart count as too close.
                if (apart <= _farthestReach) {
                    Problem("points " + std::to_string(i) + " and " + std::to_string(j) + " are " +
                            Number(apart) + " apart; contacts reach " + Number(_farthestReach));
                }
            }
        }
    }

    // The points that may lie within reach of a path, in ascending order: the path is walked in pieces
    // of about one cell, each asking the grid for the box around it.
    std::vector<int> NearPath(const std::vector<glm::vec2>& path, float reach) {
        std::vector<int> found;
        // Widens each box by the reach, so that points beside the path are found and not just
        // those on it.
        const glm::vec2 margin(std::max(reach, 0.0f));
        for (std::size_t i = 1; i < path.size(); ++i) {
            const glm::vec2 a = path[i - 1], b = path[i];
            // One box around a long diagonal would take in many cells far from the path, hence the
            // pieces: a segment of length 10 with cells of 2.5 is asked for in four.
            const float cells = glm::distance(a, b) / _grid->cell();
            // The comparison comes before the cast, so a length too large for an int, or NaN,
            // takes the cap instead of being converted. A segment of no length still gets one
            // piece, so its surroundings are searched.
            const int pieces = cells < MaxPiecesPerSegment ? std::max(1, static_cast<int>(std::ceil(cells)))
                                                           : static_cast<int>(MaxPiecesPerSegment);
            for (int k = 0; k < pieces; ++k) {
                const glm::vec2 from = a + (b - a) * (static_cast<float>(k) / static_cast<float>(pieces));
                const glm::vec2 to = a + (b - a) * (static_cast<float>(k + 1) / static_cast<float>(pieces));
                _grid->Candidates(glm::min(from, to) - margin, glm::max(from, to) + margin, found);
            }
        }
        // Boxes of neighbouring pieces overlap and return the same point more than once. Unique
        // removes only equal neighbours, so the sort must come first.
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return found;
    }

    void CheckConnections() {
        for (std::size_t i = 0; i < _level.connections.size() && !Full(); ++i) {
            const LevelFile::Connection& connection = _level.connections[i];
            const std::string name = "connection " + std::to_string(i);
            // Both ends are tested before giving up, so that two bad indices give two messages.
            // The rest needs both positions and is skipped.
            if (!PointInRange(connection.pointA) || !PointInRange(connection.pointB)) {
                if (!PointInRange(connection.pointA)) {
                    Problem(name + ": " + OutOfRange("point A", connection.pointA));
                }
                if (!PointInRange(connection.pointB)) {
                    Problem(name + ": " + OutOfRange("point B", connection.pointB));
                }
                continue;
            }
            if (connection.pointA == connection.pointB) {
                Problem(name + " joins point " + std::to_string(connection.pointA) + " to itself");
                continue;
            }
            const glm::vec2 a = _level.points[static_cast<std::size_t>(connection.pointA)];
            const glm::vec2 b = _level.points[static_cast<std::size_t>(connection.pointB)];
            // A curve with the wrong number of control points or misplaced ends gives no
            // meaningful path, so its length and clearance aren't measured.
            if (!CheckCurveShape(connection, name, a, b)) {
                continue;
            }
            const std::vector<glm::vec2> path = SamplePath(connection, a, b);
            const float length = PathLength(path);
            // A contact must fall on the connection that leads to the marble or goal, and a step must
            // never pass a whole connection.
            const float needed = std::max(_farthestReach, _step);
            // With a farthest reach of 0.7 and a step of 0.2, a track of 0.7 is reported and a
            // slightly longer one passes.
            if (length <= needed) {
                Problem(name + " is " + Number(length) + " long; tracks must be longer than " +
                        Number(needed) + " so that contacts land on the track that leads to them");
            }
            // The connection's own two points lie on its path and would be reported every time, so
            // they are left out. The others are measured against the sampled path, not against the
            // straight line between the ends.
            for (int p : NearPath(path, _farthestReach)) {
                if (p == connection.pointA || p == connection.pointB) {
                    continue;
                }
                const float nearest = DistanceToPath(_level.points[static_cast<std::size_t>(p)], path);
                if (nearest <= _farthestReach) {
                    Problem(name + " passes " + Number(nearest) + " from point " + std::to_string(p) +
                            "; contacts reach " + Number(_farthestReach));
                }
            }
        }
    }

    // Returns false when the curve can't be used as a path between a and b. An empty curve is
    // fine, as it stands for the straight line.
    bool CheckCurveShape(const LevelFile::Connection& connection, const std::string& name, const glm::vec2& a,
                         const glm::vec2& b) {
        const auto& curve = connection.curve;
        if (curve.empty()) {
            return true;
        }
        // Sizes 4, 7 and 10 pass; 5 and 6 don't. The separate lower limit is needed because a
        // single control point also leaves no remainder.
        if (curve.size() < 4 || (curve.size() - 1) % 3 != 0) {
            Problem(name + ": curve has " + std::to_string(curve.size()) +
                    " control points; a cubic chain has 3n + 1, at least 4");
            return false;
        }
        // A flag instead of an early return, so that a curve wrong at both ends gets both
        // messages.
        bool fine = true;
        if (glm::distance(curve.front(), a) > EndTolerance) {
            Problem(name + ": curve starts at " + Position(curve.front()) + " instead of point A " +
                    Position(a));
            fine = false;
        }
        if (glm::distance(curve.back(), b) > EndTolerance) {
            Problem(name + ": curve ends at " + Position(curve.back()) + " instead of point B " +
                    Position(b));
            fine = false;
        }
        return fine;
    }

    void CheckMarblePlacement() {
        const std::vector<std::vector<int>> marblesOn = ByPoint(_marbles);
        const std::vector<std::vector<int>> goalsOn = ByPoint(_level.goals);
        std::vector<int> others;
        for (std::size_t i = 0; i < _marbles.size() && !Full(); ++i) {
            const LevelFile::Marble& marble = *_marbles[i];
            if (!PointInRange(marble.point)) {
                continue;
            }
            const glm::vec2 at = _level.points[static_cast<std::size_t>(marble.point)];
            others.clear();
            // Any marble that touches this one stands within its radius plus the largest marble
            // radius, so searching the points in that range is enough.
            for (int p : Near(at, std::max(marble.radius + _largestMarble, 0.0f))) {
                for (int j : marblesOn[static_cast<std::size_t>(p)]) {
                    // Only later marbles are taken, so each pair is examined once.
                    if (static_cast<std::size_t>(j) > i) {
                        others.push_back(j);
                    }
                }
            }
            // The marbles were gathered in the order of their points; sorting lists the messages
            // by marble.
            std::sort(others.begin(), others.end());
            for (int j : others) {
                const LevelFile::Marble& other = *_marbles[static_cast<std::size_t>(j)];
                const std::string pair = MarbleName(static_cast<int>(i)) + " and " + MarbleName(j);
                // Two marbles on one point are also at distance 0; the continue saves them a
                // second message about touching.
                if (marble.point == other.point) {
                    Problem(pair + " both start on point " + std::to_string(marble.point));
                    continue;
                }
                const float apart = glm::distance(at, _level.points[static_cast<std::size_t>(other.point)]);
                if (apart <= marble.radius + other.radius) {
                    Problem(pair + " start touching, " + Number(apart) + " apart");
                }
            }
            others.clear();
            for (int p : Near(at, marble.radius + _largestGoal)) {
                const auto& goals = goalsOn[static_cast<std::size_t>(p)];
                others.insert(others.end(), goals.begin(), goals.end());
            }
            std::sort(others.begin(), others.end());
            // Goals are a separate list, so all those found are compared with each marble. A goal
            // on the marble's own point is at distance 0 and is reported here too.
            for (int g : others) {
                const LevelFile::Goal& goal = _level.goals[static_cast<std::size_t>(g)];
                const float apart = glm::distance(at, _level.points[static_cast<std::size_t>(goal.point)]);
                if (apart <= marble.radius + goal.radius) {
                    Problem(MarbleName(static_cast<int>(i)) + " starts inside goal " + std::to_string(g));
                }
            }
        }
    }

    void CheckGoalPlacement() {
        const std::vector<std::vector<int>> goalsOn = ByPoint(_level.goals);
        for (std::size_t g = 0; g < _level.goals.size() && !Full(); ++g) {
            const LevelFile::Goal& goal = _level.goals[g];
            if (!PointInRange(goal.point)) {
                continue;
            }
            for (int other : goalsOn[static_cast<std::size_t>(goal.point)]) {
                // The list for this point contains the goal itself; taking only higher indices
                // skips it and names each pair once.
                if (static_cast<std::size_t>(other) > g) {
                    Problem("goals " + std::to_string(g) + " and " + std::to_string(other) +
                            " are both on point " + std::to_string(goal.point));
                }
            }
            // A marble resting on or rolling through a neighbouring point would fall into this goal.
            const glm::vec2 at = _level.points[static_cast<std::size_t>(goal.point)];
            // Measured with the largest marble of the level, as any marble might come by. A goal
            // of 0.4 and a largest marble of 0.3 rule out other points up to and including 0.7
            // away.
            const float reach = goal.radius + _largestMarble;
            for (int p : Near(at, reach)) {
                if (p != goal.point &&
                    glm::distance(at, _level.points[static_cast<std::size_t>(p)]) <= reach) {
                    Problem("goal " + std::to_string(g) + " on point " + std::to_string(goal.point) +
                            " also reaches point " + std::to_string(p));
                }
            }
        }
    }

    void CheckBounds() {
        const RectInt& bounds = _level.levelBounds;
        const std::string text = std::string("(") + std::to_string(bounds.x) + ", " +
                                 std::to_string(bounds.y) + ", " + std::to_string(bounds.width) + ", " +
                                 std::to_string(bounds.height) + ")";
        // With a negative size the tests below would make no sense, so the method ends after this
        // one message.
        if (bounds.width < 0 || bounds.height < 0) {
            Problem("level bounds " + text + " have a negative size");
            return;
        }
        // The frame around the board and the camera work with the far corner as an int.
        constexpr std::int64_t Largest = std::numeric_limits<std::int32_t>::max();
        // Added in 64 bits because the sum could overflow an int: x = 2147483647 with width 1
        // gives 2147483648, which is then found to be too large.
        if (std::int64_t{bounds.x} + bounds.width > Largest ||
            std::int64_t{bounds.y} + bounds.height > Largest) {
            Problem("level bounds " + text + " reach beyond the largest board coordinate " +
                    std::to_string(Largest));
            return;
        }
        for (std::size_t i = 0; i < _level.points.size() && !Full(); ++i) {
            const glm::vec2& p = _level.points[i];
            // Points on the edge count as inside. A NaN coordinate fails every comparison and is
            // therefore reported as outside.
            const bool inside = p.x >= static_cast<float>(bounds.x) &&
                                p.x <= static_cast<float>(bounds.x) + static_cast<float>(bounds.width) &&
                                p.y >= static_cast<float>(bounds.y) &&
                                p.y <= static_cast<float>(bounds.y) + static_cast<float>(bounds.height);
            if (!inside) {
                Problem("point " + std::to_string(i) + " at " + Position(p) +
                        " lies outside the level bounds " + text);
            }
        }
    }

    void CheckBlocks() {
        for (std::size_t i = 0; i < _level.blocks.size(); ++i) {
            const int mesh = _level.blocks[i].meshIndex;
            // Valid indices run from 0 to BlockMeshCount - 1.
            if (mesh < 0 || mesh >= LevelFile::BlockMeshCount) {
                Problem("block " + std::to_string(i) + ": mesh index " + std::to_string(mesh) +
                        " is out of range (" + std::to_string(LevelFile::BlockMeshCount) + " meshes)");
            }
        }
    }

    void CheckHints() {
        for (std::size_t i = 0; i < _level.hintDirections.size(); ++i) {
            // An empty name is the sign that the value is none of the known directions.
            if (HintDirectionNames::Name(_level.hintDirections[i]).empty()) {
                Problem("HintDirections[" + std::to_string(i) +
                        "] is not a direction (Up, Right, Down or Left)");
            }
        }
    }

    const LevelFile& _level;
    float _speed;
    float _fixedStep;
    std::string _prefix;
    std::vector<const LevelFile::Marble*> _marbles;  // the player first
    // Unset while no pair has a positive reach; _nearestPair is then empty as well.
    std::optional<float> _nearestReach;
    std::string _nearestPair;
    // Serves as the grid's cell size and as the clearance in the point and connection checks; 0
    // when no radius is positive.
    float _farthestReach = 0.0f;
    float _largestMarble = 0.0f;  // the largest radius, 0 when none is positive
    float _largestGoal = 0.0f;
    float _step = 0.0f;
    // Null until Run has computed the reach; Near and NearPath must not be called earlier.
    std::unique_ptr<PointGrid> _grid;
    std::vector<int> _near;
    std::vector<std::string> _problems;
};

}  // namespace

// The validator lives only for this expression, so its reference to level can't outlast the call.
std::vector<std::string> ValidateLevel(const LevelFile& level, float speed, float fixedStep) {
    return Validator(level, speed, fixedStep).Run();
}
