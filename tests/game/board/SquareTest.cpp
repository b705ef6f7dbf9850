/*
 * Checks how a square on a built board reacts to taps, to events and to direct calls. Purchases,
 * upgrades, mortgages and deed requests arrive over event channels that the squares listen to, and
 * just the square concerned may change. A change touches up to three things that must agree: the
 * deed's fields, the marker standing on the square and the face it shows. Fields and marker change
 * at once, while the turn itself takes time, so tests run the headless loop before they look at a
 * pose.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/HeadlessLoop.h"
#include "game/board/MarkerMaterial.h"
#include "game/events/EventData.h"
#include "tests/game/board/BoardTestSupport.h"

using aqar::Addon;
using aqar::SquareState;
using aqar::TouchContext;
using boardtest::ChannelSpy;

namespace {

// The owner gets a distinct colour, so a marker that missed its tint is noticed, and a bare named
// template as Flag, so markers can be told apart by name.
class SquareOnBoard : public boardtest::BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        BuildBoard();
        owner = AddPlayer("Owner");
        owner->playerColor = {0.2f, 0.4f, 0.6f, 1.0f};
        owner->Flag = engine::Template("OwnerFlag", [](engine::GameObject&) {});
    }

    // Upgrades and sales replace the marker, so fetch it again after each change instead of
    // keeping the pointer. It is null on a square without an owner.
    engine::GameObject* Marker(int n) const { return Square(n)->flag.Get(); }
    // Needs a marker on the square; there is no null check.
    glm::vec4 MarkerColor(int n) const {
        return Marker(n)->GetComponent<aqar::MarkerMaterial>()->color();
    }
    // Raises an event whose record names one square. The member pointer tells which field holds
    // it, so one helper serves records with differently named fields, and Record is deduced from
    // it.
    template <class Record, class Field>
    void RaiseFor(std::string_view channel, Field Record::*field, aqar::SquareBehavior* square) {
        auto d = std::make_shared<Record>();
        (*d).*field = square;
        aqar::GameEvent::Get(channel).Raise(nullptr, aqar::Payload::Share(d));
    }

    // Needs a marker with a child called Model. The empty OwnerFlag template adds none, so a test
    // has to give the owner another Flag first.
    const engine::Transform& ModelOf(int n) const {
        return Marker(n)->FindChild("Model")->GetTransform();
    }

    aqar::PlayerBehavior* owner = nullptr;
};

}  // namespace

// The face matters in the mortgage state alone, where it separates mortgaging from redeeming. An
// empty expectation means that the tap raises nothing.
TEST_F(SquareOnBoard, ATapMeansWhatTheSelectionStateAndTheFaceSay) {
    struct Case {
        SquareState state;
        bool flipped;
        std::optional<TouchContext> raised;
    } cases[] = {
        {SquareState::UPGRADABLE, false, TouchContext::UPDATING},
        {SquareState::MORTAGABLE, false, TouchContext::MORTGAGING},
        {SquareState::MORTAGABLE, true, TouchContext::DEMORTGAGING},
        {SquareState::TRADEABLE, false, TouchContext::TRADING},
        {SquareState::IDLE, false, std::nullopt},
        {SquareState::VISIBLE, false, std::nullopt},
        {SquareState::UNSELECTABLE, true, std::nullopt},
    };
    for (const Case& c : cases) {
        // A new spy for each case, so taps from earlier cases are not counted.
        ChannelSpy spy({aqar::Channels::OnTouched});
        Square(1)->state = c.state;
        Square(1)->isFlipped = c.flipped;
        Square(1)->OnPlayerTouch();
        if (!c.raised) {
            EXPECT_TRUE(spy.heard.empty()) << static_cast<int>(c.state);
            continue;
        }
        ASSERT_EQ(spy.heard.size(), 1u) << static_cast<int>(c.state);
        EXPECT_EQ(spy.heard[0].sender, Square(1));
        EXPECT_EQ(spy.heard[0].data.As<aqar::OnTouchedEventData>()->touchContext, *c.raised);
    }
}

// The announcement goes out to the whole board, so every other ownable square has to ignore it.
TEST_F(SquareOnBoard, APurchaseAnnouncementChangesOnlyTheSquareWhoseDeedHasThatName) {
    auto d = std::make_shared<aqar::OnPropertyOwnedEventData>();
    d->property = DeedAt(9);
    d->player = owner;
    aqar::GameEvent::Get(aqar::Channels::OnPropertyOwned).Raise(nullptr, aqar::Payload::Share(d));
    for (aqar::SquareBehavior* s : board->squares) {
        // The checks below read the deed, so squares that cannot be owned are passed over.
        if (!s->IsOwnable()) continue;
        const bool named = s == Square(9);
        EXPECT_EQ(s->property->isOwned, named) << s->property->propertyName;
        EXPECT_EQ(s->property->owner, named ? "Owner" : "") << s->property->propertyName;
        EXPECT_EQ(static_cast<bool>(s->flag), named) << s->property->propertyName;
    }
    EXPECT_EQ(MarkerColor(9), owner->playerColor);

    // Gas stations take purchases too.
    d->property = DeedAt(6);
    aqar::GameEvent::Get(aqar::Channels::OnPropertyOwned).Raise(nullptr, aqar::Payload::Share(d));
    EXPECT_EQ(DeedAt(6)->owner, "Owner");
}

TEST_F(SquareOnBoard, UpgradesClimbOnlyOnTheNamedSquareAndKeepTheOwnersColour) {
    Own(1, owner);
    Own(2, owner);
    const char* expected[] = {"GarageFlag(Clone)", "LoungeFlag(Clone)", "MarketFlag(Clone)",
                              "MarketFlag(Clone)"};
    for (const char* marker : expected) {
        // Raised four times for three rungs; the last one finds the deed at MARKET and has to
        // leave the same kind of marker.
        RaiseFor(aqar::Channels::OnUpgrade, &aqar::OnUpgradeEventData::squareToUpgrade, Square(1));
        EXPECT_EQ(Marker(1)->GetName(), marker);
        // Each rung brings a new marker, which must be tinted again or it would lose the owner's
        // colour.
        EXPECT_EQ(MarkerColor(1), owner->playerColor);
    }
    EXPECT_EQ(DeedAt(1)->addon, Addon::MARKET);
    EXPECT_EQ(DeedAt(2)->addon, Addon::NONE);
    Frame();  // replaced markers go at the end of the frame
    // Four upgrades have replaced the marker each time, yet one child is left, so the old ones do
    // not pile up.
    EXPECT_EQ(Square(1)->gameObject()->childCount(), 1);
}

TEST_F(SquareOnBoard, MortgagingAnUpgradedDeedDropsItsAddonsAndFlipsTheSquare) {
    Own(1, owner);
    // Sets the rung on the deed alone, without an upgrade event, so the marker on the square is
    // still the one from the purchase.
    DeedAt(1)->addon = Addon::MARKET;
    const glm::vec3 before = Square(1)->transform().localEulerAngles();
    RaiseFor(aqar::Channels::OnMortgage, &aqar::OnMortgageEventData::squareToMortgage, Square(1));
    EXPECT_EQ(DeedAt(1)->addon, Addon::NONE);
    EXPECT_TRUE(DeedAt(1)->isMortgaged);
    EXPECT_TRUE(Square(1)->isFlipped);  // at once, when the flip starts
    EXPECT_TRUE(Square(1)->isMoving);
    // The marker becomes the square's base flag, not the owner's own Flag that a purchase puts
    // there.
    EXPECT_EQ(Marker(1)->GetName(), "BaseFlag(Clone)");
    EXPECT_EQ(MarkerColor(1), owner->playerColor);

    // One second is enough for a whole flip; the pose is not final before that.
    engine::HeadlessLoop::RunSeconds(1.0f);
    EXPECT_FALSE(Square(1)->isMoving);
    const glm::vec3 after = Square(1)->transform().localEulerAngles();
    EXPECT_FLOAT_EQ(after.y, before.y);  // still lies along its side of the board
    EXPECT_NEAR(Square(1)->transform().up().y, -1.0f, 1e-5);  // face down
}

TEST_F(SquareOnBoard, AFlipOnEverySideOfTheBoardKeepsTheSquareAlongItsSide) {
    // One deed per heading: a flip turns about the square's own long axis and comes back to
    // the square's own angles, never to a yaw of 0.
    std::vector<int> sides;
    std::vector<float> yaws;
    for (int n = 1; n < static_cast<int>(board->squares.size()); ++n) {
        if (!Square(n)->IsProperty()) continue;
        const float yaw = Square(n)->transform().localEulerAngles().y;
        // Keeps the first deed for each heading. The comparison is exact, so squares on one side
        // must share the very same yaw, or more than four sides would be counted.
        if (std::find(yaws.begin(), yaws.end(), yaw) != yaws.end()) continue;
        yaws.push_back(yaw);
        sides.push_back(n);
    }
    ASSERT_EQ(sides.size(), 4u);
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const int n = sides[i];
        // The owner's usual Flag has no model, and the checks on where the flag stands need one.
        owner->Flag = Square(n)->baseFlag;  // a marker with its model
        Own(n, owner);
        engine::HeadlessLoop::RunFrames(1);
        // Taken before the flip, as the references for the heading and the place of the flag
        // afterwards.
        const glm::vec3 forward = Square(n)->transform().forward();
        const glm::vec3 flagAt = ModelOf(n).position();
        Square(n)->MortgageProperty();
        engine::HeadlessLoop::RunSeconds(1.0f);
        // A reference, not a copy, so the checks after the second flip read the new pose through
        // it.
        const engine::Transform& t = Square(n)->transform();
        // A dot product of 1 between unit vectors means the same direction, so the heading has not
        // swung round during the turn.
        EXPECT_NEAR(glm::dot(t.forward(), forward), 1.0f, 1e-4) << "square " << n;
        EXPECT_NEAR(t.up().y, -1.0f, 1e-4) << "square " << n;
        // The owner's flag still stands upright where it stood, on top of the face-down tile.
        EXPECT_NEAR(glm::distance(ModelOf(n).position(), flagAt), 0.0f, 1e-3) << "square " << n;
        EXPECT_NEAR(ModelOf(n).up().y, 1.0f, 1e-4) << "square " << n;
        Square(n)->DemortgageProperty();
        engine::HeadlessLoop::RunSeconds(1.0f);
        EXPECT_NEAR(glm::dot(t.forward(), forward), 1.0f, 1e-4) << "square " << n;
        EXPECT_NEAR(t.up().y, 1.0f, 1e-4) << "square " << n;
        // Up and forward alone would not show that the stored angle is back at its own value, such
        // as a side's yaw instead of 0.
        EXPECT_NEAR(t.localEulerAngles().y, yaws[i], 1e-3) << "square " << n;
    }
}

TEST_F(SquareOnBoard, OverlappingFlipsToggleOncePerRequestAndRestOnTheRightFace) {
    Own(1, owner);
    Square(1)->MortgageProperty();
    engine::HeadlessLoop::RunSeconds(0.2f);  // the first flip is still running
    Square(1)->DemortgageProperty();
    // The fields follow the request, not the animation, so they are already reset while the square
    // is still turning.
    EXPECT_FALSE(DeedAt(1)->isMortgaged);
    EXPECT_FALSE(Square(1)->isFlipped);
    engine::HeadlessLoop::RunSeconds(1.0f);
    EXPECT_NEAR(Square(1)->transform().up().y, 1.0f, 1e-5);

    // The face goes over, back and over again. An odd number of toggles leaves it face down,
    // although no time passes between the requests.
    Square(1)->MortgageProperty();
    Square(1)->DemortgageProperty();
    Square(1)->MortgageProperty();  // three requests in one frame
    EXPECT_TRUE(Square(1)->isFlipped);
    engine::HeadlessLoop::RunSeconds(1.0f);
    EXPECT_NEAR(Square(1)->transform().up().y, -1.0f, 1e-5);
    EXPECT_FALSE(Square(1)->isMoving);
}

TEST_F(SquareOnBoard, ReturningToTheBankFlipsBackOnlyAMortgagedDeedAndLeavesNoMarker) {
    // Both rounds use the same square, so the second one also relies on the first having cleared
    // owner, marker and face.
    for (bool mortgaged : {false, true}) {
        Own(1, owner);
        if (mortgaged) Square(1)->MortgageProperty();
        // In the second round this comes while the mortgage flip has only just started, so the way
        // back has to win over a turn in progress.
        Square(1)->ReturnToBank();
        EXPECT_FALSE(Square(1)->isFlipped) << mortgaged;
        engine::HeadlessLoop::RunSeconds(1.0f);
        EXPECT_NEAR(Square(1)->transform().up().y, 1.0f, 1e-5);
        EXPECT_FALSE(DeedAt(1)->isOwned);
        EXPECT_FALSE(DeedAt(1)->isMortgaged);
        EXPECT_FALSE(static_cast<bool>(Square(1)->flag));
        // The marker object itself is gone after the run, not just the square's handle to it.
        EXPECT_EQ(Square(1)->gameObject()->childCount(), 0) << mortgaged;
    }
}

TEST_F(SquareOnBoard, DeedRequestsReachOnlyTheirOwnSquareAndDowngradeOnlyLogs) {
    Own(1, owner);
    Own(2, owner);
    auto* buyer = AddPlayer("Buyer");
    buyer->Flag = engine::Template("BuyerFlag", [](engine::GameObject&) {});
    // Gives the deed a rung, so that the sale has something to keep.
    DeedAt(1)->addon = Addon::GARAGE;

    engine::LogCapture log;
    // The square acts on the request before this call returns, so the results can be checked
    // without running a frame.
    DeedAt(1)->ChangeOwnerAndNotify(buyer);
    EXPECT_EQ(DeedAt(1)->owner, "Buyer");
    EXPECT_EQ(DeedAt(1)->addon, Addon::GARAGE);  // the rung travels with the deed
    // Although the deed keeps its garage, the marker is the buyer's own flag.
    EXPECT_EQ(Marker(1)->GetName(), "BuyerFlag(Clone)");
    EXPECT_EQ(DeedAt(2)->owner, "Owner");
    EXPECT_TRUE(log.Contains("recieved change owner requestdeed 1"));

    DeedAt(2)->MortgageAndNotify();
    EXPECT_TRUE(DeedAt(2)->isMortgaged);
    EXPECT_TRUE(Square(2)->isFlipped);
    // The request from deed 2 must not touch its neighbour, which hears the same channel.
    EXPECT_FALSE(DeedAt(1)->isMortgaged);
    EXPECT_TRUE(log.Contains("recieved mortgage requestdeed 2"));

    auto d = std::make_shared<aqar::OnModifyPropertyEventData>();
    d->PropertyModification = aqar::PropertyModification::DOWNGRADE;
    // The record says what to do, and the sender says which deed it is about, so the deed is
    // passed as the sender here.
    aqar::GameEvent::Get(aqar::Channels::OnModifyProperty)
        .Raise(DeedAt(1), aqar::Payload::Share(d));
    EXPECT_EQ(DeedAt(1)->addon, Addon::GARAGE);
    EXPECT_TRUE(log.Contains("recieved modify request but couldn't recongnizedeed 1"));
}

TEST_F(SquareOnBoard, AMortgagedDeedChangesHandsStillMortgagedAndFlipped) {
    auto* heir = AddPlayer("Heir");
    heir->Flag = engine::Template("HeirFlag", [](engine::GameObject&) {});
    Own(1, owner);
    Square(1)->MortgageProperty();
    // Sold in the same frame as the mortgage, while the square is still turning; the sale must
    // neither redeem the deed nor turn it back.
    Square(1)->ChangeOwner(heir);
    EXPECT_TRUE(DeedAt(1)->isMortgaged);
    EXPECT_TRUE(Square(1)->isFlipped);
    EXPECT_EQ(Marker(1)->GetName(), "HeirFlag(Clone)");
    EXPECT_EQ(MarkerColor(1), heir->playerColor);
}

TEST_F(SquareOnBoard, OwnershipAndRentQueriesCompareNamesAndTheBaseRent) {
    Own(1, owner);
    auto* twin = AddPlayer("Owner");  // same name: the deed cannot tell them apart
    auto* other = AddPlayer("Other", 10);
    EXPECT_TRUE(Square(1)->IsOwnedBy(owner));
    EXPECT_TRUE(Square(1)->IsOwnedBy(twin));
    EXPECT_FALSE(Square(1)->IsOwnedBy(other));
    EXPECT_FALSE(Square(0)->IsOwnedBy(owner));
    // Equal to the other player's balance of 10. Affording needs more than the rent, so 10 is
    // refused and 11 is enough.
    DeedAt(1)->rent = 10;
    EXPECT_FALSE(Square(1)->CanAffordRent(other));
    other->balance = 11;
    EXPECT_TRUE(Square(1)->CanAffordRent(other));
    const std::pair<aqar::SquareType, std::array<bool, 4>> kinds[] = {
        // ownable, property, corner, big
        {aqar::SquareType::PROPERTY, {true, true, false, false}},
        {aqar::SquareType::GAS_STATION, {true, false, false, false}},
        {aqar::SquareType::LUCK, {false, false, false, true}},
        {aqar::SquareType::COURT, {false, false, false, false}},
        {aqar::SquareType::CLUB, {false, false, true, true}},
        {aqar::SquareType::PRISON, {false, false, true, true}},
        {aqar::SquareType::BUS, {false, false, true, true}},
        {aqar::SquareType::START, {false, false, true, true}},
    };
    // Stands alone without a board or a deed, because the type by itself decides these four
    // answers.
    aqar::SquareBehavior probe;
    for (auto [type, flags] : kinds) {
        probe.squareType = type;
        // Compares the four answers as one array, so a failure shows the full set for that type.
        EXPECT_EQ((std::array<bool, 4>{probe.IsOwnable(), probe.IsProperty(), probe.IsCorner(),
                                       probe.IsBig()}),
                  flags)
            << static_cast<int>(type);
    }
}
