/*
 * Gathers the app entities that gained a haptic request and reduces them to a single call on
 * TapticFeedbackService. Filter drops them while vibration is off; Execute folds the rest into one
 * strongest notification, one strongest impact and a selection flag before choosing among these.
 * TapticFeedbackService::Instance must be set by the time a request gets through.
 */
#include "services/haptics/TapticFeedbackSystem.hpp"

#include <algorithm>

#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/haptics/TapticFeedbackService.hpp"

TapticFeedbackSystem::TapticFeedbackSystem(Contexts& contexts)
    : ReactiveSystem(GetTrigger(contexts)), _contexts(contexts) {}

// Static because the base class is constructed from its result, before _contexts is initialised.
std::unique_ptr<engine::Collector<AppEntity>> TapticFeedbackSystem::GetTrigger(Contexts& contexts) {
    return contexts.app().CreateCollector(
        {{AppMatcher::TapticSelectionFeedback(), engine::GroupEvent::Added},
         {AppMatcher::TapticImpactFeedback(), engine::GroupEvent::Added},
         {AppMatcher::TapticNotificationFeedback(), engine::GroupEvent::Added}});
}

bool TapticFeedbackSystem::Filter(AppEntity* entity) {
    return _contexts.app().isVibrationEnabled() &&
           (entity->hasTapticNotificationFeedback() || entity->hasTapticImpactFeedback() ||
            entity->isTapticSelectionFeedback());
}

void TapticFeedbackSystem::Execute(std::vector<AppEntity*>& entities) {
    NotificationFeedback notification = NotificationFeedback::None;
    ImpactFeedback impact = ImpactFeedback::None;
    bool selection = false;
    for (AppEntity* entity : entities) {
        if (entity->hasTapticNotificationFeedback()) {
            // std::max goes by enumerator order, so None must stay lowest and stronger kinds must
            // rank higher.
            notification = std::max(notification, entity->tapticNotificationFeedback().Value);
        }
        if (entity->hasTapticImpactFeedback()) {
            impact = std::max(impact, entity->tapticImpactFeedback().Value);
        }
        selection = selection || entity->isTapticSelectionFeedback();
    }
    // The kind decides, not the length: a Success beside a Heavy impact gives the 20 ms
    // notification, not the 50 ms impact.
    if (notification != NotificationFeedback::None) {
        TapticFeedbackService::Instance->Notification(notification);
    } else if (impact != ImpactFeedback::None) {
        TapticFeedbackService::Instance->Impact(impact);
    } else if (selection) {
        TapticFeedbackService::Instance->Selection();
    }
}
