#pragma once
// A short message shown for three seconds, at any presentation speed but a skip; several can
// be on screen at once.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace aqar {

class AlertController : public engine::Component {
  public:
    engine::Text* alertText = nullptr;
    static constexpr float showDuration = 3.0f;

    void Setup(const std::string& text);

  protected:
    void Start() override;
};

}  // namespace aqar
