#pragma once
// The speaker pictures of the sound controls, painted here: white (the image tints them), a
// speaker with two sound waves, and the same speaker with a cross for muted.

#include <string_view>

namespace aqar {

class SpeakerIcon {
  public:
    static constexpr std::string_view kOn = "speaker";
    static constexpr std::string_view kOff = "speaker-muted";
    // Adds both pictures to the sprite library unless they are there; each is painted (once
    // for the process) when first drawn.
    static void Ensure();
};

}  // namespace aqar
