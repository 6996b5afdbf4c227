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
    struct Result {
        std::optional<std::vector<HintDirection>> solution;  // empty optional: none exists
        int positions = 0;
        // Why the search could not begin: the level runner's problems. Empty when it searched.
        std::vector<std::string> problems;
    };

    // Plays on the given runner, which may have played other levels before.
    static Result Solve(LevelRunner& runner, const LevelFile& level, int maxMoves = 12);
};
