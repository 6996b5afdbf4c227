/*
 * Turns the argument list into a CommandLine, or into nothing plus one error message that the
 * caller can print beside the usage text. ParseCommandLine walks the arguments once and stops at
 * the first mistake. Options with a value fetch it through one shared lambda, which also moves the
 * walk forward; the small parsers above it then check the text. These parsers accept a text only
 * when the whole of it fits, so trailing characters are a mistake too.
 */
#include "app/CommandLine.hpp"

#include <cctype>
#include <charconv>

// The extern declaration in the header gives this constant external linkage; without it a const at
// namespace scope would be private to this file.
const char* const kUsage =
    "Usage: rollway [options]\n"
    "  --headless         run without a window or sound\n"
    "  --frames N         stop after N frames\n"
    "  --fps N            advance time by exactly 1/N seconds per frame\n"
    "  --screenshot FILE  write the last frame as a PNG image (FILE ends in .png; needs a window)\n"
    "  --data-dir DIR     keep preferences and event logs in DIR\n"
    "  --assets DIR       read the game's assets from DIR (for tests and level authors)\n"
    "  --country CC       use CC as the device country (two letters)\n"
    "  --language NAME    use NAME as the system language (for example German)\n"
    "  --safe-area T,B,L,R  pretend the screen's edges are covered by T, B, L, R pixels\n"
    "  --window WxH       open a window of W x H pixels instead of one that fits the display\n"
    "  --level N          play level N (from 1) when play is pressed, instead of the saved level\n"
    "  --autoplay         press play and swipe each level's stored solution with the pointer\n"
    "  --seed N           draw the same random numbers on every run (for screenshots and reports)\n"
    "  --help             show this text\n";

namespace {

// Accepts 1 and up. "12x" stops at the x and fails the end check, "0" fails the last test, and a
// number too large for int comes back as an error code. On "12x" value has already become 12, so
// callers must drop it when the result is false.
bool ParseCount(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value > 0;
}

bool IsTwoLetters(const std::string& text) {
    // The casts matter: std::isalpha is undefined for a negative char, which a byte of a UTF-8
    // letter can be.
    return text.size() == 2 && std::isalpha(static_cast<unsigned char>(text[0])) &&
           std::isalpha(static_cast<unsigned char>(text[1]));
}

bool EndsInPng(const std::string& name) {
    // A bare ".png" has no name before the extension and is refused; this also keeps the
    // subtraction below from wrapping around.
    if (name.size() <= 4) {
        return false;
    }
    std::string extension = name.substr(name.size() - 4);
    // Compares in lower case, so "shot.PNG" passes.
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension == ".png";
}

// Four whole numbers of 0 or more, separated by commas.
bool ParseInsets(const std::string& text, std::array<int, 4>& insets) {
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (std::size_t i = 0; i < insets.size(); ++i) {
        if (i > 0) {
            // Each number after the first needs its comma. "88,34" fails here on the third round,
            // where the text has run out; the end is tested before the character is read.
            if (at == end || *at != ',') {
                return false;
            }
            ++at;
        }
        auto [ptr, ec] = std::from_chars(at, end, insets[i]);
        // std::from_chars reads a minus sign, so negative numbers have to be turned away here. An
        // empty place, as in "1,,2", gives an error code.
        if (ec != std::errc() || insets[i] < 0) {
            return false;
        }
        at = ptr;
    }
    // A fifth number leaves its comma unread and fails here.
    return at == end;
}

// Two whole numbers joined by an x, each from 1 to the largest window SDL opens.
bool ParseWindowSize(const std::string& text, std::array<int, 2>& size) {
    constexpr int kLargest = 16384;
    const char* end = text.data() + text.size();
    // For "540x960" the first number ends at the x, and the second starts one character later. In
    // "0x10" the base is still ten: the width reads as 0 and the range test refuses it.
    auto [x, widthError] = std::from_chars(text.data(), end, size[0]);
    if (widthError != std::errc() || x == end || *x != 'x') {
        return false;
    }
    auto [ptr, heightError] = std::from_chars(x + 1, end, size[1]);
    return heightError == std::errc() && ptr == end && size[0] >= 1 && size[0] <= kLargest && size[1] >= 1 &&
           size[1] <= kLargest;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the argument after the option and advances i, which it captures by reference, so
        // the loop does not read the value as an option. The value is taken whatever it looks
        // like, even with leading dashes. When the arguments run out it sets error, and the caller
        // only has to return.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a mistake later in the arguments still wins over the
            // help text.
            line.help = true;
        } else if (arg == "--autoplay") {
            line.autoplay = true;
        } else if (arg == "--frames" || arg == "--fps" || arg == "--level") {
            if (!value(text))
                return std::nullopt;
            // The three options share one parser and one message; the reference picks the field
            // that receives the number. A repeated option overwrites the earlier value.
            int& target = arg == "--frames" ? line.frames : arg == "--fps" ? line.fps : line.level;
            if (!ParseCount(text, target)) {
                error = arg + " needs a whole number above 0, not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            if (!value(text))
                return std::nullopt;
            // A seed may be 0 or negative, which ParseCount would refuse, so it is parsed here
            // with only the whole-text and overflow checks.
            int seed = 0;
            const char* end = text.data() + text.size();
            auto [ptr, ec] = std::from_chars(text.data(), end, seed);
            if (ec != std::errc() || ptr != end) {
                error = "--seed needs a whole number, not '" + text + "'";
                return std::nullopt;
            }
            line.seed = seed;
        } else if (arg == "--screenshot") {
            if (!value(line.screenshot))
                return std::nullopt;
            if (!EndsInPng(line.screenshot)) {
                error = "--screenshot writes a PNG image; its name must end in .png, not '" +
                        line.screenshot + "'";
                return std::nullopt;
            }
        } else if (arg == "--data-dir") {
            if (!value(line.dataDir))
                return std::nullopt;
        } else if (arg == "--assets") {
            if (!value(line.assetsDir))
                return std::nullopt;
        } else if (arg == "--country") {
            if (!value(line.country))
                return std::nullopt;
            if (!IsTwoLetters(line.country)) {
                error = "--country needs a two-letter country code, not '" + line.country + "'";
                return std::nullopt;
            }
        } else if (arg == "--language") {
            if (!value(line.language))
                return std::nullopt;
        } else if (arg == "--safe-area") {
            if (!value(text))
                return std::nullopt;
            std::array<int, 4> insets{};
            if (!ParseInsets(text, insets)) {
                error =
                    "--safe-area needs four whole numbers of pixels T,B,L,R (for example 88,34,0,0), not '" +
                    text + "'";
                return std::nullopt;
            }
            line.safeArea = insets;
        } else if (arg == "--window") {
            if (!value(text))
                return std::nullopt;
            std::array<int, 2> size{};
            if (!ParseWindowSize(text, size)) {
                error =
                    "--window needs a size WxH in pixels, each from 1 to 16384 (for example 540x960), not '" +
                    text + "'";
                return std::nullopt;
            }
            line.windowSize = size;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    // Checked after the loop because the two options may come in either order.
    if (line.headless && !line.screenshot.empty()) {
        error = "--screenshot needs a window; a --headless run draws nothing";
        return std::nullopt;
    }
    return line;
}
