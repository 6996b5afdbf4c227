/*
 * Turns styled runs into glyphs placed on lines. Build first flattens the runs into measured
 * items, then breaks them greedily into lines, and last derives each line's height, top and width
 * from the glyphs it received. Fonts are measured in pixels at the scaled size and divided back by
 * the scale, so stored positions are in unscaled units. LineOrigin later fits the finished block
 * into a rectangle.
 */
#include "engine/canvas/TextLayout.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Absorbs float rounding in summed advances, so a width of 100.005 still fits a limit of 100.
constexpr float kFitTolerance = 0.01f;

// These characters allow a line break and add nothing to a line's width at its end. A no-break
// space is not among them and stays part of its word.
bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\t' || character == 0x3000;
}

// The face is a borrowed pointer that is copied into the glyphs, so the faces must outlive the
// layout.
struct Item {
    char32_t character;
    FontFace* face;
    float advance;
    float kerning;  // applied before the item when it follows one of the same face on the line
    std::size_t run;
};
}  // namespace

TextLayout TextLayout::Build(const RichText& text, const Settings& settings, FontLibrary& fonts) {
    TextLayout layout;
    const float scale = settings.pixelScale > 0.0f ? settings.pixelScale : 1.0f;
    layout._pixelScale = scale;
    const auto faceFor = [&](float size, bool bold, bool italic) -> FontFace& {
        // Faces come in whole pixel sizes: size 12.4 at scale 2 asks for 25. The minimum of 1
        // covers zero and negative sizes.
        const int pixels = std::max(1, static_cast<int>(std::lround(std::max(0.0f, size) * scale)));
        return fonts.Face(fonts.StyledName(settings.font, bold, italic), pixels);
    };
    FontFace& baseFace = faceFor(settings.fontSize, false, false);

    std::vector<Item> items;
    for (std::size_t r = 0; r < text.runs().size(); ++r) {
        const TextRun& run = text.runs()[r];
        FontFace& face = faceFor(run.SizeFor(settings.fontSize), run.bold, run.italic);
        for (const char32_t character : run.text) {
            if (character == U'\r') {
                continue;  // line ends written as CR LF
            }
            float advance = 0.0f;
            if (character == U'\t') {
                // A tab is a fixed four spaces wide and does not align to tab stops.
                advance = face.Metrics(U' ').advance * 4.0f / scale;
            } else if (character != U'\n') {
                advance = face.Metrics(character).advance / scale;
            }
            float kerning = 0.0f;
            if (!items.empty() && items.back().face == &face && character != U'\n') {
                kerning = face.Kerning(items.back().character, character) / scale;
            }
            items.push_back({character, &face, advance, kerning, r});
        }
    }

    std::vector<Glyph>& glyphs = layout._glyphs;
    std::vector<Line>& lines = layout._lines;
    float pen = 0.0f;
    bool lineHasInk = false;
    // Must run before the first place call, which reads lines.back(). The line's count is filled
    // in after breaking.
    const auto startLine = [&]() {
        Line line;
        line.first = glyphs.size();
        lines.push_back(line);
        pen = 0.0f;
        lineHasInk = false;
    };
    const auto place = [&](const Item& item) {
        // The first glyph of a line has no neighbour before it, so its kerning is dropped.
        if (glyphs.size() > lines.back().first) {
            pen += item.kerning;
        }
        glyphs.push_back({item.character, item.face, pen, item.advance, lines.size() - 1, item.run});
        pen += item.advance;
        if (!IsSpace(item.character)) {
            lineHasInk = true;
        }
    };
    startLine();
    const bool wrap = settings.wrapWidth > 0.0f;
    std::size_t index = 0;
    while (index < items.size()) {
        const Item& item = items[index];
        if (item.character == U'\n') {
            startLine();
            ++index;
            continue;
        }
        // Spaces are placed without a width check, so they may hang past the wrap edge instead of
        // opening a new line.
        if (IsSpace(item.character)) {
            place(item);
            ++index;
            continue;
        }
        std::size_t end = index;
        float width = 0.0f;
        while (end < items.size() && items[end].character != U'\n' && !IsSpace(items[end].character)) {
            // The first item's kerning is left out because it applies only if the word stays on
            // this line; the wrap test adds it.
            width += items[end].advance + (end > index ? items[end].kerning : 0.0f);
            ++end;
        }
        // With the pen at 80, kerning of -1 and a word of 25, a limit of 100 is exceeded at 104
        // and the word moves down. Requiring ink keeps a line of only leading spaces from being
        // left behind.
        if (wrap && lineHasInk && pen + item.kerning + width > settings.wrapWidth + kFitTolerance) {
            startLine();
        }
        if (wrap && width > settings.wrapWidth + kFitTolerance) {
            // A word wider than the line breaks between characters, keeping at least one per line.
            for (std::size_t k = index; k < end; ++k) {
                const bool first = glyphs.size() == lines.back().first;
                if (!first &&
                    pen + items[k].kerning + items[k].advance > settings.wrapWidth + kFitTolerance) {
                    startLine();
                }
                place(items[k]);
            }
        } else {
            for (std::size_t k = index; k < end; ++k) {
                place(items[k]);
            }
        }
        index = end;
    }

    float top = 0.0f;
    float widest = 0.0f;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        Line& line = lines[l];
        // A line ends where the next one starts, and the last ends with the glyphs.
        line.count = (l + 1 < lines.size() ? lines[l + 1].first : glyphs.size()) - line.first;
        float ascent = 0.0f;
        float descent = 0.0f;
        float height = 0.0f;
        for (std::size_t g = line.first; g < line.first + line.count; ++g) {
            const Glyph& glyph = glyphs[g];
            ascent = std::max(ascent, glyph.face->ascent() / scale);
            descent = std::max(descent, glyph.face->descent() / scale);
            height = std::max(height, glyph.face->lineHeight() / scale);
            // Spaces still count for the height, but trailing ones do not shift centred or
            // right-aligned text.
            if (!IsSpace(glyph.character)) {
                line.width = std::max(line.width, glyph.x + glyph.advance);
            }
        }
        // A blank line has no glyphs to measure, so it takes the label's plain font.
        if (line.count == 0) {
            ascent = baseFace.ascent() / scale;
            descent = baseFace.descent() / scale;
            height = baseFace.lineHeight() / scale;
        }
        line.ascent = ascent;
        line.descent = descent;
        line.height = std::max(height, ascent + descent);
        line.top = top;
        // Spacing goes only between lines: three lines of 20 with spacing 5 have tops 0, 25 and 50
        // and a total of 70.
        top += line.height + (l + 1 < lines.size() ? settings.lineSpacing : 0.0f);
        widest = std::max(widest, line.width);
    }
    // An empty text has no lines of height.
    layout._size = glyphs.empty() ? glm::vec2(0.0f) : glm::vec2(widest, top);
    return layout;
}

// Gives the left end of the baseline, with y pointing up while line tops count down. In a
// rectangle from 0 to 100, a middle-aligned block of 40 starts at 70, so a line with top 20 and
// ascent 15 sits at 35. Each line is aligned by its own width, and an index out of range throws.
glm::vec2 TextLayout::LineOrigin(std::size_t line, const Rect& rect, TextAnchor alignment) const {
    const Line& entry = _lines.at(line);
    const float blockTop = rect.yMax() - (rect.height - _size.y) * VerticalFactor(alignment);
    const float x = rect.x + (rect.width - entry.width) * HorizontalFactor(alignment);
    return {x, blockTop - entry.top - entry.ascent};
}

}  // namespace engine
