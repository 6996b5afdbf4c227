#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "gameplay/levelfile/LevelFile.hpp"

// The shortest swipe sequence that wins a level, searched breadth first on the real game. A move is a
// swipe that fits a connection while everything rests; positions already reached are not searched
// again.
class LevelSolver {
public:
    // What the search met on its way, the solver's measures of how hard a level is.
    struct Counts {
        int positions = 0;           // distinct resting positions reached, the start included
        int firstSwipesLost = 0;     // swipes at the start that lose the level at once
        long shortestSolutions = 0;  // distinct swipe sequences of the shortest length that win
    };

    struct Result {
        std::optional<std::vector<HintDirection>> solution;  // empty optional: none exists
        int positions = 0;
        Counts counts;
    };

    static Result Solve(const std::filesystem::path& assetsDir, const LevelFile& level, int maxMoves = 16);
};
