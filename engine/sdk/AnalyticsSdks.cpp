#include "engine/sdk/AnalyticsSdks.hpp"

#include <string>
#include <utility>

#include "engine/process/ProcessState.hpp"

namespace engine {

namespace {

// Closes the journals of the run.
[[maybe_unused]] const bool kRegistered = ProcessState::Global().Register(
    ProcessState::Stage::Values, "AnalyticsSdks", [] { AnalyticsSdks::Use(nullptr); });

// A function-local static is built on first use, so it is ready whatever order the static
// initialisers of other files run in.
std::unique_ptr<AnalyticsSdks>& Installed() {
    static std::unique_ptr<AnalyticsSdks> sdks;
    return sdks;
}

std::filesystem::path JournalFile(const std::filesystem::path& folder, const std::string& backend) {
    // An empty folder must give an empty path, which the journal takes as "no file"; joining would
    // give a file in the working directory.
    return folder.empty() ? std::filesystem::path() : folder / (backend + ".jsonl");
}

}  // namespace

AnalyticsSdks& AnalyticsSdks::Current() {
    std::unique_ptr<AnalyticsSdks>& sdks = Installed();
    if (!sdks) {
        sdks = std::make_unique<AnalyticsSdks>();
    }
    return *sdks;
}

void AnalyticsSdks::Use(std::unique_ptr<AnalyticsSdks> sdks) {
    Installed() = std::move(sdks);
}

// Members are built in the order the class declares them, thread and journals first, because the
// SDKs take references to both. App analytics, messaging and remote configuration share one
// journal, so their calls are numbered in one sequence.
AnalyticsSdks::AnalyticsSdks(const std::filesystem::path& journalFolder, AnalyticsSdkScript script)
    : _attributionJournal("attribution", JournalFile(journalFolder, "attribution")),
      _appEventsJournal("app-events", JournalFile(journalFolder, "app-events")),
      _appAnalyticsJournal("app-analytics", JournalFile(journalFolder, "app-analytics")),
      _engineAnalyticsJournal("engine-analytics", JournalFile(journalFolder, "engine-analytics")),
      _attribution(_attributionJournal),
      _appEvents(_appEventsJournal, _thread, script.latencyFrames),
      _appAnalytics(_appAnalyticsJournal, _thread, script.latencyFrames, script.dependencyStatus),
      _messaging(_appAnalyticsJournal, _thread, script.latencyFrames, std::move(script.pushToken),
                 std::move(script.pushMessages)),
      _remoteConfig(_appAnalyticsJournal, _thread, script.latencyFrames, std::move(script.remoteValues),
                    std::move(script.fetchError)),
      _engineAnalytics(_engineAnalyticsJournal) {}

void AnalyticsSdks::KeepCalls(bool keep) {
    for (SdkJournal* journal :
         {&_attributionJournal, &_appEventsJournal, &_appAnalyticsJournal, &_engineAnalyticsJournal}) {
        journal->KeepCalls(keep);
    }
}

}  // namespace engine
