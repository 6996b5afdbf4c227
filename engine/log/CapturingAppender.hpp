#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/log/ILogAppender.hpp"
#include "engine/log/ILogFormatter.hpp"
#include "engine/log/LogEntry.hpp"

namespace engine {

// Keeps every message it receives, for tests. Readers get copies, so they may read while other
// threads still log.
class CapturingAppender : public ILogAppender {
public:
    // Without a formatter `lines()` uses the basic one.
    explicit CapturingAppender(std::shared_ptr<const ILogFormatter> formatter = nullptr);

    void Append(LogLevel level, std::string_view loggerName, std::string_view message) override;

    std::vector<LogEntry> entries() const;
    std::vector<std::string> lines() const;
    // True when some kept message at that level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear();

private:
    std::shared_ptr<const ILogFormatter> _formatter;
    mutable std::mutex _mutex;
    std::vector<LogEntry> _entries;
};

}  // namespace engine
