#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "model/contexts/RectInt.hpp"
#include "model/game/GameTypes.hpp"

// Everything authored for one level, as stored in assets/levels/<asset name>.json. Positions are board
// units in the x-y plane; a marble rolls at z = -0.18 in front of it.
struct LevelFile {
    static constexpr int CurrentVersion = 1;
    // Blocks pick one of the board tile meshes, one per connection mask of a cell.
    static constexpr int BlockMeshCount = 16;

    struct Connection {
        int pointA = 0;
        int pointB = 0;
        // Cubic Bezier chain from point A to point B: 3n + 1 board positions, the first at A and the last
        // at B, every third one a joint. Empty means the straight line from A to B.
        std::vector<glm::vec2> curve;

        friend bool operator==(const Connection&, const Connection&) = default;
    };

    // The authored values of one marble view.
    struct Marble {
        int point = 0;                 // the level point it rests on at the start
        float radius = 0.2f;           // its trigger sphere, in board units
        float scale = 0.4f;            // size of the ball model; it sinks this deep into a goal
        glm::vec4 color{1.0f};         // colour of its material, also its goal ring's colour
        float stopDuration = 0.3f;     // seconds of deceleration after striking a resting marble
        float rotationSpeed = 286.5f;  // degrees of spin per unit rolled: a ball of radius 0.2
        std::string collisionSound = "CollisionSound";
        std::string goalSound = "GoalSound";

        friend bool operator==(const Marble&, const Marble&) = default;
    };

    // The two rings a goal plays when a marble sinks into it.
    struct RingEffect {
        glm::vec3 ring1StartScale{0.4f, 0.4f, 1.0f};
        glm::vec3 ring1EndScale{1.4f, 1.4f, 1.0f};
        float ring1ScaleDuration = 0.5f;
        glm::vec3 ring2StartScale{0.4f, 0.4f, 1.0f};
        glm::vec3 ring2EndScale{1.9f, 1.9f, 1.0f};
        float ring2ScaleDuration = 0.6f;
        float ring2Delay = 0.1f;

        friend bool operator==(const RingEffect&, const RingEffect&) = default;
    };

    struct Goal {
        int point = 0;
        float radius = 0.2f;  // its trigger sphere, in board units
        RingEffect effect;

        friend bool operator==(const Goal&, const Goal&) = default;
    };

    // A decorative board tile.
    struct Block {
        glm::ivec2 cell{0};
        int meshIndex = 0;

        friend bool operator==(const Block&, const Block&) = default;
    };

    int version = CurrentVersion;
    // The asset name, taken from the file name; used in messages, not stored in the file.
    std::string name;
    std::vector<glm::vec2> points;
    std::vector<Connection> connections;
    Marble player;
    std::vector<Marble> marbles;
    std::vector<Goal> goals;
    std::vector<Block> blocks;
    RectInt levelBounds;
    // The stored solution, one swipe per move; never None.
    std::vector<HintDirection> hintDirections;

    friend bool operator==(const LevelFile&, const LevelFile&) = default;
};
