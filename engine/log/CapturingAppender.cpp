/*
 * Stores log messages under a mutex and formats them only when lines are asked for.
 */
#include "engine/log/CapturingAppender.hpp"

#include "engine/log/BasicLogFormatter.hpp"

namespace engine {

// A null formatter is replaced here, so lines() can use it unchecked.
CapturingAppender::CapturingAppender(std::shared_ptr<const ILogFormatter> formatter)
    : _formatter(formatter ? std::move(formatter) : std::make_shared<BasicLogFormatter>()) {}

void CapturingAppender::Append(LogLevel level, std::string_view loggerName, std::string_view message) {
    std::lock_guard lock(_mutex);
    // The views may refer to text that ends with the call, so the entry owns copies.
    _entries.push_back(LogEntry{level, std::string(loggerName), std::string(message)});
}

std::vector<LogEntry> CapturingAppender::entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

std::vector<std::string> CapturingAppender::lines() const {
    std::vector<std::string> result;
    // entries() takes the lock and returns a copy. Locking here as well would lock a non-recursive
    // mutex twice; this way formatting runs unlocked.
    for (const LogEntry& entry : entries()) {
        result.push_back(_formatter->Format(entry.level, entry.loggerName, entry.message));
    }
    return result;
}

bool CapturingAppender::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(_mutex);
    for (const LogEntry& entry : _entries) {
        // Case-sensitive substring search; an empty text matches any entry of that level.
        if (entry.level == level && entry.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void CapturingAppender::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

}  // namespace engine
