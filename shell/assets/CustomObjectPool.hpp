/*
 * Extends the engine's pool with a list of the objects currently handed out. Get adds to the list
 * and Push removes from it, each running the reset callback, while PushAll returns whatever is
 * still listed.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/ecs/ObjectPool.hpp"

// An object pool that remembers what it handed out and tells a reset callback about every hand-out
// (true) and return (false).
template <class T>
class CustomObjectPool : public engine::ObjectPool<T> {
public:
    using ResetMethod = std::function<void(T&, bool handedOut)>;

    CustomObjectPool(std::function<T()> factory, ResetMethod reset)
        : engine::ObjectPool<T>(std::move(factory)), _resetMethod(std::move(reset)) {}

    T Get() {
        T object = engine::ObjectPool<T>::Get();
        if (_resetMethod) {
            _resetMethod(object, true);
        }
        _objects.push_back(object);
        return object;
    }

    void Push(T object) {
        // Found by comparison with ==. An object that is not listed is still reset and put into
        // the pool.
        auto it = std::find(_objects.begin(), _objects.end(), object);
        if (it != _objects.end()) {
            _objects.erase(it);
        }
        if (_resetMethod) {
            _resetMethod(object, false);
        }
        engine::ObjectPool<T>::Push(std::move(object));
    }

    void PushAll() {
        // The list is moved out before the loop, so a callback that calls Get or Push does not
        // change the vector being walked.
        std::vector<T> handedOut = std::move(_objects);
        _objects.clear();
        for (T& object : handedOut) {
            if (_resetMethod) {
                _resetMethod(object, false);
            }
            engine::ObjectPool<T>::Push(std::move(object));
        }
    }

    int handedOutCount() const { return static_cast<int>(_objects.size()); }

private:
    ResetMethod _resetMethod;
    std::vector<T> _objects;
};
