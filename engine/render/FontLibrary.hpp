#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/FontFace.hpp"
#include "engine/render/GlyphAtlas.hpp"
#include "engine/render/MappedFile.hpp"

namespace engine {

// Font files by name (the file name without ".ttf", e.g. "DejaVuSans-Bold") looked up in a list of folders,
// opened once per pixel size. Glyphs of every face share one atlas.
class FontLibrary {
public:
    static constexpr const char* kDefaultFont = "DejaVuSans";
    static constexpr int kMaxPixelSize = 512;

    // The library the program's labels use: assets/fonts, then the system's DejaVu folder.
    static FontLibrary& Default();

    FontLibrary();
    explicit FontLibrary(std::vector<std::filesystem::path> folders);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    const std::vector<std::filesystem::path>& folders() const { return _folders; }

    // The named font at pixelSize (clamped to 1..kMaxPixelSize). An unknown name uses the default font; when
    // no font file can be opened at all the face measures with box metrics and draws nothing. Each problem
    // is logged once.
    FontFace& Face(std::string_view name, int pixelSize);
    // The bold and italic file of the family when there is one ("DejaVuSans" -> "DejaVuSans-BoldOblique"),
    // else the name itself.
    std::string StyledName(std::string_view name, bool bold, bool italic);
    bool Has(std::string_view name);

    GlyphAtlas& atlas() { return _atlas; }

private:
    std::filesystem::path Locate(std::string_view name);
    // The bytes of a font file, mapped once: every size of a font opens from memory, so that many sizes
    // (auto-sized labels try several) hold no file descriptors, and only the glyphs read take memory.
    std::shared_ptr<const MappedFile> FileData(const std::filesystem::path& path);

    std::vector<std::filesystem::path> _folders;
    bool _ttfReady = false;
    GlyphAtlas _atlas;
    // Faces are declared after the atlas they write into, so they close first.
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> _faces;
    std::map<std::string, std::filesystem::path, std::less<>> _located;
    std::map<std::filesystem::path, std::shared_ptr<const MappedFile>> _files;
    std::set<std::string, std::less<>> _reported;
};

}  // namespace engine
