// The table of events to sounds: every cue has a sound, every sound a cue, every channel cue
// a real channel, and the director plays exactly its cue's sound when the channel is raised.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HeadlessLoop.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/sound/SoundBank.h"
#include "game/sound/SoundDirector.h"
#include "game/sound/SoundTable.h"
#include "support/CleanEngine.h"

namespace {

using aqar::SoundBank;
using aqar::SoundKind;

class SoundTableTest : public testsupport::CleanEngineTest {
  protected:
    void SetUp() override {
        CleanEngineTest::SetUp();
        engine::Audio::Clear();
        SoundBank::ResetCounts();
    }
    void TearDown() override {
        CleanEngineTest::TearDown();
        engine::Audio::Clear();
    }
    // Gives the requests so far in the order of kAllSounds. The cue test indexes the result by the
    // enum's value, so that order must follow the values from 0 up.
    static std::vector<long> Counts() {
        std::vector<long> out;
        for (SoundKind kind : aqar::kAllSounds) out.push_back(SoundBank::requested(kind));
        return out;
    }
};

TEST_F(SoundTableTest, EveryCueHasASoundWithClipsAndEverySoundHasACue) {
    // Cues of both tables go into one set, because a sound played only by an engine cue is still
    // in use.
    std::set<SoundKind> cued;
    for (const aqar::SoundCue& cue : aqar::kChannelCues) cued.insert(cue.sound);
    for (const aqar::SoundCue& cue : aqar::kEngineCues) cued.insert(cue.sound);
    for (SoundKind kind : aqar::kAllSounds) {
        EXPECT_TRUE(cued.count(kind)) << aqar::SoundName(kind) << " is never played";
        const std::vector<int>& variants = SoundBank::Variants(kind);
        ASSERT_FALSE(variants.empty()) << aqar::SoundName(kind);
        // A variant is a clip's number in Audio. The null check has to stop the test, since the
        // clip is read on the next line.
        for (int sound : variants) {
            const engine::AudioClip* clip = engine::Audio::Clip(sound);
            ASSERT_NE(clip, nullptr);
            EXPECT_FALSE(clip->samples.empty()) << clip->name;
        }
    }
}

TEST_F(SoundTableTest, SoundsMadeAheadOnAThreadAreTheSoundsMadeInPlace) {
    SoundBank::Load();
    std::vector<engine::AudioClip> inPlace;
    // The clips are copied by value, because the originals go when Audio is cleared below.
    for (int i = 0; i < engine::Audio::clipCount(); ++i) inPlace.push_back(*engine::Audio::Clip(i));
    engine::Audio::Clear();
    SoundBank::MakeAhead();
    SoundBank::MakeAhead();  // a second call while the first works changes nothing
    SoundBank::Load();
    // Equal counts keep the index into the copies within range. Comparing by index also demands
    // the same order, so a sound keeps its number whichever way it was made.
    ASSERT_EQ(engine::Audio::clipCount(), static_cast<int>(inPlace.size()));
    for (int i = 0; i < engine::Audio::clipCount(); ++i) {
        const engine::AudioClip* clip = engine::Audio::Clip(i);
        EXPECT_EQ(clip->name, inPlace[static_cast<std::size_t>(i)].name);
        // Comparing inside EXPECT_TRUE makes a failure print the clip's name instead of the sample
        // values.
        EXPECT_TRUE(clip->samples == inPlace[static_cast<std::size_t>(i)].samples) << clip->name;
    }
}

TEST_F(SoundTableTest, EveryChannelCueIsAChannelOfTheGame) {
    for (const aqar::SoundCue& cue : aqar::kChannelCues)
        EXPECT_NE(std::find(aqar::Channels::All.begin(), aqar::Channels::All.end(), cue.event),
                  aqar::Channels::All.end())
            << cue.event;
}

TEST_F(SoundTableTest, EachChannelCuePlaysItsSoundOnceAndWithoutADeviceNothingSounds) {
    aqar::SoundDirector::Create();
    engine::HeadlessLoop::RunFrames(1);
    for (const aqar::SoundCue& cue : aqar::kChannelCues) {
        // The snapshot is taken anew for each cue, so two cues may share a sound. Comparing the
        // whole list also catches a second sound set off by the same event.
        std::vector<long> expected = Counts();
        ++expected[static_cast<std::size_t>(cue.sound)];
        aqar::GameEvent::Get(cue.event).Raise(nullptr);
        EXPECT_EQ(Counts(), expected) << cue.event;
    }
    // The counts above rise on request, even though nothing reaches a device: played stays 0.
    EXPECT_FALSE(engine::Audio::hasDevice());
    EXPECT_EQ(engine::Audio::played(), 0);
}

TEST_F(SoundTableTest, TheDirectorsListenersFollowTheTableAndItSurvivesSceneLoads) {
    aqar::SoundDirector* director = aqar::SoundDirector::Create();
    const std::vector<aqar::GameEventListener*> listeners =
        director->gameObject()->GetComponents<aqar::GameEventListener>();
    // The director may hold further listeners, but the first ones must stand in the table's order.
    // Stopping here when there are too few keeps the index below in range.
    ASSERT_GE(listeners.size(), aqar::kChannelCues.size());
    for (std::size_t i = 0; i < aqar::kChannelCues.size(); ++i)
        EXPECT_EQ(listeners[i]->gameEvent->name(), aqar::kChannelCues[i].event) << i;
    // No scene is loaded here: survival is judged by the scene that holds the director's object,
    // the persistent one.
    EXPECT_EQ(director->gameObject()->GetScene(), engine::SceneManager::PersistentScene());
}

}  // namespace
