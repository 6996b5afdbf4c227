#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.hpp"

namespace engine {

// A short looping film as a sequence of still frames shown at a fixed rate; the desktop stand-in for an
// encoded video. source() says what the frames were made from.
class VideoClip {
public:
    VideoClip(std::string name, std::vector<std::shared_ptr<const Sprite>> frames, float frameRate,
              std::string source);

    // The PNG files of a folder in file-name order, named after the folder. A missing folder or one without
    // readable frames logs a warning and gives a clip without frames, which plays as nothing.
    static std::shared_ptr<const VideoClip> LoadFrames(const std::filesystem::path& folder, float frameRate);

    const std::string& name() const { return _name; }
    const std::string& source() const { return _source; }
    const std::vector<std::shared_ptr<const Sprite>>& frames() const { return _frames; }
    int frameCount() const { return static_cast<int>(_frames.size()); }
    // Frames per second; rates that are not positive become 30.
    float frameRate() const { return _frameRate; }
    // Seconds.
    double length() const { return static_cast<double>(_frames.size()) / _frameRate; }
    // The frame shown at a time from the start, clamped to the clip.
    int FrameIndexAt(double time) const;

private:
    std::string _name;
    std::vector<std::shared_ptr<const Sprite>> _frames;
    float _frameRate;
    std::string _source;
};

}  // namespace engine
