/*
 * Stores a local placement and derives the world placement from it on demand. Local setters write
 * a value and call MarkWorldDirty; world setters first convert their value into the parent's space
 * and then go through the local setters. World getters call UpdateWorld when the cache is stale,
 * which pulls fresh values from the parent and so on up to the root. The cached fields are mutable
 * and filled inside const getters, so even reading a transform from two threads needs outside
 * locking.
 */
#include "engine/scene/Transform.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Rotation.hpp"

namespace engine {

Transform* Transform::parent() const {
    GameObject* parent = _gameObject.parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    _gameObject.SetParent(parent != nullptr ? &parent->gameObject() : nullptr, worldPositionStays);
}

std::size_t Transform::childCount() const {
    return _gameObject.childCount();
}

Transform& Transform::GetChild(std::size_t index) const {
    return _gameObject.child(index).transform();
}

int Transform::GetSiblingIndex() const {
    return _gameObject.siblingIndex();
}

void Transform::SetSiblingIndex(int index) {
    _gameObject.SetSiblingIndex(index);
}

void Transform::SetAsFirstSibling() {
    _gameObject.SetAsFirstSibling();
}

void Transform::SetAsLastSibling() {
    _gameObject.SetAsLastSibling();
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* found = _gameObject.FindChild(path);
    return found != nullptr ? &found->transform() : nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return _gameObject.IsChildOf(ancestor.gameObject());
}

Transform& Transform::root() const {
    GameObject* object = &_gameObject;
    while (object->parent() != nullptr) {
        object = object->parent();
    }
    return object->transform();
}

void Transform::localPosition(const glm::vec3& value) {
    _localPosition = value;
    MarkWorldDirty();
}

void Transform::localRotation(const glm::quat& value) {
    // Kept at unit length because glm::mat4_cast in UpdateWorld assumes a unit quaternion, and
    // small errors would otherwise pile up over repeated Rotate calls.
    _localRotation = glm::normalize(value);
    MarkWorldDirty();
}

glm::vec3 Transform::localEulerAngles() const {
    return Rotation::EulerAngles(_localRotation);
}

void Transform::localEulerAngles(const glm::vec3& degrees) {
    localRotation(Rotation::Euler(degrees));
}

void Transform::localScale(const glm::vec3& value) {
    _localScale = value;
    MarkWorldDirty();
}

void Transform::SetLocalPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    _localPosition = position;
    _localRotation = glm::normalize(rotation);
    MarkWorldDirty();
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorldMatrix()[3]);
}

void Transform::position(const glm::vec3& value) {
    const Transform* parentTransform = parent();
    // UpdateWorld multiplies by the parent's matrix, so the value goes through its inverse first.
    // Under an unrotated, unscaled parent at (10, 0, 0), a world position of (12, 0, 0) is stored
    // as (2, 0, 0).
    localPosition(parentTransform != nullptr ? parentTransform->InverseTransformPoint(value) : value);
}

glm::quat Transform::rotation() const {
    if (_worldDirty) {
        UpdateWorld();
    }
    return _worldRotation;
}

void Transform::rotation(const glm::quat& value) {
    const Transform* parentTransform = parent();
    // World rotation is parent * local, so the local one is inverse(parent) * world; the order of
    // the factors matters.
    localRotation(parentTransform != nullptr ? glm::inverse(parentTransform->rotation()) * value : value);
}

glm::vec3 Transform::eulerAngles() const {
    return Rotation::EulerAngles(rotation());
}

void Transform::eulerAngles(const glm::vec3& degrees) {
    rotation(Rotation::Euler(degrees));
}

glm::vec3 Transform::lossyScale() const {
    if (_worldDirty) {
        UpdateWorld();
    }
    return _worldScale;
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    // Both setters convert through the parent alone, so neither call disturbs the result of the
    // other.
    this->rotation(rotation);
    this->position(position);
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (_worldDirty) {
        UpdateWorld();
    }
    return _localToWorld;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    // Inverted anew on each call, unlike the cached forward matrix; keep the result when
    // converting many points.
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
}

glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
    return rotation() * direction;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(rotation()) * direction;
}

glm::vec3 Transform::TransformVector(const glm::vec3& vector) const {
    // A w of 0 cancels the translation column of the matrix, where TransformPoint's w of 1 applies
    // it.
    return glm::vec3(localToWorldMatrix() * glm::vec4(vector, 0.0f));
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& vector) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(vector, 0.0f));
}

void Transform::Translate(const glm::vec3& translation, Space relativeTo) {
    position(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
    const glm::quat turn = Rotation::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world branch below
        // multiplies the world rotation on the left, which turns about the world axes. Swapping
        // the factors would swap the two meanings.
        localRotation(_localRotation * turn);
    } else {
        rotation(turn * rotation());
    }
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space relativeTo) {
    const glm::quat turn = Rotation::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) {
        localRotation(_localRotation * turn);
    } else {
        rotation(turn * rotation());
    }
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const glm::quat turn = Rotation::AngleAxis(degrees, axis);
    // Turns the offset from the pivot and adds the pivot back. With point (1, 0, 0), position (3,
    // 0, 0) and 180 degrees about y, the offset (2, 0, 0) becomes (-2, 0, 0) and the object lands
    // at (-1, 0, 0).
    const glm::vec3 moved = point + turn * (position() - point);
    rotation(turn * rotation());
    position(moved);
}

void Transform::MarkWorldDirty() const {
    if (_worldDirty) {
        return;  // its descendants are stale already
    }
    // Set before descending. The early return above relies on a stale transform having no fresh
    // descendant, so code that sets this flag must also reach the children.
    _worldDirty = true;
    for (std::size_t i = 0; i < _gameObject.childCount(); ++i) {
        _gameObject.child(i).transform().MarkWorldDirty();
    }
}

void Transform::UpdateWorld() const {
    // Read from right to left: a point is scaled, then rotated, then moved.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                            glm::scale(glm::mat4(1.0f), _localScale);
    if (const Transform* parentTransform = parent()) {
        // Asking the parent through its getters refreshes it first, so a transform becomes fresh
        // only after its ancestors, which keeps the rule MarkWorldDirty depends on. Scales
        // multiply per axis: a parent of 2 and a child of 3 give 6.
        _localToWorld = parentTransform->localToWorldMatrix() * local;
        _worldRotation = glm::normalize(parentTransform->rotation() * _localRotation);
        _worldScale = parentTransform->lossyScale() * _localScale;
    } else {
        _localToWorld = local;
        _worldRotation = _localRotation;
        _worldScale = _localScale;
    }
    _worldDirty = false;
}

}  // namespace engine
