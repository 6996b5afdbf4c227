/*
 * Writes each SDK call as one line of JSON to a size-capped file and, on request, keeps it in
 * memory. Record takes the lock and numbers the call, Line formats it, and Append opens or rotates
 * the file as needed before writing. Append, Open, Rotate and Fail rely on the lock Record holds
 * and take none themselves. A file error stops the writing but not the keeping in memory.
 */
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
        // The visit stores the value in its own JSON type, so a number or a switch is not turned
        // into text.
        std::visit([&value](const auto& v) { value = v; }, parameter.value);
        list.push_back({{"name", parameter.name}, {"type", SdkTypeName(parameter.value)}, {"value", value}});
    }
    return list;
}

}  // namespace

SdkJournal::SdkJournal(std::string backend, std::filesystem::path file)
    : _backend(std::move(backend)), _file(std::move(file)) {}

std::string SdkJournal::Mask(const std::string& secret) {
    // An empty secret stays empty, so the journal still shows that none was given; the fixed mask
    // does not reveal the length.
    return secret.empty() ? std::string() : std::string("***");
}

std::filesystem::path SdkJournal::RotatedFile(const std::filesystem::path& file) {
    std::filesystem::path rotated = file;
    // The number goes before the extension: "attribution.jsonl" becomes "attribution.1.jsonl".
    rotated.replace_filename(file.stem().string() + ".1" + file.extension().string());
    return rotated;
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
    // A call with a collected flag gets the parameters field even when it has none, as an empty
    // list.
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
        // Counted before the write, so a call that could not be written leaves a gap in the file's
        // numbers.
        ++_sequence;
        if (!_file.empty() && !_fileFailed) {
            // The line must be built before the call is moved into the list below.
            Append(Line(call, _sequence));
        }
        if (_keepCalls) {
            _calls.push_back(std::move(call));
        }
    } catch (const std::exception& e) {
        Logger::Get("SdkJournal").Warn(_backend + ": could not record a call: " + e.what());
    }
}

void SdkJournal::Append(const std::string& line) {
    // The extra byte is the line break written after the text.
    const std::uintmax_t bytes = line.size() + 1;
    if (bytes > kFileCap) {
        // No file could hold it within the bound; nothing the game sends comes near.
        Logger::Get("SdkJournal")
            .Warn(_backend + ": a line of " + std::to_string(bytes) + " bytes is too long for the journal");
        return;
    }
    // The file is opened at the first call, so a journal that records nothing creates none.
    if (!_out.is_open() && !Open()) {
        return;
    }
    // A line that fills the file exactly to the cap still fits: with 10 bytes left, a line of 10
    // is written and one of 11 rotates first.
    if (_fileSize + bytes > kFileCap && !Rotate()) {
        return;
    }
    _out.write(line.data(), static_cast<std::streamsize>(line.size()));
    _out.put('\n');
    // Flushing after each line hands it to the system at once, so a later crash of the program
    // does not lose it, and lets the check below see a failed write.
    _out.flush();
    if (!_out) {
        Fail("cannot write " + _file.string());
        return;
    }
    _fileSize += bytes;
}

bool SdkJournal::Open() {
    std::error_code error;
    if (!_file.parent_path().empty()) {
        std::filesystem::create_directories(_file.parent_path(), error);
    }
    // A journal of an earlier run is continued; its size counts against the cap.
    const std::uintmax_t existing = std::filesystem::file_size(_file, error);
    // A file that does not exist yet reports an error here, which simply means size 0. A folder
    // that could not be created shows up when the open fails.
    _fileSize = error ? 0 : existing;
    _out.open(_file, std::ios::app | std::ios::binary);
    if (!_out.is_open()) {
        Fail("cannot open " + _file.string());
        return false;
    }
    return true;
}

bool SdkJournal::Rotate() {
    // Closed first, because Windows does not normally let an open file be renamed or removed.
    _out.close();
    std::error_code error;
    if (_fileSize > kFileCap) {
        // Written before files had a cap: kept, it alone would pass the bound of the folder.
        std::filesystem::remove(_file, error);
    } else {
        // Renaming replaces an earlier rotated file, so a journal has at most two files: the
        // current one and the one before.
        std::filesystem::rename(_file, RotatedFile(_file), error);
    }
    if (error) {
        Fail("cannot move " + _file.string() + " aside: " + error.message());
        return false;
    }
    // With the old file gone, Open starts a new one at size 0, where the waiting line fits because
    // Append has already refused longer ones.
    return Open();
}

void SdkJournal::Fail(const std::string& why) {
    _out.close();
    // From here on Record skips the file, so the warning below is not repeated for each call.
    _fileFailed = true;
    Logger::Get("SdkJournal").Warn(_backend + ": " + why + "; its calls are no longer written");
}

void SdkJournal::KeepCalls(bool keep) {
    std::lock_guard lock(_mutex);
    _keepCalls = keep;
    if (!keep) {
        _calls.clear();
        // Clearing alone would keep the list's memory allocated.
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
    // Only the kept calls go; the numbering, the file and the keep switch stay as they are.
    _calls.clear();
}

}  // namespace engine
