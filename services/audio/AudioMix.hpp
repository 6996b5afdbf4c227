#pragma once

#include <filesystem>
#include <string>

// How loud the game's sources play, authored in assets/sounds/Mix.json with the reason for each
// value. A missing or broken file logs an error and gives the defaults below: every source at its
// full volume and a modest rolling sound.
struct AudioMix {
    float AppSourceVolume = 1.0f;
    float GameSourceVolume = 1.0f;
    // The looping clip of the rolling marbles and the volume it fades in to.
    std::string RollingClip = "RollingSound";
    float RollingVolume = 0.3f;

    static AudioMix Load(const std::filesystem::path& file);
};
