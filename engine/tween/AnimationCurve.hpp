#pragma once

#include <vector>

namespace engine {

// A curve of keyframes with tangents, evaluated by cubic Hermite interpolation between neighbouring
// keys the way an editor's animation curve is. Outside the key range it holds the first or last value.
class AnimationCurve {
public:
    struct Keyframe {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;   // slope arriving at the key
        float outTangent = 0.0f;  // slope leaving the key
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (0, 0) to (1, 1).
    static AnimationCurve Linear();

    // Inserts a key, keeping the keys ordered by time.
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return _keys; }

    // 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
