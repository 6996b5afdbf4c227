#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/canvas/IPointerClickHandler.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
class Image;
class Label;
namespace sdk {
class AdNetwork;
}
}  // namespace engine

// The simulated network's full-screen ad as the player sees it in the window: a plain card saying
// "Test ad" with the kind, its countdown and, once the network lets it close, a close button. A click
// on the card is the ad's click. It sits on a canvas of its own above every other, and only shows
// while the network is showing an ad or, between ads, its mediation debugger.
class TestAdOverlayView : public engine::Behaviour {
public:
    // Builds the overlay under canvasObject, which must carry a canvas with a raycaster. The network
    // is the one of the running program unless a test gives another.
    static TestAdOverlayView& Create(engine::GameObject& canvasObject,
                                     engine::sdk::AdNetwork* network = nullptr);

    bool shown() const;
    const std::string& titleText() const;
    const std::string& countdownText() const;
    bool closeShown() const;

    engine::GameObject* Card = nullptr;
    engine::GameObject* CloseButton = nullptr;

protected:
    void Update() override;

private:
    engine::sdk::AdNetwork& network() const;
    void Refresh();

    engine::sdk::AdNetwork* _network = nullptr;
    engine::GameObject* _content = nullptr;
    engine::Label* _title = nullptr;
    engine::Label* _kind = nullptr;
    engine::Label* _countdown = nullptr;
    // What the labels show; their texts are built again only when it changes, once a second at most.
    struct Shown {
        bool rewarded = false;
        int seconds = 0;
        bool earned = false;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> _shown;
};

// A part of the overlay that reacts to a click.
class TestAdClickTarget : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    std::function<void()> OnClick;
    void OnPointerClick(engine::PointerEventData&) override {
        if (OnClick) {
            OnClick();
        }
    }
};
