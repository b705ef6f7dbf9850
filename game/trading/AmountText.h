#pragma once
// Money as the trading screen writes it: general format, so 25 reads 25 and 12.5 reads 12.5.

#include <string>

namespace aqar {

class AmountText {
  public:
    static std::string Format(float amount);
};

}  // namespace aqar
