#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// `rollway-levels`: checks, solves, measures and draws level files on the real game. Apart from the
// process, so that its command line is tested in place.
class LevelTool {
public:
    // Exit statuses: every level passed; a level failed or the tool could not work; the command line
    // was wrong (usage and mistakes go to err, reports to out).
    static constexpr int kPassed = 0;
    static constexpr int kFailed = 1;
    static constexpr int kMisused = 2;

    static std::string_view Usage();

    // The arguments without the program name.
    static int Run(std::vector<std::string> args, std::ostream& out, std::ostream& err);
};
