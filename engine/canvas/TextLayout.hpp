#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/canvas/RichText.hpp"
#include "engine/canvas/TextAnchor.hpp"
#include "engine/render/FontFace.hpp"
#include "engine/render/FontLibrary.hpp"
#include "engine/scene/Rect.hpp"

namespace engine {

// Rich text set in lines: each character with its face and its pen position, lines broken at spaces to fit
// a width (a word longer than the width breaks between characters) and at line breaks. Sizes are canvas
// units; faces are opened at the font size times the pixel scale so that the text is sharp on screen.
class TextLayout {
public:
    struct Settings {
        std::string font = FontLibrary::kDefaultFont;
        float fontSize = 36.0f;
        float pixelScale = 1.0f;
        // No wrapping when not positive.
        float wrapWidth = 0.0f;
        // Extra space between lines, in canvas units.
        float lineSpacing = 0.0f;
    };

    struct Glyph {
        char32_t character = 0;
        FontFace* face = nullptr;
        // Pen position from the start of the line.
        float x = 0.0f;
        float advance = 0.0f;
        std::size_t line = 0;
        std::size_t run = 0;
    };

    struct Line {
        // Distance from the top of the text to the line's top (not negative) and its baseline.
        float top = 0.0f;
        float ascent = 0.0f;
        float descent = 0.0f;
        float height = 0.0f;
        // Up to the end of the last character that is not a space.
        float width = 0.0f;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    static TextLayout Build(const RichText& text, const Settings& settings, FontLibrary& fonts);

    const std::vector<Glyph>& glyphs() const { return _glyphs; }
    const std::vector<Line>& lines() const { return _lines; }
    // Width of the widest line, height of all lines.
    glm::vec2 size() const { return _size; }
    float pixelScale() const { return _pixelScale; }

    // Where the line's baseline starts when the text is aligned in the rectangle (y up).
    glm::vec2 LineOrigin(std::size_t line, const Rect& rect, TextAnchor alignment) const;

private:
    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
    glm::vec2 _size{0.0f};
    float _pixelScale = 1.0f;
};

}  // namespace engine
