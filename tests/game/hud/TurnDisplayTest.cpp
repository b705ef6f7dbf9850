/*
 * Follows what the HUD shows while turns pass: one panel per seat, the roll button, and the turn
 * buttons that replace it once a landing is dealt with. The tests load a game, act through
 * buttons, seats or raised channels, and then read the panels and buttons back. Several of them
 * take the game UI down and have it rebuilt, which replaces the panel objects, so panel pointers
 * must be fetched again after that. Balances are compared as drawn, in Arabic-Indic digits.
 */
#include "game/hud/HudFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/ForSaleCard.h"
#include "game/hud/PlayerHUD.h"
#include "game/players/Consts.h"
#include "game/players/Players.h"
#include "game/ui/FixArabicText.h"

using namespace hudtest;
namespace C = aqar::Channels;

namespace {
// Unwraps the hud's handles into raw pointers that are good only for the panels standing at the
// time of the call. A handle whose panel is gone gives null here.
std::vector<aqar::PlayerHUD*> Panels(const aqar::HUDManager* hud) {
    std::vector<aqar::PlayerHUD*> out;
    for (const auto& h : hud->playerHUDs) out.push_back(h.Get());
    return out;
}
}  // namespace

using TurnDisplay = HudTest;

TEST_F(TurnDisplay, SetupBuildsOnePanelPerSeatInSlotOrderUnderTheGameUi) {
    Load({false, true, true});
    std::vector<aqar::PlayerHUD*> panels = Panels(hud);
    ASSERT_EQ(panels.size(), 3u);
    EXPECT_EQ(hud->numOfPlayers, 3);
    // Slot order shows in the template each panel was cloned from: seat 0 red, seat 1 purple, seat
    // 2 green.
    const char* templates[] = {"RedHud(Clone)", "PurpleHud(Clone)", "GreenHud(Clone)"};
    for (std::size_t i = 0; i < panels.size(); ++i) {
        ASSERT_NE(panels[i], nullptr);
        EXPECT_EQ(panels[i]->playerName, seat[i]->playerName);
        EXPECT_EQ(panels[i]->gameObject()->GetName(), templates[i]);
        EXPECT_EQ(panels[i]->gameObject()->GetParent(), GameUi());
        ASSERT_NE(panels[i]->balanceText, nullptr);
        EXPECT_EQ(panels[i]->balanceText->text, "١٢٠٠");
    }
    // Seat 0 (a person) opens: its panel is marked and only the roll button is offered.
    EXPECT_TRUE(panels[0]->isActive());
    EXPECT_FALSE(panels[1]->isActive());
    EXPECT_TRUE(Shown(RollButton()));
    EXPECT_TRUE(TurnButtonsHidden());
    EXPECT_EQ(Count(C::OnDiceStartedRolling), 0) << "a person's roll waits for the press";
}

TEST_F(TurnDisplay, ComputerNewTurnPressesRollInTheSameCall) {
    // Seat 0 is a computer, so its turn starts rolling without a press and without a frame run by
    // the test.
    Load({true, false});
    // The first OnEndTurn is followed, inside its delivery, by the roll starting.
    ASSERT_EQ(Sequence({C::OnEndTurn, C::OnDiceStartedRolling}),
              (std::vector<std::string>{"OnEndTurn", "OnDiceStartedRolling"}));
    // The order alone would also hold if the roll began a frame later; equal frame numbers rule
    // that out.
    EXPECT_EQ(On(C::OnEndTurn)[0].frame, On(C::OnDiceStartedRolling)[0].frame);
    EXPECT_EQ(dice->rolls, 1);
    EXPECT_TRUE(dice->isMove);
    EXPECT_FALSE(Shown(RollButton())) << "the starting roll hides the roll button";
    EXPECT_TRUE(hud->isRollInFlight());
}

TEST_F(TurnDisplay, PersonTurnGoesRollLandingTurnButtonsEndTurn) {
    Load({false, false});
    RollAndLand(1, 2);  // square 3: unowned, so the for-sale card comes up
    EXPECT_EQ(seat[0]->currentSquare, 3);
    auto* card = Card<aqar::ForSaleCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(TurnButtonsHidden());
    // Closing the card without buying is what brings the turn buttons up. They were still hidden
    // while the card was open, so the turn could not be ended over it.
    card->OnCancel();
    EXPECT_TRUE(TurnButtonsShown());
    EXPECT_FALSE(Shown(RollButton()));
    EndTurnButton()->Press();
    EXPECT_EQ(Current(), seat[1]);
    EXPECT_TRUE(Panels(hud)[1]->isActive());
    EXPECT_FALSE(Panels(hud)[0]->isActive());
    EXPECT_TRUE(Shown(RollButton()));
    EXPECT_TRUE(TurnButtonsHidden());
}

TEST_F(TurnDisplay, BalanceChangesReachTheMatchingPanelUnlessThePlayerIsOut) {
    Load({false, false, false});
    engine::LogCapture log;
    seat[1]->ChangeBalance(735);
    EXPECT_EQ(Panels(hud)[1]->balanceText->text, "٧٣٥");
    EXPECT_EQ(Panels(hud)[0]->balanceText->text, "١٢٠٠");
    EXPECT_TRUE(log.Contains("balance change detected : " + seat[1]->playerName + " , 735"));
    // The flag is set before the balance changes, because the panel's refusal depends on it: the
    // figure stays at 1200 and does not drop to 0.
    seat[2]->isDead = true;
    seat[2]->ChangeBalance(0);
    EXPECT_EQ(Panels(hud)[2]->balanceText->text, "١٢٠٠") << "a player who is out keeps the figure";
}

TEST_F(TurnDisplay, GameUiIsFoundByNameElseTheLastChildIsUsed) {
    Load({false, false});
    engine::LogCapture log;
    EXPECT_EQ(hud->GetGameUi()->GetName(), "GameUI");
    EXPECT_TRUE(log.Contains("game Ui index is0"));
    // With the name changed the lookup by name fails, and the stray object created next becomes
    // the last child, which is the fallback.
    hud->GetGameUi()->SetName("Renamed");
    engine::GameObject* last = engine::GameObject::Create("Stray", hud->gameObject());
    // The buttons are reached as children by index, so the stray needs enough children for
    // HideTurnButtons to work on.
    for (int i = 0; i < 5; ++i) engine::GameObject::Create("Child", last);
    EXPECT_EQ(hud->GetGameUi(), last);
    hud->HideTurnButtons();  // acts on the stray's children, not on the real turn buttons
    // Hiding shows as a scale of zero, not as an inactive object.
    EXPECT_EQ(last->GetChild(0)->GetTransform().localScale().x, 0.0f);
}

TEST_F(TurnDisplay, RebuiltGameUiRestoresSavedPanelsAndTheSceneButtonActions) {
    Load({false, false});
    seat[0]->ChangeBalance(999);
    hud->DestroyGameUI();
    // DestroyGameUI has to store the panels' texts before it drops them, since the rebuild below
    // has only these to restore from.
    ASSERT_EQ(hud->savedHuds.size(), 2u);
    EXPECT_EQ(hud->savedHuds[0].balanceText, "٩٩٩");
    // The destroyed objects leave the hierarchy only once a frame has run; the child count is
    // checked after that.
    RunFrames(1);
    EXPECT_EQ(hud->gameObject()->childCount(), 0);
    // A balance change while the panels are gone is not replayed.
    seat[1]->ChangeBalance(5);
    // Cancelling a trade is the event that brings the game UI back, even though no trade was
    // started here.
    Raise(C::OnCancelTrading, hud);
    ASSERT_NE(GameUi(), nullptr);
    EXPECT_EQ(GameUi()->GetName(), "GameUI(Clone)");
    EXPECT_EQ(hud->currentUI.Get(), GameUi());
    std::vector<aqar::PlayerHUD*> panels = Panels(hud);
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0]->balanceText->text, "٩٩٩");
    // Seat 1 now has a balance of 5, yet its panel shows the saved 1200: the rebuild copies the
    // stored text and does not ask the player.
    EXPECT_EQ(panels[1]->balanceText->text, "١٢٠٠");
    EXPECT_EQ(panels[1]->playerName, seat[1]->playerName);
    // The rebuilt game UI comes back with its turn buttons, and they still end the turn.
    EXPECT_TRUE(TurnButtonsShown());
    EndTurnButton()->Press();
    EXPECT_EQ(Current(), seat[1]);
}

TEST_F(TurnDisplay, TradeWithoutATradingScreenKeepsTheGameUi) {
    Load({false, false});
    engine::LogCapture log;
    gm->Trade();
    // Enough time for a switch to the trading screen to have happened, so finding the old UI
    // afterwards means there was none.
    RunSeconds(2);
    EXPECT_EQ(GameUi()->GetName(), "GameUI");
    EXPECT_TRUE(log.Contains("no trading screen"));
    EXPECT_TRUE(UiButton(1)->interactable) << "the trade button stays offered";
}

// A panel tells the player's name, deeds and prison; a bankrupt player's goes grey at once,
// reads "مفلس", and the token leaves the board. The marked panel survives the trading screen.
TEST_F(TurnDisplay, PanelsTellNameDeedsPrisonAndBankruptcyAndKeepTheTurnMark) {
    Load({false, false, false});
    std::vector<aqar::PlayerHUD*> panels = Panels(hud);
    ASSERT_NE(panels[1]->nameText, nullptr);
    ASSERT_NE(panels[1]->infoText, nullptr);
    EXPECT_EQ(panels[1]->nameText->text, aqar::FixArabicText::Shape(seat[1]->playerName));
    EXPECT_EQ(panels[1]->infoText->text, aqar::FixArabicText::Shape("العقارات 0"));
    Square(1)->ChangeOwner(seat[1]);
    Square(3)->ChangeOwner(seat[1]);
    // Put straight into the list, so no event tells the panel about the prison.
    players->prisoners.push_back(seat[1]);
    // Changed without any raise, as the game never does: the panel's slow look still finds it
    // within half a second.
    RunFrames(30);
    EXPECT_EQ(panels[1]->infoText->text, aqar::FixArabicText::Shape("العقارات 2 - في السجن"));

    hud->DestroyGameUI();
    RunFrames(1);
    Raise(C::OnCancelTrading, hud);
    // The earlier pointers belong to the destroyed panels and must be replaced before anything is
    // read.
    panels = Panels(hud);
    ASSERT_EQ(panels.size(), 3u);
    EXPECT_TRUE(panels[0]->isActive()) << "the current player's panel is marked again";
    EXPECT_FALSE(panels[1]->isActive());
    EXPECT_EQ(panels[1]->infoText->text, aqar::FixArabicText::Shape("العقارات 2 - في السجن"));

    seat[2]->Bankrupt();
    RunFrames(1);
    EXPECT_EQ(panels[2]->infoText->text, aqar::FixArabicText::Shape("مفلس"));
    EXPECT_EQ(panels[2]->balanceText->text, "٠");
    EXPECT_EQ(panels[2]->GetComponent<engine::Image>()->color, panels[2]->bankruptColor);
    // An explicit call, to show that the panel itself refuses the turn mark once its player is
    // bankrupt.
    panels[2]->Activate();
    EXPECT_FALSE(panels[2]->isActive()) << "a bankrupt player's panel stays grey";
    // Only the token's body is switched off; the seat's own object is still there to be searched.
    engine::GameObject* body = seat[2]->gameObject()->FindChild("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->activeSelf()) << "the token has left the board";
}
