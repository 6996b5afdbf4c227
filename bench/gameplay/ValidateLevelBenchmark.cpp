#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "gameplay/levelfile/LevelFile.hpp"
#include "gameplay/levelfile/ValidateLevel.hpp"

namespace {

// A playable board with the given number of marbles, the player's included: points one unit apart in
// rows, each marble with a goal on the next point, every point joined to its right-hand neighbour.
LevelFile ManyMarbles(int marbles) {
    LevelFile level;
    level.name = "Crowded";
    const int points = 2 * marbles;
    const int width = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(points))));
    for (int i = 0; i < points; ++i) {
        level.points.emplace_back(static_cast<float>(i % width), static_cast<float>(i / width));
        if (i % width != 0) {
            level.connections.push_back({i - 1, i, {}});
        }
    }
    level.player.point = 0;
    level.marbles.resize(static_cast<std::size_t>(marbles - 1));
    for (int i = 1; i < marbles; ++i) {
        level.marbles[static_cast<std::size_t>(i - 1)].point = 2 * i;
    }
    level.goals.resize(static_cast<std::size_t>(marbles));
    for (int i = 0; i < marbles; ++i) {
        level.goals[static_cast<std::size_t>(i)].point = 2 * i + 1;
    }
    level.levelBounds = {0, 0, width - 1, (points - 1) / width};
    level.hintDirections = {HintDirection::Right};
    return level;
}

float DistanceToSegment(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b) {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::distance(p, a + ab * t);
}

// The reference: the scans the level checks made before the grid, every point against every point and
// every track, every marble against every marble (naming each pair) and every goal. Returns the
// number of clashes, so that nothing is optimised away.
long PairwiseScans(const LevelFile& level, float reach) {
    std::vector<const LevelFile::Marble*> marbles{&level.player};
    for (const auto& marble : level.marbles) {
        marbles.push_back(&marble);
    }
    const auto name = [](std::size_t i) {
        return i == 0 ? std::string("player") : "marble " + std::to_string(i - 1);
    };
    long clashes = 0;
    for (std::size_t i = 0; i < marbles.size(); ++i) {
        for (std::size_t j = i + 1; j < marbles.size(); ++j) {
            clashes += (name(i) + " and " + name(j)).size() == 0 ? 1 : 0;
        }
    }
    const auto& p = level.points;
    for (std::size_t i = 0; i < p.size(); ++i) {
        for (std::size_t j = i + 1; j < p.size(); ++j) {
            clashes += glm::distance(p[i], p[j]) <= reach ? 1 : 0;
        }
    }
    for (const auto& c : level.connections) {
        for (std::size_t k = 0; k < p.size(); ++k) {
            const bool end = static_cast<int>(k) == c.pointA || static_cast<int>(k) == c.pointB;
            clashes += !end && DistanceToSegment(p[k], p[static_cast<std::size_t>(c.pointA)],
                                                 p[static_cast<std::size_t>(c.pointB)]) <= reach
                           ? 1
                           : 0;
        }
    }
    for (std::size_t i = 0; i < marbles.size(); ++i) {
        const glm::vec2 at = p[static_cast<std::size_t>(marbles[i]->point)];
        for (std::size_t j = i + 1; j < marbles.size(); ++j) {
            clashes += glm::distance(at, p[static_cast<std::size_t>(marbles[j]->point)]) <= 0.4f ? 1 : 0;
        }
        for (const auto& goal : level.goals) {
            clashes += glm::distance(at, p[static_cast<std::size_t>(goal.point)]) <= 0.4f ? 1 : 0;
        }
    }
    for (const auto& goal : level.goals) {
        for (const auto& point : p) {
            clashes += glm::distance(p[static_cast<std::size_t>(goal.point)], point) <= 0.4f ? 1 : 0;
        }
    }
    return clashes;
}

// The checks a level passes before it is registered, on a board of state.range(0) marbles.
void ValidateCrowdedLevel(benchmark::State& state) {
    const LevelFile level = ManyMarbles(static_cast<int>(state.range(0)));
    std::size_t problems = 0;
    for (auto _ : state) {
        problems += ValidateLevel(level, 8.0f, 0.02f).size();
    }
    state.counters["problems"] = static_cast<double>(problems);
    state.counters["points"] = static_cast<double>(level.points.size());
}
BENCHMARK(ValidateCrowdedLevel)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The same boards through the pairwise scans the checks used to make: the reference for the figure
// above. One iteration is enough at 20,000 marbles.
void PairwiseScansOfCrowdedLevel(benchmark::State& state) {
    const LevelFile level = ManyMarbles(static_cast<int>(state.range(0)));
    long clashes = 0;
    for (auto _ : state) {
        clashes += PairwiseScans(level, 0.4f);
    }
    benchmark::DoNotOptimize(clashes);
}
BENCHMARK(PairwiseScansOfCrowdedLevel)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
