/*
 * Stands in for a sound device and makes no sound: each call is appended to a journal that the
 * test shares, so it can still be read after Audio has taken the device. Loading succeeds for
 * every clip.
 */
#pragma once
// A sound device that journals what it is asked, for tests of Audio and of the game's sound.

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace audiotest {

struct Journal {
    struct Play {
        int sound;
        float volume;
        int voice;
    };
    struct Stop {
        int voice;
        float fade;
    };
    std::vector<int> loaded;
    std::vector<Play> plays;
    std::vector<Stop> stops;
    int stopAlls = 0;
};

class FakeDevice : public engine::AudioBackend {
  public:
    explicit FakeDevice(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    bool Load(int sound, const engine::AudioClip&) override {
        journal_->loaded.push_back(sound);
        return true;
    }
    int Play(int sound, float volume) override {
        // Voices count up from 0 and are not reused, so the voice in a stop entry points to
        // exactly one play.
        const int voice = next_++;
        journal_->plays.push_back({sound, volume, voice});
        return voice;
    }
    void Stop(int voice, float fade) override { journal_->stops.push_back({voice, fade}); }
    void StopAll() override { ++journal_->stopAlls; }

  private:
    std::shared_ptr<Journal> journal_;
    int next_ = 0;
};

}  // namespace audiotest
