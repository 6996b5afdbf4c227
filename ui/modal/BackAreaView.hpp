#pragma once

#include <glm/vec2.hpp>

#include "engine/canvas/IBeginDragHandler.hpp"
#include "engine/canvas/IDragHandler.hpp"
#include "engine/canvas/IEndDragHandler.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/ObjectRef.hpp"

class Contexts;
class ModalEntityView;

// A transparent area of a screen that a swipe to the right drags back, closing the screen when
// released far or fast enough and snapping it back otherwise. The screen below follows from the left.
class BackAreaView : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    explicit BackAreaView(Contexts& contexts) : _contexts(&contexts) {}

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    bool CanGoBack() const;
    float ScreenWidth() const;

    Contexts* _contexts;
    engine::ObjectRef<ModalEntityView> _modalUiScreen;
    glm::vec2 _startPosition{0.0f};
    engine::ObjectRef<ModalEntityView> _previousUiScreen;
};
