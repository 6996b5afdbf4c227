#pragma once

#include "engine/canvas/IPointerEnterHandler.hpp"
#include "engine/canvas/IPointerExitHandler.hpp"
#include "engine/scene/Behaviour.hpp"

class Contexts;

// The part of the game screen where swipes count: input is allowed while the pointer is over it.
class InputArea : public engine::Behaviour,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler {
public:
    // The contexts must outlive the area.
    explicit InputArea(Contexts& contexts) : _contexts(contexts) {}

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    // An area that goes away while the pointer is over it gets no exit; it must not leave input open.
    void OnDisable() override;

private:
    void Allow(bool allowed);

    Contexts& _contexts;
    bool _allowing = false;
};
