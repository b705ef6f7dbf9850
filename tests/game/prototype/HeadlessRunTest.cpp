/*
 * Plays whole games without a window through RunPrototypeHeadless and judges them by the returned
 * status and the written transcript. Equal seeds must give equal transcripts.
 */
#include <sstream>

#include "PrototypeFixture.h"

using namespace prototest;
using PrototypeRun = PrototypeTest;

namespace {
// Trailing newlines go first, or the result would be empty. With no newline left, rfind gives
// npos, and npos + 1 wraps to 0, so a single line comes back whole.
std::string LastLine(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text.substr(text.rfind('\n') + 1);
}

std::string PlayHeadless(std::uint64_t seed, int frames, int* status) {
    // Each run starts from a reset engine, so a second game in the same test can be compared with
    // the first.
    engine::Engine::Reset();
    std::ostringstream out;
    *status = aqar::RunPrototypeHeadless(seed, frames, out);
    return out.str();
}
}  // namespace

TEST_F(PrototypeRun, ScriptedClicksPlayTheDefaultBoardToAWinnerTheSameWayEachTime) {
    // Printing is switched back on at the end of the test. The checks between are EXPECTs, which
    // carry on after a failure; an ASSERT would return early and leave it off.
    engine::Log::SetPrinting(false);
    int status = -1;
    const std::string first = PlayHeadless(3, 400000, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(LastLine(first).rfind("winner Player ", 0), 0u) << LastLine(first);
    EXPECT_NE(first.find("lost Player"), std::string::npos);
    EXPECT_NE(first.find("auction "), std::string::npos) << "a loser's deeds were auctioned";
    EXPECT_EQ(PlayHeadless(3, 400000, &status), first) << "one seed, one game";
    EXPECT_NE(PlayHeadless(4, 400000, &status), first);
    engine::Log::SetPrinting(true);
}

TEST_F(PrototypeRun, RunningOutOfFramesReportsNoWinner) {
    engine::Log::SetPrinting(false);
    int status = -1;
    const std::string out = PlayHeadless(3, 120, &status);
    engine::Log::SetPrinting(true);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(LastLine(out), "no winner after 120 frames");
}
