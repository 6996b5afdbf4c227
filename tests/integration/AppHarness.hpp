#pragma once

#include <filesystem>
#include <memory>

#include "app/startup/Application.hpp"
#include "engine/platform/FakePlatform.hpp"
#include "engine/scene/ManualClock.hpp"
#include "model/contexts/Contexts.hpp"

// The real application, headless, on a manual clock and a scripted platform, stepped frame by frame.
// The application starts from fresh process-wide state and clears it when it ends, so tests in one
// process do not see each other.
class AppHarness {
public:
    struct Options {
        std::filesystem::path dataDir;  // empty: in-memory preferences
        std::string country = "US";
        int seed = 1234;
        std::filesystem::path assetsDir{};  // empty: the shipped assets
    };

    AppHarness() : AppHarness(Options{}) {}
    explicit AppHarness(Options options);
    ~AppHarness();

    void Boot();
    // One frame of 1/60 s.
    void Step();
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    // Steps until the condition holds or the limit is reached; the frame number it held in, or -1.
    template <class Condition>
    int StepUntil(Condition condition, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            Step();
            if (condition())
                return frame();
        }
        return -1;
    }

    int frame() const { return _frame; }
    Application& app() const { return *_app; }
    Contexts& contexts() const { return Contexts::sharedInstance(); }
    engine::FakePlatform& platform() const { return *_platform; }

private:
    engine::ManualClock _clock;
    engine::FakePlatform* _platform = nullptr;
    std::unique_ptr<Application> _app;
    int _frame = 0;
};
