/*
 * Answers contact questions from the passed flags alone, keeping no state, so the order of the
 * tests is the rule. In OnContact a kicked-off marble gets no action, and deceleration outranks a
 * goal, which outranks a strike.
 */
#include "gameplay/board/StrikeOutcome.hpp"

StrikeOutcome::Contact StrikeOutcome::OnContact(const Marble& marble, const Touched& touched) {
    Action action = Action::None;
    if (!marble.kickedOff) {
        if (marble.decelerating) {
            action = Action::KickOffTrack;
        } else if (touched.isGoal) {
            action = Action::EnterGoal;
        } else if (!marble.moving) {
            action = Action::GotHit;
        } else if (!touched.moving) {
            action = Action::HitOther;
        } else {
            action = Action::KickOffTrack;
        }
    }
    // This contact's own knock-off counts too: a decelerating marble that touches an active goal
    // gets KickOffTrack and fallsIntoGoal together.
    const bool offTrack = marble.kickedOff || action == Action::KickOffTrack;
    return {action, offTrack && touched.isGoal && touched.goalActive};
}

StrikeOutcome::Struck StrikeOutcome::OnStruck(const Marble& striker, bool fitsStrikerHeading) {
    if (striker.kickedOff) {
        return Struck::SetOffTrack;
    }
    return fitsStrikerHeading ? Struck::RollOn : Struck::KickOffLightly;
}

StrikeOutcome::Striker StrikeOutcome::OnStriking(const Marble& struck) {
    return !struck.kickedOff || struck.kickedOffLightly ? Striker::Decelerate : Striker::SetOffTrack;
}

StrikeOutcome::KickOff StrikeOutcome::OnKickOff(const Marble& marble) {
    if (marble.kickedOff) {
        return {};
    }
    return {true, true};
}
