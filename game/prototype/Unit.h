#pragma once
// One player of the flat prototype: its money, how far it has walked, the laps already paid
// and its deeds in order of acquisition. A unit whose balance fell to 0 or below has lost.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/prototype/TwoDProperty.h"

namespace aqar {

class Unit : public engine::Component {
  public:
    static constexpr std::int32_t kStartBalance = 1200;

    std::int32_t index = 0;
    std::string unitName;
    std::int32_t balance = kStartBalance;
    std::int32_t steps = 0;
    std::int32_t rounds = 0;
    std::int32_t sqaureNumber = 0;
    std::vector<std::shared_ptr<TwoDProperty>> properties;
    bool didLose = false;
};

}  // namespace aqar
