#include "engine/sdk/SdkJournal.hpp"

#include <exception>
#include <fstream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log/Logger.hpp"

namespace engine {

namespace {

nlohmann::ordered_json Json(const SdkParameters& parameters) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const SdkParameter& parameter : parameters) {
        nlohmann::ordered_json value;
        std::visit([&value](const auto& v) { value = v; }, parameter.value);
        list.push_back({{"name", parameter.name}, {"type", SdkTypeName(parameter.value)}, {"value", value}});
    }
    return list;
}

}  // namespace

SdkJournal::SdkJournal(std::string backend, std::filesystem::path file)
    : _backend(std::move(backend)), _file(std::move(file)) {}

std::string SdkJournal::Mask(const std::string& secret) {
    return secret.empty() ? std::string() : std::string("***");
}

std::string SdkJournal::Line(const SdkCall& call, std::uint64_t sequence) const {
    // In reading order: what, then with what, then whether it counted.
    nlohmann::ordered_json line = {{"seq", sequence}, {"backend", _backend}, {"call", call.call}};
    if (!call.name.empty()) {
        line["name"] = call.name;
    }
    if (!call.arguments.empty()) {
        line["arguments"] = Json(call.arguments);
    }
    if (!call.parameters.empty() || call.collected) {
        line["parameters"] = Json(call.parameters);
    }
    if (call.collected) {
        line["collected"] = *call.collected;
    }
    // Event names and parameters come from the game; replace what is not UTF-8 rather than fail.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void SdkJournal::Record(SdkCall call) {
    try {
        std::lock_guard lock(_mutex);
        ++_sequence;
        if (!_file.empty() && !_fileFailed) {
            Append(Line(call, _sequence));
        }
        if (_keepCalls) {
            _calls.push_back(std::move(call));
        }
    } catch (const std::exception& e) {
        Logger::Get("SdkJournal").Warn(_backend + ": could not record a call: " + e.what());
    }
}

// Called with the lock held.
void SdkJournal::Append(const std::string& line) {
    std::error_code error;
    if (!_file.parent_path().empty()) {
        std::filesystem::create_directories(_file.parent_path(), error);
    }
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    if (out) {
        out << line << '\n';
        out.flush();
    }
    if (error || !out) {
        _fileFailed = true;
        Logger::Get("SdkJournal")
            .Warn(_backend + ": cannot write " + _file.string() + "; its calls are no longer written");
    }
}

void SdkJournal::KeepCalls(bool keep) {
    std::lock_guard lock(_mutex);
    _keepCalls = keep;
    if (!keep) {
        _calls.clear();
        _calls.shrink_to_fit();
    }
}

bool SdkJournal::keepsCalls() const {
    std::lock_guard lock(_mutex);
    return _keepCalls;
}

std::vector<SdkCall> SdkJournal::calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
}

std::vector<SdkCall> SdkJournal::calls(const std::string& call) const {
    std::lock_guard lock(_mutex);
    std::vector<SdkCall> matching;
    for (const SdkCall& each : _calls) {
        if (each.call == call) {
            matching.push_back(each);
        }
    }
    return matching;
}

void SdkJournal::Clear() {
    std::lock_guard lock(_mutex);
    _calls.clear();
}

}  // namespace engine
