#pragma once

#include "screens/hud/RewardedBottomUiButton.hpp"

// Skips the current level after a rewarded video; the last level is followed by the first.
class SkipLevelView : public RewardedBottomUiButton {
public:
    static constexpr const char* kPlacement = "SkipLevel";

    SkipLevelView() : RewardedBottomUiButton(kPlacement) {}

protected:
    void OnRewarded(Contexts& contexts) override;
};
