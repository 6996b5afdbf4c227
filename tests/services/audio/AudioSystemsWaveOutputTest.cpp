#include <gtest/gtest.h>

#include "engine/audio/OpenAlAudioDevice.hpp"
#include "engine/ecs/Systems.hpp"
#include "engine/prefs/MemoryPreferenceStore.hpp"
#include "engine/prefs/Preferences.hpp"
#include "model/audio/AudioCleanupSystems.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/audio/AudioSystems.hpp"
#include "shell/assets/AudioContextExtensions.hpp"
#include "tests/engine/audio/AudioTestSupport.hpp"

namespace {

using engine::testing::AudibleSeconds;
using engine::testing::WaitUntilSilent;

// The audio systems over OpenAL Soft's wave writer: what is played reaches the output, what is
// requested while muted does not.
TEST(AudioSystemsWaveOutputTest, PlayedRequestsReachTheOutputAndMutedOnesDoNot) {
    engine::testing::TempFolder folder;
    const auto output = engine::testing::UseWaveOutput(folder.path());
    auto device = engine::OpenAlAudioDevice::Open();
    if (!device || device->deviceName() != "Wave File Writer") {
        GTEST_SKIP() << "OpenAL Soft's wave back end is not available to this process";
    }
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    Contexts contexts;
    const auto app = device->CreateSource("App");
    const auto game = device->CreateSource("Game");
    contexts.audio().SetAppAudioSource(app.get());
    contexts.audio().SetGameAudioSource(game.get());
    engine::Systems systems;
    systems.Emplace<AudioSystems>(contexts);
    systems.Emplace<AudioCleanupSystems>(contexts);
    systems.Initialize();
    const auto clip = engine::testing::SineClip("GoalSound", 0.1f);
    const auto frame = [&] {
        systems.Execute();
        systems.Cleanup();
        device->Update(0.0f);
    };

    GameAudioContextExtenstion::CreateGameAudio(contexts.audio(), clip)->AddPitch(1.0f);
    frame();
    ASSERT_TRUE(game->isPlaying());
    ASSERT_TRUE(WaitUntilSilent(*game));

    contexts.audio().isMuted(true);
    GameAudioContextExtenstion::CreateGameAudio(contexts.audio(), clip);
    frame();
    EXPECT_FALSE(game->isPlaying());
    EXPECT_TRUE(game->mute());
    device.reset();

    // A sine is above the threshold about nine tenths of the time: one clip of 0.1 s gives about
    // 0.09 s, a second one would pass 0.14 s.
    const double audible = AudibleSeconds(output);
    EXPECT_GT(audible, 0.05);
    EXPECT_LT(audible, 0.14);
}

}  // namespace
