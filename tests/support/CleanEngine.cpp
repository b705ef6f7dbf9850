/*
 * Brackets a test with two engine resets and, at the end, turns the captured log into test
 * failures by matching error lines against the declared fragments.
 */
#include "support/CleanEngine.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace testsupport {

namespace {
void ResetEngine() {
    engine::Engine::Reset();
    engine::SceneManager::ClearRegistry();
}
}  // namespace

CleanEngine::CleanEngine() {
    ResetEngine();
    // Scenes log every square they place; a failure names the lines that matter.
    engine::Log::SetPrinting(false);
}

CleanEngine::~CleanEngine() {
    // Comes before the lines are read, so errors logged during this reset are judged too.
    ResetEngine();
    engine::Log::SetPrinting(true);
    std::vector<bool> seen(expected_.size(), false);
    for (const engine::LogLine& line : log_.Lines()) {
        if (line.level != engine::LogLevel::ERROR) continue;
        bool declared = false;
        for (std::size_t i = 0; i < expected_.size(); ++i) {
            if (line.text.find(expected_[i]) == std::string::npos) continue;
            // No break here, since one line may satisfy several fragments: with "disk" and "disk
            // full" declared, "disk full" marks both.
            seen[i] = declared = true;
        }
        if (!declared) ADD_FAILURE() << "unexpected error line: " << line.text;
    }
    for (std::size_t i = 0; i < expected_.size(); ++i)
        if (!seen[i]) ADD_FAILURE() << "no error line held: " << expected_[i];
}

void CleanEngine::ExpectErrorLine(std::string fragment) {
    expected_.push_back(std::move(fragment));
}

}  // namespace testsupport
