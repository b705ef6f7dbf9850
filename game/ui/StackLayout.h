#pragma once
// Places the live children of its object: a centred row, a column from the top, or the first
// two children against the left and right edges. Children being destroyed are skipped, so a
// list closes its gap at once rather than at the end of the frame.

#include "engine/core/Component.h"

namespace aqar {

class StackLayout : public engine::Component {
  public:
    enum class Mode { ROW, COLUMN, EDGES };
    Mode mode = Mode::ROW;
    float spacing = 16.0f;  // between neighbours, reference pixels
    float margin = 0.0f;    // COLUMN: from the top; EDGES: from each edge

    void Refresh();

  protected:
    void Update() override { Refresh(); }
};

}  // namespace aqar
