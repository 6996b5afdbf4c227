#pragma once

#include <string>

// Application identity and frame rate; fixed for the run.
class IAppConfig {
public:
    virtual ~IAppConfig() = default;

    // Frames per second requested at start-up.
    virtual int TargetFrameRate() const = 0;
    // A remote log endpoint; nothing connects to it.
    virtual const std::string& LoggingHost() const = 0;
    virtual int LoggingPort() const = 0;
    // The application identifier the build is meant to run as; a different installed identifier is
    // reported as a bundle mismatch.
    virtual const std::string& AppId() const = 0;
    virtual void AppId(std::string value) = 0;
};
