// rollway-levels: checks and solves level files on the real game.
//   verify PATH...          replays each level's stored solution at 30, 60 and 120 frames per second
//                           and says how many seconds of play that took
//   solve [--write] FILE... prints the shortest solution of each level; --write stores it in the file
//   stats PATH...           one line of difficulty measures per level
//   render FILE --out PNG   the level as a player first sees it, on a 540 x 960 screen; with several
//   render PATH... --out DIR  levels, one PNG per level named after it in DIR
#include <algorithm>
#include <cstdio>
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
#include "tools/levels/LevelPicture.hpp"
#include "tools/levels/LevelRunner.hpp"
#include "tools/levels/LevelSolver.hpp"
#include "tools/levels/LevelStats.hpp"

namespace {

const char* const kUsage =
    "Usage: rollway-levels verify PATH...\n"
    "       rollway-levels solve [--write] FILE...\n"
    "       rollway-levels stats PATH...\n"
    "       rollway-levels render FILE --out PNG\n"
    "       rollway-levels render PATH... --out DIR\n";

// Joins the move names with single spaces. The separator goes in only when text already holds
// something, so there is none at either end.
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

// The outcome of one replay at one frame rate. An empty problem list is the sign of success, so a
// failing path has to put at least one line in it.
struct Replayed {
    // Empty when the stored solution wins with every move fitting; otherwise why not, each line
    // beginning with the level's name.
    std::vector<std::string> problems;
    double seconds = 0;  // of play, from the built level to the last move's end
};

// Plays the stored moves in order and stops at the first thing that goes wrong, so a later move is
// never tried on a game that has already left the expected course. The runner is shared between
// calls, and Start prepares it for this level and frame rate.
Replayed Replay(LevelRunner& runner, const LevelFile& level, int fps) {
    if (!runner.Start(level, fps)) {
        // Nothing was played, so seconds keeps its default of 0 and the runner's own messages
        // become the problems.
        return {runner.problems()};
    }
    // Reads the frame counter when called, so each return reports the play up to that point. The
    // cast comes before the division to keep the fraction: 45 frames at 30 fps are 1.5 seconds.
    const auto played = [&] { return static_cast<double>(runner.frames()) / fps; };
    const std::string at = " at " + std::to_string(fps) + " fps";
    for (std::size_t i = 0; i < level.hintDirections.size(); ++i) {
        LevelRunner::MoveResult move = runner.Swipe(level.hintDirections[i]);
        if (!move.fitted) {
            // The inner braces build a list of one message. Moves are numbered from 1 for the
            // reader, so index 0 is reported as move 1.
            return {{level.name + ": move " + std::to_string(i + 1) + " fits no connection" + at}, played()};
        }
        if (move.outcome == LevelRunner::Outcome::Lost) {
            return {{level.name + ": lost after move " + std::to_string(i + 1) + at}, played()};
        }
        // With three stored moves, a win at i = 1 gives 2 < 3 and is reported, since the last move
        // is then superfluous. A win at i = 2 gives 3 < 3 and passes.
        if (move.outcome == LevelRunner::Outcome::Won && i + 1 < level.hintDirections.size()) {
            return {{level.name + ": won before the last move" + at}, played()};
        }
    }
    // Catches a replay in which every move fitted and none lost, yet the level is still not won.
    // For an empty move list this is the only check after Start.
    if (runner.outcome() != LevelRunner::Outcome::Won) {
        return {{level.name + ": not won after the last move" + at}, played()};
    }
    return {{}, played()};
}

// One line per problem, each already naming its level.
void ReportFailure(const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) {
        std::cout << "FAIL " << problem << "\n";
    }
}

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", seconds);
    return text;
}

// Turns the path arguments into a sorted file list. A folder gives its direct .json entries,
// without going into subfolders. Any other path is kept whatever its extension and even if it
// doesn't exist, so the reader gets to report it. A file named twice is listed twice.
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
    // directory_iterator gives no fixed order, so sorting makes the report the same from run to
    // run. The order is by path, with level10 before level2; the stats command sorts again by
    // number.
    std::sort(files.begin(), files.end());
    return files;
}

// A level passes when its stored solution wins at all three frame rates. Levels that can't be read
// or have no stored solution count as failed without a replay.
int Verify(const std::filesystem::path& assets, const std::vector<std::string>& args) {
    // One game for every replay: booting it costs more than most replays.
    LevelRunner runner(assets);
    int passed = 0, failed = 0;
    double total = 0;
    for (const auto& file : LevelFiles(args)) {
        auto level = LevelFileReader::Read(file);
        std::vector<std::string> problems;
        double seconds = 0;
        if (!level) {
            problems = {level.error()};
        } else if (level->hintDirections.empty()) {
            problems = {level->name + ": no stored solution"};
        } else {
            // The first frame rate that fails ends the loop, so a level reports the problems of
            // one rate and not the same fault three times.
            for (int fps : {30, 60, 120}) {
                Replayed at = Replay(runner, level.value(), fps);
                // Adds up the play of the three rates, so a level that takes about 4 seconds to
                // play shows about 12.
                seconds += at.seconds;
                if (!at.problems.empty()) {
                    problems = std::move(at.problems);
                    break;
                }
            }
        }
        if (problems.empty()) {
            // Only passing replays count: a failing one stops wherever its fault shows.
            total += seconds;
            ++passed;
            std::cout << "PASS " << file.stem().string() << ": " << Moves(level->hintDirections) << " ("
                      << Seconds(seconds) << " played)\n";
        } else {
            ++failed;
            ReportFailure(problems);
        }
    }
    std::cout << Seconds(total) << " of play replayed\n";
    std::cout << passed << " passed, " << failed << " failed\n";
    // Needing at least one pass makes an empty file list, such as a folder without .json files,
    // return 1.
    return failed == 0 && passed > 0 ? 0 : 1;
}

// Searches each level for a solution and prints it. A failed level doesn't stop the run; it counts
// towards the return value.
int Solve(const std::filesystem::path& assets, std::vector<std::string> args) {
    bool write = false;
    // The flag is recognised only as the first argument. It is then erased, as LevelFiles would
    // otherwise take it for a path.
    if (!args.empty() && args.front() == "--write") {
        write = true;
        args.erase(args.begin());
    }
    LevelRunner runner(assets);
    int passed = 0, failed = 0;
    for (const auto& file : LevelFiles(args)) {
        auto level = LevelFileReader::Read(file);
        if (!level) {
            ++failed;
            ReportFailure({level.error()});
            continue;
        }
        LevelSolver::Result result = LevelSolver::Solve(runner, level.value());
        if (!result.solution) {
            ++failed;
            // The solver's own problems take precedence. Without them the search simply ended with
            // no solution, and the number of positions shows how far it went.
            ReportFailure(!result.problems.empty()
                              ? result.problems
                              : std::vector<std::string>{level->name + ": no solution (" +
                                                         std::to_string(result.positions) + " positions)"});
            continue;
        }
        ++passed;
        std::cout << "PASS " << file.stem().string() << ": " << Moves(*result.solution) << "\n";
        if (write) {
            // Works on a copy of the level as read and replaces only the moves, so the other
            // fields go back to the file with the values they were read with.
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

// Takes --out and its value out of the arguments wherever they stand, then treats the rest as
// level paths. Returns 2 for a wrong command line, and 1 if the folder can't be made, a level
// fails or none passes.
int Render(const std::filesystem::path& assets, std::vector<std::string> args) {
    std::filesystem::path out;
    // The bound i + 1 leaves room for a value, so a trailing --out isn't matched; out then stays
    // empty and the usage text is shown. Written this way it also holds for an empty list, where
    // size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--out") {
            out = args[i + 1];
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                       args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            break;
        }
    }
    const std::vector<std::filesystem::path> files = LevelFiles(args);
    if (out.empty() || files.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    // The extension alone tells the two forms apart, and the comparison is case-sensitive: "a.png"
    // is a picture, while "a" or "a.PNG" is a folder.
    const bool onePicture = out.extension() == ".png";
    if (onePicture && files.size() != 1) {
        std::cerr << "rollway-levels: one PNG holds one level; give a folder after --out for several\n";
        return 2;
    }
    if (!onePicture) {
        // A folder that already exists is no error here. With the error_code overload a failure
        // gives a message instead of an exception.
        std::error_code error;
        std::filesystem::create_directories(out, error);
        if (error) {
            std::cerr << "rollway-levels: cannot make the folder " << out << ": " << error.message() << "\n";
            return 1;
        }
    }
    LevelRunner runner(assets);
    int passed = 0, failed = 0;
    for (const auto& file : files) {
        auto level = LevelFileReader::Read(file);
        const std::filesystem::path picture = onePicture ? out : out / (file.stem().string() + ".png");
        std::string error;
        if (!level) {
            // Both ways to fail leave their message in error and meet below the branches; a
            // rendered level has left through continue by then.
            error = level.error();
        } else if (LevelPicture::Render(runner, level.value(), picture, error)) {
            ++passed;
            std::cout << "PASS " << file.stem().string() << ": " << picture.string() << "\n";
            continue;
        }
        ++failed;
        ReportFailure({error});
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    return failed == 0 && passed > 0 ? 0 : 1;
}

}  // namespace

// Checks the command before anything is loaded, so a mistyped one answers at once with the usage
// text and 2. Missing assets return 1.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Needs the command and at least one more argument. The size test comes first, so args[0]
    // isn't read from an empty list.
    if (args.size() < 2 ||
        (args[0] != "verify" && args[0] != "solve" && args[0] != "stats" && args[0] != "render")) {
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
    if (command == "render") {
        return Render(*assets, args);
    }
    // The check at the top let through four commands and two are handled above, so anything but
    // "verify" is "solve" here.
    return command == "verify" ? Verify(*assets, args) : Solve(*assets, args);
}
