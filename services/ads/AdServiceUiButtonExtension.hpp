#pragma once

#include <functional>
#include <string>

class UiButton;

// The ad-before-the-job pattern for any text button from code: the button is not interactable while
// its ad runs, so a second press cannot start a second ad.
class AdServiceUiButtonExtension {
public:
    AdServiceUiButtonExtension() = delete;

    static void ShowInterstitial(UiButton& button, const std::string& trigger,
                                 std::function<void()> onComplete);
    static void ShowRewardedVideo(UiButton& button, const std::string& trigger,
                                  std::function<void()> onReward,
                                  std::function<void()> onRewardedVideoFailed);
};
