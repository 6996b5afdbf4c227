// Any bytes as a level file: the reader and the level checks must answer with a message, never crash,
// and finish in time for files up to the reader's size limit.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gameplay/levelfile/LevelFileReader.hpp"
#include "gameplay/levelfile/ValidateLevel.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto level =
        LevelFileReader::ReadText(std::string_view(reinterpret_cast<const char*>(data), size), "Fuzz");
    if (level) {
        ValidateLevel(level.value(), 8.0f, 0.02f);
    }
    return 0;
}
