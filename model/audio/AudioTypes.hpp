#pragma once

// Forward declarations that the Audio components refer to. This header must not include the
// generated model: the generated code includes it.

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class BeatCounter;
class PatternCounter;
