// rollway-grid2level: converts level drawings into level files, checking each against the level rules
// before it is written. See GridDrawingReader.hpp for the drawing legend.

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/levelfile/GridDrawingReader.hpp"
#include "gameplay/levelfile/GridLevelConverter.hpp"
#include "gameplay/levelfile/LevelFileWriter.hpp"
#include "gameplay/levelfile/ValidateLevel.hpp"

namespace {

constexpr std::string_view Usage =
    "usage: rollway-grid2level [--speed S] [--fixed-step F] [--out-dir DIR] DRAWING...\n"
    "\n"
    "Converts each level drawing (a text grid) into DIR/<drawing name>.json; the drawing's file name\n"
    "without its extension is the level's asset name (Level1, level2, ...). A level is written only\n"
    "when it keeps the level rules at marble speed S (board units per second, default 8) and physics\n"
    "step F (seconds, default 0.02). DIR defaults to the current folder. The stored solution is left\n"
    "empty.\n";

// The whole text has to be the number: "8" passes, while "8x" stops at the x and fails, although
// out already holds 8 by then. An empty text fails too.
bool ParseFloat(std::string_view text, float& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Runs one drawing through reading, conversion, rule check and writing. The first stage that fails
// reports to stderr and returns false, so the target file isn't touched unless the earlier stages
// succeeded.
bool Convert(const std::filesystem::path& drawing, const std::filesystem::path& outDir, float speed,
             float fixedStep) {
    // Binary mode hands the line endings to the drawing reader as they are in the file.
    std::ifstream stream(drawing, std::ios::binary);
    if (!stream) {
        std::cerr << drawing.string() << ": cannot open the file\n";
        return false;
    }
    std::ostringstream text;
    // For an empty file this stream insertion sets the fail bit on text, but str() still returns
    // an empty string, and the drawing reader decides what to make of it.
    text << stream.rdbuf();
    const auto grid = GridDrawingReader::Read(text.str());
    if (!grid) {
        std::cerr << drawing.string() << ": " << grid.error() << "\n";
        return false;
    }
    const std::string name = drawing.stem().string();
    const auto level = GridLevelConverter::Convert(grid.value(), name);
    if (!level) {
        std::cerr << drawing.string() << ": " << level.error() << "\n";
        return false;
    }
    // The rules depend on speed and step, so the same drawing may pass with one pair of values and
    // fail with another. Every problem is printed before giving up, so the drawing can be
    // corrected in one go.
    const std::vector<std::string> problems = ValidateLevel(level.value(), speed, fixedStep);
    for (const std::string& problem : problems) {
        std::cerr << drawing.string() << ": " << problem << "\n";
    }
    if (!problems.empty()) {
        return false;
    }
    // The drawing's folder is dropped: maps/Level1.txt with the default folder becomes
    // ./Level1.json.
    const std::filesystem::path target = outDir / (name + ".json");
    if (!LevelFileWriter::WriteFile(level.value(), target)) {
        std::cerr << target.string() << ": cannot write the level file\n";
        return false;
    }
    std::cout << "wrote " << target.string() << ": points " << level->points.size() << ", connections "
              << level->connections.size() << ", marbles " << level->marbles.size() + 1 << "\n";
    return true;
}

}  // namespace

// Returns 0 when every drawing was written, 1 when at least one failed, and 2 for a wrong command
// line. Drawings are collected first and converted after the loop, so an option also applies to
// drawings named before it.
int main(int argc, char** argv) {
    float speed = 8.0f;
    float fixedStep = 0.02f;
    std::filesystem::path outDir = ".";
    std::vector<std::filesystem::path> drawings;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--help" || argument == "-h") {
            std::cout << Usage;
            return 0;
        }
        if (argument == "--speed" || argument == "--fixed-step") {
            float& target = argument == "--speed" ? speed : fixedStep;
            // The next argument is taken as the value even if it begins with a dash, so "--speed
            // -3" is read as the number -3 and not as an unknown option.
            if (!hasValue || !ParseFloat(argv[i + 1], target)) {
                std::cerr << "rollway-grid2level: " << argument << " needs a number\n" << Usage;
                return 2;
            }
            // Skips the value just read; otherwise the next round would take it for a drawing.
            ++i;
        } else if (argument == "--out-dir") {
            if (!hasValue) {
                std::cerr << "rollway-grid2level: --out-dir needs a folder\n" << Usage;
                return 2;
            }
            outDir = argv[++i];
        } else if (argument.starts_with("-")) {
            std::cerr << "rollway-grid2level: unknown option " << argument << "\n" << Usage;
            return 2;
        } else {
            drawings.emplace_back(argument);
        }
    }
    if (drawings.empty()) {
        std::cerr << Usage;
        return 2;
    }
    std::error_code error;
    // The error_code overload reports a missing or unreadable folder as false instead of throwing.
    // The folder has to exist already, as it isn't created here.
    if (!std::filesystem::is_directory(outDir, error)) {
        std::cerr << "rollway-grid2level: " << outDir.string() << " is not a folder\n";
        return 2;
    }
    bool allWritten = true;
    for (const auto& drawing : drawings) {
        // Convert stands left of && so that it runs for each drawing even after a failure. With
        // the operands swapped, the first failure would skip the rest.
        allWritten = Convert(drawing, outDir, speed, fixedStep) && allWritten;
    }
    return allWritten ? 0 : 1;
}
