/*
 * Checks the money rules and the ownership changes of a deed. The plain tests build a bare
 * Property, most of them load it with the figures from FillDeed, and then they read rents and
 * prices back without needing a board. The tests on the DeedOnBoard fixture add players: one
 * changes the deed directly, while the other goes through the notifying calls, which raise a
 * request on OnModifyProperty and leave the deed itself as it was.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/board/Property.h"
#include "game/events/EventData.h"
#include "tests/game/board/BoardTestSupport.h"

using aqar::Addon;
using aqar::Property;
using aqar::Property_Color;
using boardtest::ChannelSpy;

namespace {

// The three prices are running totals, so the lounge's 200 already contains the garage's 75. The
// odd 75 makes halving show its rounding. Rung, mortgage flag and owner are not touched, so tests
// set those themselves.
void FillDeed(Property& p) {
    p.rent = 30;
    p.garageRent = 90;
    p.loungeRent = 180;
    p.marketRent = 400;
    p.garagePrice = 75;
    p.loungePrice = 200;
    p.marketPrice = 450;
    p.mortgage = 60;
}

class DeedOnBoard : public boardtest::BoardTest {};

}  // namespace

// A mortgaged deed earns a quarter of its base rent in whole numbers: 30 / 4 gives 7, and 3 / 4
// gives 0.
TEST(Property, RentFollowsTheRungAndAMortgageChargesAQuarterOfTheBase) {
    struct Case {
        Addon addon;
        bool mortgaged;
        int rent;
        int expected;
    } cases[] = {
        {Addon::NONE, false, 30, 30},    {Addon::GARAGE, false, 30, 90},
        {Addon::LOUNGE, false, 30, 180}, {Addon::MARKET, false, 30, 400},
        {Addon::NONE, true, 30, 7},      {Addon::NONE, true, 3, 0},
        {Addon::MARKET, true, 30, 7},  // the mortgage wins over any rung
    };
    for (const Case& c : cases) {
        Property p;
        FillDeed(p);
        p.addon = c.addon;
        p.isMortgaged = c.mortgaged;
        // Must come after FillDeed, which would put the base rent back to 30.
        p.rent = c.rent;
        EXPECT_EQ(p.GetRentAmount(), c.expected)
            << "addon " << static_cast<int>(c.addon) << " mortgaged " << c.mortgaged;
    }
}

// A new deed starts at NONE, so the first upgrade has to give GARAGE. The repeated MARKET at the
// end shows that a fourth upgrade changes nothing.
TEST(Property, UpgradeClimbsTheLadderNotTheNumbersAndStopsAtMarket) {
    Property p;
    FillDeed(p);
    const Addon ladder[] = {Addon::GARAGE, Addon::LOUNGE, Addon::MARKET, Addon::MARKET};
    for (Addon next : ladder) {
        p.Upgrade();
        EXPECT_EQ(p.addon, next);
        EXPECT_EQ(p.IsFullyUpgraded(), next == Addon::MARKET);
    }
}

TEST(Property, PricesOfEachRungAreDifferencesOfTheCumulativeTotals) {
    struct Case {
        Addon addon;
        int upgrade;
        int downgrade;
    } cases[] = {
        {Addon::NONE, 75, 0},
        {Addon::GARAGE, 200 - 75, 37},  // an odd garage price of 75 refunds 37
        {Addon::LOUNGE, 450 - 200, 100},
        // The top rung refunds half the garage price, less than the lounge does.
        {Addon::MARKET, 450 - 200, 37},
    };
    for (const Case& c : cases) {
        Property p;
        FillDeed(p);
        p.addon = c.addon;
        EXPECT_EQ(p.GetUpgradePrice(), c.upgrade) << static_cast<int>(c.addon);
        EXPECT_EQ(p.GetDowngradePrice(), c.downgrade) << static_cast<int>(c.addon);
        // Mortgaging pays the refund for the rung on top of the deed's own 60, so a garage deed
        // brings 37 + 60 = 97 and a bare one 60.
        EXPECT_EQ(p.GetMortgagePrice(), c.downgrade + p.mortgage) << static_cast<int>(c.addon);
    }
}

TEST(Property, RedemptionCostsTheMortgagePlusATenthRoundedUp) {
    // Any fraction of the tenth counts as a whole unit: 55 gives 5.5, charged as 6, so 61; 1 gives
    // 0.1, charged as 1, so 2. An exact tenth, as in 100, adds nothing more.
    const std::pair<int, int> cases[] = {{100, 110}, {55, 61}, {45, 50}, {60, 66}, {0, 0}, {1, 2}};
    for (auto [mortgage, cost] : cases) {
        Property p;
        p.mortgage = mortgage;
        EXPECT_EQ(p.GetDemortgagePrice(), cost) << mortgage;
    }
    Property huge;
    huge.mortgage = 2'100'000'000;  // the tenth on top leaves int32: saturate, never wrap
    // 2,100,000,000 plus 210,000,000 is 2,310,000,000, above the limit of 2,147,483,647.
    EXPECT_EQ(huge.GetDemortgagePrice(), std::numeric_limits<std::int32_t>::max());
}

TEST(Property, DisplayColoursMatchTheGroupsAndUnknownValuesAreBlack) {
    // Rounds instead of truncating, because a channel stored as a fraction of 255 can come back
    // slightly below its whole number.
    auto bytes = [](glm::vec4 c) {
        return std::array<int, 4>{
            static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255)), static_cast<int>(std::lround(c.a * 255))};
    };
    using A = std::array<int, 4>;
    EXPECT_EQ(bytes(Property::PropertyColorToColor(Property_Color::BLUE)), (A{45, 43, 220, 255}));
    EXPECT_EQ(bytes(Property::PropertyColorToColor(Property_Color::VIOLET)), (A{53, 22, 93, 255}));
    EXPECT_EQ(bytes(Property::PropertyColorToColor(Property_Color::NONE)), (A{0, 0, 0, 255}));
    EXPECT_EQ(bytes(Property::PropertyColorToColor(static_cast<Property_Color>(10))),
              (A{0, 0, 0, 255}));
    EXPECT_EQ(bytes(Property::PropertyColorToColor(static_cast<Property_Color>(-1))),
              (A{0, 0, 0, 255}));
    Property p;
    p.propertyColor = Property_Color::CYAN;
    EXPECT_EQ(bytes(p.GetPropertyColor()), (A{16, 204, 210, 255}));
    EXPECT_STREQ(aqar::PropertyColorName(Property_Color::RED), "RED");
}

// Ownership is held as a flag plus the player's name, so both have to be set by a sale and cleared
// by CleanUp.
TEST_F(DeedOnBoard, ChangingOwnerKeepsTheRungAndTheMortgageAndCleanUpResetsAll) {
    auto* a = AddPlayer("A");
    Property p;
    FillDeed(p);
    p.addon = Addon::LOUNGE;
    p.isMortgaged = true;
    p.ChangeOwner(a);
    EXPECT_TRUE(p.isOwned);
    EXPECT_EQ(p.owner, "A");
    EXPECT_EQ(p.addon, Addon::LOUNGE);
    EXPECT_TRUE(p.isMortgaged);
    p.CleanUp();
    EXPECT_FALSE(p.isOwned);
    EXPECT_EQ(p.owner, "");
    EXPECT_EQ(p.addon, Addon::NONE);
    EXPECT_FALSE(p.isMortgaged);
}

TEST_F(DeedOnBoard, NotifyingDeedsAskTheirSquareAndChangeNothingThemselves) {
    ChannelSpy spy({aqar::Channels::OnModifyProperty});
    auto* a = AddPlayer("A");
    // No square is made for this deed, so nothing here carries the requests out and the deed's
    // fields stay as they were.
    auto* object = engine::GameObject::Create("deed");
    auto* p = object->AddComponent<Property>();
    p->propertyName = "Palm";

    p->ChangeOwnerAndNotify(a);
    // Stops the test before spy.heard is indexed if the request was not heard.
    ASSERT_EQ(spy.heard.size(), 1u);
    EXPECT_EQ(spy.heard[0].sender, p);
    auto* change = spy.heard[0].data.As<aqar::OnModifyPropertyEventData>();
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->PropertyModification, aqar::PropertyModification::CHANGE_OWNER);
    EXPECT_EQ(change->player, a);
    EXPECT_FALSE(p->isOwned);

    // Starts after the first request, so the text found below can only come from the mortgage one.
    engine::LogCapture log;
    p->MortgageAndNotify();
    ASSERT_EQ(spy.heard.size(), 2u);
    auto* mortgage = spy.heard[1].data.As<aqar::OnModifyPropertyEventData>();
    ASSERT_NE(mortgage, nullptr);
    EXPECT_EQ(mortgage->PropertyModification, aqar::PropertyModification::MORTGAGE);
    // A mortgage keeps its owner, so the request names no player.
    EXPECT_EQ(mortgage->player, nullptr);
    EXPECT_FALSE(p->isMortgaged);
    EXPECT_TRUE(log.Contains("Sent modify requestPalm"));
}
