/*
 * Rebuilds the localized texts when a Language component is added or replaced. Execute reads the
 * base and language resources, joins them in one Localization, keeps ownership of it in _built and
 * publishes a plain pointer to it.
 */
#include "services/localization/UpdateLocalizationSystem.hpp"

#include <utility>

#include "engine/log/Logger.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/app/Localization.hpp"
#include "model/app/TextResource.hpp"
#include "model/contexts/Contexts.hpp"
#include "shell/assets/Assets.hpp"
#include "shell/assets/TextAsset.hpp"

namespace {

engine::Logger& Log() {
    return engine::Logger::Get("UpdateLocalizationSystem");
}

}  // namespace

UpdateLocalizationSystem::UpdateLocalizationSystem(Contexts& contexts)
    : ReactiveSystem(GetTrigger(contexts)), _contexts(contexts) {}

// Defined here because the header only declares Localization, and destroying the owned objects
// needs the complete type.
UpdateLocalizationSystem::~UpdateLocalizationSystem() = default;

std::unique_ptr<engine::Collector<AppEntity>> UpdateLocalizationSystem::GetTrigger(Contexts& contexts) {
    return contexts.app().CreateCollector(AppMatcher::Language(), engine::GroupEvent::Added);
}

bool UpdateLocalizationSystem::Filter(AppEntity* entity) {
    return entity->hasLanguage();
}

void UpdateLocalizationSystem::Execute(std::vector<AppEntity*>& entities) {
    // The language comes from the context and not from the collected entities, so a batch builds
    // the texts once, for the current value.
    const std::string language = _contexts.app().language().Value;
    TextResource base = ReadResource(BaseResource, true);
    TextResource texts = ReadResource(language, false);
    // Ownership is stored before the pointer is published. The vector may move its unique_ptrs as
    // it grows, but the Localization objects stay where they are.
    _built.push_back(std::make_unique<Localization>(std::move(base), std::move(texts)));
    _contexts.app().ReplaceLocalization(_built.back().get());
}

TextResource UpdateLocalizationSystem::ReadResource(const std::string& name, bool required) const {
    const std::shared_ptr<TextAsset> asset = Assets::Find<TextAsset>(name);
    if (!asset) {
        if (required) {
            Log().Error("Text resource " + name + " is missing; texts show their keys");
        }
        // A missing language resource is passed over without a log line, since the base texts
        // still serve; only a missing base is an error.
        return {};
    }
    try {
        return TextResource::Read(asset->text);
    } catch (const InvalidTextResource& error) {
        Log().Error("Text resource " + name + " cannot be read (" + error.what() + "); " +
                    (required ? "texts show their keys" : "the base texts are shown"));
        return {};
    }
}
