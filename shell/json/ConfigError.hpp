#pragma once

#include <stdexcept>

// A configuration or theme file that is missing, unreadable or holds a field of the wrong shape. The
// message names the file and the field; start-up cannot go on without the file, so the program logs
// it and exits.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
