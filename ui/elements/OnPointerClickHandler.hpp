#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/canvas/IPointerClickHandler.hpp"
#include "engine/scene/Behaviour.hpp"

// Relays the canvas' click on its object to whoever subscribed.
class OnPointerClickHandler : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    // Subscriptions are keyed by their subscriber, so that one can take out what it put in.
    void AddOnPointerClicked(const void* subscriber, std::function<void()> callback);
    // Takes out the last subscription of that subscriber.
    void RemoveOnPointerClicked(const void* subscriber);

    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    std::vector<std::pair<const void*, std::function<void()>>> _onPointerClicked;
};
