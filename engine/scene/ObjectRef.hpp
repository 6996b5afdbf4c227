#pragma once

#include <memory>
#include <type_traits>

namespace engine {

// A weak handle to a scene object, a behaviour or a scene: get() answers nullptr once the target has been
// destroyed. Anything that may outlive what it points at (tweens, delayed calls, undo states, listeners)
// holds one of these instead of a bare pointer. T must offer AliveToken().
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(T* target)
        : _target(target) {  // NOLINT(google-explicit-constructor): a handle reads like a pointer
        if (target != nullptr) {
            _token = target->AliveToken();
        }
    }
    ObjectRef(T& target) : ObjectRef(&target) {}  // NOLINT(google-explicit-constructor)

    template <class U>
    requires std::is_convertible_v<U*, T*> ObjectRef(
        const ObjectRef<U>& other)  // NOLINT(google-explicit-constructor)
        : _target(other.alive() ? static_cast<T*>(other.get()) : nullptr), _token(other.token()) {}

    bool alive() const { return _target != nullptr && !_token.expired(); }
    T* get() const { return alive() ? _target : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return alive(); }
    void reset() {
        _target = nullptr;
        _token.reset();
    }
    const std::weak_ptr<const void>& token() const { return _token; }

    // Two handles are equal when they point at the same live target (two dead handles are equal too).
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.get() == b.get(); }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _token;
};

}  // namespace engine
