#pragma once

#include "engine/scene/Behaviour.hpp"
#include "model/game/SkinData.hpp"

// The preview of one skin in a cell of the skin screen.
class SkinUiView : public engine::Behaviour {
public:
    virtual void SetSkin(const SkinData& data) = 0;
};

// A preview of one kind of skin record. Skin entities always point at a record of the class their type is
// configured with, so the cast is safe.
template <class T>
class SkinUiViewOf : public SkinUiView {
public:
    void SetSkin(const SkinData& data) final { SetSkin(static_cast<const T&>(data)); }
    virtual void SetSkin(const T& data) = 0;
};
