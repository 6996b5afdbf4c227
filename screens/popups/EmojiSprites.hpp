#pragma once

#include <string>
#include <vector>

// The pictures the popups show, painted once into sprites when first drawn: the emoji faces the themes
// name (a shaded yellow face with the expression of each name) and the coin. A name the themes give that is
// not painted here is left to the sprite library (a missing sprite draws as a plain square).
class EmojiSprites {
public:
    EmojiSprites() = delete;

    // The size in pixels the pictures are designed at, and the largest they are painted at.
    static constexpr int kDesignSize = 256;

    static const std::vector<std::string>& Names();
    // Registers every picture not already in the sprite library, to be painted when first drawn: the
    // faces facePixels square, the coin coinPixels square.
    static void RegisterAll(int facePixels = kDesignSize, int coinPixels = kDesignSize);
};
