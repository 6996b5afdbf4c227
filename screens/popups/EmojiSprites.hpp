#pragma once

#include <string>
#include <vector>

// The pictures the popups show, painted once into sprites when first drawn: the emoji faces the themes
// name (a shaded yellow face with the expression of each name) and the coin. A name the themes give that is not
// painted here is left to the sprite library (a missing sprite draws as a plain square).
class EmojiSprites {
public:
    EmojiSprites() = delete;

    static const std::vector<std::string>& Names();
    // Registers every face not already in the sprite library.
    static void RegisterAll();
};
