/*
 * Turns a sound file into 16-bit samples held in memory, with channels interleaved. Loading checks
 * the header before it allocates anything, decodes to float, converts, and hands the result to the
 * constructor, which puts its arguments into a valid range. A failed load logs a warning and
 * returns null.
 */
#include "engine/audio/AudioClip.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/Logger.hpp"

namespace engine {
namespace {

Logger& Log() {
    return Logger::Get("AudioClip");
}

// Limits that keep a damaged header from asking for absurd allocations.
constexpr int MaxSampleRate = 192000;
constexpr int MaxChannels = 2;  // what OpenAL takes as plain 16-bit buffers
constexpr sf_count_t MaxSeconds = 600;

struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

}  // namespace

// The rate is kept at 1 or more so that length never divides by zero. Seven samples given as
// stereo are cut to six, three whole frames.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : _name(std::move(name)),
      _sampleRate(std::max(sampleRate, 1)),
      _channels(std::clamp(channels, 1, MaxChannels)),
      _samples(std::move(samples)) {
    // A partial last frame would make every consumer special-case it.
    _samples.resize(_samples.size() - _samples.size() % static_cast<std::size_t>(_channels));
}

float AudioClip::length() const {
    return static_cast<float>(samplesPerChannel()) / static_cast<float>(_sampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string name) {
    // Zeroed because libsndfile expects an empty format field when it opens a file for reading.
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndFileCloser> handle(sf_open(file.c_str(), SFM_READ, &info));
    if (!handle) {
        // With no handle to ask, the null argument fetches the error of the failed open.
        Log().Warn("Audio clip \"" + name + "\" could not be opened from " + file.string() + ": " +
                   sf_strerror(nullptr));
        return nullptr;
    }
    if (info.channels < 1 || info.channels > MaxChannels || info.samplerate < 1 ||
        info.samplerate > MaxSampleRate) {
        Log().Warn("Audio clip \"" + name + "\" in " + file.string() + " has an unsupported format (" +
                   std::to_string(info.channels) + " channels, " + std::to_string(info.samplerate) + " Hz)");
        return nullptr;
    }
    // The rate has been checked by now, so the limit is meaningful: at 44100 Hz it is 26,460,000
    // frames.
    if (info.frames < 1 || info.frames > MaxSeconds * info.samplerate) {
        Log().Warn("Audio clip \"" + name + "\" in " + file.string() + " has no usable samples (" +
                   std::to_string(info.frames) + " frames)");
        return nullptr;
    }

    // Decoded as float, which libsndfile scales to -1..1 for every format (its float-to-short path
    // would truncate float files), then converted here.
    std::vector<float> decoded(static_cast<std::size_t>(info.frames * info.channels));
    // The count is in frames, not single samples, hence the multiplication by channels below: 600
    // stereo frames read give 1200 samples, and the unread tail of the buffer is left out.
    const sf_count_t read = sf_readf_float(handle.get(), decoded.data(), info.frames);
    if (read < 1) {
        Log().Warn("Audio clip \"" + name + "\" in " + file.string() +
                   " could not be decoded: " + sf_strerror(handle.get()));
        return nullptr;
    }
    if (read < info.frames) {
        // A truncated file still plays what it holds.
        Log().Warn("Audio clip \"" + name + "\" in " + file.string() + " is truncated: " +
                   std::to_string(read) + " of " + std::to_string(info.frames) + " frames");
    }
    std::vector<std::int16_t> samples(static_cast<std::size_t>(read * info.channels));
    std::transform(decoded.begin(), decoded.begin() + static_cast<std::ptrdiff_t>(samples.size()),
                   samples.begin(), [](float value) {
                       // NaN would pass through the clamp, so values that are not finite become
                       // silence.
                       const float clamped = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
                       // Scaling by 32767 keeps both ends in range: -1 gives -32767, and 0.5
                       // rounds to 16384.
                       return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
                   });
    return std::make_shared<const AudioClip>(std::move(name), info.samplerate, info.channels,
                                             std::move(samples));
}

}  // namespace engine
