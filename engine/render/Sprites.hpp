#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/render/Sprite.hpp"

namespace engine {

// The sprites of a run by name: registered ones (procedural sprites, test fixtures) and PNG files under the
// sprite folder, loaded on first use. A file "Name.png" may come with "Name.json" holding
// {"pixelsPerUnit": 100, "border": [left, bottom, right, top], "pivot": [x, y]}.
class Sprites {
public:
    static constexpr const char* kDefaultFolder = "assets/sprites";

    // The library the program's views use.
    static Sprites& Default();

    explicit Sprites(std::filesystem::path folder = kDefaultFolder);

    const std::filesystem::path& folder() const { return _folder; }
    void folder(std::filesystem::path value);

    // The sprite of that name. A name that leaves the sprite folder, or whose file is missing or unreadable,
    // logs a warning once and answers a white placeholder square under the requested name, so a view with a
    // broken asset still lays out and draws.
    std::shared_ptr<const Sprite> Get(std::string_view name);
    // Registered or already loaded; nullptr otherwise (never touches the disk).
    std::shared_ptr<const Sprite> Find(std::string_view name) const;
    // A later registration under the same name replaces the earlier one.
    void Register(std::shared_ptr<const Sprite> sprite);
    void Clear();

    // Procedural sprites, made anew on every call; register them to share them by name.
    static std::shared_ptr<const Sprite> Circle(float diameter = 64.0f);
    static std::shared_ptr<const Sprite> Ring(float diameter = 64.0f, float thickness = 8.0f);
    // Nine-sliced by its corner radius.
    static std::shared_ptr<const Sprite> RoundedRectangle(glm::vec2 size = {64.0f, 64.0f},
                                                          float radius = 16.0f);
    // One white pixel: the solid colour of images without a sprite.
    static std::shared_ptr<const Sprite> White();

private:
    std::shared_ptr<const Sprite> Load(const std::string& name);

    std::filesystem::path _folder;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> _sprites;
};

}  // namespace engine
