// rollway-icon: paints the program's icon for desktop menus.
//   rollway-icon ASSETS OUT SIZE...  writes OUT/<SIZE>x<SIZE>/apps/rollway.png for each size, in the
//                                    board look and the first marble skin of the assets folder ASSETS
#include <charconv>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "gameplay/camera/BoardLook.hpp"
#include "shell/config/ScriptableViewConfig.hpp"
#include "tools/icon/AppIcon.hpp"

namespace {

const char* const kUsage = "Usage: rollway-icon ASSETS OUT SIZE...\n";

// Accepts a plain decimal number from 16 to 1024 and nothing around it: "64px" stops before the
// end, " 64" and "+64" don't parse, and a number too large for an int comes back as an error. When
// the result is false, size may already hold the rejected number, as with "8".
bool ParseSize(const std::string& text, int& size) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, size);
    return ec == std::errc() && ptr == end && size >= 16 && size <= 1024;
}

}  // namespace

// Returns 2 for wrong arguments and 1 when a file cannot be read or written. The look and the
// marble colour are loaded once, before the loop, and shared by every size.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << kUsage;
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    const std::filesystem::path out = argv[2];
    const std::filesystem::path boardLook = assets / "config" / "BoardLook.json";
    if (!BoardLook::Load(boardLook)) {
        std::cerr << "rollway-icon: cannot read the board look " << boardLook << "\n";
        return 1;
    }
    engine::Color marble;
    try {
        const auto view = ScriptableViewConfig::Load(assets / "config" / "ViewConfig.json");
        if (view->MarbleSkins().empty()) {
            std::cerr << "rollway-icon: the view configuration names no marble skin\n";
            return 1;
        }
        // The colour is copied out because the configuration is released at the end of this block.
        marble = view->MarbleSkins().front().PlayerColor;
    } catch (const std::exception& broken) {
        std::cerr << "rollway-icon: " << broken.what() << "\n";
        return 1;
    }
    // Each size is checked just before it is painted, so with "32 5" the 32 pixel icon is already
    // written when the 5 ends the run.
    for (int i = 3; i < argc; ++i) {
        int size = 0;
        if (!ParseSize(argv[i], size)) {
            std::cerr << "rollway-icon: a size is a whole number of pixels from 16 to 1024, not '" << argv[i]
                      << "'\n";
            return 2;
        }
        // Built from the parsed number and not from the argument, so "064" also lands in 64x64.
        const std::string edge = std::to_string(size);
        const std::filesystem::path folder = out / (edge + "x" + edge) / "apps";
        // A folder that already exists is no error, so the tool can be run again over its own
        // output.
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            std::cerr << "rollway-icon: cannot make " << folder << ": " << error.message() << "\n";
            return 1;
        }
        if (!AppIcon::Paint(BoardLook::Current(), marble, size)->SavePng(folder / "rollway.png")) {
            std::cerr << "rollway-icon: cannot write " << folder / "rollway.png"
                      << "\n";
            return 1;
        }
    }
    return 0;
}
