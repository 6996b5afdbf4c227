#pragma once

#include <string>

// The Id of the Config context's current theme, read at the moment an event is made; "" before a
// theme is set, so an event is never lost for want of one.
std::string CurrentThemeId();
