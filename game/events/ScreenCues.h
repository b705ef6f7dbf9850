#pragma once
// The auction and trading screens take the whole view, and the board's own buttons step aside
// while one is open. Such a control puts one listener a cue on its object, in this order, and
// hears through BindScreenCues whether a screen has opened or closed.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace aqar {

class GameEventListener;

struct ScreenCue {
    std::string_view channel;
    bool opens;
};

extern const ScreenCue kScreenCues[4];

void AddScreenCueListeners(engine::GameObject& object);
// The listeners from first on answer the cues in order.
void BindScreenCues(const std::vector<GameEventListener*>& listeners, std::size_t first,
                    std::function<void(bool open)> onChange);

}  // namespace aqar
