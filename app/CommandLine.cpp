#include "app/CommandLine.hpp"

#include <charconv>

const char* const kUsage =
    "Usage: rollway [options]\n"
    "  --headless         run without a window or sound\n"
    "  --frames N         stop after N frames\n"
    "  --fps N            advance time by exactly 1/N seconds per frame\n"
    "  --screenshot FILE  write the last frame as a PNG image\n"
    "  --data-dir DIR     keep preferences and event logs in DIR\n"
    "  --country CC       use CC as the device country (two letters)\n"
    "  --language NAME    use NAME as the system language (for example German)\n"
    "  --help             show this text\n";

namespace {

bool ParseCount(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value > 0;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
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
            line.help = true;
        } else if (arg == "--frames" || arg == "--fps") {
            if (!value(text))
                return std::nullopt;
            int& target = arg == "--frames" ? line.frames : line.fps;
            if (!ParseCount(text, target)) {
                error = arg + " needs a whole number above 0, not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            if (!value(line.screenshot))
                return std::nullopt;
        } else if (arg == "--data-dir") {
            if (!value(line.dataDir))
                return std::nullopt;
        } else if (arg == "--country") {
            if (!value(line.country))
                return std::nullopt;
        } else if (arg == "--language") {
            if (!value(line.language))
                return std::nullopt;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return line;
}
