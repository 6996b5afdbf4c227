#pragma once

#include <memory>

namespace engine {
class Sprite;
}
struct CoinLook;

// The coin on a track, painted in code like the coin of the counters: a darker rim, a face lit from the
// board's upper left, an embossed inner ring with a star and a shine, over a small shadow falling down and
// to the right. The sprite's pivot is the coin's centre, and it spans the look's diameter.
class CoinSprite {
public:
    CoinSprite() = delete;

    static constexpr const char* Name = "TrackCoin";

    // Painted when first drawn.
    static std::shared_ptr<const engine::Sprite> Paint(const CoinLook& look);
};
