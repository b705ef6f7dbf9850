#include <sstream>

#include "PrototypeFixture.h"

using namespace prototest;

namespace {
std::string LastLine(const std::string& text) {
    std::string t = text;
    while (!t.empty() && t.back() == '\n') t.pop_back();
    return t.substr(t.rfind('\n') + 1);
}
}  // namespace

TEST_F(PrototypeTest, ScriptedClicksPlayTheDefaultBoardToAWinner) {
    std::ostringstream out;
    engine::Log::SetPrinting(false);
    const int status = aqar::RunPrototypeHeadless(3, 400000, out);
    engine::Log::SetPrinting(true);
    std::cerr << out.str().substr(out.str().size() > 3000 ? out.str().size() - 3000 : 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(LastLine(out.str()).rfind("winner Player ", 0), 0u) << LastLine(out.str());
}
