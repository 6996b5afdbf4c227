#pragma once

#include "services/consent/GdprStatusUserDataSystem.hpp"

class Contexts;

// Keeps the age answer, App GdprAge; OptIn means the player confirmed the age question.
class GdprAgeUserDataSystem final : public GdprStatusUserDataSystem {
public:
    explicit GdprAgeUserDataSystem(Contexts& contexts);

private:
    GdprStatus status() const override;
    void status(GdprStatus value) override;
};
