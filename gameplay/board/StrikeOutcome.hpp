#pragma once

// What a trigger contact does to a marble: the rules of strikes, knock-offs and goals, on plain state.
// Each marble of a pair decides its own side; the view carries out the answer.
struct StrikeOutcome {
    // A marble as the contact rules see it.
    struct Marble {
        bool moving = false;
        // Sliding to the end of its connection after striking a resting marble.
        bool decelerating = false;
        // Left the track as a free body.
        bool kickedOff = false;
        // Knocked off by being struck while it had no fitting connection.
        bool kickedOffLightly = false;
    };
    // What the marble touched: another marble or a goal.
    struct Touched {
        bool isGoal = false;
        // A goal takes a marble only while its collider is on.
        bool goalActive = false;
        // The other marble rolls.
        bool moving = false;
    };

    enum class Action { None, KickOffTrack, EnterGoal, GotHit, HitOther };
    struct Contact {
        Action action = Action::None;
        // A marble knocked off, before or by this very contact, that touched a free goal falls into it.
        bool fallsIntoGoal = false;
    };
    static Contact OnContact(const Marble& marble, const Touched& touched);

    // A resting marble struck by striker: it rolls on when its point has a connection that fits the
    // striker's heading, leaves the track lightly when it has none, and is thrown off along with a
    // striker that is itself off the track.
    enum class Struck { RollOn, KickOffLightly, SetOffTrack };
    static Struck OnStruck(const Marble& striker, bool fitsStrikerHeading);

    // A rolling marble striking a resting one decelerates to the end of its connection, unless the struck
    // one was thrown off the track hard, which throws the striker off too.
    enum class Striker { Decelerate, SetOffTrack };
    static Striker OnStriking(const Marble& struck);

    // Knocking a marble off acts once. A marble knocked off leaves the track for good, so it loses the
    // level, even if it falls into a goal afterwards; a marble thrown off along with one (SetOffTrack) adds
    // no loss of its own.
    struct KickOff {
        bool leavesTrack = false;
        bool losesLevel = false;
    };
    static KickOff OnKickOff(const Marble& marble);
};
