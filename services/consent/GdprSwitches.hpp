#pragma once

#include "model/app/AppTypes.hpp"

class AppContext;
class Contexts;
class UiButton;
class UiImageButton;
class UiSwitch;

// How a consent row's switch stands for an answer (on is OptIn, off is OptOut; NotAffected shows off), and
// what the rows of both consent popups do alike.
namespace GdprSwitches {

void Show(UiSwitch* toggle, bool hasAnswer, GdprStatus answer);
GdprStatus Answer(const UiSwitch* toggle);
bool IsOn(const UiSwitch* toggle);
// The stored advertising and analytics answers on their switches.
void ShowAnswers(AppContext& app, UiSwitch* advertising, UiSwitch* analytics);
// Stores the advertising and analytics answers the switches stand for; true when both are OptIn, so that
// nothing is left to ask about opting out.
bool StoreAnswers(AppContext& app, const UiSwitch* advertising, const UiSwitch* analytics);
// A consent row while its view listens: the row's text flips its switch, animated, and its details button
// opens the application popup detailsAsset. The listeners are held under owner.
void ListenToRow(const void* owner, Contexts& contexts, UiButton* text, UiSwitch* toggle,
                 UiImageButton* details, const char* detailsAsset);
void StopListeningToRow(const void* owner, UiButton* text, UiImageButton* details);
// Settles the consent question for the run with the answers stored, unless it is settled already.
void SettleConsent(AppContext& app);

}  // namespace GdprSwitches
