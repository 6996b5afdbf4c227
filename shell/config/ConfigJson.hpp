/*
 * Wraps one JSON object together with its file name and its path inside the file, and turns fields
 * into checked C++ values. ParseFile makes the root reader; Object and Objects make readers for
 * nested parts, extending the path as they go. The typed reads fetch a field through Get or Array,
 * check its shape and convert it. Failures end in Fail or FailPath, which build the message from
 * the stored file and path. A reader does not change after construction and owns its JSON, so
 * reads may come in any order.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/scene/Color.hpp"
#include "shell/config/ConfigError.hpp"

// Typed reads of one JSON object of a configuration or theme file. Every field is required; a missing
// field or one of the wrong shape throws ConfigError naming the file and the field's path
// ("MarbleSkins[2].PlayerColor"). Messages never quote values, because some fields are credentials.
// Header-only so that the theme loader shares it without linking the configuration library, which
// itself depends on the themes.
class ConfigJson {
public:
    // A view, not a copy: the table behind it has to outlive the call, which a constant array
    // does.
    template <class E>
    using Names = std::span<const std::pair<std::string_view, E>>;

    // Does not check that the value is an object; ParseFile, Object and Objects do so before they
    // call it.
    ConfigJson(std::string file, std::string path, nlohmann::json object)
        : _file(std::move(file)), _path(std::move(path)), _object(std::move(object)) {}

    // The whole file, whose top level must be an object.
    static ConfigJson ParseFile(const std::filesystem::path& file) {
        const std::string name = file.string();
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            throw ConfigError(name + ": cannot be read");
        }
        std::ostringstream text;
        text << in.rdbuf();
        nlohmann::json json;
        try {
            json = nlohmann::json::parse(text.str());
        } catch (const nlohmann::json::parse_error& e) {
            // Only the byte position is passed on. The library's own message quotes the text it
            // last read, which would break the rule about not showing values.
            throw ConfigError(name + ": is not valid JSON (at byte " + std::to_string(e.byte) + ")");
        }
        if (!json.is_object()) {
            throw ConfigError(name + ": must hold a JSON object");
        }
        // The root has an empty path, so its fields are reported without a leading dot.
        return ConfigJson(name, "", std::move(json));
    }

    const std::string& file() const { return _file; }

    // Throws the error of this file for one of its fields; loaders use it for rules beyond the shape.
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const {
        throw ConfigError(_file + ": field '" + Path(field) + "' " + std::string(problem));
    }

    int Int(std::string_view field) const { return AsInt(Get(field), Path(field)); }

    std::int64_t Int64(std::string_view field) const {
        const nlohmann::json& value = Get(field);
        // The library keeps non-negative integers as unsigned, so 9223372036854775808, one above
        // the largest signed value, counts as an integer and would wrap to a negative number in
        // the conversion below. A number written as 5.0 is a floating-point value and is refused.
        if (!value.is_number_integer() ||
            (value.is_number_unsigned() &&
             value.get<std::uint64_t>() >
                 static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))) {
            FailPath(Path(field), "must be a 64-bit integer");
        }
        return value.get<std::int64_t>();
    }

    float Float(std::string_view field) const { return AsFloat(Get(field), Path(field)); }

    bool Bool(std::string_view field) const {
        const nlohmann::json& value = Get(field);
        if (!value.is_boolean()) {
            Fail(field, "must be true or false");
        }
        return value.get<bool>();
    }

    std::string String(std::string_view field) const { return AsString(Get(field), Path(field)); }

    // A string, or null for "no value".
    std::optional<std::string> NullableString(std::string_view field) const {
        const nlohmann::json& value = Get(field);
        // Null has to be written out; a field left out altogether still fails in Get.
        if (value.is_null()) {
            return std::nullopt;
        }
        if (!value.is_string()) {
            Fail(field, "must be a string or null");
        }
        return value.get<std::string>();
    }

    // "#RRGGBB" or "#RRGGBBAA", the way designers write colours.
    engine::Color Color(std::string_view field) const {
        const nlohmann::json& value = Get(field);
        // A value that is not a string takes the same route as a malformed colour, so both give
        // one message.
        std::optional<engine::Color> color =
            value.is_string() ? ParseHexColor(value.get_ref<const std::string&>()) : std::nullopt;
        if (!color) {
            Fail(field, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        }
        return *color;
    }

    glm::vec2 Vec2(std::string_view field) const {
        const nlohmann::json& value = Get(field);
        // The size is tested before the elements are touched, so the two index reads below are in
        // range.
        if (!value.is_array() || value.size() != 2) {
            Fail(field, "must be an array of two numbers");
        }
        return {AsFloat(value[0], Path(field) + "[0]"), AsFloat(value[1], Path(field) + "[1]")};
    }

    std::vector<std::string> Strings(std::string_view field) const {
        std::vector<std::string> result;
        const nlohmann::json& array = Array(field);
        for (std::size_t i = 0; i < array.size(); ++i) {
            // The index goes into the path, so a wrong third entry of Names is reported as
            // Names[2]. An empty array is accepted and gives an empty list.
            result.push_back(AsString(array[i], Element(field, i)));
        }
        return result;
    }

    std::vector<float> Floats(std::string_view field) const {
        std::vector<float> result;
        const nlohmann::json& array = Array(field);
        for (std::size_t i = 0; i < array.size(); ++i) {
            result.push_back(AsFloat(array[i], Element(field, i)));
        }
        return result;
    }

    ConfigJson Object(std::string_view field) const {
        const nlohmann::json& value = Get(field);
        if (!value.is_object()) {
            Fail(field, "must be an object");
        }
        // The nested value is copied, so the new reader stays valid after its parent is gone.
        return ConfigJson(_file, Path(field), value);
    }

    std::vector<ConfigJson> Objects(std::string_view field) const {
        std::vector<ConfigJson> result;
        const nlohmann::json& array = Array(field);
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (!array[i].is_object()) {
                FailPath(Element(field, i), "must be an object");
            }
            result.emplace_back(_file, Element(field, i), array[i]);
        }
        return result;
    }

    // A name that other code turns into a file under the assets folder: letters, digits, '_' and '-'
    // only, so that no configured name can reach outside its folder. Empty only when allowed (none).
    std::string AssetName(std::string_view field, bool allowEmpty = false) const {
        std::string name = String(field);
        CheckAssetName(name, Path(field), allowEmpty);
        return name;
    }

    std::vector<std::string> AssetNames(std::string_view field) const {
        // Shapes are checked for the whole list first, so a number in the last entry is reported
        // before a bad name in the first.
        std::vector<std::string> names = Strings(field);
        for (std::size_t i = 0; i < names.size(); ++i) {
            CheckAssetName(names[i], Element(field, i), false);
        }
        return names;
    }

    static bool IsAssetName(std::string_view name) {
        if (name.empty()) {
            return false;
        }
        for (char c : name) {
            // Written as explicit ranges instead of isalnum, whose answer depends on the locale
            // and which must not be given a negative char. Dots and slashes fail here, which
            // excludes names such as "../x" and also file extensions.
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                            c == '_' || c == '-';
            if (!ok) {
                return false;
            }
        }
        return true;
    }

    // An enumeration written by member name, which reads better in the files than its number.
    template <class E>
    E Enum(std::string_view field, Names<E> names) const {
        const nlohmann::json& value = Get(field);
        if (value.is_string()) {
            for (const auto& [name, member] : names) {
                // The comparison is exact, including case, and the first matching entry wins.
                if (name == value.get_ref<const std::string&>()) {
                    return member;
                }
            }
        }
        // Reached for a wrong type as well as an unknown name. The message lists the permitted
        // names from the table and leaves out the value that was found.
        std::string problem = "must be one of";
        for (std::size_t i = 0; i < names.size(); ++i) {
            problem += (i == 0 ? " \"" : ", \"") + std::string(names[i].first) + "\"";
        }
        Fail(field, problem);
    }

    static std::optional<engine::Color> ParseHexColor(std::string_view text) {
        // The length check comes first, so text[0] exists and the loop always finds complete digit
        // pairs.
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
            return std::nullopt;
        }
        // Alpha starts at 1, so a colour without the last pair is opaque.
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        // Here i + 1 is the high digit and i / 2 the channel. For "#FF8000" i takes 0, 2 and 4: FF
        // gives 255 / 255 = 1, 80 gives 128 / 255, about 0.502, and 00 gives 0. A nine-character
        // text adds i = 6, the alpha.
        for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
            const int high = HexDigit(text[i + 1]);
            const int low = HexDigit(text[i + 2]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        return engine::Color(channels[0], channels[1], channels[2], channels[3]);
    }

private:
    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        // Outside the range 0 to 15, so the caller can tell a bad character from the digit 0.
        return -1;
    }

    std::string Path(std::string_view field) const {
        // With the path "MarbleSkins[2]" and the field "PlayerColor" this gives
        // "MarbleSkins[2].PlayerColor".
        return _path.empty() ? std::string(field) : _path + "." + std::string(field);
    }

    std::string Element(std::string_view field, std::size_t index) const {
        return Path(field) + "[" + std::to_string(index) + "]";
    }

    // Takes a finished path, whereas Fail prefixes the reader's own; passing an already extended
    // path to Fail would repeat the prefix.
    [[noreturn]] void FailPath(const std::string& path, std::string_view problem) const {
        throw ConfigError(_file + ": field '" + path + "' " + std::string(problem));
    }

    void CheckAssetName(const std::string& name, const std::string& path, bool allowEmpty) const {
        // An empty name is let through just when allowEmpty is set; otherwise IsAssetName refuses
        // it.
        if (!(name.empty() && allowEmpty) && !IsAssetName(name)) {
            FailPath(path, allowEmpty ? "must be empty or an asset name of letters, digits, '_' and '-'"
                                      : "must be an asset name of letters, digits, '_' and '-'");
        }
    }

    // Returns a reference into this reader's JSON, valid as long as the reader lives. Fail does
    // not return, so the end iterator is never dereferenced.
    const nlohmann::json& Get(std::string_view field) const {
        auto it = _object.find(field);
        if (it == _object.end()) {
            Fail(field, "is missing");
        }
        return *it;
    }

    const nlohmann::json& Array(std::string_view field) const {
        const nlohmann::json& value = Get(field);
        if (!value.is_array()) {
            Fail(field, "must be an array");
        }
        return value;
    }

    int AsInt(const nlohmann::json& value, const std::string& path) const {
        if (value.is_number_integer()) {
            if (value.is_number_unsigned()) {
                // Compared as unsigned before narrowing: 2147483647 passes, while 2147483648 falls
                // through to the error at the end.
                if (value.get<std::uint64_t>() <=
                    static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                    return static_cast<int>(value.get<std::uint64_t>());
                }
            } else {
                const std::int64_t v = value.get<std::int64_t>();
                if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                    return static_cast<int>(v);
                }
            }
        }
        FailPath(path, "must be a 32-bit integer");
    }

    float AsFloat(const nlohmann::json& value, const std::string& path) const {
        // The test is made after narrowing to float, because a value can be finite as a double and
        // still too large: 1e39 becomes infinity in IEEE arithmetic and is refused. Integers are
        // accepted, so 1 and 1.0 read alike.
        if (!value.is_number() || !std::isfinite(static_cast<float>(value.get<double>()))) {
            FailPath(path, "must be a number");
        }
        return static_cast<float>(value.get<double>());
    }

    std::string AsString(const nlohmann::json& value, const std::string& path) const {
        if (!value.is_string()) {
            FailPath(path, "must be a string");
        }
        return value.get<std::string>();
    }

    std::string _file;
    // Empty for the root object, otherwise the route from the root to this object; used for
    // messages, not for lookups.
    std::string _path;
    nlohmann::json _object;
};
