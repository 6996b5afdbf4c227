/*
 * Translates hint directions to text and back through one table, so both ways agree on the
 * spelling.
 */
#include "gameplay/levelfile/HintDirectionNames.hpp"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<HintDirection, std::string_view>, 4> Names{{{HintDirection::Up, "Up"},
                                                                           {HintDirection::Right, "Right"},
                                                                           {HintDirection::Down, "Down"},
                                                                           {HintDirection::Left, "Left"}}};

}  // namespace

// Gives an empty view for a value outside the table; otherwise the view refers to a string literal
// and stays valid.
std::string_view HintDirectionNames::Name(HintDirection direction) {
    for (const auto& [value, name] : Names) {
        if (value == direction) {
            return name;
        }
    }
    return {};
}

// The match is exact, including case: "up" gives nullopt.
std::optional<HintDirection> HintDirectionNames::Parse(std::string_view name) {
    for (const auto& [value, text] : Names) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}
