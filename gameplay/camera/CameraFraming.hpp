#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "model/contexts/RectInt.hpp"

class Contexts;

// Frames a level with the orthographic main camera at a fixed tilt: the whole board fits the height
// that the safe area and the bars over the board leave and the width of the screen, tiny boards are
// framed as if 2.5 units across, and boards from 7 to 9 units zoom from 0.8 towards 0.6 of that fit.
class CameraFraming {
public:
    struct Placement {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float orthographicSize = 0.0f;
    };

    // Degrees: first about x, then about y.
    static constexpr float TiltX = -21.0f;
    static constexpr float TurnY = 0.1f;
    // Boards smaller than this in a dimension are framed at SmallBoardSize.
    static constexpr float MinBoardSize = 3.0f;
    static constexpr float SmallBoardSize = 2.5f;

    // Position and size are rounded to one decimal (halves to even), so framing does not jitter with
    // tiny differences of the screen. pixelHeight and aspect are the camera's; safeTop and safeBottom
    // the safe-area insets in pixels.
    static Placement Frame(const RectInt& bounds, int pixelHeight, float aspect, int safeTop, int safeBottom);

    struct Insets {
        int top = 0;
        int bottom = 0;
    };

    // What of the screen's height the board must keep clear of, in pixels: the App SafeArea and the bands
    // of the bars over the board (App BarBands), each counted as none when absent.
    static Insets FramingInsets(Contexts& contexts);

    // Frames the camera of the App MainCamera for the bounds within the framing insets. Without a main
    // camera it logs a warning and changes nothing.
    static void SetCamera(Contexts& contexts, const RectInt& bounds);
};
