#pragma once

#include <functional>
#include <utility>
#include <vector>

// A stack of poolable items (pointers to IPoolable types) made by a factory when empty.
template <class T>
class Pool {
public:
    explicit Pool(std::function<T()> createNewItem) : _createNewItem(std::move(createNewItem)) {}

    void Push(T item) {
        item->OnPush();
        _stack.push_back(std::move(item));
    }

    T Pull() {
        T item;
        if (_stack.empty()) {
            item = _createNewItem();
        } else {
            item = std::move(_stack.back());
            _stack.pop_back();
        }
        item->OnPull();
        return item;
    }

private:
    std::vector<T> _stack;
    std::function<T()> _createNewItem;
};
