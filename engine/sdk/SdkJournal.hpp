#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/SdkValue.hpp"

namespace engine {

// One call an SDK stand-in received. `collected` is set for events only: false when the back end
// would have dropped it (collection off, SDK disabled or not started).
struct SdkCall {
    std::string call;
    std::string name;
    SdkParameters arguments;
    SdkParameters parameters;
    std::optional<bool> collected;
};

// What one stand-in was asked, appended to its file as one JSON object per line so that a developer can
// read what a session sent, and kept in memory only for a test that asks for it. Safe from any thread; a
// file that cannot be written is reported once and the journal goes on without it. Never throws.
class SdkJournal {
public:
    // Without a file the journal writes nothing.
    SdkJournal(std::string backend, std::filesystem::path file = {});

    // Credentials, tokens and identifiers are recorded as this: "" stays "" (it tells the key is not
    // configured), anything else becomes "***".
    static std::string Mask(const std::string& secret);

    void Record(SdkCall call);

    // Keeps every call recorded from now on in memory, for a test to read back. Off by default: the
    // running program never reads them, and a record that grows with every event would grow for as
    // long as the player plays. Turning it off forgets what was kept.
    void KeepCalls(bool keep);
    bool keepsCalls() const;

    const std::string& backend() const { return _backend; }
    const std::filesystem::path& file() const { return _file; }
    // The calls kept since KeepCalls(true); none without it.
    std::vector<SdkCall> calls() const;
    // The kept calls named `call`, in order.
    std::vector<SdkCall> calls(const std::string& call) const;
    void Clear();

    // The JSON line written for a call (without the line break).
    std::string Line(const SdkCall& call, std::uint64_t sequence) const;

private:
    void Append(const std::string& line);

    const std::string _backend;
    const std::filesystem::path _file;
    mutable std::mutex _mutex;
    bool _keepCalls = false;
    std::vector<SdkCall> _calls;
    std::uint64_t _sequence = 0;
    bool _fileFailed = false;
};

}  // namespace engine
