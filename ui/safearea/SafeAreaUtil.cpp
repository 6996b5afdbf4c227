#include "ui/safearea/SafeAreaUtil.hpp"

#include "model/contexts/Contexts.hpp"

int SafeAreaUtil::CalculatePhysicalHeight(int pixels) {
    return CalculatePhysicalHeight(Contexts::sharedInstance().app(), static_cast<float>(pixels));
}

int SafeAreaUtil::CalculatePhysicalHeight(float pixels) {
    return CalculatePhysicalHeight(Contexts::sharedInstance().app(), pixels);
}

int SafeAreaUtil::CalculatePhysicalHeight(const AppContext& app, int pixels) {
    return CalculatePhysicalHeight(app, static_cast<float>(pixels));
}

int SafeAreaUtil::CalculatePhysicalHeight(const AppContext& app, float pixels) {
    if (!app.hasSafeAreaFactor()) {
        return static_cast<int>(pixels);
    }
    const auto& factor = app.safeAreaFactor();
    if (factor.BorderScreenSize.y > 0.0f) {
        // Single precision on purpose: 100 pixels of a 100-pixel inset on a 2000-pixel screen with a
        // 1600 reference give 83.99999, which truncates to 83.
        const float canvas = factor.BorderCanvasSize.y * pixels / factor.BorderScreenSize.y;
        return static_cast<int>(canvas);
    }
    return static_cast<int>(pixels);
}
