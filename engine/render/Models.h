#pragma once
// The board's pieces, composed of simple shapes into one mesh each: parts in the owner's
// colour take the material colour (tint 1), the rest keep fixed colours (poles, roofs, doors,
// pips). Every model stands on its origin (base at y = 0), about one unit across, its front
// towards -Z. The meshes are built once and shared; the object builders give each copy its
// own material, in the colour asked for.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

class GameObject;

class Models {
  public:
    using SharedMesh = std::shared_ptr<const Mesh>;

    static SharedMesh TokenMesh();   // a pawn
    static SharedMesh FlagMesh();    // the ownership marker: a pennant on a pole
    static SharedMesh GarageMesh();  // addon rungs, smallest to largest
    static SharedMesh LoungeMesh();
    static SharedMesh MarketMesh();
    // A white die with dark pips, centred on its origin, one unit a side; the face showing
    // value v points along DieFaceNormal(v). Opposite faces add up to seven.
    static SharedMesh DieMesh();
    static glm::vec3 DieFaceNormal(int value);

    // A square of the board: a cream tile size.x by size.y (X by Z), 0.1 thick, centred on
    // its origin, with a band in bandColor across its +Z end covering bandFraction of its
    // depth (0: none) and a back face in backColor, shown when the tile lies flipped.
    static Mesh SquareTile(glm::vec2 size, glm::vec4 bandColor, float bandFraction = 0.22f,
                           glm::vec4 bodyColor = {0.97f, 0.95f, 0.89f, 1},
                           glm::vec4 backColor = {0.62f, 0.24f, 0.22f, 1});
    // A wooden table top whose playing surface (felt) lies at y = 0.004, just above the wood.
    static Mesh Table(glm::vec2 size, glm::vec4 feltColor = {0.16f, 0.42f, 0.30f, 1});

    // An object showing a mesh in a colour, under parent (null: a root of the scene).
    static GameObject* Create(std::string name, SharedMesh mesh, glm::vec4 color,
                              GameObject* parent = nullptr);
    static GameObject* Token(glm::vec4 color, GameObject* parent = nullptr);
    static GameObject* Flag(glm::vec4 color, GameObject* parent = nullptr);
    static GameObject* Garage(glm::vec4 color, GameObject* parent = nullptr);
    static GameObject* Lounge(glm::vec4 color, GameObject* parent = nullptr);
    static GameObject* Market(glm::vec4 color, GameObject* parent = nullptr);
    static GameObject* Die(GameObject* parent = nullptr);
};

}  // namespace engine
