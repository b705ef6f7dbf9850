// The shared fixture: a clean engine on both sides of a test, and a failure for every error line
// that the test did not declare and for every declared one that never came.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/CleanEngine.h"

namespace {

TEST(CleanEngine, FailsOnAnUndeclaredErrorLineAndOnADeclaredLineThatNeverCame) {
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::CleanEngine clean;
            engine::Log::Error("boom");
        },
        "unexpected error line: boom");
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::CleanEngine clean;
            clean.ExpectErrorLine("never");
        },
        "no error line held: never");
    // Declared lines, however many, and lines below errors pass.
    testsupport::CleanEngine clean;
    clean.ExpectErrorLine("bad");
    engine::Log::Error("a bad thing");
    engine::Log::Error("another bad thing");
    engine::Log::Warning("odd");
}

TEST(CleanEngine, LeavesNoObjectBehind) {
    {
        testsupport::CleanEngine clean;
        engine::GameObject::Create("Leftover");
    }
    EXPECT_EQ(engine::GameObject::Find("Leftover"), nullptr);
}

}  // namespace
