/*
 * Binds each tracker to the logger of its name and writes the consent line.
 */
#include "services/tracking/Tracker.hpp"

#include "engine/log/Logger.hpp"

Tracker::Tracker(const char* name) : _logger(engine::Logger::Get(name)) {}

void Tracker::LogConsent(bool consent) const {
    _logger.Info(_logger.name() + " has consent: " + (consent ? "True" : "False"));
}
