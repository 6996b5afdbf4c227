/*
 * Edits the shared list of back actions in place; new entries go to the end, where GoBackSystem
 * takes the one it runs.
 */
#include "ui/modal/GoBackActionsExtension.hpp"

#include <algorithm>

#include "model/app/AppContext.hpp"

void GoBackActionsExtension::AddGoBackAction(AppContext& app, GoBackAction action) {
    if (app.hasGoBackActions()) {
        app.goBackActions().Value.push_back(std::move(action));
    }
}

void GoBackActionsExtension::RemoveGoBackAction(AppContext& app, const GoBackAction& action) {
    if (!app.hasGoBackActions()) {
        return;
    }
    auto& actions = app.goBackActions().Value;
    auto it = std::find(actions.begin(), actions.end(), action);
    if (it != actions.end()) {
        // One entry goes per call, so a view that added two equal ones has to remove twice.
        actions.erase(it);
    }
}
