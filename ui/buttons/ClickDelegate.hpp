#pragma once

#include <functional>
#include <iterator>
#include <utility>
#include <vector>

// A multicast callback taking the widget that was clicked. Each listener is keyed by its owner, so an
// owner takes out what it added without keeping the callback.
template <class TWidget>
class ClickDelegate {
public:
    using Callback = std::function<void(TWidget&)>;

    void Add(const void* owner, Callback callback) { _listeners.emplace_back(owner, std::move(callback)); }
    // Takes out the last listener of that owner.
    void Remove(const void* owner) {
        for (auto it = _listeners.rbegin(); it != _listeners.rend(); ++it) {
            if (it->first == owner) {
                _listeners.erase(std::next(it).base());
                return;
            }
        }
    }
    void Clear() { _listeners.clear(); }
    bool empty() const { return _listeners.empty(); }

    void Invoke(TWidget& widget) const {
        // A copy: a listener may change the list, typically by closing the view it belongs to.
        const auto listeners = _listeners;
        for (const auto& [owner, callback] : listeners) {
            callback(widget);
        }
    }

private:
    std::vector<std::pair<const void*, Callback>> _listeners;
};
