#pragma once
// One row of a player panel: a deed's name, colour and level, with its auction, upgrade and
// lease buttons. The buttons act for the current player on the deed named in the row.

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace aqar {

class GameSystem;

class PropertyHUD : public engine::Component {
  public:
    engine::GameObject* row = nullptr;
    GameSystem* gameSystem = nullptr;
    engine::Image* panel = nullptr;
    engine::Text* propertyName = nullptr;
    engine::Text* level = nullptr;
    engine::Button* auction = nullptr;
    engine::Button* upgrade = nullptr;
    engine::Button* lease = nullptr;

    void Auction();
    void Upgrade();
    void Lease();

  protected:
    void Awake() override;
};

}  // namespace aqar
