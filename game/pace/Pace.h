#pragma once
// How fast the game shows itself to a person: a speed of 1, 2 or 4 for every presentation wait
// (value animations, and the dice's tumble while they roll), and a skip that ends a computer
// turn's presentation at once. Only time changes: the rules run the same steps in the same order
// at every pace.

#include <functional>

namespace aqar {

class Pace {
  public:
    static constexpr int kSpeeds[] = {1, 2, 4};
    // How much faster the dice tumble while a skip lasts (the physics steps stay fixed; only
    // more of them run per frame).
    static constexpr float kSkipDiceFactor = 6.0f;

    static int Speed();
    // 1, 2 or 4; any other value is ignored. Applied to the value animations at once.
    static void SetSpeed(int speed);
    // A person's choice on a control: applied and told to the change handler to be kept.
    static void ChooseSpeed(int speed);
    // The speed after the given one, round from 4 to 1.
    static int Next(int speed);

    // Instant presentation until EndSkip (the end of the skipped computer turns).
    static void Skip();
    static void EndSkip();
    static bool Skipping();
    // The factor the dice's roll speed-up is multiplied by now.
    static float DiceFactor();

    // Told after each choice from a control, to keep it; empty removes it.
    static void SetChangeHandler(std::function<void(int)> handler);
    // Speed 1, no skip, no handler (between tests).
    static void Reset();
};

}  // namespace aqar
