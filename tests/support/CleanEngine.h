#pragma once
// A clean engine for one test: every object, scene, registered scene, tween and clock reset on
// entry and again on exit, and the log watched in between. An error line that the test did not
// declare with ExpectErrorLine fails it, and so does a declared line that never came.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

class CleanEngine {
  public:
    CleanEngine();
    ~CleanEngine();
    CleanEngine(const CleanEngine&) = delete;
    CleanEngine& operator=(const CleanEngine&) = delete;

    // The test logs at least one error line holding fragment, and every such line is expected.
    void ExpectErrorLine(std::string fragment);
    const engine::LogCapture& Log() const { return log_; }

  private:
    engine::LogCapture log_;
    std::vector<std::string> expected_;
};

// The fixture form: a clean engine from SetUp to TearDown.
class CleanEngineTest : public ::testing::Test {
  protected:
    void SetUp() override { engine_.emplace(); }
    void TearDown() override { engine_.reset(); }
    void ExpectErrorLine(std::string fragment) { engine_->ExpectErrorLine(std::move(fragment)); }
    const engine::LogCapture& Log() const { return engine_->Log(); }

  private:
    std::optional<CleanEngine> engine_;
};

}  // namespace testsupport
