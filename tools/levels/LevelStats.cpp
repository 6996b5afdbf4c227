/*
 * Prints the difficulty table: it sorts the files by the number ending their names, then reads,
 * solves and prints them one at a time, all on a single runner. The solver supplies the search
 * measures, while the marble, point, connection and curve counts come straight from the level that
 * was read. One counter of problems runs through the loop and settles the exit status at the end.
 */
#include "tools/levels/LevelStats.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "gameplay/levelfile/LevelFileReader.hpp"
#include "tools/levels/LevelRunner.hpp"
#include "tools/levels/LevelSolver.hpp"

namespace {

// The number in an asset name ("level7" is 7); names without one sort first.
long LevelNumber(const std::filesystem::path& file) {
    // Walks back from the end over the trailing digits, so "level12" stops at index 5 and gives
    // 12, and digits earlier in the name don't count.
    const std::string stem = file.stem().string();
    std::size_t digits = stem.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(stem[digits - 1])) != 0) {
        --digits;
    }
    return digits == stem.size() ? -1 : std::stol(stem.substr(digits));
}

// Connections that bend somewhere; straight ones store no curve.
int Curves(const LevelFile& level) {
    return static_cast<int>(std::count_if(level.connections.begin(), level.connections.end(),
                                          [](const LevelFile::Connection& c) { return !c.curve.empty(); }));
}

std::string Line(const std::string& name, int marbles, int points, int connections, int curves,
                 const std::string& shortest, int positions, int firstLost, long solutions,
                 const std::string& stored) {
    // The widths repeat those of kHeader, so a change to one needs the other; a longer value
    // pushes its row out of line.
    char text[160];
    std::snprintf(text, sizeof text, "%-9s %7d %6d %11d %6d %8s %9d %10d %9ld  %s", name.c_str(), marbles,
                  points, connections, curves, shortest.c_str(), positions, firstLost, solutions,
                  stored.c_str());
    return text;
}

}  // namespace

int LevelStats::Print(const std::filesystem::path& assetsDir, std::vector<std::filesystem::path> files,
                      std::ostream& out) {
    // Path order would put level10 before level2; files with equal numbers keep the order they
    // came in.
    std::stable_sort(files.begin(), files.end(),
                     [](const auto& a, const auto& b) { return LevelNumber(a) < LevelNumber(b); });
    out << kHeader << "\n";
    int problems = 0;
    // One game for every search, as verify and solve do.
    LevelRunner runner(assetsDir);
    for (const auto& file : files) {
        const std::string name = file.stem().string();
        auto level = LevelFileReader::Read(file);
        if (!level) {
            ++problems;
            out << name << ": " << level.error() << "\n";
            continue;
        }
        const LevelSolver::Result result = LevelSolver::Solve(runner, level.value());
        std::string shortest = "-";
        std::string stored = "no solution";
        if (result.solution) {
            shortest = std::to_string(result.solution->size());
            // The stored moves must equal the solver's exactly: another winning sequence of the
            // same length still counts as "differs" and as a problem.
            stored = *result.solution == level->hintDirections ? "found" : "differs";
        }
        problems += stored == "found" ? 0 : 1;
        // Flushed for each level, so that finished rows show while a later search runs.
        out << Line(name, static_cast<int>(level->marbles.size()), static_cast<int>(level->points.size()),
                    static_cast<int>(level->connections.size()), Curves(level.value()), shortest,
                    result.counts.positions, result.counts.firstSwipesLost, result.counts.shortestSolutions,
                    stored)
            << "\n"
            << std::flush;
    }
    return problems == 0 && !files.empty() ? 0 : 1;
}
