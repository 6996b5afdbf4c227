#include "tools/levels/LevelSolver.hpp"

#include <map>
#include <set>
#include <string>

#include "tools/levels/LevelRunner.hpp"

namespace {

constexpr HintDirection kDirections[] = {HintDirection::Up, HintDirection::Right, HintDirection::Down,
                                         HintDirection::Left};
constexpr int kFramesPerSecond = 60;

// A position of one search layer: the first moves that reached it and how many move sequences did.
struct Reached {
    std::vector<HintDirection> moves;
    long ways = 0;
};

}  // namespace

LevelSolver::Result LevelSolver::Solve(LevelRunner& runner, const LevelFile& level, int maxMoves) {
    Result result;
    std::set<std::string> seen;
    if (!runner.Start(level, kFramesPerSecond)) {
        result.problems = runner.problems();
        return result;
    }
    seen.insert(runner.StateKey());
    // Each position is reached again by replaying its moves from the start: the game keeps no
    // snapshot that a search could jump back to, and the boards are small. A layer is searched to its
    // end so that every shortest solution is counted, not only the first.
    std::vector<Reached> layer{{{}, 1}};
    for (int depth = 0; depth < maxMoves && !layer.empty() && !result.solution; ++depth) {
        std::map<std::string, std::size_t> indexOfKey;
        std::vector<Reached> next;
        for (const Reached& from : layer) {
            for (HintDirection direction : kDirections) {
                if (!runner.Start(level, kFramesPerSecond)) {
                    result.problems = runner.problems();
                    return result;
                }
                bool replayed = true;
                for (HintDirection move : from.moves) {
                    replayed = replayed && runner.Swipe(move).fitted;
                }
                if (!replayed) {
                    continue;
                }
                LevelRunner::MoveResult move = runner.Swipe(direction);
                if (depth == 0 && move.outcome == LevelRunner::Outcome::Lost) {
                    ++result.counts.firstSwipesLost;
                }
                if (!move.fitted || move.outcome == LevelRunner::Outcome::Lost) {
                    continue;
                }
                std::vector<HintDirection> moves = from.moves;
                moves.push_back(direction);
                if (move.outcome == LevelRunner::Outcome::Won) {
                    result.counts.shortestSolutions += from.ways;
                    if (!result.solution) {
                        result.solution = std::move(moves);
                    }
                    continue;
                }
                const std::string key = runner.StateKey();
                if (auto found = indexOfKey.find(key); found != indexOfKey.end()) {
                    next[found->second].ways += from.ways;
                } else if (seen.insert(key).second) {
                    indexOfKey.emplace(key, next.size());
                    next.push_back({std::move(moves), from.ways});
                }
            }
        }
        layer = std::move(next);
    }
    result.positions = static_cast<int>(seen.size());
    result.counts.positions = result.positions;
    return result;
}
