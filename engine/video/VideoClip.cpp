/*
 * Builds a clip out of still pictures and maps a playback time to one of them. LoadFrames gathers
 * and orders a folder's PNG files, turns those that decode into sprites and hands them to the
 * constructor, which settles the frame rate. FrameIndexAt and length() both rely on that rate
 * being positive.
 */
#include "engine/video/VideoClip.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/Logger.hpp"

namespace engine {

namespace {
constexpr float kDefaultFrameRate = 30.0f;
}  // namespace

VideoClip::VideoClip(std::string name, std::vector<std::shared_ptr<const Sprite>> frames, float frameRate,
                     std::string source)
    : _name(std::move(name)),
      _frames(std::move(frames)),
      _frameRate(frameRate > 0.0f ? frameRate : kDefaultFrameRate),
      _source(std::move(source)) {
    // Null entries would otherwise count towards frameCount() and length().
    std::erase(_frames, nullptr);
}

std::shared_ptr<const VideoClip> VideoClip::LoadFrames(const std::filesystem::path& folder, float frameRate) {
    const std::string name = folder.filename().string();
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (entry.is_regular_file(error) && entry.path().extension() == ".png") {
                files.push_back(entry.path());
            }
        }
    }
    // Directory iteration has no guaranteed order. The comparison is by text, so 10.png comes
    // before 2.png unless the numbers are zero-padded.
    std::sort(files.begin(), files.end());
    std::vector<std::shared_ptr<const Sprite>> frames;
    for (const auto& file : files) {
        if (auto bitmap = Bitmap::LoadPng(file)) {
            frames.push_back(Sprite::FromBitmap(name + "/" + file.stem().string(), std::move(bitmap),
                                                file.string(), Sprite::Settings{}));
        }
    }
    if (frames.empty()) {
        Logger::Get("VideoClip")
            .Warn("No frames in '" + folder.string() + "'; the clip '" + name + "' shows nothing");
    }
    return std::make_shared<const VideoClip>(name, std::move(frames), frameRate, folder.string());
}

int VideoClip::FrameIndexAt(double time) const {
    if (_frames.empty()) {
        return -1;
    }
    // At 30 frames per second and 45 frames, 0.5 s gives 15, while 2 s gives 60, clamped to 44.
    const auto index = static_cast<long long>(std::floor(std::max(0.0, time) * _frameRate));
    return static_cast<int>(std::min<long long>(index, static_cast<long long>(_frames.size()) - 1));
}

}  // namespace engine
