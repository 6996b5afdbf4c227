#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"

class Contexts;
class Localization;
class TextResource;

// Builds the texts of App Language from the text resources "base" and the language's own, and
// replaces App Localization with them, so every listening label reads its text again. Runs in the
// first frame and whenever the language is replaced.
//
// A language resource that cannot be read is dropped with an error and the base texts are shown;
// without a readable base resource the texts show their keys. App Localization exists after the
// first frame in every case, so the views that read it while linking always find it.
class UpdateLocalizationSystem : public engine::ReactiveSystem<AppEntity> {
public:
    static constexpr const char* BaseResource = "base";

    explicit UpdateLocalizationSystem(Contexts& contexts);
    ~UpdateLocalizationSystem() override;

    using ReactiveSystem::Execute;

protected:
    bool Filter(AppEntity* entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    static std::unique_ptr<engine::Collector<AppEntity>> GetTrigger(Contexts& contexts);
    // The parsed resource; an empty one (and the reason logged) when it is missing or unreadable.
    TextResource ReadResource(const std::string& name, bool required) const;

    Contexts& _contexts;
    // The component holds a plain pointer; every set of texts built stays alive for the run, so a
    // label still holding an earlier one between the replacement and its event reads valid texts.
    // The language changes at most a few times per run.
    std::vector<std::unique_ptr<Localization>> _built;
};
