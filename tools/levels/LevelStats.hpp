#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>
#include <vector>

// `rollway-levels stats`: one line per level with the measures of its difficulty that the board and
// the solver know, in the order of the level numbers, so that a ramp over the levels reads down the
// table.
class LevelStats {
public:
    // The first line printed: the column names, lined up over the values.
    static constexpr std::string_view kHeader =
        "level     marbles points connections curves shortest positions first-lost solutions  stored";

    // 0 when every level was read and solved, and the solver found the stored solution of each.
    static int Print(const std::filesystem::path& assetsDir, std::vector<std::filesystem::path> files,
                     std::ostream& out);
};
