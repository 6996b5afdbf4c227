#include "screens/hud/BarBand.hpp"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Canvas.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "model/contexts/Contexts.hpp"

void BarBand::OnEnable() {
    // While the bar was hidden the canvas laid out none of it.
    _stale = true;
    Report();
}

void BarBand::LateUpdate() {
    Report();
}

int BarBand::Measure() {
    auto* inCanvas = GetComponentInParent<engine::Canvas>(true);
    if (inCanvas == nullptr || Elements.empty()) {
        return 0;
    }
    engine::Canvas& canvas = inCanvas->rootCanvas();
    const engine::Screen& screen = world().screen();
    const glm::ivec2 size(screen.width(), screen.height());
    if (_stale || size != _laidOutFor) {
        // The canvas places itself over a new screen only when it is laid out, and it lays out only what is
        // active: a faded bar's inactive buttons still count.
        canvas.UpdateLayout();
        engine::RectTransform::Ensure(gameObject()).SyncTransform(true);
        _laidOutFor = size;
        _stale = false;
    }
    const auto height = static_cast<float>(size.y);
    float reach = 0.0f;
    for (const engine::RectTransform* element : Elements) {
        if (element == nullptr) {
            continue;
        }
        const engine::Rect bounds = element->WorldBounds();
        reach = std::max(reach, BandEdge == Edge::Top ? height - bounds.yMin() : bounds.yMax());
    }
    return static_cast<int>(std::ceil(std::clamp(reach, 0.0f, height)));
}

void BarBand::Report() {
    const int band = Measure();
    AppContext& app = _contexts.app();
    int top = app.hasBarBands() ? app.barBands().Top : 0;
    int bottom = app.hasBarBands() ? app.barBands().Bottom : 0;
    int& own = BandEdge == Edge::Top ? top : bottom;
    // Replaced only on a change: every replacement frames the board again.
    if (app.hasBarBands() && own == band) {
        return;
    }
    own = band;
    app.ReplaceBarBands(top, bottom);
}
