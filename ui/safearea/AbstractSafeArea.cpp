/*
 * Keeps a listener entity of its own in the app context from Start to OnDestroy, and turns insets
 * into a rectangle for the derived adapters.
 */
#include "ui/safearea/AbstractSafeArea.hpp"

#include "engine/scene/World.hpp"
#include "model/contexts/Contexts.hpp"

void AbstractSafeArea::Start() {
    _listener = _contexts->app().CreateEntity();
    _listener->AddAnySafeAreaListener(this);
    AppContext& app = _contexts->app();
    // Insets published before this point are delivered by hand, since the listener was registered
    // too late for them.
    if (app.hasSafeArea()) {
        const auto& s = app.safeArea();
        OnAnySafeArea(app.safeAreaEntity(), s.Top, s.Bottom, s.Left, s.Right);
    }
}

void AbstractSafeArea::OnDestroy() {
    // The listener must not outlive the adapter it calls.
    if (_listener != nullptr && _listener->isEnabled()) {
        _listener->Destroy();
    }
    _listener = nullptr;
}

// Y runs upwards from the bottom edge: on a 1080 by 1920 screen, insets of 100 at the top and 50
// at the bottom give y from 50 to 1820.
engine::Rect AbstractSafeArea::CalculateSafeAreaRect(int top, int bottom, int left, int right) const {
    const engine::Screen& screen = world().screen();
    return engine::Rect::MinMax(static_cast<float>(left), static_cast<float>(bottom),
                                static_cast<float>(screen.width() - right),
                                static_cast<float>(screen.height() - top));
}
