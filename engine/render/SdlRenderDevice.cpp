#include "engine/render/SdlRenderDevice.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include <SDL.h>
#include <glm/common.hpp>

#include "engine/log/Logger.hpp"

namespace engine {

namespace {
Logger& Log() {
    return Logger::Get("SdlRenderDevice");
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

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::ForWindow(SDL_Window* window, bool preferSoftware) {
    if (window == nullptr) {
        Log().Error("No window to draw into");
        return nullptr;
    }
    SDL_Renderer* renderer = nullptr;
    if (!preferSoftware) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (renderer == nullptr) {
            Log().Info(std::string("No hardware renderer (") + SDL_GetError() +
                       "); using the software renderer");
        }
    }
    if (renderer == nullptr) {
        // Otherwise SDL backs the window's pixels with a hidden OpenGL texture, which defeats the point of
        // drawing in software (and drags a GL driver into headless test runs).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        Log().Error(std::string("Cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderDevice>(
        new SdlRenderDevice(nullptr, std::unique_ptr<SDL_Renderer, RendererDeleter>(renderer)));
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Offscreen(glm::ivec2 size) {
    size = glm::max(size, glm::ivec2(1));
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
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer.get(), &info) == 0 && info.name != nullptr) {
        _name = info.name;
    }
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
    int width = 1;
    int height = 1;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    _size = glm::max(glm::ivec2(width, height), glm::ivec2(1));
    Log().Info("Drawing with the '" + _name + "' renderer at " + std::to_string(_size.x) + "x" +
               std::to_string(_size.y));
}

SdlRenderDevice::~SdlRenderDevice() {
    // Textures belong to the renderer and must go before it.
    _textures.clear();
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

void SdlRenderDevice::Clear(const Color& clearColor) {
    int width = 1;
    int height = 1;
    if (SDL_GetRendererOutputSize(_renderer.get(), &width, &height) == 0) {
        _size = glm::max(glm::ivec2(width, height), glm::ivec2(1));
    }
    ApplyClip(std::nullopt);
    // Held back until the first drawing: a frame that starts with an opaque picture over the whole output
    // never needs it, and on the software renderer the clear costs as much as the copy.
    _pendingClear = Color32::From(clearColor);
}

void SdlRenderDevice::FlushClear() {
    if (!_pendingClear) {
        return;
    }
    const Color32 color = *_pendingClear;
    _pendingClear.reset();
    SDL_SetRenderDrawColor(_renderer.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(_renderer.get());
}

bool SdlRenderDevice::CoversOutput(const std::shared_ptr<const Bitmap>& texture,
                                   std::span<const Vertex> vertices, std::span<const int> indices) const {
    if (texture == nullptr || !texture->opaque() || vertices.size() != 4 || indices.size() != 6) {
        return false;
    }
    glm::vec2 lo = vertices[0].position;
    glm::vec2 hi = lo;
    for (const Vertex& vertex : vertices) {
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

void SdlRenderDevice::ApplyClip(const std::optional<Rect>& clip) {
    if (clip) {
        FlushClear();
    }
    _clipEmpty = false;
    if (!clip) {
        SDL_RenderSetClipRect(_renderer.get(), nullptr);
        return;
    }
    // Whole pixels that the rectangle touches, flipped to SDL's top-left origin.
    const int left = static_cast<int>(std::floor(clip->xMin()));
    const int right = static_cast<int>(std::ceil(clip->xMax()));
    const int top = _size.y - static_cast<int>(std::ceil(clip->yMax()));
    const int bottom = _size.y - static_cast<int>(std::floor(clip->yMin()));
    const SDL_Rect rect{left, top, right - left, bottom - top};
    if (rect.w <= 0 || rect.h <= 0) {
        // An empty clip rectangle means "no clipping" to some SDL back ends; skip drawing instead.
        _clipEmpty = true;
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
    SDL_Texture* sdlTexture = nullptr;
    if (texture != nullptr) {
        sdlTexture = TextureFor(texture);
        if (sdlTexture == nullptr) {
            return;
        }
    }
    _vertexScratch.resize(vertices.size() * sizeof(SDL_Vertex));
    auto* converted = reinterpret_cast<SDL_Vertex*>(_vertexScratch.data());
    const auto height = static_cast<float>(_size.y);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& vertex = vertices[i];
        converted[i].position = {vertex.position.x, height - vertex.position.y};
        converted[i].color = {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a};
        converted[i].tex_coord = {vertex.uv.x, vertex.uv.y};
    }
    if (SDL_RenderGeometry(_renderer.get(), sdlTexture, converted, static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size())) != 0 &&
        !_reportedDrawError) {
        _reportedDrawError = true;
        Log().Error(std::string("Drawing triangles failed: ") + SDL_GetError());
    }
}

SDL_Texture* SdlRenderDevice::TextureFor(const std::shared_ptr<const Bitmap>& bitmap) {
    CachedTexture& cached = _textures[bitmap.get()];
    // An address can be reused by a newer bitmap once the old one is gone.
    if (cached.bitmap.lock() != bitmap) {
        cached.texture.reset();
        cached.bitmap = bitmap;
        cached.version = 0;
    }
    if (cached.texture == nullptr) {
        cached.texture.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                               SDL_TEXTUREACCESS_STATIC, std::max(1, bitmap->width()),
                                               std::max(1, bitmap->height())));
        if (cached.texture == nullptr) {
            Log().Error(std::string("Cannot create a texture: ") + SDL_GetError());
            _textures.erase(bitmap.get());
            return nullptr;
        }
        SDL_SetTextureScaleMode(cached.texture.get(), SDL_ScaleModeLinear);
    }
    if (cached.version != bitmap->version()) {
        SDL_SetTextureBlendMode(cached.texture.get(),
                                bitmap->opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_UpdateTexture(cached.texture.get(), nullptr, bitmap->pixels().data(),
                          bitmap->width() * static_cast<int>(sizeof(Color32)));
        cached.version = bitmap->version();
    }
    return cached.texture.get();
}

void SdlRenderDevice::DropDeadTextures() {
    std::erase_if(_textures, [](const auto& entry) { return entry.second.bitmap.expired(); });
}

std::shared_ptr<Bitmap> SdlRenderDevice::ReadPixels() {
    auto pixels = std::make_shared<Bitmap>(_size.x, _size.y);
    FlushClear();
    ApplyClip(std::nullopt);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels().data(),
                             _size.x * static_cast<int>(sizeof(Color32))) != 0) {
        Log().Error(std::string("Cannot read the frame back: ") + SDL_GetError());
        return nullptr;
    }
    pixels->Touch();
    return pixels;
}

void SdlRenderDevice::Present() {
    FlushClear();
    SDL_RenderPresent(_renderer.get());
    DropDeadTextures();
}

}  // namespace engine
