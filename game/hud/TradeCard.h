#pragma once
// Shown for three seconds after a trade has been carried out; its content is the template's.

#include "engine/core/Component.h"

namespace aqar {

class TradeCard : public engine::Component {
  public:
    static constexpr float showDuration = 3.0f;

  protected:
    void Start() override;
};

}  // namespace aqar
