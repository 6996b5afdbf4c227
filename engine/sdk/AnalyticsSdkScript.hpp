#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/AppAnalyticsSdk.hpp"
#include "engine/sdk/PushMessage.hpp"

namespace engine {

// What the analytics SDK stand-ins answer: their latency, the dependency check, the remote values and
// fetch failures, the push token and messages.
struct AnalyticsSdkScript {
    // Pumps (frames) from a request to its answer; at least 1.
    int latencyFrames = 1;
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    // Every fetch fails with this text when set.
    std::optional<std::string> fetchError;
    std::map<std::string, std::string> remoteValues;
    // Delivered once token registration is enabled; none when empty.
    std::string pushToken;
    std::vector<PushMessage> pushMessages;

    // Reads a JSON file; what is missing keeps its default, and a missing, unreadable or ill-formed
    // file or field is reported as a warning and ignored.
    static AnalyticsSdkScript Load(const std::filesystem::path& file);
    static AnalyticsSdkScript Parse(const std::string& text, const std::string& name);
};

}  // namespace engine
