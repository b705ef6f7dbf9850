#include "app/GameRun.h"

#include "app/Seats.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HeadlessLoop.h"

namespace aqar {

// Stand-in until turns and the winner are counted from the channels.
int RunHeadlessGame(const GameRunOptions& options, std::ostream& out) {
    HandOverSeats(options.seats);
    engine::SceneManager::LoadScene("Main");
    engine::HeadlessLoop::RunFrames(options.maxFrames < 0 ? 600 : options.maxFrames);
    out << "no winner after 0 turns\n";
    return 3;
}

}  // namespace aqar
