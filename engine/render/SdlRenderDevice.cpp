#include "engine/render/SdlRenderDevice.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include <SDL.h>
#include <glm/common.hpp>

#include "engine/log/Logger.hpp"

namespace engine {

namespace {
Logger& Log() {
    return Logger::Get("SdlRenderDevice");
}

// Everything that decides a call's pixels, hashed eight bytes at a time.
class Hasher {
public:
    // The result depends on the order of the values. Multiplying carries differences only towards
    // the high bits, so the shift brings them back down before the next value is mixed in.
    void Add(std::uint64_t value) {
        _hash = (_hash ^ value) * 0x9E3779B97F4A7C15ull;
        _hash ^= _hash >> 29;
    }
    // Takes whole words first, copied with memcpy because the data need not be aligned. A last
    // word always follows: it starts as the size, and up to seven left-over bytes overwrite its
    // beginning. Four vertices of 20 bytes make ten words and a last one holding 80.
    void AddBytes(const unsigned char* data, std::size_t size) {
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, data + i, 8);
            Add(word);
        }
        std::uint64_t tail = size;
        std::memcpy(&tail, data + i, size - i);
        Add(tail);
    }
    std::uint64_t value() const { return _hash; }

private:
    std::uint64_t _hash = 0xCBF29CE484222325ull;
};

bool OnWholePixel(float value, int& whole) {
    const float rounded = std::round(value);
    if (std::abs(value - rounded) > 1.0f / 256.0f) {
        return false;
    }
    whole = static_cast<int>(rounded);
    return true;
}

// A texture of one pixel is a colour: folded into the vertices, the call becomes a plain fill, which is
// faster and which a clip cuts exactly (a one-pixel texture stretched and then clipped can vanish).
const Bitmap* OnePixel(const std::shared_ptr<const Bitmap>& texture) {
    // The pointer is borrowed from the shared pointer and lives no longer than it. The check for
    // empty pixels is what lets Tinted read the first one.
    return texture != nullptr && texture->width() == 1 && texture->height() == 1 && !texture->pixels().empty()
               ? texture.get()
               : nullptr;
}

// Without a pixel the vertex colour passes through unchanged; otherwise each channel, alpha
// included, is multiplied by the texel's.
SDL_Color Tinted(Color32 color, const Bitmap* pixel) {
    if (pixel == nullptr) {
        return {color.r, color.g, color.b, color.a};
    }
    const Color32 texel = pixel->pixels().front();
    const auto times = [](std::uint8_t a, std::uint8_t b) {
        // Adding 127 rounds to the nearest value instead of down: 100 times 130 gives 13127 / 255
        // = 51, where plain division would give 50. A factor of 255 leaves the other value as it
        // was.
        return static_cast<std::uint8_t>((static_cast<int>(a) * b + 127) / 255);
    };
    return {times(color.r, texel.r), times(color.g, texel.g), times(color.b, texel.b),
            times(color.a, texel.a)};
}

// Into SDL's form: from the top-left, a one-pixel texture folded into the colours.
void Convert(std::span<const Vertex> vertices, const Bitmap* pixel, float height, SDL_Vertex* out) {
    // The vertical flip is about the frame's height: at 600, y = 0 becomes 600 and y = 600 becomes
    // 0. The caller provides room in out for as many vertices as it passes in.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& vertex = vertices[i];
        out[i].position = {vertex.position.x, height - vertex.position.y};
        out[i].color = Tinted(vertex.color, pixel);
        out[i].tex_coord = {vertex.uv.x, vertex.uv.y};
    }
}

// The right and bottom edges of a PixelRect are exclusive, so x0 = 10 and x1 = 30 give a width of
// 20 with nothing added.
SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x0, rect.y0, rect.x1 - rect.x0, rect.y1 - rect.y0};
}
}  // namespace

void SdlRenderDevice::RendererDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlRenderDevice::SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlRenderDevice::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

// What the software renderer draws fastest, as a plain fill or copy, and what a clip cuts exactly.
struct SdlRenderDevice::PixelQuad {
    SDL_Rect output{};
    SDL_Rect source{};
    SDL_Color color{};
};

bool SdlRenderDevice::AsPixelQuad(const SDL_Vertex* vertices, const int* k, glm::ivec2 textureSize,
                                  PixelQuad& quad) {
    // The second triangle brings exactly one vertex the first does not have.
    int corners[4] = {k[0], k[1], k[2], -1};
    int shared = 0;
    for (int i = 3; i < 6; ++i) {
        if (k[i] == k[0] || k[i] == k[1] || k[i] == k[2]) {
            ++shared;
        } else {
            corners[3] = k[i];
        }
    }
    if (shared != 2 || corners[3] < 0 || k[0] == k[1] || k[1] == k[2] || k[0] == k[2] || k[3] == k[4] ||
        k[4] == k[5] || k[3] == k[5]) {
        return false;
    }
    glm::vec2 lo(vertices[corners[0]].position.x, vertices[corners[0]].position.y);
    glm::vec2 hi = lo;
    for (const int corner : corners) {
        const SDL_Vertex& vertex = vertices[corner];
        if (std::memcmp(&vertex.color, &vertices[corners[0]].color, sizeof(SDL_Color)) != 0) {
            return false;
        }
        lo = glm::min(lo, glm::vec2(vertex.position.x, vertex.position.y));
        hi = glm::max(hi, glm::vec2(vertex.position.x, vertex.position.y));
    }
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    if (!OnWholePixel(lo.x, x0) || !OnWholePixel(lo.y, y0) || !OnWholePixel(hi.x, x1) ||
        !OnWholePixel(hi.y, y1) || x1 <= x0 || y1 <= y0) {
        return false;
    }
    // Each corner on its own corner of the bounds, the texture running the same way as the output.
    int seen = 0;
    const glm::vec2 size(textureSize);
    glm::vec2 uvLo(0.0f);
    glm::vec2 uvHi(0.0f);
    for (const int corner : corners) {
        const SDL_Vertex& vertex = vertices[corner];
        const bool left = vertex.position.x == lo.x;
        const bool top = vertex.position.y == lo.y;
        if ((!left && vertex.position.x != hi.x) || (!top && vertex.position.y != hi.y)) {
            return false;
        }
        seen |= 1 << ((left ? 0 : 1) + (top ? 0 : 2));
        const glm::vec2 uv(vertex.tex_coord.x, vertex.tex_coord.y);
        (left ? uvLo.x : uvHi.x) = uv.x;
        (top ? uvLo.y : uvHi.y) = uv.y;
    }
    if (seen != 0xF) {
        return false;
    }
    quad.output = {x0, y0, x1 - x0, y1 - y0};
    quad.color = vertices[corners[0]].color;
    if (textureSize == glm::ivec2(0)) {
        return true;
    }
    // The uv of every corner must agree with the two corners that set them.
    for (const int corner : corners) {
        const SDL_Vertex& vertex = vertices[corner];
        const bool left = vertex.position.x == lo.x;
        const bool top = vertex.position.y == lo.y;
        if (vertex.tex_coord.x != (left ? uvLo.x : uvHi.x) || vertex.tex_coord.y != (top ? uvLo.y : uvHi.y)) {
            return false;
        }
    }
    int sx0 = 0;
    int sy0 = 0;
    int sx1 = 0;
    int sy1 = 0;
    if (!OnWholePixel(uvLo.x * size.x, sx0) || !OnWholePixel(uvLo.y * size.y, sy0) ||
        !OnWholePixel(uvHi.x * size.x, sx1) || !OnWholePixel(uvHi.y * size.y, sy1) || sx1 - sx0 != x1 - x0 ||
        sy1 - sy0 != y1 - y0) {
        return false;
    }
    quad.source = {sx0, sy0, sx1 - sx0, sy1 - sy0};
    return true;
}

bool SdlRenderDevice::CopiesWholePixels(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                                        glm::ivec2 textureSize) {
    PixelQuad quad;
    for (std::size_t i = 0; i < indices.size(); i += 6) {
        if (i + 6 > indices.size() || !AsPixelQuad(vertices.data(), indices.data() + i, textureSize, quad)) {
            return false;
        }
    }
    return true;
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::ForWindow(SDL_Window* window, bool preferSoftware) {
    if (window == nullptr) {
        Log().Error("No window to draw into");
        return nullptr;
    }
    // The software renderer may also be asked for through SDL's own hint, which SDL_CreateRenderer obeys.
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool software = preferSoftware || (asked != nullptr && SDL_strcasecmp(asked, "software") == 0);
    SDL_Renderer* renderer = nullptr;
    if (!software) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (renderer == nullptr) {
            Log().Info(std::string("No hardware renderer (") + SDL_GetError() +
                       "); using the software renderer");
        }
    }
    if (renderer == nullptr) {
        // Otherwise SDL backs the window's pixels with a hidden OpenGL texture, which defeats the point of
        // drawing in software (and drags a GL driver into headless test runs): every frame would copy and
        // show the whole texture, however little of it changed.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        Log().Error(std::string("Cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderDevice> device(
        new SdlRenderDevice(nullptr, std::unique_ptr<SDL_Renderer, RendererDeleter>(renderer)));
    if (device->isSoftware()) {
        // The software renderer draws straight into the window's surface, which keeps its pixels once shown.
        device->partialRedraw(true);
        device->_window = window;
    } else {
        device->skipUnchanged(true);
    }
    return device;
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Offscreen(glm::ivec2 size) {
    // At least one pixel each way, so a zero or negative request still gives a usable device.
    size = glm::max(size, glm::ivec2(1));
    // Declared before the renderer that draws into it, so on a failure the locals are destroyed in
    // the right order. On success both move into the device, which stays in direct drawing because
    // partial redraw is off by default.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface == nullptr) {
        Log().Error(std::string("Cannot create an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (renderer == nullptr) {
        Log().Error(std::string("Cannot create the software renderer: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(std::move(surface), std::move(renderer)));
}

SdlRenderDevice::SdlRenderDevice(std::unique_ptr<SDL_Surface, SurfaceDeleter> surface,
                                 std::unique_ptr<SDL_Renderer, RendererDeleter> renderer)
    : _surface(std::move(surface)), _renderer(std::move(renderer)) {
    // If the query fails the name stays empty and isSoftware() answers false, so ForWindow then
    // leaves partial redraw off.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer.get(), &info) == 0 && info.name != nullptr) {
        _name = info.name;
    }
    // Geometry without a texture takes its blending from the renderer's draw mode. Without this,
    // vertices of low alpha, such as feathered edges, would overwrite what lies under them.
    // DrawGathered has to restore it after its fills.
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
    int width = 1;
    int height = 1;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    _size = glm::max(glm::ivec2(width, height), glm::ivec2(1));
    const std::string size = std::to_string(_size.x) + "x" + std::to_string(_size.y);
    if (_surface != nullptr) {
        // Pictures drawn in memory (the board's cache at twice the window's size): not the window's renderer.
        Log().Debug("Drawing offscreen at " + size);
    } else {
        Log().Info("Drawing with the '" + _name + "' renderer at " + size);
    }
}

SdlRenderDevice::~SdlRenderDevice() {
    // Textures belong to the renderer and must go before it.
    _textures.clear();
}

glm::vec2 SdlRenderDevice::FilledEdge(glm::vec2 point) const {
    if (!isSoftware()) {
        return point;
    }
    // Rows count down from the top there: up by half a pixel from the bottom-left.
    return {std::round(point.x) - 0.5f, std::round(point.y) + 0.5f};
}

glm::ivec2 SdlRenderDevice::outputSize() const {
    // Read live so that a resize shows before the next frame begins; a frame draws at _size throughout.
    int width = 1;
    int height = 1;
    if (SDL_GetRendererOutputSize(_renderer.get(), &width, &height) != 0) {
        return _size;
    }
    return glm::max(glm::ivec2(width, height), glm::ivec2(1));
}

// The only place after construction where the frame's size changes; if SDL cannot tell the size,
// the last one is kept.
void SdlRenderDevice::Clear(const Color& clearColor) {
    int width = 1;
    int height = 1;
    if (SDL_GetRendererOutputSize(_renderer.get(), &width, &height) == 0) {
        _size = glm::max(glm::ivec2(width, height), glm::ivec2(1));
    }
    // A clip left over from the previous frame must not cut this one. This also resets the
    // empty-clip flag, which would otherwise make Draw skip everything.
    ApplyClip(std::nullopt);
    // Only the current frame's lists are emptied; the previous frame's records stay for the
    // comparison. Calling Clear again before Present throws away what was gathered so far.
    if (_partialRedraw) {
        _clearColor = Color32::From(clearColor);
        _frameOpen = true;
        _frameDrawn = false;
        _commands.clear();
        _records.clear();
        _frameVertices.clear();
        _frameIndices.clear();
        return;
    }
    // Held back until the first drawing: a frame that starts with an opaque picture over the whole output
    // never needs it, and on the software renderer the clear costs as much as the copy.
    _pendingClear = Color32::From(clearColor);
}

// Carries out the noted clear at most once per frame. It does nothing when partial redraw is on,
// as Clear then notes no pending colour.
void SdlRenderDevice::FlushClear() {
    if (!_pendingClear) {
        return;
    }
    const Color32 color = *_pendingClear;
    _pendingClear.reset();
    SDL_SetRenderDrawColor(_renderer.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(_renderer.get());
}

// Works on the caller's vertices before the flip: the test is for the whole output, so it comes
// out the same either way up. At 800x600, a quad from (0, 0) to (800, 600) passes and one starting
// at (1, 0) does not.
bool SdlRenderDevice::CoversOutput(const std::shared_ptr<const Bitmap>& texture,
                                   std::span<const Vertex> vertices, std::span<const int> indices) const {
    if (texture == nullptr || !texture->opaque() || vertices.size() != 4 || indices.size() != 6) {
        return false;
    }
    glm::vec2 lo = vertices[0].position;
    glm::vec2 hi = lo;
    for (const Vertex& vertex : vertices) {
        // The bitmap's own opacity is not enough: a single vertex with alpha below 255 keeps the
        // clear.
        if (vertex.color.a != 255) {
            return false;
        }
        lo = glm::min(lo, vertex.position);
        hi = glm::max(hi, vertex.position);
    }
    // Four corners of one rectangle at least as large as the output.
    for (const Vertex& vertex : vertices) {
        if ((vertex.position.x != lo.x && vertex.position.x != hi.x) ||
            (vertex.position.y != lo.y && vertex.position.y != hi.y)) {
            return false;
        }
    }
    return lo.x <= 0.0f && lo.y <= 0.0f && hi.x >= static_cast<float>(_size.x) &&
           hi.y >= static_cast<float>(_size.y);
}

void SdlRenderDevice::partialRedraw(bool value) {
    _partialRedraw = value;
    _wholeWhenChanged = false;
    _previousValid = false;
}

void SdlRenderDevice::skipUnchanged(bool value) {
    _partialRedraw = value;
    _wholeWhenChanged = value;
    _previousValid = false;
}

void SdlRenderDevice::ApplyClip(const std::optional<Rect>& clip) {
    // Under a clip even a picture as large as the output fills only part of it, so the clear has
    // to be done before the clip is set and can no longer be left out.
    if (clip && !_partialRedraw) {
        FlushClear();
    }
    _clipEmpty = false;
    _clip.reset();
    if (!clip) {
        if (!_partialRedraw) {
            SDL_RenderSetClipRect(_renderer.get(), nullptr);
        }
        return;
    }
    // Whole pixels that the rectangle touches, flipped to SDL's top-left origin.
    const int left = static_cast<int>(std::floor(clip->xMin()));
    const int right = static_cast<int>(std::ceil(clip->xMax()));
    // The flip swaps the roles of the edges: the clip's upper edge gives the top. At a height of
    // 600, a clip from y = 10.5 to 50.2 gives top 600 - 51 = 549 and bottom 600 - 10 = 590,
    // rounded outwards on both sides.
    const int top = _size.y - static_cast<int>(std::ceil(clip->yMax()));
    const int bottom = _size.y - static_cast<int>(std::floor(clip->yMin()));
    const SDL_Rect rect{left, top, right - left, bottom - top};
    if (rect.w <= 0 || rect.h <= 0) {
        // An empty clip rectangle means "no clipping" to some SDL back ends; skip drawing instead.
        _clipEmpty = true;
        return;
    }
    // SDL's clip is left alone here because nothing is drawn yet; Gather copies this rectangle
    // into the command and Replay sets it later.
    if (_partialRedraw) {
        _clip = PixelRect{rect.x, rect.y, rect.x + rect.w, rect.y + rect.h};
        return;
    }
    SDL_RenderSetClipRect(_renderer.get(), &rect);
}

void SdlRenderDevice::Draw(const std::shared_ptr<const Bitmap>& texture, std::span<const Vertex> vertices,
                           std::span<const int> indices) {
    if (_clipEmpty) {
        return;
    }
    if (_pendingClear) {
        if (CoversOutput(texture, vertices, indices)) {
            _pendingClear.reset();
        } else {
            FlushClear();
        }
    }
    if (_partialRedraw) {
        Gather(texture, vertices, indices);
    } else {
        DrawNow(texture, vertices, indices);
    }
}

void SdlRenderDevice::DrawNow(const std::shared_ptr<const Bitmap>& texture, std::span<const Vertex> vertices,
                              std::span<const int> indices) {
    _vertexScratch.resize(vertices.size() * sizeof(SDL_Vertex));
    auto* converted = reinterpret_cast<SDL_Vertex*>(_vertexScratch.data());
    Convert(vertices, OnePixel(texture), static_cast<float>(_size.y), converted);
    Render(OnePixel(texture) == nullptr ? texture : nullptr, converted, static_cast<int>(vertices.size()),
           indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderDevice::Render(const std::shared_ptr<const Bitmap>& texture, const SDL_Vertex* vertices,
                             int vertexCount, const int* indices, int indexCount) {
    if (!isSoftware()) {
        Geometry(texture, vertices, vertexCount, indices, indexCount);
        return;
    }
    // Rectangles go to the blitter as plain fills and copies; whatever else is left to SDL's triangles.
    const glm::ivec2 textureSize =
        texture != nullptr ? glm::ivec2(texture->width(), texture->height()) : glm::ivec2(0);
    int run = -1;
    int i = 0;
    while (i + 3 <= indexCount) {
        PixelQuad quad;
        if (i + 6 <= indexCount && AsPixelQuad(vertices, indices + i, textureSize, quad)) {
            if (run >= 0) {
                Geometry(texture, vertices, vertexCount, indices + run, i - run);
                run = -1;
            }
            if (texture != nullptr) {
                Copy(texture, quad);
            } else {
                Fill(quad);
            }
            // SDL queues each fill and copy, with the colour it needs, until it draws them, and keeps as many
            // queue entries as the longest queue it has drawn. Drawn one by one, the queue never outgrows one
            // quad and its state, which the first frame reaches: a call with more quads or changes of tint
            // than any before (a burst of sparks of random sizes) allocates nothing.
            SDL_RenderFlush(_renderer.get());
            i += 6;
            continue;
        }
        if (run < 0) {
            run = i;
        }
        i += 3;
    }
    if (run >= 0) {
        Geometry(texture, vertices, vertexCount, indices + run, i - run);
    }
    SDL_RenderFlush(_renderer.get());
}

void SdlRenderDevice::Geometry(const std::shared_ptr<const Bitmap>& texture, const SDL_Vertex* vertices,
                               int vertexCount, const int* indices, int indexCount) {
    SDL_Texture* sdlTexture = nullptr;
    if (texture != nullptr) {
        sdlTexture = TextureFor(texture, kTriangles);
        if (sdlTexture == nullptr) {
            return;
        }
    } else {
        SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
        if (isSoftware()) {
            CountFilledTriangles(indexCount / 3);
        }
    }
    if (SDL_RenderGeometry(_renderer.get(), sdlTexture, vertices, vertexCount, indices, indexCount) != 0) {
        ReportDrawError();
    }
}

void SdlRenderDevice::Fill(const PixelQuad& quad) {
    const SDL_Color& color = quad.color;
    // An opaque fill needs no blending, which the software renderer does as a plain write.
    SDL_SetRenderDrawBlendMode(_renderer.get(), color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer.get(), color.r, color.g, color.b, color.a);
    if (SDL_RenderFillRect(_renderer.get(), &quad.output) != 0) {
        ReportDrawError();
    }
}

void SdlRenderDevice::Copy(const std::shared_ptr<const Bitmap>& texture, const PixelQuad& quad) {
    const SDL_Color& color = quad.color;
    const bool tinted = color.r != 255 || color.g != 255 || color.b != 255;
    const bool faded = color.a != 255;
    const std::size_t variant = (tinted ? kTinted : 0) | (faded ? kFaded : 0);
    SDL_Surface* target = SoftwareTarget();
    if (target != nullptr && quad.source.w == quad.output.w && quad.source.h == quad.output.h &&
        texture->width() > 0 && texture->height() > 0) {
        // The software renderer would copy the bitmap into a texture of its own and blit that; blitting the
        // bitmap's pixels themselves does the same without a second copy of every picture.
        SDL_Surface* source = SurfaceFor(texture, variant);
        if (source != nullptr) {
            const bool blend = !texture->opaque() || faded;
            SDL_SetSurfaceBlendMode(source, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_SetSurfaceColorMod(source, color.r, color.g, color.b);
            SDL_SetSurfaceAlphaMod(source, color.a);
            SDL_Rect clip;
            SDL_RenderGetClipRect(_renderer.get(), &clip);
            SDL_SetClipRect(target, SDL_RenderIsClipEnabled(_renderer.get()) ? &clip : nullptr);
            SDL_Rect from = quad.source;
            SDL_Rect to = quad.output;
            if (SDL_BlitSurface(source, &from, target, &to) != 0) {
                ReportDrawError();
            }
            return;
        }
    }
    SDL_Texture* sdlTexture = TextureFor(texture, variant);
    if (sdlTexture == nullptr) {
        return;
    }
    SDL_SetTextureColorMod(sdlTexture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(sdlTexture, color.a);
    if (SDL_RenderCopy(_renderer.get(), sdlTexture, &quad.source, &quad.output) != 0) {
        ReportDrawError();
    }
}

void SdlRenderDevice::ReportDrawError() {
    if (!_reportedDrawError) {
        _reportedDrawError = true;
        Log().Error(std::string("Drawing failed: ") + SDL_GetError());
    }
}

void SdlRenderDevice::Gather(const std::shared_ptr<const Bitmap>& texture, std::span<const Vertex> vertices,
                             std::span<const int> indices) {
    const Bitmap* pixel = OnePixel(texture);
    const bool textured = texture != nullptr && pixel == nullptr;
    Command command;
    command.bitmap = texture;
    command.textured = textured;
    command.firstVertex = _frameVertices.size() / sizeof(SDL_Vertex);
    command.vertexCount = static_cast<int>(vertices.size());
    command.firstIndex = _frameIndices.size();
    command.indexCount = static_cast<int>(indices.size());
    command.clip = _clip;
    // Only the frame's first call can stand in for the clear.
    command.coversOutput = _commands.empty() && CoversOutput(texture, vertices, indices);

    _frameVertices.resize(_frameVertices.size() + vertices.size() * sizeof(SDL_Vertex));
    auto* converted = reinterpret_cast<SDL_Vertex*>(_frameVertices.data()) + command.firstVertex;
    Convert(vertices, pixel, static_cast<float>(_size.y), converted);
    glm::vec2 lo(std::numeric_limits<float>::max());
    glm::vec2 hi(std::numeric_limits<float>::lowest());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        lo = glm::min(lo, glm::vec2(converted[i].position.x, converted[i].position.y));
        hi = glm::max(hi, glm::vec2(converted[i].position.x, converted[i].position.y));
    }
    _frameIndices.insert(_frameIndices.end(), indices.begin(), indices.end());
    const std::span<const SDL_Vertex> gathered(converted, vertices.size());

    DrawRecord record;
    // A pixel of margin: the rasteriser's rounding and a filtered texture's fringe stay inside.
    const auto clamp = [](float value) { return static_cast<int>(std::clamp(value, -1.0e6f, 1.0e6f)); };
    record.bounds = {clamp(std::floor(lo.x)) - 1, clamp(std::floor(lo.y)) - 1, clamp(std::ceil(hi.x)) + 1,
                     clamp(std::ceil(hi.y)) + 1};
    if (command.clip) {
        record.bounds = record.bounds.Intersection(*command.clip);
    }
    record.clipExact =
        !textured || CopiesWholePixels(gathered, indices, glm::ivec2(texture->width(), texture->height()));
    Hasher hasher;
    hasher.Add(reinterpret_cast<std::uintptr_t>(textured ? texture.get() : nullptr));
    hasher.Add(textured ? texture->version() : 0);
    if (command.clip) {
        hasher.Add(static_cast<std::uint32_t>(command.clip->x0) |
                   (static_cast<std::uint64_t>(static_cast<std::uint32_t>(command.clip->y0)) << 32));
        hasher.Add(static_cast<std::uint32_t>(command.clip->x1) |
                   (static_cast<std::uint64_t>(static_cast<std::uint32_t>(command.clip->y1)) << 32));
    }
    hasher.AddBytes(reinterpret_cast<const unsigned char*>(converted), vertices.size() * sizeof(SDL_Vertex));
    hasher.AddBytes(reinterpret_cast<const unsigned char*>(indices.data()), indices.size_bytes());
    record.hash = hasher.value();

    _commands.push_back(std::move(command));
    _records.push_back(record);
    if (_frameDrawn) {
        // Drawn after the frame was read back: it goes on top at once.
        Replay(_commands.back(), {0, 0, _size.x, _size.y});
        _drawnLate = true;
    }
}

void SdlRenderDevice::Replay(const Command& command, const PixelRect& within) {
    const PixelRect clip = command.clip ? command.clip->Intersection(within) : within;
    if (clip.empty()) {
        return;
    }
    const SDL_Rect rect = ToSdl(clip);
    SDL_RenderSetClipRect(_renderer.get(), &rect);
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(_frameVertices.data()) + command.firstVertex;
    Render(command.textured ? command.bitmap : nullptr, vertices, command.vertexCount,
           _frameIndices.data() + command.firstIndex, command.indexCount);
}

void SdlRenderDevice::DrawGathered() {
    if (!_frameOpen || _frameDrawn) {
        return;
    }
    _frameDrawn = true;
    const PixelRect output{0, 0, _size.x, _size.y};
    bool whole = !_previousValid || _previousSize != _size || !(_previousClear == _clearColor);
    if (!whole) {
        _damage.Compute(_previousRecords, _records, output);
        whole = _damage.full() || (_wholeWhenChanged && !_damage.rects().empty());
        if (!whole && _damage.rects().empty()) {
            _drawnShare = 0.0;
            return;
        }
    }
    const Color32 clear = _clearColor;
    if (whole) {
        _drawnShare = 1.0;
        if (_commands.empty() || !_commands.front().coversOutput) {
            SDL_RenderSetClipRect(_renderer.get(), nullptr);
            SDL_SetRenderDrawColor(_renderer.get(), clear.r, clear.g, clear.b, clear.a);
            SDL_RenderClear(_renderer.get());
        }
        for (const Command& command : _commands) {
            Replay(command, output);
        }
    } else {
        _drawnShare = static_cast<double>(_damage.area()) / static_cast<double>(output.area());
        for (const PixelRect& rect : _damage.rects()) {
            const SDL_Rect sdlRect = ToSdl(rect);
            SDL_RenderSetClipRect(_renderer.get(), &sdlRect);
            SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(_renderer.get(), clear.r, clear.g, clear.b, clear.a);
            SDL_RenderFillRect(_renderer.get(), &sdlRect);
            // A rectangle no call reaches would otherwise leave its fill queued for the next one's.
            SDL_RenderFlush(_renderer.get());
            SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
            for (std::size_t i = 0; i < _commands.size(); ++i) {
                if (_records[i].bounds.Intersects(rect)) {
                    Replay(_commands[i], rect);
                }
            }
        }
    }
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
}

SdlRenderDevice::CachedTexture& SdlRenderDevice::CachedFor(const std::shared_ptr<const Bitmap>& bitmap) {
    CachedTexture& cached = _textures[bitmap.get()];
    // An address can be reused by a newer bitmap once the old one is gone.
    if (cached.bitmap.lock() != bitmap) {
        for (Variant& stale : cached.variants) {
            stale.texture.reset();
            stale.surface.reset();
        }
        cached.bitmap = bitmap;
    }
    return cached;
}

SDL_Surface* SdlRenderDevice::SoftwareTarget() const {
    if (!isSoftware()) {
        return nullptr;
    }
    if (_surface != nullptr) {
        return _surface.get();
    }
    return _window != nullptr ? SDL_GetWindowSurface(_window) : nullptr;
}

SDL_Surface* SdlRenderDevice::SurfaceFor(const std::shared_ptr<const Bitmap>& bitmap, std::size_t variant) {
    Variant& chosen = CachedFor(bitmap).variants[variant];
    // Painting on first read may give the bitmap its pixels only now.
    const std::vector<Color32>& pixels = bitmap->pixels();
    if (chosen.surface != nullptr && chosen.surface->pixels == pixels.data()) {
        return chosen.surface.get();
    }
    // SDL only reads from a surface that is blitted from.
    chosen.surface.reset(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(pixels.data()), std::max(1, bitmap->width()), std::max(1, bitmap->height()), 32,
        bitmap->width() * static_cast<int>(sizeof(Color32)), SDL_PIXELFORMAT_RGBA32));
    if (chosen.surface == nullptr) {
        Log().Error(std::string("Cannot wrap a picture for drawing: ") + SDL_GetError());
    }
    return chosen.surface.get();
}

SDL_Texture* SdlRenderDevice::TextureFor(const std::shared_ptr<const Bitmap>& bitmap, std::size_t variant) {
    Variant& chosen = CachedFor(bitmap).variants[variant];
    if (chosen.texture == nullptr) {
        chosen.texture.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                               SDL_TEXTUREACCESS_STATIC, std::max(1, bitmap->width()),
                                               std::max(1, bitmap->height())));
        if (chosen.texture == nullptr) {
            Log().Error(std::string("Cannot create a texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureScaleMode(chosen.texture.get(), SDL_ScaleModeLinear);
        chosen.version = 0;
    }
    if (chosen.version != bitmap->version()) {
        // A faded copy of an opaque picture still has to blend.
        const bool blend = !bitmap->opaque() || (variant != kTriangles && (variant & kFaded) != 0);
        SDL_SetTextureBlendMode(chosen.texture.get(), blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        const int pitch = bitmap->width() * static_cast<int>(sizeof(Color32));
        const std::optional<PixelRect>& change = bitmap->lastChange();
        if (chosen.version == bitmap->previousVersion() && change) {
            if (!change->empty()) {
                const SDL_Rect rect = ToSdl(*change);
                const Color32* first = bitmap->pixels().data() +
                                       static_cast<std::size_t>(change->y0) * bitmap->width() + change->x0;
                SDL_UpdateTexture(chosen.texture.get(), &rect, first, pitch);
            }
        } else {
            SDL_UpdateTexture(chosen.texture.get(), nullptr, bitmap->pixels().data(), pitch);
        }
        chosen.version = bitmap->version();
    }
    return chosen.texture.get();
}

void SdlRenderDevice::DropDeadTextures() {
    std::erase_if(_textures, [](const auto& entry) { return entry.second.bitmap.expired(); });
}

std::shared_ptr<Bitmap> SdlRenderDevice::ReadPixels() {
    auto pixels = std::make_shared<Bitmap>(_size.x, _size.y);
    if (!ReadPixels(*pixels)) {
        return nullptr;
    }
    return pixels;
}

bool SdlRenderDevice::ReadyToRead(const Bitmap& into) {
    if (into.width() != _size.x || into.height() != _size.y) {
        Log().Error("Cannot read a frame of " + std::to_string(_size.x) + " x " + std::to_string(_size.y) +
                    " pixels into " + std::to_string(into.width()) + " x " + std::to_string(into.height()));
        return false;
    }
    if (_wholeWhenChanged && _frameOpen && !_frameDrawn) {
        // The back buffer holds nothing of the frame before, so a frame read back is drawn whole even when
        // it is equal to it (every frame, when each is kept for the screenshot).
        _previousValid = false;
    }
    DrawGathered();
    FlushClear();
    ApplyClip(std::nullopt);
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    return true;
}

bool SdlRenderDevice::ReadPixels(Bitmap& into) {
    if (!ReadyToRead(into)) {
        return false;
    }
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, into.pixels().data(),
                             _size.x * static_cast<int>(sizeof(Color32))) != 0) {
        Log().Error(std::string("Cannot read the frame back: ") + SDL_GetError());
        return false;
    }
    into.Touch();
    return true;
}

bool SdlRenderDevice::ReadPixels(Bitmap& into, const PixelRect& region) {
    if (!ReadyToRead(into)) {
        return false;
    }
    const PixelRect clamped = region.Intersection(PixelRect{0, 0, _size.x, _size.y});
    if (clamped.empty()) {
        return true;
    }
    const SDL_Rect rect = ToSdl(clamped);
    Color32* first = into.pixels().data() + static_cast<std::size_t>(clamped.y0) * _size.x + clamped.x0;
    if (SDL_RenderReadPixels(_renderer.get(), &rect, SDL_PIXELFORMAT_RGBA32, first,
                             _size.x * static_cast<int>(sizeof(Color32))) != 0) {
        Log().Error(std::string("Cannot read the frame back: ") + SDL_GetError());
        return false;
    }
    into.Touch(clamped);
    return true;
}

void SdlRenderDevice::PresentGathered() {
    if (!_frameOpen || (_drawnShare == 0.0 && !_drawnLate)) {
        _presentedShare = 0.0;
        return;
    }
    if (_window != nullptr && _drawnShare < 1.0 && !_drawnLate) {
        _presentRects.clear();
        for (const PixelRect& rect : _damage.rects()) {
            _presentRects.push_back(ToSdl(rect));
        }
        // The queued drawing must reach the window's surface before part of it is shown.
        SDL_RenderFlush(_renderer.get());
        if (SDL_UpdateWindowSurfaceRects(_window, _presentRects.data(),
                                         static_cast<int>(_presentRects.size())) == 0) {
            ++_framesPresented;
            _presentedShare = _drawnShare;
            return;
        }
        // The surface went with a resize that came meanwhile: show it whole, and draw the next frame whole.
        RedrawWhole();
    }
    SDL_RenderPresent(_renderer.get());
    ++_framesPresented;
    _presentedShare = 1.0;
}

void SdlRenderDevice::Present() {
    FlushClear();
    if (!_partialRedraw) {
        SDL_RenderPresent(_renderer.get());
        ++_framesPresented;
        _presentedShare = 1.0;
        DropDeadTextures();
        return;
    }
    DrawGathered();
    _previousValid = true;
    PresentGathered();
    _frameOpen = false;
    _drawnLate = false;
    _previousSize = _size;
    _previousClear = _clearColor;
    // The frame before last lets go of its bitmaps here.
    std::swap(_commands, _previousCommands);
    std::swap(_records, _previousRecords);
    _commands.clear();
    DropDeadTextures();
}

}  // namespace engine
