#pragma once

class AppContext;

// Pixels to canvas units through the current SafeAreaFactor: a vertical inset of the screen becomes the
// height it takes on the enlarged canvas. Without vertical insets the value comes back unchanged. The
// forms without a context read the shared one.
class SafeAreaUtil {
public:
    SafeAreaUtil() = delete;

    static int CalculatePhysicalHeight(int pixels);
    static int CalculatePhysicalHeight(float pixels);
    static int CalculatePhysicalHeight(const AppContext& app, int pixels);
    static int CalculatePhysicalHeight(const AppContext& app, float pixels);
};
