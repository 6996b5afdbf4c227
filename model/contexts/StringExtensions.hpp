#pragma once

#include <string>
#include <string_view>

// Text edits the texts and their placeholders need.
class StringExtensions {
public:
    StringExtensions() = delete;

    // Every occurrence of `from` (not empty), left to right; inserted text is not searched again.
    static std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
    // White space (blank, tab, line breaks, form feed, vertical tab) removed at both ends.
    static std::string_view Trim(std::string_view text);
};
