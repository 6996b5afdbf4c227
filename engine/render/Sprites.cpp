/*
 * Resolves sprite names to shared sprites, keeping each answer in a map so that the disk is read
 * once per name. Get looks in the map through Find and falls back on Load, which checks the name,
 * reads the PNG and then its optional JSON settings. Any failure on the way to the image becomes a
 * white placeholder that is stored like a real sprite. The procedural factories bypass the map.
 */
#include "engine/render/Sprites.hpp"

#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log/Logger.hpp"
#include "engine/process/ProcessState.hpp"

namespace engine {

namespace {
// The constant exists for the side effect of its initializer, which hands over the clearing of the
// default library before anything here is called. Clearing empties the map but keeps the folder
// that was set.
[[maybe_unused]] const bool kRegistered = ProcessState::Global().Register(
    ProcessState::Stage::Values, "Sprites", [] { Sprites::Default().Clear(); });

Logger& Log() {
    return Logger::Get("Sprites");
}

// Asset names may name subfolders but never step outside the sprite folder.
bool IsSafeName(std::string_view name) {
    // A leading slash would make the joined path absolute and discard the sprite folder. A
    // backslash is no separator on POSIX systems, so the loop below would not split at it, and a
    // zero byte would cut the name short in C file calls.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    // Compares whole path parts, so "ui/a..b" passes while "ui/../b" is refused.
    for (const auto& part : std::filesystem::path(name)) {
        if (part == ".." || part == ".") {
            return false;
        }
    }
    return true;
}

// A missing file is the normal case and gives the defaults silently; only a file that is there but
// unusable logs a warning.
Sprite::Settings ReadSettings(const std::filesystem::path& path) {
    Sprite::Settings settings;
    std::ifstream file(path);
    if (!file) {
        return settings;
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested next.
    const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log().Warn("Ignoring unreadable sprite settings '" + path.string() + "'");
        return settings;
    }
    try {
        // Each key is optional and keeps its default when absent. A value of the wrong type or a
        // border of three numbers throws and ends in the handler below.
        if (json.contains("pixelsPerUnit")) {
            settings.pixelsPerUnit = json.at("pixelsPerUnit").get<float>();
        }
        if (json.contains("border")) {
            const auto& border = json.at("border");
            settings.border = {border.at(0).get<float>(), border.at(1).get<float>(),
                               border.at(2).get<float>(), border.at(3).get<float>()};
        }
        if (json.contains("pivot")) {
            const auto& pivot = json.at("pivot");
            settings.pivot = {pivot.at(0).get<float>(), pivot.at(1).get<float>()};
        }
    } catch (const nlohmann::json::exception& error) {
        Log().Warn("Ignoring sprite settings '" + path.string() + "': " + error.what());
        // Answers fresh defaults, since settings may be half filled by now: a good pixelsPerUnit
        // followed by a bad pivot must not survive on its own.
        return Sprite::Settings{};
    }
    return settings;
}
}  // namespace

Sprites& Sprites::Default() {
    static Sprites instance;
    return instance;
}

Sprites::Sprites(std::filesystem::path folder) : _folder(std::move(folder)) {}

void Sprites::folder(std::filesystem::path value) {
    // Sprites already in the map stay, so names loaded from the former folder keep their old
    // images until Clear.
    _folder = std::move(value);
}

std::shared_ptr<const Sprite> Sprites::Get(std::string_view name) {
    if (auto found = Find(name)) {
        return found;
    }
    std::string key(name);
    auto sprite = Load(key);
    // Placeholders are stored too, which is why a broken name warns once; a file added later is
    // not seen until Clear or a Register under that name.
    _sprites.emplace(std::move(key), sprite);
    return sprite;
}

std::shared_ptr<const Sprite> Sprites::Find(std::string_view name) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = _sprites.find(name);
    return found != _sprites.end() ? found->second : nullptr;
}

void Sprites::Register(std::shared_ptr<const Sprite> sprite) {
    if (sprite == nullptr) {
        Log().Warn("Ignoring the registration of an empty sprite");
        return;
    }
    // The move is only a cast to a reference here, so name() still reads a live sprite whichever
    // argument is evaluated first.
    _sprites.insert_or_assign(sprite->name(), std::move(sprite));
}

void Sprites::Clear() {
    _sprites.clear();
}

std::shared_ptr<const Sprite> Sprites::Load(const std::string& name) {
    const auto placeholder = [&name](const std::string& why) {
        Log().Warn("Sprite '" + name + "' " + why + "; drawing a white placeholder");
        return Sprite::FromBitmap(name, nullptr, "placeholder for missing '" + name + "'",
                                  Sprite::Settings{});
    };
    if (!IsSafeName(name)) {
        return placeholder("is not a name inside the sprite folder");
    }
    const std::filesystem::path file = _folder / (name + ".png");
    std::error_code error;
    // With the error code this overload does not throw, and a failed query counts as a missing
    // file.
    if (!std::filesystem::is_regular_file(file, error)) {
        return placeholder("has no file at '" + file.string() + "'");
    }
    auto bitmap = Bitmap::LoadPng(file);
    if (bitmap == nullptr) {
        return placeholder("cannot be read from '" + file.string() + "'");
    }
    const Sprite::Settings settings = ReadSettings(_folder / (name + ".json"));
    return Sprite::FromBitmap(name, std::move(bitmap), file.string(), settings);
}

std::shared_ptr<const Sprite> Sprites::Circle(float diameter) {
    return Sprite::FromShape("Circle", SpriteShape::Circle, {diameter, diameter}, 0.0f, Sprite::Settings{});
}

std::shared_ptr<const Sprite> Sprites::Ring(float diameter, float thickness) {
    return Sprite::FromShape("Ring", SpriteShape::Ring, {diameter, diameter}, thickness, Sprite::Settings{});
}

std::shared_ptr<const Sprite> Sprites::RoundedRectangle(glm::vec2 size, float radius) {
    return Sprite::FromShape("RoundedRectangle", SpriteShape::RoundedRectangle, size, radius,
                             Sprite::Settings{});
}

std::shared_ptr<const Sprite> Sprites::White() {
    // Built on the first call and shared from then on; it is in no library's map, so Clear does
    // not touch it.
    static const std::shared_ptr<const Sprite> white =
        Sprite::FromBitmap("White", std::make_shared<Bitmap>(1, 1, Color32(255, 255, 255, 255)),
                           "one white pixel", Sprite::Settings{});
    return white;
}

}  // namespace engine
