#pragma once

// The build-index range of the game scenes preloaded at start-up.
class ISceneConfig {
public:
    virtual ~ISceneConfig() = default;

    // The first scene to preload; it is the game scene.
    virtual int StartIndex() const = 0;
    // One past the last scene to preload.
    virtual int EndIndex() const = 0;
};
