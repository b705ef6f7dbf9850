/*
 * Makes single moves on deeds and checks what each leaves behind: owner, rung, rent, balance and
 * logged line. Each test calls Load() first, because it fills the pointers that the fixture's
 * helpers use, then hands out deeds with Give or sets a token with PlaceOn. The move itself is a
 * click on a drawn button or a direct call to the game system or the property manager. Refused
 * moves must leave the balance alone.
 */
#include "PrototypeFixture.h"

using namespace prototest;
using aqar::Addon;
using aqar::Property_Color;
using aqar::SqaureType;
using PrototypeDeeds = PrototypeTest;

namespace {
struct BuyCase {
    const char* what;
    int ownerSeat;  // -1: unowned
    // Given relative to the deed's price, so the rows hold whatever price the content sets.
    int balanceOverPrice;
    bool bought;
    const char* message;
};
}  // namespace

TEST_F(PrototypeDeeds, BuyButtonCases) {
    Load();
    const BuyCase cases[] = {
        {"balance one above the price", -1, 1, true,
         "No one owns this property, I Player 1 will buy it"},
        {"balance equal to the price", -1, 0, false, "this property is too expensive for you"},
        {"balance below the price", -1, -1, false, "this property is too expensive for you"},
        {"own deed", 0, 500, false, "Someone else owns this property"},
        {"another player's deed", 2, 500, false, "Someone else owns this property"},
    };
    players->currentPlayerIndex = 0;
    PlaceOn(0, SquareOf("Red Road"));
    for (const BuyCase& c : cases) {
        auto p = P("Red Road");
        // The first row really buys the deed and later rows give it to a seat, so it is made
        // unowned again before each row sets up its own owner.
        if (p->isOwned) properties->RemoveProperty(*players->FindPlayerByName(p->owner), *p);
        if (c.ownerSeat >= 0) Give(c.ownerSeat, "Red Road");
        U(0).balance = p->price + c.balanceOverPrice;
        engine::LogCapture log;
        Click("BuyButton");
        EXPECT_TRUE(log.Contains(c.message)) << c.what;
        // A purchase takes the whole price: price + 1 before leaves 1 after. A refusal leaves the
        // balance as it was set.
        EXPECT_EQ(U(0).balance, c.bought ? 1 : p->price + c.balanceOverPrice) << c.what;
        EXPECT_EQ(p->owner, c.bought          ? "Player 1"
                            : c.ownerSeat < 0 ? ""
                                              : U(c.ownerSeat).unitName)
            << c.what;
    }
}

TEST_F(PrototypeDeeds, BuyOnASquareWithoutADeedSaysWhere) {
    Load();
    players->currentPlayerIndex = 0;
    PlaceOn(0, SquareOf(SqaureType::LUCK_CARD));
    engine::LogCapture log;
    Click("BuyButton");
    EXPECT_TRUE(log.Contains("This is not a property to be baught"));
    EXPECT_TRUE(
        log.Contains("currentSquare is: " + std::to_string(SquareOf(SqaureType::LUCK_CARD))));
    EXPECT_EQ(U(0).balance, Unit::kStartBalance);
}

TEST_F(PrototypeDeeds, UpgradesClimbTheLadderPayingEachStepAndReplacingTheRent) {
    Load();
    players->currentPlayerIndex = 0;
    // An upgrade needs the whole colour, so seat 0 gets two violet deeds though only one climbs.
    Give(0, "Violet Lane");
    Give(0, "Violet Road");
    U(0).balance = 1000;
    Frames(1);
    auto p = P("Violet Lane");
    aqar::PropertyHUD* row = Hud(0).RowFor("Violet Lane");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->level->text, "Lvl 0");

    struct Rung {
        Addon addon;
        int price, rent;
        const char* level;
    };
    const Rung rungs[] = {{Addon::GARAGE, p->garegePrice, p->garageRent, "Lvl 1"},
                          {Addon::LOUNGE, p->loungePrice, p->loungeRent, "Lvl 2"},
                          {Addon::MARKET, p->marketPrice, p->marketRent, "Lvl 3"}};
    int balance = 1000;
    for (const Rung& r : rungs) {
        // Click runs two frames, so the press has landed before the deed, the balance and the
        // row's text are read.
        Click(row->upgrade);
        balance -= r.price;
        EXPECT_EQ(p->addon, r.addon);
        EXPECT_EQ(p->rent, r.rent);
        EXPECT_EQ(U(0).balance, balance) << "each step costs its own price";
        EXPECT_EQ(row->level->text, r.level);
    }
    engine::LogCapture log;
    Click(row->upgrade);
    EXPECT_TRUE(log.Contains("You cannot upgrade further"));
    EXPECT_EQ(U(0).balance, balance);
}

TEST_F(PrototypeDeeds, UpgradeRefusals) {
    Load();
    players->currentPlayerIndex = 0;
    Give(0, "Cyan Street");
    // Seat 1's deed splits the cyan group. It also shows which refusal comes first: seat 0 lacks
    // the full colour in both cyan rows, yet for this deed the message is about the owner.
    Give(1, "Cyan Avenue");
    Give(0, "Orange Grove");
    Give(0, "Gas Station");
    struct Case {
        const char* property;
        int balance;
        const char* message;
    };
    // The balance must be above the step's price: exactly the price is refused in the last row,
    // and one more is accepted at the end of the test.
    const int orangeStep = P("Orange Grove")->garegePrice;
    const Case cases[] = {
        {"Cyan Street", 5000, "You don't own all the properties of this color"},
        {"Cyan Avenue", 5000, "Cannot upgrade a property that is not yours"},
        {"Gas Station", 5000, "Cannot upgrade the Gas Station"},
        {"Orange Grove", orangeStep, "You don't have engouh balance to upgrade"},
    };
    // Seat 0 holds the Gas Station's whole colour, so the refusal in its row comes from the deed
    // itself, not from an incomplete group.
    ASSERT_TRUE(properties->IsColorOwned(U(0), P("Gas Station")->color));
    for (const Case& c : cases) {
        U(0).balance = c.balance;
        engine::LogCapture log;
        game->OnUpgradeProperty(c.property);
        EXPECT_TRUE(log.Contains(c.message)) << c.property;
        EXPECT_EQ(P(c.property)->addon, Addon::NONE) << c.property;
        EXPECT_EQ(U(0).balance, c.balance) << c.property;
    }
    U(0).balance = orangeStep + 1;
    game->OnUpgradeProperty("Orange Grove");
    EXPECT_EQ(P("Orange Grove")->addon, Addon::GARAGE) << "a colour of one deed is complete";
}

TEST_F(PrototypeDeeds, ColourGroupsAndOwnershipQueries) {
    Load();
    EXPECT_TRUE(properties->IsColorOwned(U(0), Property_Color::GREEN)) << "no green deeds";
    EXPECT_FALSE(properties->IsColorOwned(U(0), Property_Color::RED));
    Give(0, "Red Road");
    EXPECT_FALSE(properties->IsColorOwned(U(0), Property_Color::RED));
    Give(0, "Red Square");
    EXPECT_TRUE(properties->IsColorOwned(U(0), Property_Color::RED));
    EXPECT_FALSE(properties->IsColorOwned(U(1), Property_Color::RED));

    properties->RemoveProperty(U(1), *P("Red Road"));  // not the owner: nothing happens
    EXPECT_EQ(P("Red Road")->owner, "Player 1");
    EXPECT_EQ(U(0).properties.size(), 2u);
    properties->RemoveProperty(U(0), *P("Red Road"));
    EXPECT_FALSE(P("Red Road")->isOwned);
    EXPECT_EQ(P("Red Road")->owner, "");
    // A shared_ptr compares by address, so the list must hold the very deed that P returns, not an
    // equal copy.
    EXPECT_EQ(U(0).properties, (std::vector{P("Red Square")}));
}

TEST_F(PrototypeDeeds, ASoldDeedKeepsItsRungAndRent) {
    Load();
    players->currentPlayerIndex = 0;
    Give(0, "Orange Grove");
    properties->Upgrade(U(0), *P("Orange Grove"));
    // Read after the upgrade, so the sale is compared with the garage's rent and not the bare
    // deed's.
    const int rent = P("Orange Grove")->rent;
    properties->TransferProperty(U(0), &U(1), 300, P("Orange Grove"));
    EXPECT_EQ(P("Orange Grove")->owner, "Player 2");
    EXPECT_EQ(P("Orange Grove")->addon, Addon::GARAGE);
    EXPECT_EQ(P("Orange Grove")->rent, rent);
}
