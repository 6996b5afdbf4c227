#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioCall.hpp"
#include "engine/audio/NullAudioDevice.hpp"
#include "engine/prefs/MemoryPreferenceStore.hpp"
#include "engine/prefs/Preferences.hpp"
#include "model/contexts/Contexts.hpp"
#include "tests/engine/audio/AudioTestSupport.hpp"

// Fresh shared contexts with the App and Game sources of a null device registered, as the
// application controller registers them, and an empty preference store.
class AudioContextTest : public ::testing::Test {
protected:
    AudioContextTest() {
        _contexts.audio().SetAppAudioSource(_app.get());
        _contexts.audio().SetGameAudioSource(_game.get());
    }

    // The calls of one kind ("PlayOneShot", "mute", ...), in order.
    std::vector<engine::AudioCall> Calls(const std::string& kind) const {
        std::vector<engine::AudioCall> calls;
        for (const engine::AudioCall& call : _device.calls()) {
            if (call.call == kind) {
                calls.push_back(call);
            }
        }
        return calls;
    }

    // Fresh shared contexts and store, before anything uses them.
    static Contexts& Fresh() {
        engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
        Contexts::sharedInstance(std::make_unique<Contexts>());
        return Contexts::sharedInstance();
    }

    engine::NullAudioDevice _device{engine::NullAudioDevice::CallRecord::Kept};
    std::shared_ptr<engine::AudioSource> _app = _device.CreateSource("App");
    std::shared_ptr<engine::AudioSource> _game = _device.CreateSource("Game");
    Contexts& _contexts = Fresh();
    std::shared_ptr<const engine::AudioClip> _button = engine::testing::SineClip("ButtonSound", 0.1f);
    std::shared_ptr<const engine::AudioClip> _goal = engine::testing::SineClip("GoalSound", 0.2f);
};
