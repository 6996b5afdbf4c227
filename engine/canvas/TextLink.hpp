#pragma once

#include <string>

namespace engine {

// A link of a label's text: the id given in its markup and the text it shows (UTF-8).
struct TextLink {
    std::string id;
    std::string text;

    friend bool operator==(const TextLink&, const TextLink&) = default;
};

}  // namespace engine
