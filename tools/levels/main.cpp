// rollway-levels: checks and solves level files on the real game.
//   verify PATH...          replays each level's stored solution at 30, 60 and 120 frames per second
//   solve [--write] FILE... prints the shortest solution of each level; --write stores it in the file
//   stats PATH...           one line of difficulty measures per level
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/LogRegistry.hpp"
#include "engine/platform/AssetsLocation.hpp"
#include "gameplay/levelfile/HintDirectionNames.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "gameplay/levelfile/LevelFileWriter.hpp"
#include "tools/levels/LevelRunner.hpp"
#include "tools/levels/LevelSolver.hpp"
#include "tools/levels/LevelStats.hpp"

namespace {

const char* const kUsage =
    "Usage: rollway-levels verify PATH...\n"
    "       rollway-levels solve [--write] FILE...\n"
    "       rollway-levels stats PATH...\n";

std::string Moves(const std::vector<HintDirection>& moves) {
    std::string text;
    for (HintDirection move : moves) {
        if (!text.empty()) {
            text += ' ';
        }
        text.append(HintDirectionNames::Name(move));
    }
    return text.empty() ? "(none)" : text;
}

// Empty when the stored solution wins at this frame rate with every move fitting.
std::string Replay(const std::filesystem::path& assets, const LevelFile& level, int fps) {
    LevelRunner runner(assets, level, fps);
    if (!runner.Start()) {
        return "the level could not be started";
    }
    for (std::size_t i = 0; i < level.hintDirections.size(); ++i) {
        LevelRunner::MoveResult move = runner.Swipe(level.hintDirections[i]);
        if (!move.fitted) {
            return "move " + std::to_string(i + 1) + " fits no connection";
        }
        if (move.outcome == LevelRunner::Outcome::Lost) {
            return "lost after move " + std::to_string(i + 1);
        }
        if (move.outcome == LevelRunner::Outcome::Won && i + 1 < level.hintDirections.size()) {
            return "won before the last move";
        }
    }
    return runner.outcome() == LevelRunner::Outcome::Won ? "" : "not won after the last move";
}

std::vector<std::filesystem::path> LevelFiles(const std::vector<std::string>& args) {
    std::vector<std::filesystem::path> files;
    for (const auto& arg : args) {
        std::filesystem::path path(arg);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                if (entry.path().extension() == ".json")
                    files.push_back(entry.path());
            }
        } else {
            files.push_back(path);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

int Verify(const std::filesystem::path& assets, const std::vector<std::string>& args) {
    int passed = 0, failed = 0;
    for (const auto& file : LevelFiles(args)) {
        auto level = LevelFileReader::Read(file);
        std::string problem;
        if (!level) {
            problem = level.error();
        } else if (level->hintDirections.empty()) {
            problem = "no stored solution";
        } else {
            for (int fps : {30, 60, 120}) {
                std::string at = Replay(assets, level.value(), fps);
                if (!at.empty()) {
                    problem = at;
                    problem.append(" at ").append(std::to_string(fps)).append(" fps");
                    break;
                }
            }
        }
        if (problem.empty()) {
            ++passed;
            std::cout << "PASS " << file.stem().string() << ": " << Moves(level->hintDirections) << "\n";
        } else {
            ++failed;
            std::cout << "FAIL " << file.stem().string() << ": " << problem << "\n";
        }
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    return failed == 0 && passed > 0 ? 0 : 1;
}

int Solve(const std::filesystem::path& assets, std::vector<std::string> args) {
    bool write = false;
    if (!args.empty() && args.front() == "--write") {
        write = true;
        args.erase(args.begin());
    }
    int passed = 0, failed = 0;
    for (const auto& file : LevelFiles(args)) {
        auto level = LevelFileReader::Read(file);
        if (!level) {
            ++failed;
            std::cout << "FAIL " << file.stem().string() << ": " << level.error() << "\n";
            continue;
        }
        LevelSolver::Result result = LevelSolver::Solve(assets, level.value());
        if (!result.solution) {
            ++failed;
            std::cout << "FAIL " << file.stem().string() << ": no solution (" << result.positions
                      << " positions)\n";
            continue;
        }
        ++passed;
        std::cout << "PASS " << file.stem().string() << ": " << Moves(*result.solution) << "\n";
        if (write) {
            LevelFile solved = level.value();
            solved.hintDirections = *result.solution;
            if (!LevelFileWriter::WriteFile(solved, file)) {
                std::cout << "  could not write " << file << "\n";
            }
        }
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    return failed == 0 && passed > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2 || (args[0] != "verify" && args[0] != "solve" && args[0] != "stats")) {
        std::cerr << kUsage;
        return 2;
    }
    // The game's own log lines would drown the report.
    engine::LogRegistry::Global().threshold(engine::LogLevel::Error);
    std::string command = args[0];
    args.erase(args.begin());
    const std::optional<std::filesystem::path> assets = engine::AssetsLocation::Find();
    if (!assets) {
        std::cerr << "rollway-levels: cannot find the game's assets\n";
        return 1;
    }
    if (command == "stats") {
        return LevelStats::Print(*assets, LevelFiles(args), std::cout);
    }
    return command == "verify" ? Verify(*assets, args) : Solve(*assets, args);
}
