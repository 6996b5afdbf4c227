#pragma once

#include "engine/scene/Behaviour.hpp"

class Contexts;

// Keeps the element it sits on, stretched over its parent, clear of the screen's notch and rounded
// corners: its top and bottom edges move in by the App SafeArea insets, converted from pixels by the
// canvas' current scale. It follows every change of the insets or of the window, before each frame is
// drawn, so nothing in it is ever drawn under the notch.
class SafeAreaInset : public engine::Behaviour {
public:
    explicit SafeAreaInset(Contexts& contexts) : _contexts(contexts) {}

protected:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();

    Contexts& _contexts;
};
