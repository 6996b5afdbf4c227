#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "gameplay/authoring/BezierControlPointMode.hpp"

// A chain of cubic segments sharing their end points: points 0-3 are the first segment, 3-6 the second,
// and every third point is a joint with a mode in Modes. Lengths and distance tables are measured in the
// board's x-y plane. An authoring type: nothing at run time places it in a scene, so it carries its own
// local-to-world matrix instead of a scene transform.
class BezierSpline {
public:
    BezierSpline();

    int StepsPerCurve = 10;
    std::vector<BezierControlPointMode> Modes;
    float VertexPathMinDistance = 0.1f;
    glm::mat4 Transform{1.0f};

    int CurveCount() const;
    int ControlPointCount() const { return static_cast<int>(_points.size()); }
    float SplineLength() const { return _splineLength; }
    const std::vector<float>& QuantizedDistances() const { return _quantizedDistances; }
    const std::vector<float>& Distances() const { return _distances; }

    // Replaces every point at once and makes every joint Free; for filling a spline from data.
    const std::vector<glm::vec3>& ControlPoints() const { return _points; }
    void ControlPoints(std::vector<glm::vec3> points);

    glm::vec3 GetControlPoint(int index) const;
    // Moving a joint carries its two neighbours along; then the joint's mode is enforced.
    void SetControlPoint(int index, const glm::vec3& point);
    BezierControlPointMode GetControlPointMode(int index) const;
    void SetControlPointMode(int index, BezierControlPointMode mode);

    glm::vec3 GetLocalPoint(float t) const;
    glm::vec3 GetGlobalPoint(float t) const;
    // A world-space direction: the translation of Transform does not apply.
    glm::vec3 GetTangent(float t) const;
    static glm::vec3 GetNormal(const glm::vec3& tangent);
    static glm::vec3 GetBinormal(const glm::vec3& tangent, const glm::vec3& normal);

    void AddCurve();
    void RemoveCurve();
    void Reset();

    float CalculateSplineLength(int stepsPerCurve) const;
    // Stores the length measured with StepsPerCurve, then rebuilds both distance tables.
    void RecalculateLength();
    void CalculateDistancesLookup();
    void CalculateVertexPath();
    float GetTForDistance(float distance) const;
    void Quantize();

private:
    void EnforceMode(int index);
    // The segment that t falls in: the index of its first point, and t within it.
    int SegmentFor(float& t) const;

    std::vector<glm::vec3> _points;
    float _splineLength = 0.0f;
    std::vector<float> _distances;
    std::vector<float> _quantizedDistances;
};
