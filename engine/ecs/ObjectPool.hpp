#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A small stack of reusable objects made by a factory and tidied by an optional reset on return.
// T is what the pool hands out: a std::unique_ptr when the pool owns its objects, a plain pointer
// when something else (a scene) does.
template <class T>
class ObjectPool {
public:
    explicit ObjectPool(std::function<T()> factory, std::function<void(T&)> reset = {})
        : _factory(std::move(factory)), _reset(std::move(reset)) {}
    virtual ~ObjectPool() = default;

    // The object pushed last, or a new one from the factory.
    T Get() {
        if (_objects.empty()) {
            return _factory();
        }
        T object = std::move(_objects.back());
        _objects.pop_back();
        return object;
    }

    void Push(T object) {
        if (_reset) {
            _reset(object);
        }
        _objects.push_back(std::move(object));
    }

    int count() const { return static_cast<int>(_objects.size()); }

private:
    std::function<T()> _factory;
    std::function<void(T&)> _reset;
    std::vector<T> _objects;
};

}  // namespace engine
