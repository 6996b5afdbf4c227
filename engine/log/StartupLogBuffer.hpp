#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/log/ILogAppender.hpp"
#include "engine/log/ILogFormatter.hpp"
#include "engine/log/LogEntry.hpp"

namespace engine {

// What a program logs before its first appender exists. Warn and above are written to the engine
// console at once, so that a problem met while starting is seen even when the program stops before
// its logging starts; the rest is kept, up to a bound, and handed to the first appender when it
// comes (`LogRegistry::HoldUntilFirstAppender`). Nothing is written twice.
class StartupLogBuffer : public ILogAppender {
public:
    static constexpr std::size_t kDefaultCapacity = 1000;

    // Without a formatter the basic one formats the lines written at once.
    explicit StartupLogBuffer(std::shared_ptr<const ILogFormatter> formatter = nullptr,
                              std::size_t capacity = kDefaultCapacity);

    void Append(LogLevel level, std::string_view loggerName, std::string_view message) override;

    // Gives the appender every kept message in order, then a warning naming how many were dropped
    // beyond the bound, and forgets them.
    void Release(ILogAppender& appender);

    std::size_t keptCount() const { return _kept.size(); }

private:
    std::shared_ptr<const ILogFormatter> _formatter;
    std::size_t _capacity;
    std::vector<LogEntry> _kept;
    std::size_t _dropped = 0;
};

}  // namespace engine
