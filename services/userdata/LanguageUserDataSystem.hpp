#pragma once

#include <string>

#include "model/app/AppContext.hpp"
#include "services/userdata/ValueUserDataSystem.hpp"

class Contexts;

namespace engine {
class IPlatform;
}  // namespace engine

// Keeps App Language, the name of the language of the texts. Until the player's first launch has
// stored one, the device's system language is taken; so is it when the stored text is not one of
// the known language names (`engine::LanguageNames`).
class LanguageUserDataSystem final : public ValueUserDataSystem<AppContext, std::string> {
public:
    // The platform must outlive the system; it is asked only when no language is stored.
    LanguageUserDataSystem(Contexts& contexts, engine::IPlatform& platform);

private:
    void Load() override;
    std::string value() const override;
    std::string SystemLanguage() const;

    engine::IPlatform& _platform;
};
