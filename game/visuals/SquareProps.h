#pragma once
// Small models that mark the squares without a deed: a bus, a prison's bars, a club's
// parasol and table, the start arrow, and the gas stations' pump. Each stands on its origin
// (base at y = 0), about one unit across, front towards -Z, in fixed colours that the
// material colour still multiplies (so they dim with their square). Built once, shared.

#include <memory>

#include "engine/render/Mesh.h"

namespace aqar {

class SquareProps {
  public:
    using SharedMesh = std::shared_ptr<const engine::Mesh>;
    static SharedMesh Bus();
    static SharedMesh PrisonBars();
    static SharedMesh Parasol();
    static SharedMesh StartArrow();  // flat, pointing along +X
    static SharedMesh FuelPump();
};

}  // namespace aqar
