#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/scene/Color.hpp"
#include "shell/json/ConfigError.hpp"

// Typed reads of one JSON object of a configuration or theme file. Every field is required; a missing
// field or one of the wrong shape throws ConfigError naming the file and the field's path
// ("MarbleSkins[2].PlayerColor"). Messages never quote values, because some fields are credentials.
class ConfigJson {
public:
    template <class E>
    using Names = std::span<const std::pair<std::string_view, E>>;

    ConfigJson(std::string file, std::string path, nlohmann::json object)
        : _file(std::move(file)), _path(std::move(path)), _object(std::move(object)) {}

    // The whole file, whose top level must be an object.
    static ConfigJson ParseFile(const std::filesystem::path& file);
    // Text of a file or resource named name, whose top level must be an object.
    static ConfigJson ParseText(const std::string& name, const std::string& text);

    const std::string& file() const { return _file; }

    // Throws the error of this file for one of its fields; loaders use it for rules beyond the shape.
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;

    int Int(std::string_view field) const;
    // Counts, durations and delays: a negative one has no meaning.
    int NonNegativeInt(std::string_view field) const;
    std::int64_t Int64(std::string_view field) const;
    float Float(std::string_view field) const;
    float NonNegativeFloat(std::string_view field, std::string_view problem = "must not be negative") const;
    float PositiveFloat(std::string_view field, std::string_view problem = "must be above 0") const;
    bool Bool(std::string_view field) const;
    std::string String(std::string_view field) const;
    // A string, or null for "no value".
    std::optional<std::string> NullableString(std::string_view field) const;
    // "#RRGGBB" or "#RRGGBBAA", the way designers write colours.
    engine::Color Color(std::string_view field) const;
    glm::vec2 Vec2(std::string_view field) const;
    std::vector<std::string> Strings(std::string_view field) const;
    std::vector<float> Floats(std::string_view field) const;
    ConfigJson Object(std::string_view field) const;
    std::vector<ConfigJson> Objects(std::string_view field) const;

    // A name that other code turns into a file under the assets folder: letters, digits, '_' and '-'
    // only, so that no configured name can reach outside its folder. Empty only when allowed (none).
    std::string AssetName(std::string_view field, bool allowEmpty = false) const;
    std::vector<std::string> AssetNames(std::string_view field) const;
    static bool IsAssetName(std::string_view name);

    // An enumeration written by member name, which reads better in the files than its number.
    template <class E>
    E Enum(std::string_view field, Names<E> names) const {
        const nlohmann::json& value = Get(field);
        if (value.is_string()) {
            for (const auto& [name, member] : names) {
                if (name == value.get_ref<const std::string&>()) {
                    return member;
                }
            }
        }
        std::string problem = "must be one of";
        for (std::size_t i = 0; i < names.size(); ++i) {
            problem += (i == 0 ? " \"" : ", \"") + std::string(names[i].first) + "\"";
        }
        Fail(field, problem);
    }

    static std::optional<engine::Color> ParseHexColor(std::string_view text);

private:
    std::string Path(std::string_view field) const;
    std::string Element(std::string_view field, std::size_t index) const;
    [[noreturn]] void FailPath(const std::string& path, std::string_view problem) const;
    void CheckAssetName(const std::string& name, const std::string& path, bool allowEmpty) const;
    const nlohmann::json& Get(std::string_view field) const;
    const nlohmann::json& Array(std::string_view field) const;
    int AsInt(const nlohmann::json& value, const std::string& path) const;
    float AsFloat(const nlohmann::json& value, const std::string& path) const;
    std::string AsString(const nlohmann::json& value, const std::string& path) const;

    std::string _file;
    std::string _path;
    nlohmann::json _object;
};
