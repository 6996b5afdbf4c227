#include "engine/render/Bitmap.hpp"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/log/Logger.hpp"

namespace engine {

namespace {
Logger& Log() {
    return Logger::Get("Bitmap");
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Painted bitmaps that have not been painted yet, in the order they were made; dead ones drop out as the
// list is walked.
std::vector<std::weak_ptr<Bitmap>>& Waiting() {
    static std::vector<std::weak_ptr<Bitmap>> waiting;
    return waiting;
}

void DropFinished(std::vector<std::weak_ptr<Bitmap>>& waiting) {
    std::erase_if(waiting, [](const std::weak_ptr<Bitmap>& entry) {
        const auto bitmap = entry.lock();
        return bitmap == nullptr || bitmap->painted();
    });
}

// Only ever counts up; it tells versions apart and carries no other state.
std::atomic<std::uint64_t> gNextVersion{1};

std::uint64_t NextVersion() {
    return gNextVersion.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill)
    : _width(std::max(0, width)),
      _height(std::max(0, height)),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), fill),
      _version(NextVersion()) {}

void Bitmap::Touch() {
    _previousVersion = _version;
    _version = NextVersion();
    _lastChange.reset();
}

void Bitmap::Touch(const PixelRect& changed) {
    _previousVersion = _version;
    _version = NextVersion();
    _lastChange = changed.Intersection({0, 0, _width, _height});
}

std::shared_ptr<Bitmap> Bitmap::Painted(int width, int height, Painter painter) {
    auto bitmap = std::make_shared<Bitmap>(0, 0);
    bitmap->_width = std::max(0, width);
    bitmap->_height = std::max(0, height);
    if (painter == nullptr) {
        bitmap->_pixels.resize(static_cast<std::size_t>(bitmap->_width) *
                               static_cast<std::size_t>(bitmap->_height));
        return bitmap;
    }
    bitmap->_painter = std::move(painter);
    std::vector<std::weak_ptr<Bitmap>>& waiting = Waiting();
    // Bitmaps that went unused leave the list from time to time, so that it never outgrows the live ones.
    if (waiting.size() >= 64 && (waiting.size() & (waiting.size() - 1)) == 0) {
        DropFinished(waiting);
    }
    waiting.push_back(bitmap);
    return bitmap;
}

void Bitmap::RunPainter() const {
    // Taken out first, so that the painter's own reads and writes do not paint again. Every painted bitmap
    // is made mutable by Painted, so the painter may write into it.
    const Painter painter = std::move(_painter);
    _painter = nullptr;
    _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), Color32(0, 0, 0, 0));
    painter(const_cast<Bitmap&>(*this));
    // A painter that replaced the pixels with a picture of another size must not break the size's promise.
    _pixels.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), Color32(0, 0, 0, 0));
}

std::size_t Bitmap::PaintWaiting(std::chrono::duration<double> budget) {
    // Taken out while painting: a painter may make painted bitmaps of its own.
    std::vector<std::weak_ptr<Bitmap>> batch = std::move(Waiting());
    Waiting().clear();
    const auto start = std::chrono::steady_clock::now();
    std::size_t next = 0;
    for (; next < batch.size(); ++next) {
        if (next > 0 && std::chrono::steady_clock::now() - start >= budget) {
            break;
        }
        if (const auto bitmap = batch[next].lock()) {
            bitmap->Paint();
        }
    }
    std::vector<std::weak_ptr<Bitmap>>& waiting = Waiting();
    waiting.insert(waiting.begin(), batch.begin() + static_cast<std::ptrdiff_t>(next), batch.end());
    DropFinished(waiting);
    return waiting.size();
}

std::size_t Bitmap::waitingCount() {
    DropFinished(Waiting());
    return Waiting().size();
}

std::shared_ptr<Bitmap> Bitmap::LoadPng(const std::filesystem::path& path) {
    const SurfacePtr loaded(IMG_Load(path.string().c_str()), &SDL_FreeSurface);
    if (loaded == nullptr) {
        Log().Warn("Cannot read image '" + path.string() + "': " + IMG_GetError());
        return nullptr;
    }
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                          &SDL_FreeSurface);
    if (rgba == nullptr) {
        Log().Warn("Cannot convert image '" + path.string() + "': " + SDL_GetError());
        return nullptr;
    }
    auto bitmap = std::make_shared<Bitmap>(rgba->w, rgba->h);
    SDL_LockSurface(rgba.get());
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * sizeof(Color32);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one at a time because the surface's pitch may include padding after the
        // pixels, while the bitmap has none: at width 3 a row is exactly 12 bytes.
        std::memcpy(bitmap->_pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w),
                    source + static_cast<std::ptrdiff_t>(y) * rgba->pitch, rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
    if (_width == 0 || _height == 0) {
        Log().Error("Not writing an empty image to '" + path.string() + "'");
        return false;
    }
    Paint();
    // The surface borrows the pixels; IMG_SavePNG only reads them.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
                                 const_cast<Color32*>(_pixels.data()), _width, _height, 32,
                                 _width * static_cast<int>(sizeof(Color32)), SDL_PIXELFORMAT_RGBA32),
                             &SDL_FreeSurface);
    if (surface == nullptr) {
        Log().Error(std::string("Cannot wrap image for saving: ") + SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface.get(), path.string().c_str()) == 0;
    if (!saved) {
        Log().Error("Cannot write image '" + path.string() + "': " + IMG_GetError());
    }
    return saved;
}

Color32 Bitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return Color32(0, 0, 0, 0);
    }
    Paint();
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                   static_cast<std::size_t>(x)];
}

void Bitmap::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    Paint();
    _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)] =
        color;
}

void Bitmap::Fill(Color32 color) {
    Paint();
    std::fill(_pixels.begin(), _pixels.end(), color);
}

}  // namespace engine
