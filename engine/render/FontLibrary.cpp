/*
 * Turns a font name and a pixel size into a ready face, doing each costly step once. Face()
 * settles the name, Locate() searches the folders for its file, FileData() maps that file, and the
 * opened font goes into a cached face that writes its glyphs to the shared atlas. Failures never
 * reach the caller: a missing font falls back to the default one, and with no usable file the face
 * holds no font. The caches are not refreshed, so what was found, or not found, stands until the
 * library is destroyed.
 */
#include "engine/render/FontLibrary.hpp"

#include <algorithm>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/log/Logger.hpp"
#include "engine/process/ProcessState.hpp"

namespace engine {

namespace {
Logger& Log() {
    return Logger::Get("FontLibrary");
}

// Made on first use. A run that ends takes its faces, glyphs and reported problems with it, so that the
// next one opens its fonts and reports what is missing afresh.
std::unique_ptr<FontLibrary>& DefaultSlot() {
    static std::unique_ptr<FontLibrary> library;
    return library;
}

// Initialising this constant is what registers the reset. The reset destroys the library, so
// references obtained from Default() or Face() must not be kept past it.
[[maybe_unused]] const bool kRegistered = ProcessState::Global().Register(
    ProcessState::Stage::Values, "FontLibrary", [] { DefaultSlot().reset(); });

// Font names come from themes and views; they name files in the font folders and nothing else.
bool IsSafeName(std::string_view name) {
    // A separator would let the name reach outside the folder it is joined to, and an embedded
    // zero would cut the path short when it is passed to the system.
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." &&
           name != ".." && name.find('\0') == std::string_view::npos;
}
}  // namespace

FontLibrary& FontLibrary::Default() {
    std::unique_ptr<FontLibrary>& library = DefaultSlot();
    if (!library) {
        library = std::make_unique<FontLibrary>();
    }
    return *library;
}

FontLibrary::FontLibrary() : FontLibrary({"assets/fonts", "/usr/share/fonts/truetype/dejavu"}) {}

FontLibrary::FontLibrary(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {
    _ttfReady = TTF_Init() == 0;
    if (!_ttfReady) {
        Log().Error(std::string("Cannot start the font renderer: ") + TTF_GetError());
    }
}

FontLibrary::~FontLibrary() {
    // Members are destroyed only after this body, yet fonts must be closed before TTF_Quit(), so
    // the faces go explicitly first.
    _faces.clear();
    if (_ttfReady) {
        TTF_Quit();
    }
}

// A miss is cached too, as an empty path, so a name without a file costs one search of the
// folders.
std::filesystem::path FontLibrary::Locate(std::string_view name) {
    const auto found = _located.find(name);
    if (found != _located.end()) {
        return found->second;
    }
    std::filesystem::path located;
    if (IsSafeName(name)) {
        for (const auto& folder : _folders) {
            // With an error code the test does not throw; a folder that cannot be read simply
            // counts as not having the file.
            std::error_code error;
            const auto candidate = folder / (std::string(name) + ".ttf");
            if (std::filesystem::is_regular_file(candidate, error)) {
                located = candidate;
                break;
            }
        }
    }
    _located.emplace(std::string(name), located);
    return located;
}

std::shared_ptr<const MappedFile> FontLibrary::FileData(const std::filesystem::path& path) {
    if (const auto found = _files.find(path); found != _files.end()) {
        return found->second;
    }
    std::shared_ptr<const MappedFile> bytes = MappedFile::Open(path);
    _files.emplace(path, bytes);
    return bytes;
}

bool FontLibrary::Has(std::string_view name) {
    return !Locate(name).empty();
}

std::string FontLibrary::StyledName(std::string_view name, bool bold, bool italic) {
    if (!bold && !italic) {
        return std::string(name);
    }
    const std::string base(name);
    std::vector<std::string> candidates;
    // The first candidate with a file wins. A family having only a "-Bold" file gives its plain
    // name when both styles are asked for.
    if (bold && italic) {
        candidates = {base + "-BoldOblique", base + "-BoldItalic"};
    } else if (bold) {
        candidates = {base + "-Bold"};
    } else {
        candidates = {base + "-Oblique", base + "-Italic"};
    }
    for (const auto& candidate : candidates) {
        if (Has(candidate)) {
            return candidate;
        }
    }
    return base;
}

FontFace& FontLibrary::Face(std::string_view name, int pixelSize) {
    // Clamped before the key is built, so sizes 0 and 1 share one face, as do 512 and 600.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    std::string resolved(name.empty() ? std::string_view(kDefaultFont) : name);
    // The key holds the requested name even when the default font's file stands in, so later
    // requests for a missing name end at the cache.
    auto key = std::make_pair(resolved, pixelSize);
    if (const auto found = _faces.find(key); found != _faces.end()) {
        return *found->second;
    }
    std::filesystem::path path = Locate(resolved);
    if (path.empty() && resolved != kDefaultFont) {
        if (_reported.insert(resolved).second) {
            Log().Warn("No font '" + resolved + "'; using " + kDefaultFont);
        }
        path = Locate(kDefaultFont);
    }
    TTF_Font* font = nullptr;
    std::shared_ptr<const MappedFile> data;
    if (!path.empty() && _ttfReady) {
        data = FileData(path);
        if (!data->empty()) {
            // The stream reads the mapped bytes in place, which is why data is handed to the face
            // below. The argument 1 makes the font close the stream itself.
            font = TTF_OpenFontRW(SDL_RWFromConstMem(data->data(), static_cast<int>(data->size())), 1,
                                  pixelSize);
        }
        if (font == nullptr && _reported.insert(path.string()).second) {
            Log().Error("Cannot open font '" + path.string() +
                        "': " + (data->empty() ? "unreadable" : TTF_GetError()));
        }
    } else if (_reported.insert(std::string(kDefaultFont) + "!").second) {
        Log().Error(std::string("No font file found, not even ") + kDefaultFont +
                    "; text is measured but not drawn");
    }
    auto face = std::make_unique<FontFace>(resolved, pixelSize, font, _atlas, std::move(data));
    FontFace& result = *face;
    _faces.emplace(std::move(key), std::move(face));
    return result;
}

}  // namespace engine
