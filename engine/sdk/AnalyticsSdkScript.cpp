#include "engine/sdk/AnalyticsSdkScript.hpp"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/log/Logger.hpp"

namespace engine {

namespace {

Logger& Log() {
    return Logger::Get("AnalyticsSdkScript");
}

// The field as a string, or nothing (with a warning when present but of another type).
std::optional<std::string> Text(const nlohmann::json& object, const char* field, const std::string& where) {
    auto it = object.find(field);
    // An explicit null counts as absent, so it draws no warning.
    if (it == object.end() || it->is_null()) {
        return std::nullopt;
    }
    if (!it->is_string()) {
        Log().Warn(where + ": \"" + field + "\" is not a string; ignored");
        return std::nullopt;
    }
    return it->get<std::string>();
}

PushMessage Message(const nlohmann::json& json, const std::string& where) {
    PushMessage message;
    // A missing text becomes an empty string, so a partly filled message is still kept.
    message.MessageId = Text(json, "MessageId", where).value_or("");
    message.From = Text(json, "From", where).value_or("");
    message.Title = Text(json, "Title", where).value_or("");
    message.Body = Text(json, "Body", where).value_or("");
    if (auto data = json.find("Data"); data != json.end() && data->is_object()) {
        for (const auto& [key, value] : data->items()) {
            // Data holds only texts, so other values are stored as their JSON: 7 becomes "7" and
            // null becomes "null".
            message.Data[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
    return message;
}

}  // namespace

AnalyticsSdkScript AnalyticsSdkScript::Load(const std::filesystem::path& file) {
    // Binary mode keeps the platform from translating line ends before the parser sees them.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log().Warn("No stand-in script " + file.filename().string() +
                   "; the SDK stand-ins use their defaults");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.filename().string());
}

AnalyticsSdkScript AnalyticsSdkScript::Parse(const std::string& text, const std::string& name) {
    AnalyticsSdkScript script;
    // With exceptions off, ill-formed text yields a discarded value, which is not an object
    // either, so the check below catches both a syntax error and, say, a top-level array.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) {
        Log().Warn(name + " is not a JSON object; the SDK stand-ins use their defaults");
        return script;
    }
    if (auto latency = json.find("LatencyFrames"); latency != json.end()) {
        // A number written with a fraction, such as 2.0, is not an integer to the parser and takes
        // the warning branch.
        if (latency->is_number_integer()) {
            // A count beyond the signed range would turn negative, the shortest latency instead of the
            // longest.
            const std::int64_t frames =
                latency->is_number_unsigned()
                    ? static_cast<std::int64_t>(std::min<std::uint64_t>(latency->get<std::uint64_t>(), 3600))
                    : latency->get<std::int64_t>();
            // Clamping in 64 bits before the cast keeps the result within int: 0 and -5 become 1,
            // and 10000 becomes 3600.
            script.latencyFrames = static_cast<int>(std::clamp<std::int64_t>(frames, 1, 3600));
        } else {
            Log().Warn(name + ": \"LatencyFrames\" is not an integer; ignored");
        }
    }
    // Without this field the status stays Available; a name that is present always goes through
    // the lookup.
    if (auto status = Text(json, "DependencyStatus", name)) {
        script.dependencyStatus = DependencyStatusFromName(*status);
    }
    script.fetchError = Text(json, "FetchError", name);
    if (auto values = json.find("RemoteValues"); values != json.end() && values->is_object()) {
        // A value may be written as the JSON it holds, which reads better than an escaped string.
        for (const auto& [key, value] : values->items()) {
            script.remoteValues[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
    script.pushToken = Text(json, "PushToken", name).value_or("");
    if (auto messages = json.find("PushMessages"); messages != json.end() && messages->is_array()) {
        for (const nlohmann::json& message : *messages) {
            if (message.is_object()) {
                // Array order is kept, and entries that are not objects are skipped.
                script.pushMessages.push_back(Message(message, name));
            }
        }
    }
    return script;
}

}  // namespace engine
