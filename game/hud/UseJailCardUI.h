#pragma once
// The notice that a prisoner's jail card was spent; shown for its duration, then closed.

#include "engine/core/Component.h"

namespace aqar {

class UseJailCardUI : public engine::Component {
  public:
    float showDuration = 2.0f;

  protected:
    void Start() override;
};

}  // namespace aqar
