#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gameplay/levelfile/LevelFile.hpp"

class LevelRunner;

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
        // Why the search could not begin: the level runner's problems. Empty when it searched.
        std::vector<std::string> problems;
        Counts counts;
    };

    // Plays on the given runner, which may have played other levels before.
    static Result Solve(LevelRunner& runner, const LevelFile& level, int maxMoves = 16);
};
