#pragma once
// Builds the dice of the board scene: the "DiceController" object with its controller and its
// OnRollDice listener, and below it the tray (a floor and four walls, the walls on the layer
// tap rays skip) and the two dice, each a rigid box showing the die model, with six face
// markers. The dice rest at one end of the tray, are thrown across it and are
// presented above its centre, in the middle of the board.

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"

namespace aqar {

class DiceController;

class DiceBuilder {
  public:
    // The die is modelled this many board units a side, so that DiceStat's default scales
    // (35 thrown, 70 presented) give dice of 0.35 and 0.7 units.
    static constexpr float kModelSide = 0.01f;
    // The playing area inside the walls (X by Z), centred on the board's origin, inside the
    // ring of squares of the boards the layout makes.
    static constexpr glm::vec2 kTraySize{3.2f, 2.4f};
    static constexpr float kWallHeight = 1.6f;

    // Turns the shared die model's faces onto the die's markers: the model's face of value v
    // (Models::DieFaceNormal) onto DiceRotations::FaceNormal(v).
    static glm::mat3 ModelToDie();

    // Under parent (null: a root of the scene being built).
    static DiceController* Build(engine::GameObject* parent = nullptr);
    // One die, for tools and tests: body, collider, face markers, DiceStat, at rest at
    // position (world). Built active unless its parent is inactive.
    static engine::GameObject* BuildDie(const char* name, engine::GameObject* parent,
                                        glm::vec3 position);
};

}  // namespace aqar
