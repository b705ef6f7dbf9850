#pragma once
// The colours of the screens over the board: the HUD's cards and panels, the menu, and the
// auction and trading screens, which keep a few deeper tones of their own.

#include <glm/vec4.hpp>

namespace aqar::palette {

inline constexpr glm::vec4 kInk{0.12f, 0.13f, 0.16f, 1.0f};
inline constexpr glm::vec4 kPaper{0.98f, 0.96f, 0.91f, 1.0f};
inline constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.45f};
inline constexpr glm::vec4 kGo{0.18f, 0.62f, 0.34f, 1.0f};
inline constexpr glm::vec4 kStop{0.80f, 0.24f, 0.22f, 1.0f};
inline constexpr glm::vec4 kCalm{0.20f, 0.45f, 0.80f, 1.0f};
inline constexpr glm::vec4 kGold{0.93f, 0.69f, 0.13f, 1.0f};
inline constexpr glm::vec4 kMuted{0.55f, 0.55f, 0.58f, 1.0f};
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The auction and trading screens' own tones.
inline constexpr glm::vec4 kScreenBackdrop{0.04f, 0.06f, 0.11f, 0.72f};
inline constexpr glm::vec4 kScreenInk{0.13f, 0.14f, 0.18f, 1.0f};
inline constexpr glm::vec4 kScreenGold{0.97f, 0.74f, 0.18f, 1.0f};
inline constexpr glm::vec4 kScreenStop{0.82f, 0.24f, 0.24f, 1.0f};
inline constexpr glm::vec4 kScreenAct{0.19f, 0.42f, 0.84f, 1.0f};

}  // namespace aqar::palette
