/*
 * Deactivates the point's object as it wakes; its data stays readable.
 */
#include "gameplay/board/LevelPoint.hpp"

#include "engine/scene/GameObject.hpp"

void LevelPoint::Awake() {
    gameObject().SetActive(false);
}
