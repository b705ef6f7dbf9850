/*
 * Keeps one shared speed and skip flag, and derives the tween speed and the dice factor from them.
 * Setters change the state first, then push it to the tweens; the dice factor is computed when
 * asked for.
 */
#include "game/pace/Pace.h"

#include <algorithm>
#include <iterator>

#include "engine/tween/Tweens.h"

namespace aqar {

namespace {
struct State {
    int speed = 1;
    bool skipping = false;
    std::function<void(int)> onChange;
};
State& state() {
    static State s;
    return s;
}
bool Known(int speed) {
    return std::find(std::begin(Pace::kSpeeds), std::end(Pace::kSpeeds), speed) !=
           std::end(Pace::kSpeeds);
}
void ApplyToTweens() {
    // A skip outranks the speed: one chosen meanwhile is stored and takes effect at EndSkip.
    engine::Tweens::SetSpeed(state().skipping ? engine::Tweens::kInstant
                                              : static_cast<float>(state().speed));
}
}  // namespace

int Pace::Speed() {
    return state().speed;
}

void Pace::SetSpeed(int speed) {
    if (!Known(speed)) return;
    state().speed = speed;
    ApplyToTweens();
}

// Unlike SetSpeed, this calls the handler, after the speed is applied; an unknown speed does
// neither.
void Pace::ChooseSpeed(int speed) {
    if (!Known(speed)) return;
    SetSpeed(speed);
    if (state().onChange) state().onChange(speed);
}

int Pace::Next(int speed) {
    const auto* at = std::find(std::begin(kSpeeds), std::end(kSpeeds), speed);
    // The last speed and an unknown one both give the first: 4 leads to 1, and so does 3.
    if (at == std::end(kSpeeds) || std::next(at) == std::end(kSpeeds)) return kSpeeds[0];
    return *std::next(at);
}

void Pace::Skip() {
    state().skipping = true;
    ApplyToTweens();
}

void Pace::EndSkip() {
    if (!state().skipping) return;
    state().skipping = false;
    ApplyToTweens();
}

bool Pace::Skipping() {
    return state().skipping;
}

float Pace::DiceFactor() {
    return state().skipping ? kSkipDiceFactor : static_cast<float>(state().speed);
}

void Pace::SetChangeHandler(std::function<void(int)> handler) {
    state().onChange = std::move(handler);
}

void Pace::Reset() {
    state() = State{};
}

}  // namespace aqar
