#pragma once

class Contexts;

// Plays the chosen level index instead of the saved one when the first round starts, through the same
// level request as a skip: for level authors and for pictures of a given board.
class StartAtLevel {
public:
    explicit StartAtLevel(int level) : _level(level) {}

    // After every frame, until the first round has started.
    void AfterFrame(Contexts& contexts);

private:
    int _level;
    bool _done = false;
};
