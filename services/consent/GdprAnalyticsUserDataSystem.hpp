/*
 * Gives the base class typed access to the analytics answer; the key and matcher come from the
 * constructor's definition.
 */
#pragma once

#include "services/consent/GdprStatusUserDataSystem.hpp"

class Contexts;

// Keeps the analytics consent, App GdprAnalytics.
class GdprAnalyticsUserDataSystem final : public GdprStatusUserDataSystem {
public:
    explicit GdprAnalyticsUserDataSystem(Contexts& contexts);

private:
    GdprStatus status() const override;
    void status(GdprStatus value) override;
};
