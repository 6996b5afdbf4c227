/*
 * Turns the screen's safe rectangle into insets at start, and derives SafeAreaFactor from the
 * insets that SafeArea holds, both then and after later changes. The factor carries the border in
 * screen pixels, the same border in canvas units and the enlarged canvas size.
 */
#include "ui/safearea/SafeAreaSystem.hpp"

#include <glm/vec2.hpp>

#include "engine/scene/World.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "shell/assets/EngineWorld.hpp"

namespace {

glm::vec2 ScreenSize() {
    const engine::Screen& screen = EngineWorld::Get()->screen();
    return {static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

}  // namespace

SafeAreaSystem::SafeAreaSystem(Contexts& contexts)
    : ReactiveSystem(contexts.app().CreateCollector(AppMatcher::SafeArea(), engine::GroupEvent::Added)),
      _contexts(contexts) {}

void SafeAreaSystem::Initialize() {
    const engine::Screen& screen = EngineWorld::Get()->screen();
    const engine::Rect area = screen.safeArea();
    // yMax counts from the bottom edge: a height of 2000 with yMax 1900 gives a top inset of 100.
    const int top = screen.height() - static_cast<int>(area.yMax());
    const int bottom = static_cast<int>(area.yMin());
    AppEntity* entity = _contexts.app().SetSafeArea(top, bottom, 0, 0);
    // Computed directly, so that the factor exists before Execute first runs.
    SetSafeAreaFactor(entity->safeArea());
}

bool SafeAreaSystem::Filter(AppEntity* entity) {
    return entity->hasSafeArea();
}

void SafeAreaSystem::Execute(std::vector<AppEntity*>&) {
    // Reads the context's current insets instead of the collected entities, so several changes in
    // one pass cost one computation.
    SetSafeAreaFactor(_contexts.app().safeArea());
}

void SafeAreaSystem::SetSafeAreaFactor(const SafeAreaComponent& s) {
    // With a screen height of 2000, vertical insets of 100 in total and a reference height of
    // 1600, sizeFactor is 2100 / 2000 = 1.05, the required height 1680 and the border 0.05 * 1680
    // = 84 canvas units.
    const glm::vec2 screen = ScreenSize();
    const glm::vec2 border(static_cast<float>(s.Left + s.Right), static_cast<float>(s.Top + s.Bottom));
    const glm::vec2 size = screen + border;
    const glm::vec2 borderFactor = border / screen;
    const glm::vec2 sizeFactor = size / screen;
    const glm::vec2 required = _contexts.config().game().ReferenceResolution() * sizeFactor;
    _contexts.app().ReplaceSafeAreaFactor(border, required * borderFactor, required);
}
