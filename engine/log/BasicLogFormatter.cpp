/*
 * Builds one line from the upper-cased level name, a space, the logger name, a colon and the
 * message.
 */
#include "engine/log/BasicLogFormatter.hpp"

#include <cctype>

namespace engine {

std::string BasicLogFormatter::Format(LogLevel level, std::string_view loggerName,
                                      std::string_view message) const {
    std::string line;
    line.reserve(8 + loggerName.size() + message.size());
    for (char c : LogLevelName(level)) {
        // toupper is undefined for negative values, which a plain char may hold, hence the
        // unsigned cast.
        line.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    line.push_back(' ');
    line.append(loggerName);
    line.append(": ");
    line.append(message);
    return line;
}

}  // namespace engine
