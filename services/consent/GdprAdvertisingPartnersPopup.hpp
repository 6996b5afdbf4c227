#pragma once

#include "ui/transitions/ModalUiPopup.hpp"

// The advertising partners; closed by the back navigation.
class GdprAdvertisingPartnersPopup : public ModalUiPopup {};
