#pragma once

#include <string>
#include <vector>

#include "gameplay/levelfile/LevelFile.hpp"

// The rules a level must keep for the game to play it as drawn: every index in range, no connection
// from a point to itself, marbles apart from each other and from the goals, one goal per marble at
// least, goals reaching only their own point, bounds around every point, a solution made of
// directions, and tracks long enough and a speed low enough that no contact between marbles, or
// between a marble and a goal, can fall between two physics steps or onto the wrong connection.
// speed is in board units per second; a marble moves speed * fixedStep per physics step.
// Returns one message per problem, each beginning with the level's name; empty when the level is fine.
std::vector<std::string> ValidateLevel(const LevelFile& level, float speed, float fixedStep);
