#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A small stack of reusable objects made by a factory and tidied by an optional reset on return.
template <class T>
class ObjectPool {
public:
    explicit ObjectPool(std::function<std::unique_ptr<T>()> factory, std::function<void(T&)> reset = {})
        : _factory(std::move(factory)), _reset(std::move(reset)) {}

    std::unique_ptr<T> Get() {
        if (_objects.empty()) {
            return _factory();
        }
        std::unique_ptr<T> object = std::move(_objects.back());
        _objects.pop_back();
        return object;
    }

    void Push(std::unique_ptr<T> object) {
        if (_reset) {
            _reset(*object);
        }
        _objects.push_back(std::move(object));
    }

    int count() const { return static_cast<int>(_objects.size()); }

private:
    std::function<std::unique_ptr<T>()> _factory;
    std::function<void(T&)> _reset;
    std::vector<std::unique_ptr<T>> _objects;
};

}  // namespace engine
