#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/log/Logger.hpp"
#include "shell/json/ConfigJson.hpp"

// Where one element of a screen sits: a point of its parent (0..1 in both axes), the offset of its
// centre from that point and its size, in canvas units of the 1080 x 1920 reference.
struct LayoutBox {
    glm::vec2 Anchor{0.5f, 0.5f};
    glm::vec2 Position{0.0f, 0.0f};
    glm::vec2 Size{0.0f, 0.0f};
};

// Reads the authored look of the screens from assets/views/*.json. Every field is required, so that
// a file never mixes the authored look with leftovers of the built-in one: a missing or broken file,
// or any other failure of a reader, is logged once and the whole built-in layout holds.
class ViewLayout {
public:
    ViewLayout() = delete;

    // {"Anchor": [x, y], "Position": [x, y], "Size": [w, h]}, with a size that is not negative.
    static LayoutBox Box(const ConfigJson& json, std::string_view field);

    template <class T>
    static T Load(const std::filesystem::path& file, const std::string& logger,
                  const std::function<void(const ConfigJson&, T&)>& read) {
        T layout;
        try {
            const ConfigJson json = ConfigJson::ParseFile(file);
            T authored;
            read(json, authored);
            layout = authored;
        } catch (const ConfigError& broken) {
            engine::Logger::Get(logger).Error(std::string(broken.what()) + "; the built-in layout is used");
        } catch (const std::exception& failed) {
            // A reader's slip (a library's type error, an index out of range) must not cost the screen.
            engine::Logger::Get(logger).Error(file.string() + ": cannot be read (" + failed.what() +
                                              "); the built-in layout is used");
        } catch (...) {
            engine::Logger::Get(logger).Error(
                file.string() + ": cannot be read (an unknown error); the built-in layout is used");
        }
        return layout;
    }
};
