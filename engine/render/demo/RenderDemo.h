#pragma once
// A small board built from the renderer's pieces: a table, a ring of squares with colour
// bands, Arabic names and prices, corner squares, tokens, ownership flags, the three addon
// models, a mortgaged (flipped) square, dimmed squares, two dice, and a HUD with players'
// panels, a roll button and a countdown ring. It shows the pieces look right together and is
// what the render tests and benchmarks draw. Builds into the scene being built (or the
// active one); needs no window.

#include <vector>

namespace engine {

class GameObject;

class RenderDemo {
  public:
    struct Built {
        GameObject* camera = nullptr;
        GameObject* board = nullptr;
        std::vector<GameObject*> tokens;
        std::vector<GameObject*> squares;
        GameObject* canvas = nullptr;
    };
    static Built Build();
};

}  // namespace engine
