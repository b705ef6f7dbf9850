// A whole game in the real Main scene with a person in seat 0 against two computer players,
// the person playing by clicks on the real buttons (scripted pointer, UI hit test). The board
// is a fixture and the dice are told their faces once each roll is under way.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/board/Board.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/content/ContentDefs.h"
#include "game/content/ContentTestSupport.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/hud/HUDManager.h"
#include "game/menu/GameController.h"
#include "game/players/DiceController.h"
#include "game/players/GameManager.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/Players.h"
#include "game/scenes/MainScene.h"
#include "support/CleanEngine.h"

namespace {

namespace C = aqar::Channels;
using aqar::SquareType;

// Corners 0 START, 8 CLUB, 16 BUS, 24 PRISON; 2 LUCK, 11 COURT (to prison), 4 and 20 gas
// stations; every other square a deed of 100.
aqar::BoardContent Board() {
    const SquareType P = SquareType::PROPERTY, G = SquareType::GAS_STATION;
    std::vector<SquareType> types(32, P);
    types[0] = SquareType::START;
    types[2] = SquareType::LUCK;
    types[4] = G;
    types[8] = SquareType::CLUB;
    types[11] = SquareType::COURT;
    types[16] = SquareType::BUS;
    types[20] = G;
    types[24] = SquareType::PRISON;
    aqar::BoardContent content =
        testsupport::FixtureContent(types, testsupport::CycledColors(types), "عقار ");
    content.startBalance = 400;
    // The person's deed ruins whoever lands on it, and is worth a large mortgage: debts are
    // weighed against assets alone, cash aside.
    content.squares[3].property->rent = 3000;
    content.squares[3].property->mortgage = 700;
    content.cardDeck.luckCards = {aqar::CardDef{
        aqar::Chance_Card_type::LUCK, {aqar::Card_Action::CHANGE_BALANCE}, {50}, "اربح 50"}};
    content.cardDeck.courtCards = {
        aqar::CardDef{aqar::Chance_Card_type::COURT, {aqar::Card_Action::JAIL}, {0}, "إلى السجن"}};
    return content;
}

class PersonGame : public testsupport::CleanEngineTest {
  protected:
    void SetUp() override {
        CleanEngineTest::SetUp();
        engine::Random::InitState(20241223);
        engine::Canvas::SetScreenSize({1280, 720});
        input = std::make_unique<engine::ScriptedInput>();
        engine::SceneManager::RegisterScene("Start", [](engine::SceneBuild&) {});
        aqar::RegisterMainScene(Board());
        engine::GameObject* menu = engine::GameObject::Create("GameController");
        menu->AddComponent<aqar::GameController>()->players = {false, true, true};
        engine::GameObject::DontDestroyOnLoad(menu);
        engine::GameObject* probe = engine::GameObject::Create("Probe");
        engine::GameObject::DontDestroyOnLoad(probe);
        for (std::string_view channel : std::initializer_list<std::string_view>{
                 C::OnEndTurn, C::OnPlayerLanded, C::OnBankruptcy, C::OnDeclareWinner,
                 C::OnLeaveJail, C::OnJail, C::OnStartFundraising, C::OnDrawChanceCard}) {
            auto* l = probe->AddComponent<aqar::GameEventListener>(&aqar::GameEvent::Get(channel));
            std::string name(channel);
            l->response.AddListener([this, name](engine::Component* sender, const aqar::Payload&) {
                auto* p = dynamic_cast<aqar::PlayerBehavior*>(sender);
                heard.push_back(name + ":" + (p ? p->playerName : ""));
            });
        }
        ASSERT_TRUE(engine::SceneManager::LoadScene("Main"));
        engine::HeadlessLoop::RunFrames(2);
        gm = engine::GameObject::Find("GameManager")->GetComponent<aqar::GameManager>();
        hud = engine::GameObject::Find("HUD")->GetComponent<aqar::HUDManager>();
        seat = gm->players->players;
        ASSERT_EQ(seat.size(), 3u);
    }
    void TearDown() override {
        input.reset();
        CleanEngineTest::TearDown();
    }

    // Raises heard of a channel, or of a channel from one sender ("OnJail:<playerName>").
    int Count(std::string_view what) const {
        const std::string prefix =
            what.find(':') == std::string_view::npos ? std::string(what) + ":" : std::string(what);
        int n = 0;
        for (const std::string& h : heard)
            n += prefix.back() == ':' ? h.rfind(prefix, 0) == 0 : h == prefix;
        return n;
    }
    aqar::Property* Deed(int n) const { return gm->board->squares.at(std::size_t(n))->property; }
    aqar::PlayerBehavior* Current() const { return gm->players->GetCurrentPlayer(); }
    bool Jailed(const aqar::PlayerBehavior* p) const {
        const auto& list = gm->players->prisoners;
        return std::find(list.begin(), list.end(), p) != list.end();
    }

    // A live button of that name that the pointer reaches at its centre.
    engine::Button* Clickable(const std::string& name) const {
        engine::GameObject* object = engine::GameObject::Find(name);
        if (!object || object->isDestroyed()) return nullptr;
        auto* button = object->GetComponent<engine::Button>();
        auto* rect = object->GetComponent<engine::RectTransform>();
        if (!button || !rect || !button->interactable) return nullptr;
        const glm::vec2 at = rect->ScreenRect().center();
        return engine::UiSystem::SelectableAt(at) == button ? button : nullptr;
    }
    bool WaitFor(const std::function<bool()>& condition, float seconds = 30) {
        return engine::HeadlessLoop::RunUntil(condition, static_cast<int>(seconds * 60));
    }
    // Waits until the button can be clicked, then clicks it through the pointer.
    void Click(const std::string& name) {
        ASSERT_TRUE(WaitFor([&] { return Clickable(name) != nullptr; }))
            << name << " never became clickable";
        engine::Button* button = Clickable(name);
        input->Click(
            button->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect().center());
        engine::HeadlessLoop::RunFrames(2);
    }
    // The roll under way (the person's press or the computer's own) comes to rest on a and b.
    void Settle(int a, int b) {
        aqar::DiceController* dice = gm->diceController;
        ASSERT_TRUE(WaitFor([&] { return dice->rolls > 0; })) << "no roll under way";
        dice->SettleWith(a, b);
    }
    // The person presses roll and the token lands.
    void PersonRolls(int a, int b) {
        const int before = Count(C::OnPlayerLanded);
        Click("RollDice");
        ASSERT_NO_FATAL_FAILURE(Settle(a, b));
        ASSERT_TRUE(WaitFor([&] { return Count(C::OnPlayerLanded) > before; }));
    }
    // A computer's whole turn: its own roll comes to rest on a and b, then the turn passes on.
    void ComputerPlays(int a, int b) {
        aqar::PlayerBehavior* computer = Current();
        ASSERT_TRUE(computer->isComputer);
        ASSERT_NO_FATAL_FAILURE(Settle(a, b));
        ASSERT_TRUE(WaitFor([&] { return Current() != computer; }))
            << computer->playerName << " kept the turn";
    }
    bool PersonsTurnOffered() const {
        return Current() == seat[0] && Clickable("RollDice") != nullptr;
    }

    std::unique_ptr<engine::ScriptedInput> input;
    aqar::GameManager* gm = nullptr;
    aqar::HUDManager* hud = nullptr;
    std::vector<aqar::PlayerBehavior*> seat;
    std::vector<std::string> heard;
};

TEST_F(PersonGame, ClicksCarryThePersonFromTheFirstPurchaseToTheWinnerCard) {
    aqar::PlayerBehavior* person = seat[0];
    aqar::PlayerBehavior* rival = seat[1];
    gm->board->squares[29]->ChangeOwner(rival);
    gm->board->squares[26]->ChangeOwner(rival);
    gm->board->squares[5]->ChangeOwner(rival);
    ASSERT_TRUE(PersonsTurnOffered());
    EXPECT_EQ(Clickable("EndTurn"), nullptr) << "a new turn offers only the roll";

    // Buying: the for-sale card, its buy button, the turn buttons after the animation.
    ASSERT_NO_FATAL_FAILURE(PersonRolls(1, 2));
    Click("Buy");
    EXPECT_EQ(Deed(3)->owner, person->playerName);
    EXPECT_EQ(person->balance, 300);
    EXPECT_EQ(Clickable("EndTurn"), nullptr) << "the card is still showing its animation";
    Click("EndTurn");

    // The first computer buys; the second lands on the person's deed and cannot pay: the
    // bankruptcy card, then the person's turn.
    ASSERT_NO_FATAL_FAILURE(ComputerPlays(3, 4));
    EXPECT_EQ(Deed(7)->owner, rival->playerName);
    ASSERT_NO_FATAL_FAILURE(Settle(1, 2));
    ASSERT_TRUE(WaitFor([&] { return Count(C::OnBankruptcy) == 1; }));
    EXPECT_TRUE(seat[2]->isDead);
    EXPECT_EQ(person->balance, 700) << "the creditor takes what the bankrupt had";
    ASSERT_TRUE(WaitFor([&] { return engine::GameObject::Find("BankruptcyCard(Clone)"); }));
    EXPECT_FALSE(PersonsTurnOffered()) << "the next turn waits for the bankruptcy card";
    ASSERT_TRUE(WaitFor([&] { return PersonsTurnOffered(); }, 5));

    // Rent: the rent card names what goes to whom and hands the turn back after it is read.
    ASSERT_NO_FATAL_FAILURE(PersonRolls(1, 1));
    EXPECT_EQ(person->balance, 680);
    ASSERT_TRUE(WaitFor([&] { return engine::GameObject::Find("RentCard(Clone)"); }));
    EXPECT_EQ(Clickable("EndTurn"), nullptr);
    Click("EndTurn");
    ASSERT_NO_FATAL_FAILURE(ComputerPlays(4, 5));  // to the bus

    // The club: the pass button takes the fee and gives the turn back.
    ASSERT_NO_FATAL_FAILURE(PersonRolls(1, 2));
    Click("Pass");
    EXPECT_EQ(person->balance, 630);
    Click("EndTurn");
    ASSERT_NO_FATAL_FAILURE(ComputerPlays(1, 1));

    // A court card sends the person to prison; the jail notice hands the turn back.
    ASSERT_NO_FATAL_FAILURE(PersonRolls(1, 2));
    EXPECT_EQ(Count(C::OnDrawChanceCard), 1);
    ASSERT_TRUE(WaitFor([&] { return Count(C::OnJail) == 1; }));
    EXPECT_EQ(person->currentSquare, 24);
    Click("EndTurn");
    ASSERT_NO_FATAL_FAILURE(ComputerPlays(1, 2));

    // In prison the plain roll is not offered; the card's roll without a double keeps the
    // person in, its pay button lets the person out.
    ASSERT_TRUE(WaitFor([&] { return Clickable("Pay") != nullptr; }));
    EXPECT_EQ(Clickable("RollDice"), nullptr);
    Click("Roll");
    ASSERT_NO_FATAL_FAILURE(Settle(1, 2));
    Click("EndTurn");
    EXPECT_TRUE(Jailed(person));
    EXPECT_EQ(person->currentSquare, 24);
    ASSERT_NO_FATAL_FAILURE(ComputerPlays(2, 2));
    Click("Pay");
    EXPECT_FALSE(Jailed(person));
    EXPECT_EQ(person->balance, 580);
    EXPECT_EQ(person->currentSquare, 24) << "paying the bail moves nobody";
    Click("EndTurn");
    ASSERT_NO_FATAL_FAILURE(ComputerPlays(3, 4));

    // Fundraising: a rent above the balance but below the deed's mortgage; confirming pays.
    ASSERT_TRUE(WaitFor([&] { return PersonsTurnOffered(); }));
    const int before = person->balance, rivalBefore = rival->balance;
    Deed(26)->rent = before + 30;
    ASSERT_NO_FATAL_FAILURE(PersonRolls(1, 1));
    ASSERT_EQ(Count(C::OnStartFundraising), 1);
    Click("Confirm");
    EXPECT_TRUE(Deed(3)->isMortgaged);
    EXPECT_EQ(person->balance, before + 700 - (before + 30));
    EXPECT_EQ(rival->balance, rivalBefore + before + 30);
    Click("EndTurn");
    ASSERT_NO_FATAL_FAILURE(ComputerPlays(1, 1));  // a luck card on the way
    EXPECT_EQ(Count(C::OnDrawChanceCard), 2);

    // Bankruptcy with one rival left: the winner card, and its leave button ends the game.
    Deed(29)->rent = 5000;
    ASSERT_NO_FATAL_FAILURE(PersonRolls(1, 2));
    ASSERT_EQ(Count(C::OnDeclareWinner), 1);
    EXPECT_EQ(Count(std::string(C::OnDeclareWinner) + ":" + rival->playerName), 1);
    EXPECT_TRUE(person->isDead);
    Click("Leave");
    ASSERT_TRUE(WaitFor(
        [] {
            engine::Scene* scene = engine::SceneManager::ActiveSceneOrNull();
            return scene && scene->name() == "Start";
        },
        2));

    EXPECT_EQ(Count(C::OnLeaveJail), 1) << "the bail alone let the person out";
}

// The person sends a deed to auction from its for-sale card and nobody bids: the screen
// closes unsold after its countdown and the game goes on through the person's end turn, the
// computers' turns and the person's next roll.
TEST_F(PersonGame, AnAuctionNobodyBidsOnEndsAndTheGameGoesOn) {
    aqar::PlayerBehavior* person = seat[0];
    Deed(3)->price = 1;  // worth no computer's bid
    ASSERT_TRUE(PersonsTurnOffered());
    ASSERT_NO_FATAL_FAILURE(PersonRolls(1, 2));
    Click("Auction");
    ASSERT_NE(engine::GameObject::Find("AuctionUI(Clone)"), nullptr);
    ASSERT_TRUE(WaitFor([] { return !engine::GameObject::Find("AuctionUI(Clone)"); }, 7))
        << "the auction never ended";
    EXPECT_EQ(Deed(3)->owner, "");
    EXPECT_EQ(person->balance, 400);
    Click("EndTurn");
    ASSERT_NO_FATAL_FAILURE(ComputerPlays(3, 4));
    ASSERT_NO_FATAL_FAILURE(ComputerPlays(4, 5));
    ASSERT_TRUE(WaitFor([&] { return PersonsTurnOffered(); }, 5));
}

}  // namespace
