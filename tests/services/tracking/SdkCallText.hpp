#pragma once

#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sdk/SdkJournal.hpp"

// One recorded SDK call as a line a table can hold: `call name(arguments){parameters}` with each value
// as name:type=value, then "+" for a collected event and "-" for one that was not.
inline std::string SdkValueText(const engine::SdkValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    std::string out;
    std::visit([&out](const auto& v) { out = nlohmann::json(v).dump(); }, value);
    return out;
}

inline std::string SdkParametersText(const engine::SdkParameters& parameters) {
    std::string out;
    for (const engine::SdkParameter& parameter : parameters) {
        out += (out.empty() ? "" : ",") + parameter.name + ":" +
               std::string(engine::SdkTypeName(parameter.value)) + "=" + SdkValueText(parameter.value);
    }
    return out;
}

inline std::string SdkCallText(const engine::SdkCall& call) {
    // Appended piece by piece: g++ 12 at -O3 warns wrongly (-Wrestrict) on "literal" + temporary here.
    std::string out = call.call;
    if (!call.name.empty()) {
        out.append(" ").append(call.name);
    }
    if (!call.arguments.empty()) {
        out.append("(").append(SdkParametersText(call.arguments)).append(")");
    }
    if (!call.parameters.empty()) {
        out.append("{").append(SdkParametersText(call.parameters)).append("}");
    }
    if (call.collected) {
        out += *call.collected ? "+" : "-";
    }
    return out;
}

inline std::vector<std::string> SdkCallTexts(const engine::SdkJournal& journal) {
    std::vector<std::string> lines;
    for (const engine::SdkCall& call : journal.calls()) {
        lines.push_back(SdkCallText(call));
    }
    return lines;
}
