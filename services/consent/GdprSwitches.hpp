#pragma once

#include "model/app/AppTypes.hpp"

class AppContext;
class UiSwitch;

// How a switch stands for an answer: on is OptIn, off is OptOut; NotAffected shows off.
namespace GdprSwitches {

void Show(UiSwitch* toggle, bool hasAnswer, GdprStatus answer);
GdprStatus Answer(const UiSwitch* toggle);
bool IsOn(const UiSwitch* toggle);
// Settles the consent question for the run with the answers stored, unless it is settled already.
void SettleConsent(AppContext& app);

}  // namespace GdprSwitches
