#pragma once

#include <cstddef>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Space.hpp"

namespace engine {

class GameObject;

// Position, rotation and scale of a scene object relative to its parent, and the world placement derived
// from them. The scene object owns its children; the hierarchy operations here forward to it so that code
// written against transforms reads naturally. The world matrix is cached and recomputed lazily; changing a
// transform marks it and its descendants stale (invariant: a stale transform has only stale descendants).
class Transform {
public:
    explicit Transform(GameObject& owner) : _gameObject(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return _gameObject; }

    // Hierarchy.
    Transform* parent() const;
    // nullptr makes the object a root of its scene. With worldPositionStays the world placement is kept,
    // otherwise the local values are kept and the object moves with its new parent.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const;
    Transform& GetChild(std::size_t index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // A descendant by a path of names separated by '/', e.g. "Panel/Title"; nullptr when there is none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root() const;

    // Local placement.
    const glm::vec3& localPosition() const { return _localPosition; }
    void localPosition(const glm::vec3& value);
    const glm::quat& localRotation() const { return _localRotation; }
    void localRotation(const glm::quat& value);
    glm::vec3 localEulerAngles() const;
    void localEulerAngles(const glm::vec3& degrees);
    const glm::vec3& localScale() const { return _localScale; }
    void localScale(const glm::vec3& value);
    void SetLocalPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    // World placement.
    glm::vec3 position() const;
    void position(const glm::vec3& value);
    glm::quat rotation() const;
    void rotation(const glm::quat& value);
    glm::vec3 eulerAngles() const;
    void eulerAngles(const glm::vec3& degrees);
    // Product of the scales up the hierarchy, ignoring any skew that rotated non-uniform scales make.
    glm::vec3 lossyScale() const;
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;

    // World axes of the object: +x, +y and +z turned by the world rotation.
    glm::vec3 right() const;
    glm::vec3 up() const;
    glm::vec3 forward() const;

    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    // Rotation only; lengths are kept.
    glm::vec3 TransformDirection(const glm::vec3& direction) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
    // Rotation and scale, no translation.
    glm::vec3 TransformVector(const glm::vec3& vector) const;
    glm::vec3 InverseTransformVector(const glm::vec3& vector) const;

    void Translate(const glm::vec3& translation, Space relativeTo = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const glm::vec3& axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);

    // Used by the scene object when the parent changes.
    void MarkWorldDirty() const;

private:
    void UpdateWorld() const;

    GameObject& _gameObject;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};

    mutable glm::mat4 _localToWorld{1.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 _worldScale{1.0f};
    mutable bool _worldDirty = true;
};

}  // namespace engine
