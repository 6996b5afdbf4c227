#pragma once

#include "ui/transitions/ModalUiPopup.hpp"

// The analytics partners; closed by the back navigation.
class GdprAnalyticsPartnersPopup : public ModalUiPopup {};
