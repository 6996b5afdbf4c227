#pragma once

#include "engine/log/ILogFormatter.hpp"

// The game's log line: "[LEVEL]" padded with blanks to 7 characters, a blank, the logger's name,
// ": " and the message, e.g. "[INFO]  AdService: ready" and "[DEBUG] AdService: ready".
class LogLineFormatter : public engine::ILogFormatter {
public:
    std::string Format(engine::LogLevel level, std::string_view loggerName,
                       std::string_view message) const override;
};
