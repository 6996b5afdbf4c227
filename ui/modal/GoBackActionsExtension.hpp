#pragma once

#include "model/app/GoBackAction.hpp"

class AppContext;

// The one way views change the back-action list. Both do nothing before the list exists (the
// application list creates it when it initializes).
class GoBackActionsExtension {
public:
    GoBackActionsExtension() = delete;

    static void AddGoBackAction(AppContext& app, GoBackAction action);
    // Takes out the first equal entry (same owner, same kind); nothing when there is none.
    static void RemoveGoBackAction(AppContext& app, const GoBackAction& action);
};
