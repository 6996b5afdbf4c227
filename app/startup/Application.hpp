#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "screens/menu/MenuLayout.hpp"
#include "shell/config/ConfigAssets.hpp"

namespace engine {
class AudioClips;
class AudioDevice;
class AudioSource;
class Frame;
class IClock;
class IPlatform;
class World;
namespace sdk {
class AdNetwork;
}  // namespace sdk
}  // namespace engine
class Contexts;

// Where and how the game runs.
struct ApplicationOptions {
    std::filesystem::path assetsDir;
    // Empty: preferences live in memory only.
    std::filesystem::path dataDir;
    bool headless = true;
    // Frames are shown in a window: pictures that nothing has drawn yet are painted ahead in spare time.
    bool window = false;
    // Seeds the start-up random sources for a repeatable run; the system's entropy when empty.
    std::optional<int> seed;
};

// The whole running game: the world with its two scenes, the preference store, the audio device and
// the platform services. Given a clock it runs its own headless frame loop (tests, tools); without
// one, the caller drives the world (the desktop loop) and calls AfterFrame once per frame.
// The game keeps process-wide state (the shared contexts, the preference store, the platform, the
// default tween manager, the engine world, the service instances, the looks, the registries), each
// value registered with engine::ProcessState; an application starts from that state reset and resets
// it again when it ends, so that another one in the same process sees nothing of it. One
// application at a time.
class Application {
public:
    Application(ApplicationOptions options, std::unique_ptr<engine::IPlatform> platform,
                engine::IClock* clock = nullptr);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Loads the configuration (throws ConfigError on a broken file) and builds the application
    // scene; the game scene follows through preloading.
    void Boot();
    // The own frame loop; only with a clock.
    void Tick();
    // Starts the own frame loop afresh on the given clock, which must outlive it: no time carried
    // toward the next fixed step, so that what follows runs the same whatever ran before (tools that
    // replay levels). Not from inside a frame.
    void RestartFrameLoop(engine::IClock& clock);
    void Pause(bool paused);
    void Quit();
    // What a frame driven from outside still needs: platform answers and the audio device's update.
    void AfterFrame();

    engine::World& world() const { return *_world; }
    engine::IPlatform& platform() const { return *_platform; }
    engine::AudioDevice& audio() const { return *_audio; }
    engine::AudioClips& sounds() const { return *_sounds; }
    Contexts& contexts() const;
    const ConfigAssets& configs() const { return _configs; }

    static constexpr int kAppSceneIndex = 0;
    static constexpr int kGameSceneIndex = 1;

    // Forgets the process-wide state of a run: every value registered with engine::ProcessState.
    // Tests that build the pieces of a run themselves start and end with it.
    static void ResetProcessState();

private:
    void RegisterScenes();

    ApplicationOptions _options;
    // Shared with the Java-bridge classes, which hold it weakly.
    std::shared_ptr<engine::IPlatform> _platform;
    std::unique_ptr<engine::AudioDevice> _audio;
    std::unique_ptr<engine::AudioClips> _sounds;
    std::shared_ptr<engine::AudioSource> _appAudioSource;
    std::shared_ptr<engine::AudioSource> _gameAudioSource;
    // The rolling marbles' loop, played by the game scene's RollingAudioSource.
    std::shared_ptr<engine::AudioSource> _rollingAudioSource;
    float _rollingVolume = 0.0f;
    ConfigAssets _configs;
    MenuLayout _menuLayout;
    // The simulated ad network of this run; the ad provider talks to it until the run ends.
    std::unique_ptr<engine::sdk::AdNetwork> _adNetwork;
    std::unique_ptr<engine::World> _world;
    std::unique_ptr<engine::Frame> _frame;
};
