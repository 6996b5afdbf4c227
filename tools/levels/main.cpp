// rollway-levels: checks, solves, measures and draws level files on the real game; `--help` says how.
#include <iostream>
#include <string>
#include <vector>

#include "engine/log/LogRegistry.hpp"
#include "tools/levels/LevelTool.hpp"

int main(int argc, char** argv) {
    // The game's own log lines would drown the report.
    engine::LogRegistry::Global().threshold(engine::LogLevel::Error);
    return LevelTool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
