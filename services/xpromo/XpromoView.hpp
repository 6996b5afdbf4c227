#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/canvas/IPointerClickHandler.hpp"
#include "engine/canvas/IPointerDownHandler.hpp"
#include "engine/canvas/IPointerUpHandler.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/tween/SequenceHandle.hpp"
#include "model/config/XpromoEntry.hpp"

namespace engine {
class CanvasGroup;
class RectTransform;
class VideoPlayer;
}  // namespace engine
class Contexts;
class UiLabel;

// The cross-promotion card: plays the clip of one of the other games with its name, moves on to the next
// game when a clip ends and opens the shown game's store page when tapped. It flies in each time it is
// enabled. With no game left to show it stays hidden and takes no pointer.
class XpromoView : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler {
public:
    explicit XpromoView(Contexts& contexts) : _contexts(contexts) {}

    engine::VideoPlayer* VideoPlayer = nullptr;
    UiLabel* Title = nullptr;
    glm::vec3 ShowAnimationPositionOffset{600.0f, -400.0f, 0.0f};
    glm::vec3 ShowAnimationRotationOffset{0.0f, 0.0f, -180.0f};

    const std::vector<XpromoEntry>& Entries() const { return _entries; }
    int CurrentIndex() const { return _index; }
    const engine::SequenceHandle& ShowSequence() const { return _showSequence; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void ShowEntry(int index);
    void PlayShowAnimation();
    void OnClipEnded();
    // Hidden, or visible and taking the pointer.
    void Hide(bool hidden);

    Contexts& _contexts;
    engine::RectTransform* _rect = nullptr;
    engine::CanvasGroup* _group = nullptr;
    glm::vec2 _initialPosition{0.0f};
    glm::vec3 _initialRotation{0.0f};
    glm::vec3 _initialScale{1.0f};
    std::vector<XpromoEntry> _entries;
    int _index = 0;
    int _clipEndListener = 0;
    engine::SequenceHandle _showSequence;
};
