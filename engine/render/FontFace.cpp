/*
 * Measures characters of one font at one size and turns them into images in a shared glyph atlas,
 * each on first request. Metrics fills a cache entry with the advance alone; Image builds on that
 * entry, renders the character, crops it and stores it in the atlas. Layout can therefore measure
 * text without using atlas space. Without a font the face still answers, with sizes estimated from
 * the pixel size and glyphs that have no image.
 */
#include "engine/render/FontFace.hpp"

#include <algorithm>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

void FontFace::FontCloser::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

FontFace::FontFace(std::string name, int pixelSize, TTF_Font* font, GlyphAtlas& atlas,
                   std::shared_ptr<const void> fontData)
    : _name(std::move(name)),
      _pixelSize(std::max(1, pixelSize)),
      _fontData(std::move(fontData)),
      _font(font),
      _atlas(atlas) {
    if (_font != nullptr) {
        _ascent = static_cast<float>(TTF_FontAscent(_font.get()));
        // SDL_ttf gives the descent as a negative number below the baseline; it is kept here as a
        // positive distance.
        _descent = static_cast<float>(-TTF_FontDescent(_font.get()));
        _lineHeight = static_cast<float>(TTF_FontLineSkip(_font.get()));
    } else {
        const auto size = static_cast<float>(_pixelSize);
        // Estimates for a face without a font: at 20 pixels the ascent is 18.6, the descent 4.8
        // and the line height 23.4, the sum of the two.
        _ascent = size * 0.93f;
        _descent = size * 0.24f;
        _lineHeight = size * 1.17f;
    }
}

FontFace::~FontFace() = default;

// Picks the character whose glyph is really shown: itself, else the Unicode replacement character,
// else a question mark. Metrics, Image and Kerning all go through it, so widths match the glyph
// that appears.
char32_t FontFace::Supported(char32_t character) const {
    if (_font == nullptr || TTF_GlyphIsProvided32(_font.get(), static_cast<Uint32>(character)) != 0) {
        return character;
    }
    if (TTF_GlyphIsProvided32(_font.get(), 0xFFFD) != 0) {
        return 0xFFFD;
    }
    return U'?';
}

const Glyph& FontFace::Metrics(char32_t character) {
    const auto found = _glyphs.find(character);
    if (found != _glyphs.end()) {
        return found->second;
    }
    Glyph glyph;
    if (_font == nullptr) {
        glyph.advance = character == U'\n' ? 0.0f : static_cast<float>(_pixelSize) * 0.55f;
    } else {
        int minX = 0;
        int maxX = 0;
        int minY = 0;
        int maxY = 0;
        int advance = 0;
        if (TTF_GlyphMetrics32(_font.get(), static_cast<Uint32>(Supported(character)), &minX, &maxX, &minY,
                               &maxY, &advance) == 0) {
            glyph.advance = static_cast<float>(advance);
        }
    }
    // The entry is stored under the character asked for, not its substitute, and also when the
    // metrics call fails, so the font is asked once per character.
    return _glyphs.emplace(character, glyph).first->second;
}

const Glyph& FontFace::Image(char32_t character) {
    // Makes sure the entry exists, so the lookup below cannot throw.
    Metrics(character);
    Glyph& glyph = _glyphs.at(character);
    if (glyph.rasterized) {
        return glyph;
    }
    // Set before the work, so a character that fails to render or finds no room in the atlas is
    // not tried again on every call; it keeps its advance.
    glyph.rasterized = true;
    if (_font == nullptr || character == U' ' || character == U'\n' || character == U'\t') {
        return glyph;
    }
    const char32_t shown = Supported(character);
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    TTF_GlyphMetrics32(_font.get(), static_cast<Uint32>(shown), &minX, &maxX, &minY, &maxY, &advance);
    using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const SurfacePtr rendered(
        TTF_RenderGlyph32_Blended(_font.get(), static_cast<Uint32>(shown), {255, 255, 255, 255}),
        &SDL_FreeSurface);
    if (rendered == nullptr) {
        return glyph;
    }
    // In this format alpha is the top 8 bits of each 32-bit pixel value whatever the byte order,
    // which is what the shift in alphaAt relies on.
    const SurfacePtr converted(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0),
                               &SDL_FreeSurface);
    if (converted == nullptr) {
        return glyph;
    }
    SDL_Surface* surface = converted.get();
    // Crop to the inked pixels; the surface's top row is the ascent line and its left column the pen
    // position, moved left by any negative bearing.
    SDL_LockSurface(surface);
    // The bounds start inside out, so a surface without ink leaves right at -1, below left, and
    // nothing is inserted.
    int left = surface->w;
    int right = -1;
    int top = surface->h;
    int bottom = -1;
    const auto alphaAt = [surface](int x, int y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        return static_cast<std::uint8_t>(row[x] >> 24);
    };
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right >= left && bottom >= top) {
        const int width = right - left + 1;
        const int height = bottom - top + 1;
        std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The colour is plain white throughout; only alpha carries the shape and its
                // smoothed edges.
                pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x)] = Color32(255, 255, 255, alphaAt(left + x, top + y));
            }
        }
        // The glyph stops being empty only once the atlas has granted a slot.
        if (auto slot = _atlas.Insert(width, height, pixels)) {
            glyph.empty = false;
            glyph.page = slot->page;
            glyph.pageRect = slot->rect;
            glyph.size = {static_cast<float>(width), static_cast<float>(height)};
            // The offset runs from the pen position on the baseline to the top left of the crop,
            // with y upwards. With minX = -2, left = 0, an ascent of 18 and top = 5 it is (-2,
            // 13).
            glyph.offset = {static_cast<float>(std::min(0, minX) + left), _ascent - static_cast<float>(top)};
        }
    }
    SDL_UnlockSurface(surface);
    return glyph;
}

float FontFace::Kerning(char32_t left, char32_t right) const {
    if (_font == nullptr) {
        return 0.0f;
    }
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(
        _font.get(), static_cast<Uint32>(Supported(left)), static_cast<Uint32>(Supported(right))));
}

// Treats the text as a single run and does not break at newlines. Advances of 10 and 8 with a
// kerning of -1 between them give 17.
float FontFace::Measure(std::u32string_view text) {
    float width = 0.0f;
    char32_t previous = 0;
    for (const char32_t character : text) {
        // Zero stands for no left neighbour, so the first character gets no kerning.
        if (previous != 0) {
            width += Kerning(previous, character);
        }
        width += Metrics(character).advance;
        previous = character;
    }
    return width;
}

}  // namespace engine
