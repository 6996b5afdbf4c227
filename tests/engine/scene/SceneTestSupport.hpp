#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Frame.hpp"
#include "engine/scene/ManualClock.hpp"
#include "engine/scene/World.hpp"

namespace scenetest {

using Log = std::vector<std::string>;

// A behaviour that writes every callback it gets to a log as "<name>.<Callback>" and can run an action in
// any of them.
class Probe : public engine::Behaviour {
public:
    using Action = std::function<void(Probe&)>;

    Probe(Log& log, std::string name) : _log(log), _name(std::move(name)) {}

    Action onAwake, onEnable, onDisable, onStart, onFixedUpdate, onUpdate, onLateUpdate, onDestroy;
    std::function<void(Probe&, bool)> onPause;

    const std::string& name() const { return _name; }

protected:
    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", onEnable); }
    void OnDisable() override { Record("OnDisable", onDisable); }
    void Start() override { Record("Start", onStart); }
    void FixedUpdate() override { Record("FixedUpdate", onFixedUpdate); }
    void Update() override { Record("Update", onUpdate); }
    void LateUpdate() override { Record("LateUpdate", onLateUpdate); }
    void OnApplicationPause(bool paused) override {
        _log.push_back(_name + (paused ? ".Pause" : ".Resume"));
        if (onPause) {
            onPause(*this, paused);
        }
    }
    void OnApplicationQuit() override { _log.push_back(_name + ".Quit"); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }

private:
    void Record(const char* what, const Action& action) {
        _log.push_back(_name + "." + what);
        if (action) {
            action(*this);
        }
    }

    Log& _log;
    std::string _name;
};

// A world driven by a manual clock, one fixed step (0.02 s) per frame unless told otherwise.
struct FrameFixture {
    engine::ManualClock clock;
    engine::World world;
    engine::Frame frame{world, clock};

    void Step(double seconds = 0.02) {
        clock.Advance(seconds);
        frame.Tick();
    }
    void Steps(int count, double seconds = 0.02) {
        for (int i = 0; i < count; ++i) {
            Step(seconds);
        }
    }
};

// Entries of the log that start with a prefix, in order.
inline Log Only(const Log& log, const std::string& prefix) {
    Log kept;
    for (const auto& entry : log) {
        if (entry.rfind(prefix, 0) == 0) {
            kept.push_back(entry);
        }
    }
    return kept;
}

}  // namespace scenetest
