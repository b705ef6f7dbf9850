/*
 * Holds the game's close guard and a pending close request in one shared state.
 */
#include "engine/platform/CloseGuard.h"

namespace engine {

namespace {
struct State {
    std::function<bool()> guard;
    bool requested = false;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void CloseGuard::Set(std::function<bool()> guard) {
    state().guard = std::move(guard);
}

bool CloseGuard::MayClose() {
    // The emptiness test must come first, since calling an empty std::function throws.
    return !state().guard || state().guard();
}

void CloseGuard::RequestClose() {
    state().requested = true;
}

bool CloseGuard::TakeRequest() {
    // Reading clears the flag, so several requests before one call count as one.
    const bool was = state().requested;
    state().requested = false;
    return was;
}

void CloseGuard::Reset() {
    state() = State{};
}

}  // namespace engine
