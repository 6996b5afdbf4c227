#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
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
//
// The file is opened at the first line and stays open; every line is flushed as it is written, so a
// killed program loses at most the line it was writing. A file holds at most `kFileCap` bytes: the line
// that would pass it moves the file aside to <name>.1.jsonl (replacing the one there) and starts a new
// one, so a data folder holds at most twice the cap per back end, however long the player plays.
class SdkJournal {
public:
    // Room for the last half hour or so of steady play on the busiest back end (app analytics), and as
    // much again in the file moved aside: what a developer reads back, never a weight on a player's disk.
    static constexpr std::uintmax_t kFileCap = std::uintmax_t{1} << 20;

    // Without a file the journal writes nothing.
    SdkJournal(std::string backend, std::filesystem::path file = {});

    // Credentials, tokens and identifiers are recorded as this: "" stays "" (it tells the key is not
    // configured), anything else becomes "***".
    static std::string Mask(const std::string& secret);
    // Where a full journal file is moved: attribution.jsonl to attribution.1.jsonl.
    static std::filesystem::path RotatedFile(const std::filesystem::path& file);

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
    // All called with the lock held.
    void Append(const std::string& line);
    bool Open();
    bool Rotate();
    void Fail(const std::string& why);

    const std::string _backend;
    const std::filesystem::path _file;
    mutable std::mutex _mutex;
    std::ofstream _out;
    // Bytes in the open file, counted as written rather than asked of the file system.
    std::uintmax_t _fileSize = 0;
    bool _keepCalls = false;
    std::vector<SdkCall> _calls;
    std::uint64_t _sequence = 0;
    bool _fileFailed = false;
};

}  // namespace engine
