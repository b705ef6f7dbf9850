/*
 * Builds boards from content and checks the result: which channels each object listens on and in
 * what order, what the squares and the card deck take over from the content, and the geometry of
 * the default board. Content must be complete before BuildBoard is called, since later changes to
 * it are not what these tests look at. The last test builds under an inactive parent to show when
 * the squares come into being.
 */
#include <gtest/gtest.h>

#include "game/board/CardDeck.h"
#include "game/board/ChanceCard.h"
#include "game/content/ContentLoader.h"
#include "tests/game/board/BoardTestSupport.h"

namespace {

class BuiltBoard : public boardtest::BoardTest {
  protected:
    // Returns the channel names in component order, so comparing the result checks order and
    // number at once. A listener without an event appears as "(none)" instead of crashing the
    // test.
    static std::vector<std::string> ListenedChannels(const engine::GameObject* o) {
        std::vector<std::string> names;
        for (auto* l : o->GetComponents<aqar::GameEventListener>())
            names.push_back(l->gameEvent ? l->gameEvent->name() : "(none)");
        return names;
    }
    // Looks in the event's own list, because a listener can point to an event without being
    // entered there, and then it would hear nothing. The listener must have an event.
    static bool Registered(const aqar::GameEventListener* l) {
        const auto& list = l->gameEvent->listeners();
        return std::find(list.begin(), list.end(), l) != list.end();
    }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(BuiltBoard, ListenersSitInTheirOwnersPositionOrderAndAreRegistered) {
    BuildBoard();
    EXPECT_EQ(ListenedChannels(board->gameObject()),
              (Names{"OnPlayerLanded", "OnStartTrading", "OnCancelTrading", "OnMakeOfferValidated",
                     "OnClubMembership", "OnForceReduceBalance", "OnRequestAllProperties"}));
    // The names above prove only that the components exist; these lines check that the board's
    // fields point to the right ones.
    EXPECT_EQ(board->playerLandedListener->gameEvent->name(), "OnPlayerLanded");
    EXPECT_EQ(board->RequestAllPropertiesListener->gameEvent->name(), "OnRequestAllProperties");
    EXPECT_TRUE(Registered(board->playerLandedListener));

    const Names property{"OnPropertyOwned", "OnModifyProperty", "OnUpgrade", "OnMortgage",
                         "OnDemortgage"};
    const Names gas{"OnPropertyOwned", "OnModifyProperty"};
    for (aqar::SquareBehavior* s : board->squares) {
        // Three kinds of square: a property listens on five channels, another ownable square on
        // two, the rest on none. In the small content these are, for example, squares 1, 6 and 0.
        const Names expected = s->IsProperty() ? property : s->IsOwnable() ? gas : Names{};
        EXPECT_EQ(ListenedChannels(s->gameObject()), expected) << s->gameObject()->GetName();
        EXPECT_EQ(s->property != nullptr, s->IsOwnable());
        if (s->IsProperty()) {
            EXPECT_EQ(s->OnDemortgageListener->gameEvent->name(), "OnDemortgage");
            EXPECT_TRUE(Registered(s->OnDemortgageListener));
        }
        if (s->IsOwnable() && !s->IsProperty()) {
            EXPECT_EQ(s->OnUpgradeListener, nullptr);
        }
    }
}

TEST_F(BuiltBoard, SquaresCarryTheirContentInOrderAndTheDeckItsCards) {
    aqar::BoardContent content = boardtest::SmallContent();
    // Values that differ from the defaults of the small content, where each price is 100, show
    // that the board takes them from the content passed in.
    content.squares[1].property->price = 321;
    content.cardDeck.luckCards[0].args = {5};
    content.cardDeck.luckCards[0].cardText = "لك";
    BuildBoard(content);
    // Stops the test on a mismatch, because the loop indexes both lists.
    ASSERT_EQ(board->squares.size(), content.squares.size());
    for (std::size_t i = 0; i < content.squares.size(); ++i) {
        EXPECT_EQ(board->squares[i]->squareType, content.squares[i].squareType) << i;
        EXPECT_EQ(board->squares[i]->gameObject()->GetName(), "Square " + std::to_string(i));
        EXPECT_EQ(board->squares[i]->state, aqar::SquareState::IDLE);
    }
    EXPECT_EQ(DeedAt(1)->price, 321);
    EXPECT_EQ(DeedAt(1)->propertyName, "deed 1");
    EXPECT_TRUE(DeedAt(1)->card.valid());
    EXPECT_TRUE(Square(1)->marketFlag.valid());
    ASSERT_NE(board->cardDeck, nullptr);
    ASSERT_EQ(board->cardDeck->luckCards.size(), 1u);
    EXPECT_EQ(board->cardDeck->luckCards[0]->cardText, "لك");
    EXPECT_EQ(board->cardDeck->luckCards[0]->args, std::vector<int>{5});
    // The small content uses one card definition for both decks and changes its type in between,
    // so this also shows that the court card got its own type.
    EXPECT_EQ(board->cardDeck->courtCards[0]->type, aqar::Chance_Card_type::COURT);
}

TEST_F(BuiltBoard, TheDefaultContentBuildsAClosedBoardWithExactSideYaws) {
    const aqar::BoardContent content = aqar::ContentLoader::LoadEmbedded();
    BuildBoard(content);
    ASSERT_EQ(board->squares.size(), content.squares.size());
    EXPECT_EQ(Square(0)->squareType, aqar::SquareType::START);
    EXPECT_EQ(Square(24)->squareType, aqar::SquareType::PRISON);
    for (aqar::SquareBehavior* s : board->squares) {
        const float yaw = s->transform().eulerAngles().y;
        // Compared without tolerance on purpose: a yaw summed up from small turns, such as
        // 89.99999, would fail here.
        EXPECT_TRUE(yaw == 0.0f || yaw == 90.0f || yaw == 180.0f || yaw == 270.0f) << yaw;
    }
    // The last square sits next to START, one step away.
    const float closing =
        glm::distance(Square(0)->GetJumpingPosition(), board->squares.back()->GetJumpingPosition());
    // The positions are computed in floating point, so unlike the yaws this distance gets a small
    // tolerance.
    EXPECT_NEAR(closing, 1.15f, 1e-4);
}

TEST_F(BuiltBoard, BuildingUnderAnInactiveParentWaitsForItsActivation) {
    engine::GameObject* parent = engine::GameObject::Create("Holder");
    parent->SetActive(false);
    aqar::Board* built = aqar::BoardBuilder::Build(boardtest::SmallContent(), parent);
    EXPECT_TRUE(built->squares.empty());  // its creation step has not run yet
    // Activation creates the squares within this call; no frame is run before the checks.
    parent->SetActive(true);
    EXPECT_EQ(built->squares.size(), 32u);
    // Matches the seven colours with three squares each plus GREEN; the NONE of the gas stations
    // is not counted.
    EXPECT_EQ(built->colors.size(), 8u);
}
