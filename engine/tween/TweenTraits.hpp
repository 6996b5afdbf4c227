#pragma once

#include <cmath>

#include <glm/ext/quaternion_exponential.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Color.hpp"

namespace engine {

// The arithmetic a value tween needs: interpolation, and the offsets of relative tweens and
// incremental loops. Interpolation is exact at both ends (a at 0, b at 1).
template <class T>
struct TweenTraits;

template <>
struct TweenTraits<float> {
    static float Lerp(float a, float b, float t) { return a * (1.0f - t) + b * t; }
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
    static float Scale(float a, float k) { return a * k; }
};

template <>
struct TweenTraits<int> {
    static int Lerp(int a, int b, float t) {
        return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
    }
    static int Add(int a, int b) { return a + b; }
    static int Sub(int a, int b) { return a - b; }
    static int Scale(int a, float k) { return static_cast<int>(std::lround(a * static_cast<double>(k))); }
};

template <glm::length_t N>
struct TweenTraits<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static V Lerp(const V& a, const V& b, float t) { return a * (1.0f - t) + b * t; }
    static V Add(const V& a, const V& b) { return a + b; }
    static V Sub(const V& a, const V& b) { return a - b; }
    static V Scale(const V& a, float k) { return a * k; }
};

template <>
struct TweenTraits<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) {
        const float u = 1.0f - t;
        return {a.r * u + b.r * t, a.g * u + b.g * t, a.b * u + b.b * t, a.a * u + b.a * t};
    }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Scale(const Color& a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }
};

// Rotations compose instead of adding: a relative rotation turns the start by the given rotation,
// and the change of one loop is start^-1 * end.
template <>
struct TweenTraits<glm::quat> {
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
        if (t <= 0.0f) {
            return a;
        }
        if (t >= 1.0f) {
            return b;
        }
        return glm::slerp(a, b, t);  // takes the shorter arc
    }
    static glm::quat Add(const glm::quat& a, const glm::quat& b) { return a * b; }
    static glm::quat Sub(const glm::quat& a, const glm::quat& b) { return glm::inverse(b) * a; }
    static glm::quat Scale(const glm::quat& a, float k) { return glm::pow(a, k); }
};

}  // namespace engine
