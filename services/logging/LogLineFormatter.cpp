/*
 * Builds a log line in one string, padding the bracketed level so that logger names line up.
 */
#include "services/logging/LogLineFormatter.hpp"

#include <cctype>
#include <cstddef>

namespace {

// The longest level name (5) and its two brackets.
constexpr std::size_t kLevelWidth = 7;

}  // namespace

std::string LogLineFormatter::Format(engine::LogLevel level, std::string_view loggerName,
                                     std::string_view message) const {
    std::string line;
    // The 3 covers the blank after the level and the ": " after the name.
    line.reserve(kLevelWidth + 3 + loggerName.size() + message.size());
    line.push_back('[');
    for (char c : engine::LogLevelName(level)) {
        // std::toupper is undefined for negative values, hence the cast to unsigned char.
        line.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    line.push_back(']');
    // "[INFO]" has 6 characters and gets one blank; "[DEBUG]" already has 7.
    if (line.size() < kLevelWidth) {
        line.append(kLevelWidth - line.size(), ' ');
    }
    line.push_back(' ');
    line.append(loggerName);
    line.append(": ");
    line.append(message);
    return line;
}
