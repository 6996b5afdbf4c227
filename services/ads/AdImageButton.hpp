#pragma once

#include "services/ads/AdButtonBehaviour.hpp"
#include "ui/buttons/UiImageButton.hpp"

// The icon button that shows an ad before it does its job.
class AdImageButton : public AdButtonBehaviour<UiImageButton> {
public:
    using AdButtonBehaviour::AdButtonBehaviour;
};
