// Any bytes as a level drawing, through the path of the level converter tool: the drawing is read, the
// grid converted and the level checked, each answering with a message and never crashing. A level
// that passes the checks is written, and the game must read the file back to the same level.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gameplay/levelfile/GridDrawingReader.hpp"
#include "gameplay/levelfile/GridLevelConverter.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "gameplay/levelfile/LevelFileWriter.hpp"
#include "gameplay/levelfile/ValidateLevel.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto grid = GridDrawingReader::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!grid) {
        return 0;
    }
    const auto level = GridLevelConverter::Convert(grid.value(), "Fuzz");
    if (!level || !ValidateLevel(level.value(), 8.0f, 0.02f).empty()) {
        return 0;
    }
    const auto written = LevelFileReader::ReadText(LevelFileWriter::Write(level.value()), "Fuzz");
    if (!written || !(written.value() == level.value())) {
        std::abort();
    }
    return 0;
}
