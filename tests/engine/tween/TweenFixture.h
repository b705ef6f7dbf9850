#pragma once
// Clean engine per test and 1/60 s frames; a probe that runs in the draw phase sees a frame's
// animated values before its end-of-frame destructions.

#include <gtest/gtest.h>

#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/CleanEngine.h"

class TweenTest : public testsupport::CleanEngineTest {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        CleanEngineTest::SetUp();
        engine::Engine::AddSystem(
            "tween-test-probe", engine::FramePhase::DRAW,
            [] {
                if (Probe()) Probe()();
            },
            [] { Probe() = nullptr; });
        engine::Engine::Reset();
        engine::Random::InitState(7);
    }

    static std::function<void()>& Probe() {
        static std::function<void()> probe;
        return probe;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Frame(kFrame);
    }
    // Frames run until done() holds, at most max; -1 when it never held.
    static long FramesUntil(const std::function<bool()>& done, int max = 2000) {
        for (int i = 0; i < max; ++i) {
            if (done()) return engine::Time::frameCount();
            engine::Engine::Frame(kFrame);
        }
        return done() ? engine::Time::frameCount() : -1;
    }
    static engine::GameObject* Make(const char* name, glm::vec3 position = glm::vec3(0)) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->GetTransform().SetPosition(position);
        return o;
    }
};

// Runs a function from Update, for tweens started by game code mid-frame.
class UpdateHook : public engine::Component {
  public:
    explicit UpdateHook(std::function<void()> onUpdate) : onUpdate_(std::move(onUpdate)) {}

  protected:
    void Update() override { onUpdate_(); }

  private:
    std::function<void()> onUpdate_;
};
