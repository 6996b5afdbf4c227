/*
 * Replaces substrings in an owned copy and trims by narrowing a view, so a trimmed result lives
 * only as long as the caller's characters.
 */
#include "model/contexts/StringExtensions.hpp"

std::string StringExtensions::ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, so the loop below would never end.
    if (from.empty()) {
        return text;
    }
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string_view StringExtensions::Trim(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}
