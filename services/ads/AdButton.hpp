#pragma once

#include "services/ads/AdButtonBehaviour.hpp"
#include "ui/buttons/UiButton.hpp"

// The text button that shows an ad before it does its job.
class AdButton : public AdButtonBehaviour<UiButton> {
public:
    using AdButtonBehaviour::AdButtonBehaviour;
};
