#include "tools/levels/LevelSolver.hpp"

#include <deque>
#include <set>
#include <string>

#include "tools/levels/LevelRunner.hpp"

namespace {

constexpr HintDirection kDirections[] = {HintDirection::Up, HintDirection::Right, HintDirection::Down,
                                         HintDirection::Left};
constexpr int kFramesPerSecond = 60;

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
    // snapshot that a search could jump back to, and the boards are small.
    std::deque<std::vector<HintDirection>> frontier{{}};
    while (!frontier.empty()) {
        std::vector<HintDirection> moves = frontier.front();
        frontier.pop_front();
        if (static_cast<int>(moves.size()) >= maxMoves) {
            continue;
        }
        for (HintDirection direction : kDirections) {
            if (!runner.Start(level, kFramesPerSecond)) {
                result.problems = runner.problems();
                return result;
            }
            bool replayed = true;
            for (HintDirection move : moves) {
                replayed = replayed && runner.Swipe(move).fitted;
            }
            if (!replayed) {
                continue;
            }
            LevelRunner::MoveResult move = runner.Swipe(direction);
            if (!move.fitted || move.outcome == LevelRunner::Outcome::Lost) {
                continue;
            }
            std::vector<HintDirection> next = moves;
            next.push_back(direction);
            if (move.outcome == LevelRunner::Outcome::Won) {
                result.solution = next;
                result.positions = static_cast<int>(seen.size());
                return result;
            }
            if (seen.insert(runner.StateKey()).second) {
                frontier.push_back(std::move(next));
            }
        }
    }
    result.positions = static_cast<int>(seen.size());
    return result;
}
