#pragma once
// Lays its child widgets out in a centred row, the first on the right as Arabic reads, so the
// seats stay centred as seats come and go.

#include "engine/core/Component.h"

namespace aqar {

class SeatRow : public engine::Component {
  public:
    float spacing = 380;  // reference pixels between centres

    void Arrange();

  protected:
    void Start() override { Arrange(); }
    void Update() override { Arrange(); }
};

}  // namespace aqar
