#pragma once

#include <sndfile.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/log/CapturingAppender.hpp"
#include "engine/log/LogRegistry.hpp"

namespace engine::testing {

// A fresh folder per test, removed afterwards, so tests can run in parallel.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "rollway-audio-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
        }
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Collects the warnings logged while the object lives.
class CapturedWarnings {
public:
    CapturedWarnings() { LogRegistry::Global().AddAppender(_capture); }
    ~CapturedWarnings() { LogRegistry::Global().RemoveAppender(_capture); }
    CapturedWarnings(const CapturedWarnings&) = delete;
    CapturedWarnings& operator=(const CapturedWarnings&) = delete;

    std::vector<std::string> lines() const {
        std::vector<std::string> lines;
        for (const auto& entry : _capture->entries()) {
            if (entry.level == LogLevel::Warn) {
                lines.push_back(entry.message);
            }
        }
        return lines;
    }

private:
    std::shared_ptr<CapturingAppender> _capture = std::make_shared<CapturingAppender>();
};

// A sine at half of full scale, interleaved over the channels.
inline std::vector<float> Sine(int sampleRate, int channels, float seconds, float frequency = 440.0f) {
    const int frames = static_cast<int>(std::lround(seconds * static_cast<float>(sampleRate)));
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        const float value = 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * frequency *
                                            static_cast<float>(i) / static_cast<float>(sampleRate));
        samples.insert(samples.end(), static_cast<std::size_t>(channels), value);
    }
    return samples;
}

inline bool WriteSound(const std::filesystem::path& file, int format, int channels, int sampleRate,
                       const std::vector<float>& samples) {
    SF_INFO info{};
    info.format = format;
    info.channels = channels;
    info.samplerate = sampleRate;
    const auto close = [](SNDFILE* handle) { sf_close(handle); };
    std::unique_ptr<SNDFILE, decltype(close)> handle(sf_open(file.c_str(), SFM_WRITE, &info), close);
    if (!handle) {
        return false;
    }
    const sf_count_t frames = static_cast<sf_count_t>(samples.size()) / channels;
    return sf_writef_float(handle.get(), samples.data(), frames) == frames;
}

inline void WriteText(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary) << text;
}

inline std::shared_ptr<const AudioClip> SineClip(std::string name, float seconds) {
    std::vector<std::int16_t> samples;
    for (const float value : Sine(22050, 1, seconds)) {
        samples.push_back(static_cast<std::int16_t>(std::lround(value * 32767.0f)));
    }
    return std::make_shared<const AudioClip>(std::move(name), 22050, 1, std::move(samples));
}

// Points OpenAL Soft at its wave writer for this process, writing into folder; returns the file.
// It takes effect only if OpenAL was not opened before in the process.
inline std::filesystem::path UseWaveOutput(const std::filesystem::path& folder) {
    const auto output = folder / "out.wav";
    WriteText(folder / "alsoft.conf", "drivers = wave\n\n[wave]\nfile = " + output.string() + "\n");
    setenv("ALSOFT_CONF", (folder / "alsoft.conf").c_str(), 1);
    return output;
}

// OpenAL Soft's wave writer mixes in real time on its own thread, so the tests of its output wait
// on the wall clock, bounded.
inline bool WaitUntilSilent(const AudioSource& source) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (source.isPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return !source.isPlaying();
}

// Seconds of output whose first channel is clearly above silence.
inline double AudibleSeconds(const std::filesystem::path& file) {
    SF_INFO info{};
    const auto close = [](SNDFILE* handle) { sf_close(handle); };
    std::unique_ptr<SNDFILE, decltype(close)> handle(sf_open(file.c_str(), SFM_READ, &info), close);
    if (!handle || info.channels < 1) {
        return 0.0;
    }
    std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t frames = sf_readf_float(handle.get(), samples.data(), info.frames);
    sf_count_t audible = 0;
    for (sf_count_t i = 0; i < frames; ++i) {
        if (std::fabs(samples[static_cast<std::size_t>(i * info.channels)]) > 0.05f) {
            ++audible;
        }
    }
    return static_cast<double>(audible) / info.samplerate;
}

}  // namespace engine::testing
