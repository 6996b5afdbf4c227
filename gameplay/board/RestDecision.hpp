#pragma once

// When a rolling marble comes to rest and what its rest decides: rules of the game on plain state.
struct RestDecision {
    // What a marble on a connection of that length does once its distance along it is known.
    enum class Arrival {
        // Still on the connection.
        OnConnection,
        // A decelerating marble passed the end: it rests at its nearest point.
        Stop,
        // A marble that entered a goal reached the end: it rests there and sinks.
        Sink,
        // It passes the point and chooses the next connection, carrying the overshoot.
        PassPoint
    };
    struct AtEnd {
        Arrival arrival = Arrival::OnConnection;
        // How far past the point the marble rolled; set for PassPoint and Sink.
        float overshoot = 0.0f;
    };
    static AtEnd AtDistance(float distance, float length, bool decelerating, bool enteredGoal);

    // Stopping acts on a rolling marble, and always while undoing.
    static bool Stops(bool moving, bool isUndo);

    struct Resting {
        bool isPlayer = false;
        // The marble entered a goal (it may still be sinking).
        bool enteredGoal = false;
        // Undo puts marbles back; that never decides the level.
        bool undoing = false;
    };
    // A marble other than the player's that comes to rest outside a goal after the player's marble has
    // sunk can never be sunk any more: the level is lost.
    static bool LosesLevel(const Resting& marble, bool playerSank);
};
