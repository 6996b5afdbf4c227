/*
 * Turns a LevelFile into JSON text and puts it on disk. ToJson builds a document that keeps its
 * keys in insertion order, so equal levels give equal text, and Format lays it out, asking OneLine
 * for the compact form of each value to see whether it fits on a line. Write joins these two
 * steps, and WriteFile sends the result through a temporary file. The keys must match those
 * LevelFileReader accepts, because it refuses unknown ones.
 */
#include "gameplay/levelfile/LevelFileWriter.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/log/Logger.hpp"
#include "gameplay/levelfile/HintDirectionNames.hpp"

namespace {

using nlohmann::ordered_json;

// Lines up to this long keep an array or object on one line.
constexpr std::size_t InlineWidth = 100;

// The shortest decimal that reads back as the same float, so 0.2f is written as 0.2, not
// 0.20000000298023224; whole numbers are written without a fraction.
ordered_json Number(float value) {
    // 3.0f becomes the integer 3, which the reader accepts for a float field. The bound keeps the
    // cast well inside the range of long long; larger values take the path below.
    if (std::floor(value) == value && std::fabs(value) < 1e9f) {
        return static_cast<long long>(value);
    }
    char text[32];
    // Without a format argument to_chars gives the shortest text that identifies the float.
    // Parsing that text as a double makes the JSON library print the same short digits: 0.2f gives
    // "0.2", then the double 0.2.
    const auto result = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    std::from_chars(text, result.ptr, shortest);
    return shortest;
}

ordered_json Vector(const float* values, int count) {
    ordered_json array = ordered_json::array();
    for (int i = 0; i < count; ++i) {
        array.push_back(Number(values[i]));
    }
    return array;
}

ordered_json Vec2(const glm::vec2& v) {
    return Vector(&v.x, 2);
}
ordered_json Vec3(const glm::vec3& v) {
    return Vector(&v.x, 3);
}
ordered_json Vec4(const glm::vec4& v) {
    return Vector(&v.x, 4);
}

// A braced list whose entries are all pairs starting with a string becomes a JSON object, so each
// entry here needs its key first.
ordered_json MarbleJson(const LevelFile::Marble& marble) {
    return {{"Point", marble.point},
            {"Radius", Number(marble.radius)},
            {"Scale", Number(marble.scale)},
            {"Color", Vec4(marble.color)},
            {"StopDuration", Number(marble.stopDuration)},
            {"RotationSpeed", Number(marble.rotationSpeed)},
            {"CollisionSound", marble.collisionSound},
            {"GoalSound", marble.goalSound}};
}

ordered_json GoalJson(const LevelFile::Goal& goal) {
    const LevelFile::RingEffect& effect = goal.effect;
    return {{"Point", goal.point},
            {"Radius", Number(goal.radius)},
            {"Effect",
             {{"Ring1StartScale", Vec3(effect.ring1StartScale)},
              {"Ring1EndScale", Vec3(effect.ring1EndScale)},
              {"Ring1ScaleDuration", Number(effect.ring1ScaleDuration)},
              {"Ring2StartScale", Vec3(effect.ring2StartScale)},
              {"Ring2EndScale", Vec3(effect.ring2EndScale)},
              {"Ring2ScaleDuration", Number(effect.ring2ScaleDuration)},
              {"Ring2Delay", Number(effect.ring2Delay)}}}};
}

ordered_json ToJson(const LevelFile& level) {
    ordered_json document;
    document["Version"] = level.version;
    // Starts as an explicit array because a fresh member is null, and an empty list would be
    // written as null, which the reader refuses. An ordered_json object stores its members in a
    // vector, so adding another key can invalidate this reference. Finish filling each list before
    // touching the next key.
    ordered_json& points = document["LevelPoints"] = ordered_json::array();
    for (const auto& point : level.points) {
        points.push_back(Vec2(point));
    }
    ordered_json& connections = document["Connections"] = ordered_json::array();
    for (const auto& connection : level.connections) {
        ordered_json entry = {{"PointA", connection.pointA}, {"PointB", connection.pointB}};
        // A straight connection gets no Curve key; the reader turns the missing key back into an
        // empty curve.
        if (!connection.curve.empty()) {
            ordered_json& curve = entry["Curve"] = ordered_json::array();
            for (const auto& p : connection.curve) {
                curve.push_back(Vec2(p));
            }
        }
        connections.push_back(std::move(entry));
    }
    document["Player"] = MarbleJson(level.player);
    ordered_json& marbles = document["Marbles"] = ordered_json::array();
    for (const auto& marble : level.marbles) {
        marbles.push_back(MarbleJson(marble));
    }
    ordered_json& goals = document["Goals"] = ordered_json::array();
    for (const auto& goal : level.goals) {
        goals.push_back(GoalJson(goal));
    }
    ordered_json& blocks = document["Blocks"] = ordered_json::array();
    for (const auto& block : level.blocks) {
        blocks.push_back({{"Cell", {block.cell.x, block.cell.y}}, {"MeshIndex", block.meshIndex}});
    }
    document["LevelBounds"] = {{"X", level.levelBounds.x},
                               {"Y", level.levelBounds.y},
                               {"Width", level.levelBounds.width},
                               {"Height", level.levelBounds.height}};
    ordered_json& hints = document["HintDirections"] = ordered_json::array();
    for (const HintDirection direction : level.hintDirections) {
        hints.push_back(std::string(HintDirectionNames::Name(direction)));
    }
    return document;
}

// Recurses to the innermost values. Keys go through dump() as well, which adds the quotes and
// escapes special characters.
std::string OneLine(const ordered_json& value) {
    if (value.is_object()) {
        std::string text = "{";
        for (auto it = value.begin(); it != value.end(); ++it) {
            text += (it == value.begin() ? "" : ", ") + ordered_json(it.key()).dump() + ": " +
                    OneLine(it.value());
        }
        return text + "}";
    }
    if (value.is_array()) {
        std::string text = "[";
        for (std::size_t i = 0; i < value.size(); ++i) {
            text += (i == 0 ? "" : ", ") + OneLine(value[i]);
        }
        return text + "]";
    }
    return value.dump();
}

void Format(const ordered_json& value, std::size_t indent, std::string& out) {
    const std::string line = OneLine(value);
    // Plain values below the top level stay on one line whatever their length. Arrays and objects
    // do so if they fit: 96 characters at indent 4 make exactly 100 and stay. The document itself,
    // at indent 0, is always spread out.
    if (indent > 0 && (!value.is_structured() || indent + line.size() <= InlineWidth)) {
        out += line;
        return;
    }
    if (value.empty()) {
        out += line;
        return;
    }
    const std::string inner(indent + 2, ' ');
    const bool object = value.is_object();
    // An array is flat when it holds no objects and its nested arrays hold only plain values.
    // Lists of positions and of hint names qualify; a list of goals does not.
    const bool flat = !object && std::all_of(value.begin(), value.end(), [](const ordered_json& element) {
        return !element.is_object() && (!element.is_array() || std::none_of(element.begin(), element.end(),
                                                                            [](const ordered_json& inner) {
                                                                                return inner.is_structured();
                                                                            }));
    });
    if (flat) {
        // Lists of numbers or of short number lists (positions) fill their lines.
        std::string current;
        out += "[\n";
        for (std::size_t i = 0; i < value.size(); ++i) {
            const std::string element = OneLine(value[i]) + (i + 1 < value.size() ? "," : "");
            // The 1 is the space between elements. In LevelPoints the inner indent is 4, and "[1,
            // 2]," takes 7 characters, so 12 such points make 4 + 95 = 99; a 13th would reach 107
            // and starts a new line. An element too long for any line gets one to itself.
            if (!current.empty() && inner.size() + current.size() + 1 + element.size() > InlineWidth) {
                out += inner + current + "\n";
                current.clear();
            }
            current += (current.empty() ? "" : " ") + element;
        }
        // The array is not empty at this point, so current still holds at least the last element.
        out += inner + current + "\n" + std::string(indent, ' ') + "]";
        return;
    }
    out += object ? "{\n" : "[\n";
    std::size_t index = 0;
    for (auto it = value.begin(); it != value.end(); ++it, ++index) {
        out += inner;
        if (object) {
            out += ordered_json(it.key()).dump() + ": ";
        }
        // Each member decides anew whether it fits on one line, so a short goal can stay compact
        // inside a list that is spread out.
        Format(it.value(), indent + 2, out);
        out += index + 1 < value.size() ? ",\n" : "\n";
    }
    out += std::string(indent, ' ') + (object ? "}" : "]");
}

}  // namespace

std::string LevelFileWriter::Write(const LevelFile& level) {
    std::string text;
    Format(ToJson(level), 0, text);
    return text + "\n";
}

bool LevelFileWriter::WriteFile(const LevelFile& level, const std::filesystem::path& path) {
    engine::Logger& logger = engine::Logger::Get("LevelFileWriter");
    std::filesystem::path temporary = path;
    // Appends to the full name, so Level3.json is written as Level3.json.tmp in the same
    // directory. That keeps the rename below within one file system.
    temporary += ".tmp";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream << Write(level);
        // A failed open or write leaves the stream in a failed state, so this one test after
        // flushing covers them too. The enclosing block closes the stream before the rename, since
        // Windows may refuse to rename an open file.
        if (!stream.flush()) {
            logger.Error("cannot write " + temporary.string());
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        // Logged before the cleanup, because remove() overwrites error with its own result.
        logger.Error("cannot replace " + path.string() + ": " + error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}
