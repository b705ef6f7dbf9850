// The volume and mute controls as a person uses them: the start menu's speaker toggle and
// slider, the board's speaker toggle above the HUD, and what each choice does to the sound.

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/hud/HUDManager.h"
#include "game/sound/SoundBank.h"
#include "game/sound/SoundControls.h"
#include "game/sound/SoundDirector.h"
#include "game/sound/SoundPreferences.h"
#include "game/sound/SpeakerIcon.h"

namespace menutest {

using aqar::SoundPreferences;

// Sound settings, counts and the click observer are static state that outlives a test, so they are
// set before each test and put back after it. The kept list collects the settings handed to the
// change handler, in order, which is what would be remembered for a later run.
class SoundControlsTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        engine::Audio::Clear();
        aqar::SoundBank::ResetCounts();
        // The starting volume of 0.8, unmuted, is applied before the handler is set, so it can't
        // appear among the recorded changes.
        SoundPreferences::Apply({0.8f, false});
        SoundPreferences::SetChangeHandler(
            [this](const aqar::SoundSettings& s) { kept.push_back(s); });
    }
    void TearDown() override {
        // The handler holds a pointer to this fixture. It is removed first, so that neither the
        // reset below nor a later test can call into a fixture that is gone.
        SoundPreferences::SetChangeHandler({});
        SoundPreferences::Apply({});
        engine::Audio::Clear();
        engine::UiSystem::SetClickObserver({});
        MenuTest::TearDown();
    }
    static aqar::SoundControls* Controls(const char* object) {
        engine::GameObject* o = engine::GameObject::Find(object);
        return o ? o->GetComponent<aqar::SoundControls>() : nullptr;
    }
    // A click at a fraction of the slider's width, on its middle line.
    void ClickSliderAt(engine::Slider* slider, float fraction) {
        const engine::UiRect r =
            slider->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect();
        // A track that starts at x 40 and is 100 wide, clicked at 0.25, gets the pointer at x 65.
        input->Click({r.min.x + r.size().x * fraction, r.center().y});
        // This click goes straight to the scripted pointer, so the frames it takes to land have to
        // be run here.
        engine::HeadlessLoop::RunFrames(2);
    }

    std::vector<aqar::SoundSettings> kept;
};

TEST_F(SoundControlsTest, TheStartMenusToggleMutesAndUnmutesAndShowsIt) {
    Open("Start");
    aqar::SoundControls* c = Controls("SoundPanel");
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->soundOn, nullptr);
    EXPECT_TRUE(c->soundOn->isOn());
    EXPECT_EQ(c->icon->sprite, aqar::SpeakerIcon::kOn);

    Click(c->soundOn);
    EXPECT_TRUE(SoundPreferences::muted());
    EXPECT_TRUE(engine::Audio::muted());
    EXPECT_EQ(c->icon->sprite, aqar::SpeakerIcon::kOff);
    // One click must give exactly one report; a second would mean that updating the widget was
    // taken for another choice.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept.back().muted);

    Click(c->soundOn);
    EXPECT_FALSE(engine::Audio::muted());
    EXPECT_EQ(c->icon->sprite, aqar::SpeakerIcon::kOn);
    EXPECT_FALSE(kept.back().muted);
}

TEST_F(SoundControlsTest, TheSliderSetsTheVolumeAndTurningItUpUnmutes) {
    Open("Start");
    aqar::SoundControls* c = Controls("SoundPanel");
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->volume->value(), 0.8f);
    ClickSliderAt(c->volume, 0.25f);
    // The volume comes from where the pointer is on the track, so it is compared within 0.02 and
    // not exactly.
    EXPECT_NEAR(SoundPreferences::volume(), 0.25f, 0.02f);
    EXPECT_NEAR(engine::Audio::volume(), 0.25f, 0.02f);
    EXPECT_NEAR(c->fill->fillAmount, 0.25f, 0.02f);
    ASSERT_FALSE(kept.empty());
    EXPECT_NEAR(kept.back().volume, 0.25f, 0.02f);

    // Muted first, so the next slider click has something to undo.
    Click(c->soundOn);
    ASSERT_TRUE(SoundPreferences::muted());
    ClickSliderAt(c->volume, 0.6f);
    EXPECT_FALSE(SoundPreferences::muted()) << "turning it up asks for sound";
    EXPECT_TRUE(c->soundOn->isOn());
}

TEST_F(SoundControlsTest, AMuteFromTheCommandLineShowsAndIsNotKept) {
    // The first argument is what is kept, volume 0.5 and not muted; the second mutes this run
    // only. The toggle shows the run's state, while kept() still says unmuted.
    SoundPreferences::Apply({0.5f, false}, true);
    Open("Start");
    aqar::SoundControls* c = Controls("SoundPanel");
    EXPECT_FALSE(c->soundOn->isOn());
    EXPECT_EQ(c->icon->sprite, aqar::SpeakerIcon::kOff);
    EXPECT_FALSE(SoundPreferences::kept().muted);
    ClickSliderAt(c->volume, 0.3f);  // a change of volume keeps the volume only...
    ASSERT_FALSE(kept.empty());
    EXPECT_FALSE(kept.back().muted);  // ...never the run's mute
}

TEST_F(SoundControlsTest, TheBoardsToggleSitsAboveTheHudAndLeavesItsButtonsAlone) {
    Open("Main");
    aqar::SoundControls* c = Controls("SoundCanvas");
    ASSERT_NE(c, nullptr);
    // The board has a toggle but no slider, so code shared by both panels must accept a null
    // volume.
    EXPECT_EQ(c->volume, nullptr);
    Click(c->soundOn);
    EXPECT_TRUE(engine::Audio::muted());
    // The HUD manager's buttons are the game UI's five, as before.
    auto* hud = engine::GameObject::Find("HUD")->GetComponent<aqar::HUDManager>();
    EXPECT_EQ(hud->clickEvents.size(), 5u);
}

}  // namespace menutest

namespace menutest {

TEST_F(SoundControlsTest, APersonsClickOnAnyWidgetClicksAndPressesByCodeDoNot) {
    aqar::SoundDirector::Create();
    Open("Start");
    // Counts the requests for the click sound since SetUp reset the counts.
    const auto clicks = [] { return aqar::SoundBank::requested(aqar::SoundKind::CLICK); };
    Click(Controls("SoundPanel")->soundOn);
    EXPECT_EQ(clicks(), 1);
    // Press() runs the button's action without a pointer: the scene changes, but the count must
    // stay at 1.
    ButtonNamed("Start")->Press();
    ASSERT_TRUE(RunUntilScene("Setup", 60));
    // Gives the new scene's components a frame before its controls are clicked.
    engine::HeadlessLoop::RunFrames(1);
    EXPECT_EQ(clicks(), 1);
    Click("Plus");
    EXPECT_EQ(clicks(), 2);
    Click(SeatToggle(0));
    EXPECT_EQ(clicks(), 3);
}

}  // namespace menutest
