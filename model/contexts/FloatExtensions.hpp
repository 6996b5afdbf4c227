#pragma once

// Rounding as the game rounds everywhere: halves go to the even integer (2.5 gives 2, 3.5 gives 4).
class FloatExtensions {
public:
    FloatExtensions() = delete;

    static int RoundToInt(float value);
};
