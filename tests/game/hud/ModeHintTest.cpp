// The upgrade and mortgage modes as a person meets them, through the pointer and the keys: the
// hint says what a tap does and costs, a mortgage that sells addons asks first, and Esc leaves
// the mode before it opens the game's menu, then opens and closes the menu.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/CloseGuard.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/board/Board.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/content/ContentLoader.h"
#include "game/hud/GameMenu.h"
#include "game/hud/ModeHint.h"
#include "game/menu/GameController.h"
#include "game/players/GameManager.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/Players.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MenuScenes.h"
#include "support/CleanEngine.h"

namespace {

using aqar::Addon;
using aqar::BoardState;
using engine::HeadlessLoop;

class ModeHintFlow : public testsupport::CleanEngineTest {
  protected:
    void SetUp() override {
        CleanEngineTest::SetUp();
        engine::Random::InitState(5);
        input = std::make_unique<engine::ScriptedInput>();
        engine::GameObject* seats = engine::GameObject::Create("GameController");
        seats->AddComponent<aqar::GameController>()->players = {false, true};
        aqar::RegisterMenuScenes();
        aqar::RegisterMainScene(aqar::ContentLoader::LoadEmbedded());
        engine::SceneManager::LoadScene("Main");
        HeadlessLoop::RunFrames(3);
        gm = engine::GameObject::Find("GameManager")->GetComponent<aqar::GameManager>();
        hint = engine::GameObject::Find("HintCanvas")->GetComponent<aqar::ModeHint>();
        menu = engine::GameObject::Find("MenuCanvas")->GetComponent<aqar::GameMenu>();
        person = gm->players->GetCurrentPlayer();
        ASSERT_FALSE(person->isComputer);
    }
    void TearDown() override {
        input.reset();
        CleanEngineTest::TearDown();
        engine::CloseGuard::Reset();
    }

    // The person holds the first colour group whole, the first deed at rung.
    std::vector<aqar::SquareBehavior*> OwnFirstGroup(Addon rung) {
        std::vector<aqar::SquareBehavior*> group;
        for (aqar::SquareBehavior* s : gm->board->squares)
            if (s->IsProperty() &&
                (group.empty() || s->property->propertyColor == group[0]->property->propertyColor))
                group.push_back(s);
        for (aqar::SquareBehavior* s : group) s->ChangeOwner(person);
        group[0]->property->addon = rung;
        return group;
    }
    glm::vec2 ScreenOf(const aqar::SquareBehavior& square) const {
        const engine::Transform& t = square.transform();
        return glm::vec2(engine::Camera::main()->WorldToScreenPoint(
            t.position() + glm::vec3(0, t.lossyScale().y * 0.5f, 0)));
    }
    void Hover(const aqar::SquareBehavior& square) {
        input->MoveTo(ScreenOf(square));
        HeadlessLoop::RunFrames(2);
    }
    void Tap(const aqar::SquareBehavior& square) {
        input->Click(ScreenOf(square));
        HeadlessLoop::RunFrames(3);
    }
    void Esc() {
        input->PressKey(engine::KeyCode::ESCAPE);
        HeadlessLoop::RunFrames(2);
    }
    engine::Button* QuestionButton(const char* name) const {
        return hint->question->FindChild("Question")
            ->FindChild(name)
            ->GetComponent<engine::Button>();
    }

    std::unique_ptr<engine::ScriptedInput> input;
    aqar::GameManager* gm = nullptr;
    aqar::ModeHint* hint = nullptr;
    aqar::GameMenu* menu = nullptr;
    aqar::PlayerBehavior* person = nullptr;
};

TEST_F(ModeHintFlow, UpgradeModeSaysWhatATapCostsAndEscLeavesBeforeTheMenuOpens) {
    const auto group = OwnFirstGroup(Addon::NONE);
    aqar::Property& deed = *group[0]->property;
    HeadlessLoop::RunFrames(1);
    EXPECT_TRUE(hint->shown().empty()) << "no mode, no hint";
    gm->Upgrade();
    HeadlessLoop::RunFrames(1);
    EXPECT_EQ(hint->shown(), aqar::ModeHint::ModeLine(BoardState::UPGRADING));
    EXPECT_GT(hint->bar->GetTransform().localScale().x, 0.3f);
    Hover(*group[0]);
    EXPECT_EQ(hint->shownDetail(),
              "بناء مرآب على " + deed.propertyName + " يكلف " + std::to_string(deed.garagePrice));
    // After the tap the line speaks of the next rung.
    const int balance = person->balance;
    Tap(*group[0]);
    EXPECT_EQ(deed.addon, Addon::GARAGE);
    EXPECT_EQ(person->balance, balance - deed.garagePrice);
    EXPECT_EQ(hint->shownDetail(), "بناء صالة على " + deed.propertyName + " يكلف " +
                                       std::to_string(deed.loungePrice - deed.garagePrice));

    // Esc leaves the mode first; the next opens the menu and the one after closes it.
    Esc();
    EXPECT_EQ(gm->board->state, BoardState::IDLE);
    EXPECT_EQ(menu->page(), aqar::GameMenu::Page::CLOSED);
    EXPECT_TRUE(hint->shown().empty());
    EXPECT_EQ(hint->bar->GetTransform().localScale().x, 0.0f);
    Esc();
    EXPECT_EQ(menu->page(), aqar::GameMenu::Page::MAIN);
    Esc();
    EXPECT_EQ(menu->page(), aqar::GameMenu::Page::CLOSED);
}

TEST_F(ModeHintFlow, AMortgageThatSellsAddonsAsksFirstAndNoChangesNothing) {
    const auto group = OwnFirstGroup(Addon::LOUNGE);
    aqar::Property& built = *group[0]->property;
    aqar::Property& bare = *group[1]->property;
    gm->Mortgage();
    Hover(*group[0]);
    EXPECT_EQ(hint->shownDetail(), "رهن " + built.propertyName + " يبيع المرآب والصالة ويعطيك " +
                                       std::to_string(built.GetMortgagePrice()));
    const int balance = person->balance;
    Tap(*group[0]);
    ASSERT_TRUE(hint->asking());
    EXPECT_FALSE(built.isMortgaged) << "nothing happens before the answer";
    EXPECT_EQ(person->balance, balance);
    // While it asks, the board takes no tap.
    Tap(*group[1]);
    EXPECT_FALSE(bare.isMortgaged);
    QuestionButton("No")->Press();
    HeadlessLoop::RunFrames(2);
    EXPECT_FALSE(hint->asking());
    EXPECT_FALSE(built.isMortgaged);
    EXPECT_EQ(built.addon, Addon::LOUNGE);
    EXPECT_EQ(person->balance, balance);
    // Esc answers no and keeps the mode.
    Tap(*group[0]);
    ASSERT_TRUE(hint->asking());
    Esc();
    EXPECT_FALSE(hint->asking());
    EXPECT_EQ(gm->board->state, BoardState::MORTGAGING);
    EXPECT_EQ(menu->page(), aqar::GameMenu::Page::CLOSED);

    Tap(*group[0]);
    const int received = built.GetMortgagePrice();
    QuestionButton("Yes")->Press();
    HeadlessLoop::RunFrames(2);
    EXPECT_TRUE(built.isMortgaged);
    EXPECT_EQ(built.addon, Addon::NONE);
    EXPECT_EQ(person->balance, balance + received);
    // A deed without addons is mortgaged at the tap, as before.
    Tap(*group[1]);
    EXPECT_FALSE(hint->asking());
    EXPECT_TRUE(bare.isMortgaged);
    EXPECT_EQ(person->balance, balance + received + bare.mortgage);
    // The flipped deed now tells what its redemption costs.
    Hover(*group[0]);
    EXPECT_EQ(hint->shownDetail(), "فك رهن " + built.propertyName + " يكلف " +
                                       std::to_string(built.GetDemortgagePrice()));
}

}  // namespace

// A trade started from a mode leaves the mode recorded under the trading screen: the hint
// steps aside and Esc leaves the trading highlights alone.
TEST_F(ModeHintFlow, UnderTheTradingScreenTheHintAndEscLeaveTheModeAlone) {
    OwnFirstGroup(Addon::NONE);
    gm->Mortgage();
    HeadlessLoop::RunFrames(1);
    ASSERT_FALSE(hint->shown().empty());
    gm->Trade();
    HeadlessLoop::RunFrames(1);
    EXPECT_TRUE(hint->shown().empty()) << "the game screen is gone";
    HeadlessLoop::RunFrames(60 * 2);
    Esc();
    EXPECT_EQ(gm->board->state, BoardState::MORTGAGING);
    EXPECT_EQ(menu->page(), aqar::GameMenu::Page::MAIN);
}
