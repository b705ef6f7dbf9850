#pragma once
// A fresh channel per test and listeners that write what they hear to a journal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"

namespace eventtest {

class EventBus : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
    }

    // Channels live for the whole run, so each test takes names of its own.
    static aqar::GameEvent& Channel(const std::string& suffix = "") {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return aqar::GameEvent::Get(std::string("test.") + info->name() + suffix);
    }

    // A listener on its own object whose handler writes tag to the journal.
    aqar::GameEventListener* Listen(aqar::GameEvent& channel, const std::string& tag,
                                    engine::GameObject* on = nullptr) {
        if (!on) on = engine::GameObject::Create(tag);
        auto* l = on->AddComponent<aqar::GameEventListener>(&channel);
        l->response.AddListener(
            [this, tag](engine::Component*, const aqar::Payload&) { journal.push_back(tag); });
        return l;
    }

    static void Frame() { engine::Engine::Frame(1.0f / 60.0f); }

    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(journal);
        return out;
    }

    std::vector<std::string> journal;
};

using Lines = std::vector<std::string>;

}  // namespace eventtest
