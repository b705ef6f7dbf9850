/*
 * Drives the HUD's cards and alerts from outside and reads back what a person would see. A test
 * calls Load, puts a card or an alert under the HUD by raising a channel, calling the HUD or
 * rolling the dice, then inspects that object's fields, presses its buttons or lets game time
 * pass. Effects are checked through balances, the fixture's journal of raises and the scale of the
 * turn buttons. The last test needs no scene: it checks that FixArabicText gives the same shaped
 * text before and after a flood of other texts.
 */
#include "game/hud/HudFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/text/ArabicShaper.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/AlertController.h"
#include "game/hud/ChanceCardUI.h"
#include "game/hud/ClubUI.h"
#include "game/hud/FundraisingCard.h"
#include "game/hud/WinnerCard.h"
#include "game/ui/FixArabicText.h"

using namespace hudtest;
namespace C = aqar::Channels;

using Announcements = HudTest;

TEST_F(Announcements, ChanceCardShowsOnlyTheBackgroundOfItsDeck) {
    Load({false, false});
    for (auto type : {aqar::Chance_Card_type::LUCK, aqar::Chance_Card_type::COURT}) {
        hud->ShowChanceCard("نص", type, seat[0], [] {});
        auto* card = Card<aqar::ChanceCardUI>();
        ASSERT_NE(card, nullptr);
        const bool luck = type == aqar::Chance_Card_type::LUCK;
        EXPECT_EQ(card->luckBG->GetTransform().localScale().x, luck ? 1.0f : 0.0f);
        // The backgrounds are switched by scale, not by activation: for LUCK luckBG is at 1 and
        // courtBG at 0, for COURT the other way round.
        EXPECT_EQ(card->courtBG->GetTransform().localScale().x, luck ? 0.0f : 1.0f);
        EXPECT_EQ(card->cardText->text, aqar::FixArabicText::Shape("نص"));
        engine::GameObject::Destroy(card->gameObject());
        // The frame lets the destroyed card go before the next deck's card is shown, so the second
        // round starts with an empty HUD.
        RunFrames(1);
    }
}

TEST_F(Announcements, ChanceCardRunsItsActionAfterTheShowDurationThenGivesTheTurnBack) {
    Load({false, false});
    // 1 + 1 moves the token from START to square 2, the LUCK square, whose deck holds a single
    // known card.
    RollAndLand(1, 1);  // LUCK: +50
    ASSERT_NE(Card<aqar::ChanceCardUI>(), nullptr);
    EXPECT_EQ(seat[0]->balance, 1200);
    // The two waits bracket the show duration: at 1.9 s the balance is still 1200, and by 2.1 s
    // the action has run and made it 1250.
    RunSeconds(1.9f);
    EXPECT_EQ(seat[0]->balance, 1200);
    EXPECT_TRUE(TurnButtonsHidden());
    RunSeconds(0.2f);
    EXPECT_EQ(seat[0]->balance, 1250);
    EXPECT_TRUE(TurnButtonsShown());
    EXPECT_EQ(Card<aqar::ChanceCardUI>(), nullptr);
}

TEST_F(Announcements, ClubCardOffersMembershipOnlyWhileAllowed) {
    Load({false, false});
    // The order of the rounds matters, because the balance carries over: joining takes 1200 to
    // 1100, then the ticket takes 1100 to 1050.
    for (bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        Raise(C::OnClub, seat[0], aqar::Payload::Of<bool>(allowed));
        auto* card = Card<aqar::ClubUI>();
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(TurnButtonsHidden());
        const char* text = allowed ? "للمرور من النادي ادفع رسوم التذكرة او رسوم الاشتراك"
                                   : "للمرور من النادي ادفع رسوم التذكرة";
        EXPECT_EQ(card->cardText->text, aqar::FixArabicText::ShapeToWidth(
                                            text, card->cardText->rectTransform()->sizeDelta.x,
                                            card->cardText->fontSize));
        // ButtonNamed also searches inactive objects, so the membership button is found here in
        // both rounds. When membership is not allowed it is merely not interactable at first and
        // is gone one frame later.
        engine::Button* join = ButtonNamed(card, "Membership");
        ASSERT_NE(join, nullptr);
        EXPECT_EQ(join->interactable, allowed);
        RunFrames(1);
        EXPECT_EQ(ButtonNamed(card, "Membership") == nullptr, !allowed);
        if (!allowed) {  // the single button sits in the middle of the card
            const float middle = card->cardText->rectTransform()->ScreenRect().center().x;
            const auto* pass = ButtonNamed(card, "Pass")->GetComponent<engine::RectTransform>();
            EXPECT_NEAR(pass->ScreenRect().center().x, middle, 1.0f);
        }
        join = ButtonNamed(card, "Membership");
        // With membership allowed the test joins; otherwise the button has been removed and Pass
        // is the one left to press.
        engine::Button* press = join ? join : ButtonNamed(card, "Pass");
        press->Press();
        EXPECT_EQ(seat[0]->balance, allowed ? 1100 : 1050);
        // The journal is not cleared between rounds, so the count stays at 1 when the second round
        // only buys a ticket.
        EXPECT_EQ(Count(C::OnClubMembership), 1);  // the first round joined
        RunFrames(1);
        EXPECT_EQ(Card<aqar::ClubUI>(), nullptr);
    }
}

// Pins the strict comparisons around the prices of 100 for membership and 50 for a ticket: a
// balance has to exceed the price, so 101 joins where 100 does not, and 51 pays the ticket where
// 50 starts a fundraising.
TEST_F(Announcements, ClubChoicesAtTheirBalanceEdges) {
    struct Case {
        bool computer;
        int balance;
        const char* press;  // for a person
        int joins;
        bool turnButtons;
        int fundraisings;
    };
    const Case cases[] = {
        {true, 100, "", 0, true, 0},              // not above the membership: passes
        {true, 101, "", 1, true, 0},              // joins
        {false, 100, "Membership", 0, false, 0},  // refused: the card stays
        {false, 51, "Pass", 0, true, 0},
        {false, 50, "Pass", 0, false, 1},  // the debt goes to the board
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        // The test framework has already run SetUp once, so each case first tears that down and
        // starts afresh; the SetUp of the last case is matched by the framework's own TearDown.
        // The journal is a member of the fixture and outlives both calls, so it is cleared by hand
        // or the counts would add up across cases.
        TearDown();
        SetUp();
        journal.clear();
        Load({false, false});
        seat[0]->isComputer = c.computer;
        seat[0]->balance = c.balance;
        Square(9)->ChangeOwner(seat[0]);  // an asset for the fundraising
        Raise(C::OnClub, seat[0], aqar::Payload::Of<bool>(true));
        aqar::ClubUI* card = Card<aqar::ClubUI>();
        // A computer decides while the channel is being raised, so its card is never touched here
        // and may already be gone.
        if (!c.computer) ButtonNamed(card, c.press)->Press();
        EXPECT_EQ(Count(C::OnClubMembership), c.joins);
        EXPECT_EQ(Count(C::OnStartFundraising), c.fundraisings);
        // A computer that has its turn back may have ended it at once, which is why a click on end
        // turn counts as much as visible buttons.
        EXPECT_EQ(TurnButtonsShown() || Count(C::OnEndTurnClicked) > 0, c.turnButtons);
        if (std::string(c.press) == "Membership") {
            EXPECT_EQ(*Last<std::string>(C::OnAlert), "ليس لديك رصيد كافي");
            RunFrames(1);
            EXPECT_EQ(Card<aqar::ClubUI>(), card);
        }
        if (std::string(c.press) == "Pass" && c.balance == 51) {
            // The ticket costs 50, so 51 - 50 leaves 1.
            EXPECT_EQ(seat[0]->balance, 1);
        }
    }
}

TEST_F(Announcements, AlertsStackAllAtOnceForThreeSecondsWithArabicDigits) {
    Load({false, false});
    Raise(C::OnAlert, seat[0], aqar::Payload::Of<std::string>("ليس لديك رصيد كافي"));
    // The second alert starts one second after the first, so their ends can be told apart: at 3.1
    // s the first has gone and one remains, at 4.1 s the second has gone too.
    RunSeconds(1);
    Raise(C::OnAlert, seat[0], aqar::Payload::Of<std::string>("الرصيد 50"));
    EXPECT_EQ(CardCount<aqar::AlertController>(), 2);
    std::vector<aqar::AlertController*> alerts;
    for (const auto& child : hud->gameObject()->Children())
        if (auto* a = child->GetComponent<aqar::AlertController>()) alerts.push_back(a);
    ASSERT_EQ(alerts.size(), 2u);
    // Searches for the digits alone, since shaping changes the letters around them.
    EXPECT_NE(alerts[1]->alertText->text.find("٥٠"), std::string::npos);
    // A smaller anchored y lies further down the screen.
    EXPECT_LT(alerts[1]->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition.y,
              alerts[0]->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition.y)
        << "the second stacks below the first";
    RunSeconds(2.1f);
    EXPECT_EQ(CardCount<aqar::AlertController>(), 1);
    RunSeconds(1.0f);
    EXPECT_EQ(CardCount<aqar::AlertController>(), 0);
}

// Messages are for reading: a faster presentation keeps them their three seconds, a skip
// passes them.
TEST_F(Announcements, AlertsStayThreeSecondsAtEverySpeedButASkip) {
    Load({false, false});
    for (const float speed : {2.0f, 4.0f}) {
        SCOPED_TRACE(speed);
        engine::Tweens::SetSpeed(speed);
        Raise(C::OnAlert, seat[0], aqar::Payload::Of<std::string>("ليس لديك رصيد كافي"));
        // 2.9 s and 3.1 s enclose the three seconds. If the alert ran on the sped-up time it would
        // be gone after 1.5 s at speed 2 and the first expectation would fail.
        RunSeconds(2.9f);
        EXPECT_EQ(CardCount<aqar::AlertController>(), 1);
        RunSeconds(0.2f);
        EXPECT_EQ(CardCount<aqar::AlertController>(), 0);
    }
    engine::Tweens::SetSpeed(engine::Tweens::kInstant);
    Raise(C::OnAlert, seat[0], aqar::Payload::Of<std::string>("ليس لديك رصيد كافي"));
    RunSeconds(0.1f);
    EXPECT_EQ(CardCount<aqar::AlertController>(), 0);
}

TEST_F(Announcements, WinnerCardMarksTheWinnerAndLeavesForTheFirstScene) {
    Load({false, false});
    // The winner is the sender of the raise; no payload is needed.
    Raise(C::OnDeclareWinner, seat[1]);
    auto* card = Card<aqar::WinnerCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->playerName->text, aqar::FixArabicText::Shape(seat[1]->playerName));
    // The HUD at the winner's seat index stays active and the other one is switched off, which is
    // how the winner is marked.
    EXPECT_TRUE(hud->playerHUDs[1]->isActive());
    EXPECT_FALSE(hud->playerHUDs[0]->isActive());
    EXPECT_TRUE(TurnButtonsHidden());
    RunSeconds(10);
    EXPECT_EQ(Card<aqar::WinnerCard>(), card) << "the winner card stays until left";
    // Load keeps the GameController across scene loads, so it has to exist here for the check
    // after leaving to mean anything: pressing Leave must remove it as well as change the scene.
    ASSERT_NE(aqar::GameController::Instance(), nullptr);
    ButtonNamed(card, "Leave")->Press();
    // A scene change takes effect at the end of a frame, so the new scene is looked at after two.
    RunFrames(2);
    EXPECT_EQ(aqar::GameController::Instance(), nullptr);
    EXPECT_EQ(engine::SceneManager::ActiveScene()->name(), "Start");
}

TEST_F(Announcements, FixedCaptionsAreShapedOnceAtCreation) {
    Load({false, false});
    engine::Text* caption = RollButton()->gameObject()->GetComponentInChildren<engine::Text>();
    ASSERT_NE(caption, nullptr);
    // Compared with one direct pass of the shaper. The next expectation shows that this check can
    // fail at all: if a second pass changed nothing, a caption shaped twice would look right.
    EXPECT_EQ(caption->text, engine::ArabicShaper::Shape("ارم النرد"));
    // Shaping is not idempotent, so a second pass would show here.
    EXPECT_NE(caption->text, engine::ArabicShaper::Shape(caption->text));
}

// Shaped texts are held for reuse, so a result must depend on text, width and size together. Were
// the width left out of the key, the call for 120 would return the line breaks made for 400.
TEST(FixArabicText, AShapedTextHeldForLaterIsTheTextShapedForItsOwnWidthAndSize) {
    using aqar::FixArabicText;
    const std::string text = "للمرور من النادي ادفع رسوم التذكرة او رسوم الاشتراك";
    const std::string wide = FixArabicText::ShapeToWidth(text, 400.0f, 20.0f);
    const std::string narrow = FixArabicText::ShapeToWidth(text, 120.0f, 20.0f);
    const std::string large = FixArabicText::ShapeToWidth(text, 400.0f, 60.0f);
    EXPECT_NE(wide, narrow);
    EXPECT_NE(wide, large);
    EXPECT_EQ(FixArabicText::Shape(text), engine::ArabicShaper::Shape(text));
    // Enough other texts to empty the held ones more than once.
    for (int i = 0; i < 5000; ++i) FixArabicText::Shape("رصيد " + std::to_string(i));
    // These ask again after the flood, in a different order than before, so a text shaped anew
    // must match the one first returned.
    EXPECT_EQ(FixArabicText::ShapeToWidth(text, 120.0f, 20.0f), narrow);
    EXPECT_EQ(FixArabicText::ShapeToWidth(text, 400.0f, 20.0f), wide);
    // The last text of the loop, so it is the likeliest to be answered from the held texts rather
    // than shaped again.
    EXPECT_EQ(FixArabicText::Shape("رصيد 4999"), engine::ArabicShaper::Shape("رصيد 4999"));
    EXPECT_EQ(FixArabicText::Shape(text), engine::ArabicShaper::Shape(text));
}
