/*
 * Lets tests check which component hooks ran and in what order. Recorders add entries such as
 * "a.Update" to one journal shared by the whole process; a test runs frames and then takes the
 * entries out to compare them.
 */
#pragma once
// A component that writes every hook it receives to a shared journal.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "support/CleanEngine.h"

#include <gtest/gtest.h>
#include <functional>

namespace coretest {

inline std::vector<std::string>& Journal() {
    // Created on first use and shared by every source file that includes this header.
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public engine::Component {
  public:
    explicit Recorder(std::string tag) : tag(std::move(tag)) {}
    std::string tag;
    std::function<void()> onUpdate;

  protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // Called after the entry is written, so anything it triggers is journalled behind this
        // update.
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* hook) { Journal().push_back(tag + "." + hook); }
};

class EngineTest : public testsupport::CleanEngineTest {
  protected:
    void SetUp() override {
        CleanEngineTest::SetUp();
        // Cleared after the base set-up, so entries from an earlier test do not show up in this
        // one.
        Journal().clear();
    }
    static void Frame() { engine::Engine::Frame(1.0f / 60.0f); }
    static std::vector<std::string> Take() {
        std::vector<std::string> out;
        // The swap leaves the journal empty, so each call returns only what was added since the
        // last.
        out.swap(Journal());
        return out;
    }
};

}  // namespace coretest
