/*
 * Turns a command line into one of four jobs over level files and an exit status. Run settles help
 * and misuse first, then finds the assets and hands over to the command. Each command expands its
 * paths with LevelFiles and takes the levels in turn on one shared LevelRunner, so a level that
 * fails is reported and the next one still gets its turn. Verify, solve and render close with
 * Summary, whereas stats leaves its report and status to LevelStats.
 */
#include "tools/levels/LevelTool.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/platform/AssetsLocation.hpp"
#include "gameplay/levelfile/HintDirectionNames.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "gameplay/levelfile/LevelFileWriter.hpp"
#include "tools/levels/LevelPicture.hpp"
#include "tools/levels/LevelRunner.hpp"
#include "tools/levels/LevelSolver.hpp"
#include "tools/levels/LevelStats.hpp"

namespace {

// Printed to out when help was asked for and to err after most mistakes. The stats columns listed
// here describe LevelStats::kHeader and have to follow it.
constexpr std::string_view kUsage =
    "Usage: rollway-levels COMMAND ARGUMENTS...\n"
    "Checks, solves, measures and draws level files on the real game. A PATH is a level file or a\n"
    "folder, whose .json files are taken.\n"
    "\n"
    "  verify PATH...            replay each level's stored solution at 30, 60 and 120 frames per\n"
    "                            second and say how many seconds of play that took\n"
    "  solve [--write] PATH...   print the shortest solution of each level; --write stores it in the file\n"
    "  stats PATH...             print one line of difficulty measures per level, in level-number order\n"
    "  render FILE --out PNG     draw the level as a player first sees it, on a 540 x 960 screen\n"
    "  render PATH... --out DIR  draw each level into DIR, one PNG named after the level\n"
    "  --help, -h                show this text\n"
    "\n"
    "Columns of stats:\n"
    "  level        the level's name\n"
    "  marbles      marbles on the board besides the player's\n"
    "  points       track points\n"
    "  connections  track connections between points\n"
    "  curves       connections that bend\n"
    "  shortest     swipes of the shortest win (- when the solver finds none)\n"
    "  positions    resting positions the solver reached, the start included\n"
    "  first-lost   first swipes (of the four) that lose the level at once\n"
    "  solutions    distinct swipe sequences of the shortest length that win\n"
    "  stored       the stored solution: found (it is the solver's), differs, or no solution\n"
    "\n"
    "Exit status: 0 when every level passed, 1 when one failed, 2 when the command line is wrong.\n";

bool IsHelp(std::string_view arg) {
    return arg == "--help" || arg == "-h";
}

// The names separated by single spaces, or "(none)" for no moves, so that a report line never ends
// in a blank.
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

struct Replayed {
    // Empty when the stored solution wins with every move fitting; otherwise why not, each line
    // beginning with the level's name.
    std::vector<std::string> problems;
    double seconds = 0;  // of play, from the built level to the last move's end
};

// Plays the stored moves in order from a freshly built level and stops at the first one that
// breaks the rules: each must fit, none may lose, and only the last may win. The time played up to
// that point is returned with the problem, except when the level could not be built, which leaves
// it at 0.
Replayed Replay(LevelRunner& runner, const LevelFile& level, int fps) {
    if (!runner.Start(level, fps)) {
        return {runner.problems()};
    }
    // Frames over frame rate gives game time, not the time the replay took: 90 frames are 3.0 s at
    // 30 fps and 1.5 s at 60. A lambda, because the runner's count grows with each swipe.
    const auto played = [&] { return static_cast<double>(runner.frames()) / fps; };
    const std::string at = " at " + std::to_string(fps) + " fps";
    for (std::size_t i = 0; i < level.hintDirections.size(); ++i) {
        LevelRunner::MoveResult move = runner.Swipe(level.hintDirections[i]);
        if (!move.fitted) {
            return {{level.name + ": move " + std::to_string(i + 1) + " fits no connection" + at}, played()};
        }
        if (move.outcome == LevelRunner::Outcome::Lost) {
            return {{level.name + ": lost after move " + std::to_string(i + 1) + at}, played()};
        }
        // With three stored moves, a win at i = 1 is early (2 < 3) and fails; at i = 2 the test is
        // false and the loop ends normally.
        if (move.outcome == LevelRunner::Outcome::Won && i + 1 < level.hintDirections.size()) {
            return {{level.name + ": won before the last move" + at}, played()};
        }
    }
    // Reached when every move fitted without losing; an empty move list also ends here, as a level
    // not yet won.
    if (runner.outcome() != LevelRunner::Outcome::Won) {
        return {{level.name + ": not won after the last move" + at}, played()};
    }
    return {{}, played()};
}

// One line per problem, each already naming its level.
void ReportFailure(const std::vector<std::string>& problems, std::ostream& out) {
    for (const std::string& problem : problems) {
        out << "FAIL " << problem << "\n";
    }
}

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", seconds);
    return text;
}

// Folders are searched one level deep, and only for the exact extension .json. A path that is no
// folder is taken as it is, whatever its extension and even if it doesn't exist, so that reading
// it reports the problem by name.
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
    // Directory iteration has no set order; sorting makes reports repeatable. The order is
    // textual, so level10 comes before level2.
    std::sort(files.begin(), files.end());
    return files;
}

// No levels at all is a failure too: an empty folder must not pass as a successful check.
int Summary(int passed, int failed, std::ostream& out) {
    out << passed << " passed, " << failed << " failed\n";
    return failed == 0 && passed > 0 ? LevelTool::kPassed : LevelTool::kFailed;
}

int Verify(const std::filesystem::path& assets, const std::vector<std::string>& args, std::ostream& out) {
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
            // The stored solution has to win at every rate, since the frame length can change how
            // a roll plays out. The first rate that fails ends the level, so at most one replay's
            // problems are reported, and a pass adds the time of all three replays.
            for (int fps : {30, 60, 120}) {
                Replayed at = Replay(runner, level.value(), fps);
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
            out << "PASS " << file.stem().string() << ": " << Moves(level->hintDirections) << " ("
                << Seconds(seconds) << " played)\n";
        } else {
            ++failed;
            ReportFailure(problems, out);
        }
    }
    out << Seconds(total) << " of play replayed\n";
    return Summary(passed, failed, out);
}

int Solve(const std::filesystem::path& assets, std::vector<std::string> args, std::ostream& out) {
    bool write = false;
    // The flag is recognised only as the first argument; anywhere else it would be taken for a
    // path.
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
            ReportFailure({level.error()}, out);
            continue;
        }
        LevelSolver::Result result = LevelSolver::Solve(runner, level.value());
        if (!result.solution) {
            ++failed;
            // Two different failures: the runner's own problems when a level could not be built,
            // or a search that ended without a win. The second gives the number of positions
            // reached, which tells a board that is soon exhausted from a large one.
            ReportFailure(!result.problems.empty()
                              ? result.problems
                              : std::vector<std::string>{level->name + ": no solution (" +
                                                         std::to_string(result.positions) + " positions)"},
                          out);
            continue;
        }
        ++passed;
        out << "PASS " << file.stem().string() << ": " << Moves(*result.solution) << "\n";
        if (write) {
            // Only the moves are replaced, in a copy of the level as read, and the result goes
            // back to the same file.
            LevelFile solved = level.value();
            solved.hintDirections = *result.solution;
            if (!LevelFileWriter::WriteFile(solved, file)) {
                out << "  could not write " << file << "\n";
            }
        }
    }
    return Summary(passed, failed, out);
}

// Where render draws: the levels, and one picture or a folder of them.
struct RenderTarget {
    std::vector<std::filesystem::path> files;
    std::filesystem::path out;
    bool onePicture = false;
};

// Ignores case, so "board.PNG" counts as well. The lambda takes an unsigned char because
// std::tolower is undefined for negative values.
bool IsPngName(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png";
}

// Nothing when the command line is wrong, after saying why on err. Checked before the game boots,
// and before anything is made on disk: a mistyped --out must not leave a folder behind.
std::optional<RenderTarget> ReadRenderTarget(std::vector<std::string> args, std::ostream& err) {
    RenderTarget target;
    const auto flag = std::find(args.begin(), args.end(), "--out");
    // The end test has to come first, as flag + 1 is valid only when the flag was found. A
    // trailing --out without a value is refused here.
    if (flag == args.end() || flag + 1 == args.end()) {
        err << "rollway-levels: render needs --out PNG for one level or --out DIR for several\n";
        return std::nullopt;
    }
    // Copied out before the erase, which invalidates the iterator. What remains in args is then
    // nothing but level paths, so --out may stand before, between or after them.
    target.out = *(flag + 1);
    args.erase(flag, flag + 2);
    target.files = LevelFiles(args);
    if (target.files.empty()) {
        err << "rollway-levels: render needs a level file or a folder of them\n";
        return std::nullopt;
    }
    std::error_code error;
    // The error_code form returns false for a path that can't be examined instead of throwing. An
    // existing folder wins over the name: one called "shots.png" is drawn into, not overwritten.
    const bool isFolder = std::filesystem::is_directory(target.out, error);
    target.onePicture = !isFolder && IsPngName(target.out);
    // A name with another extension, or a file that is there already, is no folder anyone asked for.
    if (!isFolder && !target.onePicture &&
        (target.out.has_extension() || std::filesystem::exists(target.out, error))) {
        err << "rollway-levels: --out " << target.out.string()
            << " is neither a .png file nor a folder; give a name ending in .png, an existing folder, or a "
               "new folder's name without an extension\n";
        return std::nullopt;
    }
    if (target.onePicture && target.files.size() != 1) {
        err << "rollway-levels: one PNG holds one level; give a folder after --out for several\n";
        return std::nullopt;
    }
    return target;
}

int Render(const std::filesystem::path& assets, const RenderTarget& target, std::ostream& out,
           std::ostream& err) {
    // Makes missing parent folders as well; a folder that is there already is no error. One
    // picture skips this step.
    if (!target.onePicture) {
        std::error_code error;
        std::filesystem::create_directories(target.out, error);
        if (error) {
            err << "rollway-levels: cannot make the folder " << target.out << ": " << error.message() << "\n";
            return LevelTool::kFailed;
        }
    }
    LevelRunner runner(assets);
    int passed = 0, failed = 0;
    for (const auto& file : target.files) {
        auto level = LevelFileReader::Read(file);
        // In a folder the picture takes the level file's name, so level7.json becomes level7.png.
        // Files with the same name from different folders share one picture path.
        const std::filesystem::path picture =
            target.onePicture ? target.out : target.out / (file.stem().string() + ".png");
        std::string error;
        if (!level) {
            error = level.error();
        } else if (LevelPicture::Render(runner, level.value(), picture, error)) {
            ++passed;
            out << "PASS " << file.stem().string() << ": " << picture.string() << "\n";
            continue;
        }
        // Both a level that can't be read and a picture that can't be drawn end up here, with the
        // reason in error.
        ++failed;
        ReportFailure({error}, out);
    }
    return Summary(passed, failed, out);
}

}  // namespace

std::string_view LevelTool::Usage() {
    return kUsage;
}

int LevelTool::Run(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << kUsage;
        return kMisused;
    }
    // A copy, because the erase below shifts the next argument into the front place.
    const std::string command = args.front();
    args.erase(args.begin());
    const bool known = command == "verify" || command == "solve" || command == "stats" || command == "render";
    // Help counts as the first argument or directly after a known command, and is answered before
    // paths or assets are looked at, so it works without them.
    if (IsHelp(command) || (known && !args.empty() && IsHelp(args.front()))) {
        out << kUsage;
        return kPassed;
    }
    if (!known) {
        err << "rollway-levels: unknown command '" << command << "'\n" << kUsage;
        return kMisused;
    }
    // "solve --write" alone still names no level, although its argument list isn't empty.
    if (args.empty() || (command == "solve" && args.size() == 1 && args.front() == "--write")) {
        err << "rollway-levels: " << command << " needs a level file or a folder of them\n" << kUsage;
        return kMisused;
    }
    // Read ahead of the assets search, so that a mistake on the command line gives kMisused even
    // where the assets are missing.
    std::optional<RenderTarget> target;
    if (command == "render") {
        target = ReadRenderTarget(args, err);
        if (!target) {
            return kMisused;
        }
    }
    const std::optional<std::filesystem::path> assets = engine::AssetsLocation::Find();
    if (!assets) {
        err << "rollway-levels: cannot find the game's assets\n";
        return kFailed;
    }
    if (command == "stats") {
        return LevelStats::Print(*assets, LevelFiles(args), out);
    }
    if (command == "render") {
        return Render(*assets, *target, out, err);
    }
    // The check of known commands leaves only verify and solve at this point.
    return command == "verify" ? Verify(*assets, args, out) : Solve(*assets, args, out);
}
