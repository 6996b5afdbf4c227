/*
 * Keeps click subscriptions in the order they were added and calls them in that order.
 */
#include "ui/elements/OnPointerClickHandler.hpp"

void OnPointerClickHandler::AddOnPointerClicked(const void* subscriber, std::function<void()> callback) {
    _onPointerClicked.emplace_back(subscriber, std::move(callback));
}

void OnPointerClickHandler::RemoveOnPointerClicked(const void* subscriber) {
    for (auto it = _onPointerClicked.rbegin(); it != _onPointerClicked.rend(); ++it) {
        if (it->first == subscriber) {
            // A reverse iterator's base lies one past its element, hence the step: for the last of
            // three entries, base is 3 and the next one's base is 2, the index to erase.
            _onPointerClicked.erase(std::next(it).base());
            return;
        }
    }
}

void OnPointerClickHandler::OnPointerClick(engine::PointerEventData&) {
    // A copy: a subscriber may unsubscribe while it is called.
    const auto subscribers = _onPointerClicked;
    for (const auto& [subscriber, callback] : subscribers) {
        callback();
    }
}
