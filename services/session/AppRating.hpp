#pragma once

class Contexts;

// The rate buttons' action: reports the rating, opens the game's store page and remembers that the
// player rated, so no further prompt is offered.
class AppRating {
public:
    static void Rate(Contexts& contexts);
};
