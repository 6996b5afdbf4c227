/*
 * Turns the JSON text of a level file into a LevelFile, or into one message naming the level and
 * the offending field. Load calls Read, which fetches the file's text and passes it to ReadText;
 * that parses the JSON and walks the result with ReadDocument. The functions for single parts
 * share one FieldReader, which holds the first error, and return false as soon as a step fails, so
 * the whole walk unwinds. Whether the values fit together is a question for ValidateLevel, which
 * Load runs only on a level that was read without error.
 */
#include "gameplay/levelfile/LevelFileReader.hpp"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Logger.hpp"
#include "gameplay/levelfile/HintDirectionNames.hpp"
#include "gameplay/levelfile/ValidateLevel.hpp"
#include "shell/json/JsonPathParser.hpp"

namespace {

using nlohmann::json;

// type_name() answers "number" for integers and fractions alike, so integers are told apart here.
// A 2.5 where an integer belongs then reads "expected an integer, got number".
std::string TypeName(const json& value) {
    if (value.is_number_integer()) {
        return "integer";
    }
    return value.type_name();
}

// Walks the document and keeps the first problem, named by its field path ("Marbles[1].Point").
class FieldReader {
public:
    bool failed() const { return !_error.empty(); }
    const std::string& error() const { return _error; }

    // Returns false in every case, so a check can record its problem and leave in one statement.
    // Later messages are dropped, and an empty path, which stands for the document itself, puts
    // nothing in front of the message.
    bool Fail(const std::string& path, const std::string& message) {
        if (_error.empty()) {
            _error = path.empty() ? message : path + ": " + message;
        }
        return false;
    }

    // Refuses keys that are not listed, so a misspelt optional field such as "Radus" is reported
    // instead of silently leaving the default. Run it before Member: find() on a value that is no
    // object finds nothing, and the message would then speak of a missing field rather than a
    // wrong type.
    bool ExpectObject(const json& value, const std::string& path, std::initializer_list<const char*> keys) {
        if (!value.is_object()) {
            return Fail(path, "expected an object, got " + TypeName(value));
        }
        for (const auto& item : value.items()) {
            bool known = false;
            for (const char* key : keys) {
                known = known || item.key() == key;
            }
            if (!known) {
                return Fail(path, "unknown field \"" + item.key() + "\"");
            }
        }
        return true;
    }

    // The result points into the parsed document and is valid only while that lives unchanged.
    // Null means the key is absent, which is recorded as an error only when required is set. A key
    // that holds JSON null is not absent: it is returned, and the typed readers refuse it.
    const json* Member(const json& object, const std::string& path, const char* key, bool required) {
        const auto found = object.find(key);
        if (found == object.end()) {
            if (required) {
                Fail(Join(path, key), "missing");
            }
            return nullptr;
        }
        return &*found;
    }

    // Takes integer literals only; 2.0 is stored as a floating-point number and refused.
    bool Int(const json& value, const std::string& path, int& out) {
        if (!value.is_number_integer()) {
            return Fail(path, "expected an integer, got " + TypeName(value));
        }
        // The parser keeps non-negative integers as unsigned and negative ones as signed, both in
        // 64 bits, so each is compared in its own type. 3000000000 exceeds 2147483647 and is
        // refused here; get<int>() below would convert it without any check.
        const bool inRange =
            value.is_number_unsigned()
                ? value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()}
                : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                      value.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!inRange) {
            return Fail(path, "integer out of range");
        }
        out = value.get<int>();
        return true;
    }

    // Integers pass as well, because is_number() covers them. LevelFileWriter depends on this,
    // since it writes whole floats without a fraction.
    bool Float(const json& value, const std::string& path, float& out) {
        if (!value.is_number()) {
            return Fail(path, "expected a number, got " + TypeName(value));
        }
        const double wide = value.get<double>();
        // The narrowed value is tested, not the double: 1e39 is finite as a double but infinite as
        // a float.
        if (!std::isfinite(static_cast<float>(wide))) {
            return Fail(path, "number out of range");
        }
        out = static_cast<float>(wide);
        return true;
    }

    bool String(const json& value, const std::string& path, std::string& out) {
        if (!value.is_string()) {
            return Fail(path, "expected a string, got " + TypeName(value));
        }
        out = value.get<std::string>();
        return true;
    }

    bool Array(const json& value, const std::string& path) {
        return value.is_array() || Fail(path, "expected an array, got " + TypeName(value));
    }

    // Expects a value that has passed Array, since size() of a plain number is 1. Callers test the
    // count before they resize their vector, so an oversized array is refused before room is made
    // for its elements. A count equal to the limit is still accepted.
    bool Count(const json& array, const std::string& path, std::size_t limit) {
        return array.size() <= limit || Fail(path, std::to_string(array.size()) + " entries, more than the " +
                                                       std::to_string(limit) + " a level may hold");
    }

    // A fixed-size array of numbers: a position, a scale, a colour.
    bool Floats(const json& value, const std::string& path, float* out, std::size_t minCount,
                std::size_t maxCount) {
        if (!Array(value, path)) {
            return false;
        }
        // The loop below writes value.size() floats, and out has room for maxCount, so the count
        // must be settled first.
        if (value.size() < minCount || value.size() > maxCount) {
            const std::string count = minCount == maxCount
                                          ? std::to_string(minCount)
                                          : std::to_string(minCount) + " to " + std::to_string(maxCount);
            return Fail(path, "expected " + count + " numbers, got " + std::to_string(value.size()));
        }
        // A bad element leaves the earlier ones already written to out. ReadText gives up the
        // whole level on an error, so such a half-filled vector is not returned.
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!Float(value[i], Index(path, i), out[i])) {
                return false;
            }
        }
        return true;
    }

    // Passes the address of x as the start of an array, which relies on glm storing the components
    // side by side. Vec3 and Color do the same.
    bool Vec2(const json& value, const std::string& path, glm::vec2& out) {
        return Floats(value, path, &out.x, 2, 2);
    }
    bool Vec3(const json& value, const std::string& path, glm::vec3& out) {
        return Floats(value, path, &out.x, 3, 3);
    }
    // Reads into a local vector of ones, so three numbers give an opaque colour: [1, 0.5, 0]
    // becomes (1, 0.5, 0, 1). With out filled directly, a missing alpha would keep whatever out
    // held before.
    bool Color(const json& value, const std::string& path, glm::vec4& out) {
        glm::vec4 color(1.0f);
        if (!Floats(value, path, &color.x, 3, 4)) {
            return false;
        }
        out = color;
        return true;
    }
    // Goes through Int rather than Floats, so a coordinate of 1.5 is an error and is not rounded
    // to a cell.
    bool Cell(const json& value, const std::string& path, glm::ivec2& out) {
        if (!Array(value, path)) {
            return false;
        }
        if (value.size() != 2) {
            return Fail(path, "expected 2 integers, got " + std::to_string(value.size()));
        }
        return Int(value[0], Index(path, 0), out.x) && Int(value[1], Index(path, 1), out.y);
    }

    // Reads an optional member with one of the readers above; absent members keep their default.
    template <class T, class Read>
    bool Optional(const json& object, const std::string& path, const char* key, T& out, Read read) {
        // An absent member counts as success and leaves out untouched, which is how the defaults
        // in LevelFile take effect. The reader passed in is a pointer to a member function, hence
        // the call through this.
        const json* member = Member(object, path, key, false);
        return member == nullptr || (this->*read)(*member, Join(path, key), out);
    }
    template <class T, class Read>
    bool Required(const json& object, const std::string& path, const char* key, T& out, Read read) {
        const json* member = Member(object, path, key, true);
        // When Member returns null it has already recorded the field as missing, so returning
        // false is enough.
        return member != nullptr && (this->*read)(*member, Join(path, key), out);
    }

    // Top-level fields have an empty parent path and get no leading dot: "" and "Version" give
    // "Version", while "Goals[2]" and "Effect" give "Goals[2].Effect".
    static std::string Join(const std::string& path, const char* key) {
        return path.empty() ? std::string(key) : path + "." + key;
    }
    static std::string Index(const std::string& path, std::size_t index) {
        return path + "[" + std::to_string(index) + "]";
    }

private:
    // Empty means that nothing has failed yet. Fail uses this to recognise the first problem, so a
    // message must have some text.
    std::string _error;
};

// Serves the player and the other marbles; only Point is required. Keep the key list and the reads
// in step: a field that is read but not listed is refused as unknown, and one that is listed but
// not read is ignored without a word.
bool ReadMarble(FieldReader& reader, const json& value, const std::string& path, LevelFile::Marble& marble) {
    return reader.ExpectObject(value, path,
                               {"Point", "Radius", "Scale", "Color", "StopDuration", "RotationSpeed",
                                "CollisionSound", "GoalSound"}) &&
           reader.Required(value, path, "Point", marble.point, &FieldReader::Int) &&
           reader.Optional(value, path, "Radius", marble.radius, &FieldReader::Float) &&
           reader.Optional(value, path, "Scale", marble.scale, &FieldReader::Float) &&
           reader.Optional(value, path, "Color", marble.color, &FieldReader::Color) &&
           reader.Optional(value, path, "StopDuration", marble.stopDuration, &FieldReader::Float) &&
           reader.Optional(value, path, "RotationSpeed", marble.rotationSpeed, &FieldReader::Float) &&
           reader.Optional(value, path, "CollisionSound", marble.collisionSound, &FieldReader::String) &&
           reader.Optional(value, path, "GoalSound", marble.goalSound, &FieldReader::String);
}

// No field is required, so an empty object is valid and leaves both rings at their defaults.
bool ReadEffect(FieldReader& reader, const json& value, const std::string& path,
                LevelFile::RingEffect& effect) {
    return reader.ExpectObject(value, path,
                               {"Ring1StartScale", "Ring1EndScale", "Ring1ScaleDuration", "Ring2StartScale",
                                "Ring2EndScale", "Ring2ScaleDuration", "Ring2Delay"}) &&
           reader.Optional(value, path, "Ring1StartScale", effect.ring1StartScale, &FieldReader::Vec3) &&
           reader.Optional(value, path, "Ring1EndScale", effect.ring1EndScale, &FieldReader::Vec3) &&
           reader.Optional(value, path, "Ring1ScaleDuration", effect.ring1ScaleDuration,
                           &FieldReader::Float) &&
           reader.Optional(value, path, "Ring2StartScale", effect.ring2StartScale, &FieldReader::Vec3) &&
           reader.Optional(value, path, "Ring2EndScale", effect.ring2EndScale, &FieldReader::Vec3) &&
           reader.Optional(value, path, "Ring2ScaleDuration", effect.ring2ScaleDuration,
                           &FieldReader::Float) &&
           reader.Optional(value, path, "Ring2Delay", effect.ring2Delay, &FieldReader::Float);
}

bool ReadGoal(FieldReader& reader, const json& value, const std::string& path, LevelFile::Goal& goal) {
    if (!reader.ExpectObject(value, path, {"Point", "Radius", "Effect"}) ||
        !reader.Required(value, path, "Point", goal.point, &FieldReader::Int) ||
        !reader.Optional(value, path, "Radius", goal.radius, &FieldReader::Float)) {
        return false;
    }
    // Optional can only call members of FieldReader, and ReadEffect is a free function, so the
    // lookup and the path are done by hand.
    const json* effect = reader.Member(value, path, "Effect", false);
    return effect == nullptr || ReadEffect(reader, *effect, FieldReader::Join(path, "Effect"), goal.effect);
}

bool ReadConnection(FieldReader& reader, const json& value, const std::string& path,
                    LevelFile::Connection& connection) {
    if (!reader.ExpectObject(value, path, {"PointA", "PointB", "Curve"}) ||
        !reader.Required(value, path, "PointA", connection.pointA, &FieldReader::Int) ||
        !reader.Required(value, path, "PointB", connection.pointB, &FieldReader::Int)) {
        return false;
    }
    const json* curve = reader.Member(value, path, "Curve", false);
    // The curve stays empty, which LevelFile defines as the straight line between the two points.
    // An empty array in the file gives the same result.
    if (curve == nullptr) {
        return true;
    }
    const std::string curvePath = FieldReader::Join(path, "Curve");
    if (!reader.Array(*curve, curvePath) ||
        !reader.Count(*curve, curvePath, LevelFileReader::MaxCurvePoints)) {
        return false;
    }
    // Sized only after Count has accepted the array, so at most MaxCurvePoints positions are
    // allocated. The points are then read in place.
    connection.curve.resize(curve->size());
    for (std::size_t i = 0; i < curve->size(); ++i) {
        if (!reader.Vec2((*curve)[i], FieldReader::Index(curvePath, i), connection.curve[i])) {
            return false;
        }
    }
    return true;
}

bool ReadBlock(FieldReader& reader, const json& value, const std::string& path, LevelFile::Block& block) {
    return reader.ExpectObject(value, path, {"Cell", "MeshIndex"}) &&
           reader.Required(value, path, "Cell", block.cell, &FieldReader::Cell) &&
           reader.Required(value, path, "MeshIndex", block.meshIndex, &FieldReader::Int);
}

// All four fields are required, so no side of the bounds falls back to a default.
bool ReadBounds(FieldReader& reader, const json& value, const std::string& path, RectInt& bounds) {
    return reader.ExpectObject(value, path, {"X", "Y", "Width", "Height"}) &&
           reader.Required(value, path, "X", bounds.x, &FieldReader::Int) &&
           reader.Required(value, path, "Y", bounds.y, &FieldReader::Int) &&
           reader.Required(value, path, "Width", bounds.width, &FieldReader::Int) &&
           reader.Required(value, path, "Height", bounds.height, &FieldReader::Int);
}

bool ReadHint(FieldReader& reader, const json& value, const std::string& path, HintDirection& direction) {
    std::string name;
    if (!reader.String(value, path, name)) {
        return false;
    }
    // Parse knows the four stored directions only, so "None" ends in the error below.
    const auto parsed = HintDirectionNames::Parse(name);
    if (!parsed) {
        return reader.Fail(path, "\"" + name + "\" is not a direction (Up, Right, Down or Left)");
    }
    direction = *parsed;
    return true;
}

// Reads an array member element by element into out.
template <class T, class ReadElement>
bool ReadList(FieldReader& reader, const json& document, const char* key, bool required, std::vector<T>& out,
              ReadElement readElement) {
    const json* member = reader.Member(document, "", key, required);
    if (member == nullptr) {
        // A missing optional list is a success that leaves out as it was; for a required one,
        // Member has already recorded the error.
        return !required;
    }
    if (!reader.Array(*member, key) || !reader.Count(*member, key, LevelFileReader::MaxElements)) {
        return false;
    }
    // The elements are created with their defaults first and then filled in place, so a field left
    // out of one element keeps the default from its struct.
    out.resize(member->size());
    for (std::size_t i = 0; i < member->size(); ++i) {
        if (!readElement(reader, (*member)[i], FieldReader::Index(key, i), out[i])) {
            return false;
        }
    }
    return true;
}

bool ReadDocument(FieldReader& reader, const json& document, LevelFile& level) {
    if (!reader.ExpectObject(document, "",
                             {"Version", "LevelPoints", "Connections", "Player", "Marbles", "Goals", "Blocks",
                              "LevelBounds", "HintDirections"})) {
        return false;
    }
    // The version is settled before the contents are read, so a file of another version is refused
    // for its number and not for some difference inside a list.
    if (!reader.Required(document, "", "Version", level.version, &FieldReader::Int)) {
        return false;
    }
    if (level.version != LevelFile::CurrentVersion) {
        return reader.Fail("Version", std::to_string(level.version) +
                                          " is not supported (this game reads version " +
                                          std::to_string(LevelFile::CurrentVersion) + ")");
    }
    // ReadList calls its element reader as a free function with the FieldReader as first argument.
    // Vec2 is a member, so this lambda adapts it.
    const auto readPoint = [](FieldReader& r, const json& v, const std::string& p, glm::vec2& out) {
        return r.Vec2(v, p, out);
    };
    // The order of keys in the file does not matter. The order of these calls decides which
    // problem is reported when a file has several.
    if (!ReadList(reader, document, "LevelPoints", true, level.points, readPoint) ||
        !ReadList(reader, document, "Connections", true, level.connections, ReadConnection)) {
        return false;
    }
    const json* player = reader.Member(document, "", "Player", true);
    if (player == nullptr || !ReadMarble(reader, *player, "Player", level.player) ||
        !ReadList(reader, document, "Marbles", false, level.marbles, ReadMarble) ||
        !ReadList(reader, document, "Goals", true, level.goals, ReadGoal) ||
        !ReadList(reader, document, "Blocks", false, level.blocks, ReadBlock)) {
        return false;
    }
    const json* bounds = reader.Member(document, "", "LevelBounds", true);
    return bounds != nullptr && ReadBounds(reader, *bounds, "LevelBounds", level.levelBounds) &&
           ReadList(reader, document, "HintDirections", false, level.hintDirections, ReadHint);
}

std::string TooLarge(std::uintmax_t bytes) {
    return "the file has " + std::to_string(bytes) + " bytes, more than the " +
           std::to_string(LevelFileReader::MaxFileBytes) + " a level file may have";
}

}  // namespace

Expected<LevelFile> LevelFileReader::Read(const std::filesystem::path& path) {
    const std::string prefix = path.stem().string() + ": ";
    std::error_code error;
    // With the error code, a missing file does not throw. The size is then meaningless, so the
    // limit is skipped and opening the file below yields the message.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Tested before loading, so the contents of an oversized file are not pulled into memory.
    if (!error && size > MaxFileBytes) {
        return Expected<LevelFile>::Failure(prefix + TooLarge(size));
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return Expected<LevelFile>::Failure(path.string() + ": cannot open the file");
    }
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad()) {
        return Expected<LevelFile>::Failure(path.string() + ": cannot read the file");
    }
    return ReadText(text.str(), path.stem().string());
}

Expected<LevelFile> LevelFileReader::ReadText(std::string_view text, std::string name) {
    // Built before name is moved into the level further down. Text without a name is reported as
    // "level".
    const std::string prefix = (name.empty() ? std::string("level") : name) + ": ";
    // Covers callers that pass text directly, and files whose size Read could not determine.
    if (text.size() > MaxFileBytes) {
        return Expected<LevelFile>::Failure(prefix + TooLarge(text.size()));
    }
    JsonPathParser::Result parsed = JsonPathParser::Parse(text);
    // Comes before the general test so that the message can name the field. Without a path there
    // is no field to name, and the result is judged by ok alone.
    if (parsed.numberOutOfRange && !parsed.path.empty()) {
        return Expected<LevelFile>::Failure(prefix + parsed.path + ": number out of range");
    }
    if (!parsed.ok) {
        return Expected<LevelFile>::Failure(prefix + "malformed JSON: " + parsed.message);
    }
    LevelFile level;
    level.name = std::move(name);
    FieldReader reader;
    // The level is filled in place. If a step fails, the partly filled level is dropped and only
    // the reader's first error goes out.
    if (!ReadDocument(reader, parsed.value, level)) {
        return Expected<LevelFile>::Failure(prefix + reader.error());
    }
    return Expected<LevelFile>::Success(std::move(level));
}

std::optional<LevelFile> LevelFileReader::Load(const std::filesystem::path& path, float speed,
                                               float fixedStep) {
    engine::Logger& logger = engine::Logger::Get("LevelFileReader");
    auto level = Read(path);
    if (!level) {
        logger.Error(level.error());
        return std::nullopt;
    }
    // Reading stops at its first error, but validation returns a list. Each entry is logged before
    // the level is refused, and a single one is enough to refuse it.
    const std::vector<std::string> problems = ValidateLevel(level.value(), speed, fixedStep);
    for (const std::string& problem : problems) {
        logger.Error(problem);
    }
    if (!problems.empty()) {
        return std::nullopt;
    }
    return std::move(level).value();
}
