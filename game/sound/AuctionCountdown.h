#pragma once
// The auction's last seconds as the screen shows them: each time the counter comes up or shows
// a new number. Only reads the auction screen.

#include <string>

#include "engine/core/Handle.h"

namespace aqar {

class AuctionUI;

class AuctionCountdown {
  public:
    void Open();
    void Close();
    // The number newly shown (3, 2, 1...), or 0 when nothing changed.
    int Update();

  private:
    bool open_ = false;
    engine::Handle<AuctionUI> screen_;
    std::string shown_;
};

}  // namespace aqar
