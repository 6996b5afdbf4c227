#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/SequenceHandle.hpp"
#include "ui/transitions/IModalDelegate.hpp"
#include "ui/transitions/ModalUiPopup.hpp"

class UiImage;
class UiLabel;
class UiLabelRow;
namespace engine {
class AudioClip;
class RectTransform;
}  // namespace engine

// What the level-end and rate popups share: an emoji from the theme that squeezes and jumps (or
// breathes, after a failure), a title drawn from a localized list, and closing by destroying the
// popup's own entity.
class EmojiPopupView : public ModalUiPopup, public IModalDelegate {
public:
    // Authored.
    UiImage* Emoji = nullptr;
    engine::RectTransform* EmojiTransform = nullptr;
    UiLabel* Label = nullptr;
    // Sizes the title for every entry of its list; may be empty.
    UiLabelRow* TitleRow = nullptr;
    std::string Sound;

    const engine::SequenceHandle& emojiSequence() const { return _emojiSequence; }

protected:
    void Awake() override;
    void OnDestroy() override;

    void RandomEmoji(const std::vector<std::string>& names);
    void StartSuccessAnimation();
    void StartFailAnimation();
    // A random entry of the localized comma list; a list with no entry leaves the authored title.
    void RandomTitle(const std::string& key);
    void PlaySound();
    void StopEmoji();
    void Close();
    // Continues after an interstitial of the placement, or at once when the rate prompt is due, which
    // is then asked for (pooled or not); without rateUsPooled the prompt is never asked here.
    void ContinueAfterAd(const std::string& placement, std::optional<bool> rateUsPooled,
                         std::function<void()> proceed);
    // The action, run only while this showing of the popup is still open: an ad that ends after the
    // popup was closed (or reused for another level) does nothing.
    std::function<void()> WhileShowing(std::function<void()> action);

private:
    glm::vec2 _initialEmojiPosition{0.0f};
    engine::SequenceHandle _emojiSequence;
};
