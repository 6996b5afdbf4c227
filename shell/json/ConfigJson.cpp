/*
 * Turns JSON text into typed values and throws ConfigError at the first thing that does not fit.
 * ParseFile hands its text to ParseText, which makes a root object with an empty path; Object and
 * Objects make children that carry the file name and a longer path. The typed readers fetch a
 * field through Get or Array, then check its type and range themselves or in helpers such as
 * AsInt. An error deep inside nested objects therefore still gives the path from the top of the
 * file.
 */
#include "shell/json/ConfigJson.hpp"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "shell/json/JsonPathParser.hpp"

namespace {

// Returns 0 to 15, or -1 for a character that is no hex digit, so callers must test the sign
// before combining digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

ConfigJson ConfigJson::ParseFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    // Binary mode keeps line endings as they are on disk, so the byte position in a syntax error
    // matches the file itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ConfigError(name + ": cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseText(name, text.str());
}

ConfigJson ConfigJson::ParseText(const std::string& name, const std::string& text) {
    JsonPathParser::Result parsed = JsonPathParser::Parse(text);
    // Tested before ok, so that a number out of range is reported by its field rather than by a
    // bare byte position. The path is empty when the number stands at the top level.
    if (parsed.numberOutOfRange) {
        throw ConfigError(parsed.path.empty()
                              ? name + ": is not valid JSON (a number out of range)"
                              : name + ": field '" + parsed.path + "' holds a number out of range");
    }
    if (!parsed.ok) {
        throw ConfigError(name + ": is not valid JSON (at byte " + std::to_string(parsed.byte) + ")");
    }
    if (!parsed.value.is_object()) {
        throw ConfigError(name + ": must hold a JSON object");
    }
    return ConfigJson(name, "", std::move(parsed.value));
}

// Takes a field name relative to this object and prefixes the object's own path. For a path that
// is already complete use FailPath, or the prefix would appear twice.
void ConfigJson::Fail(std::string_view field, std::string_view problem) const {
    throw ConfigError(_file + ": field '" + Path(field) + "' " + std::string(problem));
}

int ConfigJson::Int(std::string_view field) const {
    return AsInt(Get(field), Path(field));
}

int ConfigJson::NonNegativeInt(std::string_view field) const {
    const int value = Int(field);
    if (value < 0) {
        Fail(field, "must not be negative");
    }
    return value;
}

std::int64_t ConfigJson::Int64(std::string_view field) const {
    const nlohmann::json& value = Get(field);
    // The library stores non-negative integers as unsigned, so 9223372036854775808 passes
    // is_number_integer but would turn negative when read as int64. The second test refuses it;
    // negative numbers are stored signed and skip that test.
    if (!value.is_number_integer() ||
        (value.is_number_unsigned() &&
         value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))) {
        FailPath(Path(field), "must be a 64-bit integer");
    }
    return value.get<std::int64_t>();
}

float ConfigJson::Float(std::string_view field) const {
    return AsFloat(Get(field), Path(field));
}

float ConfigJson::NonNegativeFloat(std::string_view field, std::string_view problem) const {
    const float value = Float(field);
    if (value < 0.0f) {
        Fail(field, problem);
    }
    return value;
}

// The test is made on the narrowed float: 1e-50 is positive in the file but becomes 0 as a float,
// and so is refused here.
float ConfigJson::PositiveFloat(std::string_view field, std::string_view problem) const {
    const float value = Float(field);
    // Written so that NaN fails too.
    if (!(value > 0.0f)) {
        Fail(field, problem);
    }
    return value;
}

bool ConfigJson::Bool(std::string_view field) const {
    const nlohmann::json& value = Get(field);
    if (!value.is_boolean()) {
        Fail(field, "must be true or false");
    }
    return value.get<bool>();
}

std::string ConfigJson::String(std::string_view field) const {
    return AsString(Get(field), Path(field));
}

// The field itself must still be present: null gives an empty optional, while a missing field
// fails in Get.
std::optional<std::string> ConfigJson::NullableString(std::string_view field) const {
    const nlohmann::json& value = Get(field);
    if (value.is_null()) {
        return std::nullopt;
    }
    if (!value.is_string()) {
        Fail(field, "must be a string or null");
    }
    return value.get<std::string>();
}

engine::Color ConfigJson::Color(std::string_view field) const {
    const nlohmann::json& value = Get(field);
    // A value that is not a string and a string that is no colour both end as an empty optional,
    // so one message serves both.
    std::optional<engine::Color> color =
        value.is_string() ? ParseHexColor(value.get_ref<const std::string&>()) : std::nullopt;
    if (!color) {
        Fail(field, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    return *color;
}

glm::vec2 ConfigJson::Vec2(std::string_view field) const {
    const nlohmann::json& value = Get(field);
    // The size is checked before indexing because the library does not bounds-check operator[] on
    // a const array.
    if (!value.is_array() || value.size() != 2) {
        Fail(field, "must be an array of two numbers");
    }
    return {AsFloat(value[0], Path(field) + "[0]"), AsFloat(value[1], Path(field) + "[1]")};
}

std::vector<std::string> ConfigJson::Strings(std::string_view field) const {
    std::vector<std::string> result;
    const nlohmann::json& array = Array(field);
    for (std::size_t i = 0; i < array.size(); ++i) {
        // Stops at the first element of the wrong type and names it by index, as in "Names[1]". An
        // empty array is accepted and gives an empty vector.
        result.push_back(AsString(array[i], Element(field, i)));
    }
    return result;
}

std::vector<float> ConfigJson::Floats(std::string_view field) const {
    std::vector<float> result;
    const nlohmann::json& array = Array(field);
    for (std::size_t i = 0; i < array.size(); ++i) {
        result.push_back(AsFloat(array[i], Element(field, i)));
    }
    return result;
}

ConfigJson ConfigJson::Object(std::string_view field) const {
    const nlohmann::json& value = Get(field);
    if (!value.is_object()) {
        Fail(field, "must be an object");
    }
    // The child gets its own copy of the JSON subtree, so it stays usable after this object is
    // gone.
    return ConfigJson(_file, Path(field), value);
}

std::vector<ConfigJson> ConfigJson::Objects(std::string_view field) const {
    std::vector<ConfigJson> result;
    const nlohmann::json& array = Array(field);
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (!array[i].is_object()) {
            // Element already returns the complete path, hence FailPath and not Fail.
            FailPath(Element(field, i), "must be an object");
        }
        result.emplace_back(_file, Element(field, i), array[i]);
    }
    return result;
}

std::string ConfigJson::AssetName(std::string_view field, bool allowEmpty) const {
    std::string name = String(field);
    CheckAssetName(name, Path(field), allowEmpty);
    return name;
}

std::vector<std::string> ConfigJson::AssetNames(std::string_view field) const {
    // Strings checks the type of all elements first, so for ["a/b", 3] the error names element 1,
    // not the bad name in element 0.
    std::vector<std::string> names = Strings(field);
    for (std::size_t i = 0; i < names.size(); ++i) {
        CheckAssetName(names[i], Element(field, i), false);
    }
    return names;
}

bool ConfigJson::IsAssetName(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    for (char c : name) {
        // Spelled-out ranges do not depend on the locale, as std::isalnum would. Dots and slashes
        // are refused, so "../x" fails at its first character.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-';
        if (!ok) {
            return false;
        }
    }
    return true;
}

std::optional<engine::Color> ConfigJson::ParseHexColor(std::string_view text) {
    // The length is tested first, so text[0] is not read from an empty string.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return std::nullopt;
    }
    // The fourth channel starts at 1, so a colour written without alpha is opaque.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Each step reads the two digits after position i, skipping the '#'. For "#FF8000" i is 0, 2
    // and 4, giving 255/255 = 1, 128/255 = about 0.502 and 0; with nine characters i also reaches
    // 6 and fills the alpha.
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

std::string ConfigJson::Path(std::string_view field) const {
    // The root has an empty path, so its fields get no leading dot. In a child with path
    // "MarbleSkins[2]", the field "PlayerColor" becomes "MarbleSkins[2].PlayerColor".
    return _path.empty() ? std::string(field) : _path + "." + std::string(field);
}

std::string ConfigJson::Element(std::string_view field, std::size_t index) const {
    return Path(field) + "[" + std::to_string(index) + "]";
}

void ConfigJson::FailPath(const std::string& path, std::string_view problem) const {
    throw ConfigError(_file + ": field '" + path + "' " + std::string(problem));
}

void ConfigJson::CheckAssetName(const std::string& name, const std::string& path, bool allowEmpty) const {
    // An empty name passes here when allowEmpty is set; otherwise IsAssetName refuses it.
    if (!(name.empty() && allowEmpty) && !IsAssetName(name)) {
        FailPath(path, allowEmpty ? "must be empty or an asset name of letters, digits, '_' and '-'"
                                  : "must be an asset name of letters, digits, '_' and '-'");
    }
}

// The reference points into _object, so it is valid only while this ConfigJson lives. A field
// holding null counts as present and is returned; the reader that asked decides whether null is
// acceptable.
const nlohmann::json& ConfigJson::Get(std::string_view field) const {
    auto it = _object.find(field);
    if (it == _object.end()) {
        Fail(field, "is missing");
    }
    return *it;
}

const nlohmann::json& ConfigJson::Array(std::string_view field) const {
    const nlohmann::json& value = Get(field);
    if (!value.is_array()) {
        Fail(field, "must be an array");
    }
    return value;
}

// Accepts integers as the library classifies them, so 1.0 is refused even though it is whole. Both
// branches compare in 64 bits before narrowing: 3000000000 arrives as unsigned, exceeds 2147483647
// and falls through to the error instead of wrapping.
int ConfigJson::AsInt(const nlohmann::json& value, const std::string& path) const {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                return static_cast<int>(value.get<std::uint64_t>());
            }
        } else {
            const std::int64_t v = value.get<std::int64_t>();
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                return static_cast<int>(v);
            }
        }
    }
    // FailPath does not return, which is why no return statement follows.
    FailPath(path, "must be a 32-bit integer");
}

float ConfigJson::AsFloat(const nlohmann::json& value, const std::string& path) const {
    // Integers count as numbers too, so a field written as 2 reads as 2.0f.
    if (!value.is_number()) {
        FailPath(path, "must be a number");
    }
    // A double beyond float's range would turn into infinity, which no field can use.
    if (!std::isfinite(static_cast<float>(value.get<double>()))) {
        FailPath(path, "holds a number out of range");
    }
    return static_cast<float>(value.get<double>());
}

std::string ConfigJson::AsString(const nlohmann::json& value, const std::string& path) const {
    if (!value.is_string()) {
        FailPath(path, "must be a string");
    }
    return value.get<std::string>();
}
