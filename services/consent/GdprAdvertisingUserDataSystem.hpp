/*
 * Gives the base class typed access to one answer; the accessors touch only the component, not the
 * preferences.
 */
#pragma once

#include "services/consent/GdprStatusUserDataSystem.hpp"

class Contexts;

// Keeps the advertising consent, App GdprAdvertising.
class GdprAdvertisingUserDataSystem final : public GdprStatusUserDataSystem {
public:
    explicit GdprAdvertisingUserDataSystem(Contexts& contexts);

private:
    GdprStatus status() const override;
    void status(GdprStatus value) override;
};
