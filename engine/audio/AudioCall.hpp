#pragma once

#include <iosfwd>
#include <string>

namespace engine {

// One request made to a source of the null back end, kept in order so that tests can read what
// would have been heard.
struct AudioCall {
    std::string source;  // the source's name
    // "Play", "PlayOneShot", "Stop", or the property set: "clip", "volume", "pitch", "loop", "mute"
    std::string call;
    std::string clip;    // the one-shot's clip, or the source's clip; empty when none
    float value = 0.0f;  // the one-shot's volume scale, or the value set (booleans as 0 or 1)
    float pitch = 1.0f;  // the source's pitch after the call

    bool operator==(const AudioCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const AudioCall& call);

}  // namespace engine
