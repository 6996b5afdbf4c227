#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Glyph.hpp"
#include "engine/render/GlyphAtlas.hpp"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A font file opened at one pixel size, with its glyphs measured and rasterised on first use. A face
// without a font (its file could not be opened) still measures, with plain box metrics, and draws nothing,
// so text lays out the same way whether or not the font is there.
class FontFace {
public:
    // The face takes ownership of font, which may be null (see above); fontData is whatever the font reads
    // its file from, kept alive as long as the face. The atlas must outlive the face.
    FontFace(std::string name, int pixelSize, TTF_Font* font, GlyphAtlas& atlas,
             std::shared_ptr<const void> fontData = nullptr);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& name() const { return _name; }
    int pixelSize() const { return _pixelSize; }
    bool hasFont() const { return _font != nullptr; }
    // Pixels above and below the baseline (both positive) and from one baseline to the next.
    float ascent() const { return _ascent; }
    float descent() const { return _descent; }
    float lineHeight() const { return _lineHeight; }

    // Characters the font lacks use its replacement glyph.
    const Glyph& Metrics(char32_t character);
    // The glyph with its image in the atlas.
    const Glyph& Image(char32_t character);
    float Kerning(char32_t left, char32_t right) const;
    // Width of a line of text, kerning included.
    float Measure(std::u32string_view text);

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };

    char32_t Supported(char32_t character) const;

    std::string _name;
    int _pixelSize;
    // Declared before the font, which reads from it until it closes.
    std::shared_ptr<const void> _fontData;
    std::unique_ptr<TTF_Font, FontCloser> _font;
    GlyphAtlas& _atlas;
    float _ascent = 0.0f;
    float _descent = 0.0f;
    float _lineHeight = 0.0f;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace engine
