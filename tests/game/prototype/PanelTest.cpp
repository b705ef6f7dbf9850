/*
 * Covers the player panels: their texts, their deed rows and the buttons in them. Panels follow
 * the game state when a frame runs, so the tests change balances or deeds, advance a frame and
 * then read the widgets. Rows persist between frames and are placed by the number of rows present
 * when they are made, which explains the overlap tested below. Row buttons act for the player
 * whose turn it is, not for the owner of the panel.
 */
#include "PrototypeFixture.h"

using namespace prototest;
using aqar::Property_Color;
using aqar::TowDPlayerHud;
using PrototypePanels = PrototypeTest;

namespace {
// Height within the parent, where a smaller value is further down.
float RowY(aqar::PropertyHUD* row) {
    return row->row->GetComponent<engine::RectTransform>()->anchoredPosition.y;
}
}  // namespace

TEST_F(PrototypePanels, PanelsShowNameBalanceAndOneRowPerDeedInOrder) {
    Load();
    Frames(1);
    EXPECT_EQ(Hud(2).nameText->text, "Player 3");
    EXPECT_EQ(Hud(2).balanceText->text, "1200");
    Give(2, "Violet Road");
    Give(2, "Gas Station");
    U(2).balance = 870;
    Frames(1);
    EXPECT_EQ(Hud(2).balanceText->text, "870");
    ASSERT_EQ(Hud(2).propertyHUDS.size(), 2u);
    EXPECT_EQ(Hud(2).propertyHUDS[0]->propertyName->text, "Violet Road");
    EXPECT_EQ(Hud(2).propertyHUDS[1]->propertyName->text, "Gas Station");
    EXPECT_EQ(RowY(Hud(2).propertyHUDS[1]) - RowY(Hud(2).propertyHUDS[0]), -20);
    EXPECT_EQ(Hud(2).propertyHUDS[0]->level->text, "Lvl 0");
    EXPECT_EQ(Hud(2).propertyHUDS[0]->panel->color,
              TowDPlayerHud::RowColor(Property_Color::VIOLET));
    // Further frames must find the existing rows and not add them a second time.
    Frames(3);
    EXPECT_EQ(Hud(2).propertyHUDS.size(), 2u) << "rows are made once";
    U(2).balance = 0;
    Frames(1);
    EXPECT_EQ(Hud(2).balanceText->text, "LOST");
}

TEST_F(PrototypePanels, ARowAddedAfterARemovalTakesTheCountPositionAndMayOverlap) {
    Load();
    for (const char* name : {"Red Road", "Red Square", "Blue Bay"}) Give(0, name);
    Frames(1);
    const float top = RowY(Hud(0).RowFor("Red Road"));
    // Rows are 20 units apart, so the third of three sits 40 below the first.
    EXPECT_EQ(RowY(Hud(0).RowFor("Blue Bay")), top - 40);
    properties->RemoveProperty(U(0), *P("Red Road"));
    Frames(1);
    EXPECT_EQ(Hud(0).RowFor("Red Road"), nullptr);
    EXPECT_EQ(Hud(0).propertiesCounter, 2);
    EXPECT_EQ(RowY(Hud(0).RowFor("Red Square")), top - 20) << "remaining rows do not move";
    Give(0, "Orange Grove");
    Frames(2);
    // Two rows remain after the removal, so the new one goes to top - 2 * 20, the place Blue Bay
    // has kept.
    EXPECT_EQ(RowY(Hud(0).RowFor("Orange Grove")), top - 40) << "on top of Blue Bay";
    // Children are counted as well as rows, which shows that the removed row's object has left the
    // parent.
    EXPECT_EQ(Hud(0).propertiesParent->childCount(), 3) << "the removed row is gone";
}

TEST_F(PrototypePanels, RowColoursAreKeptAsStored) {
    struct Case {
        Property_Color color;
        glm::vec4 rgba;
    };
    // The channels are compared exactly and on mixed scales: violet uses 150 for red, while orange
    // uses 0.5882353, which is 150 / 255. The last entry is outside the enum and gets the same
    // zeros as NONE.
    const Case cases[] = {
        {Property_Color::VIOLET, {150, 0, 255, 1}},
        {Property_Color::GREEN, {0, 255, 30, 1}},
        {Property_Color::RED, {255, 0, 0, 1}},
        {Property_Color::ORANGE, {1, 0.5882353f, 0, 1}},
        {Property_Color::PINK, {255, 90, 12, 1}},
        {Property_Color::CYAN, {255, 255, 0, 1}},
        {Property_Color::BROWN, {0, 0, 0, 0}},
        {Property_Color::WHITE, {255, 255, 255, 1}},
        {Property_Color::BLUE, {0, 65, 255, 1}},
        {Property_Color::NONE, {0, 0, 0, 0}},
        {static_cast<Property_Color>(42), {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TowDPlayerHud::RowColor(c.color), c.rgba) << static_cast<int>(c.color);
}

TEST_F(PrototypePanels, LeaseDoesNothingAndUpgradeActsForTheCurrentPlayer) {
    Load();
    Give(1, "Orange Grove");
    Frames(1);
    aqar::PropertyHUD* row = Hud(1).RowFor("Orange Grove");
    players->currentPlayerIndex = 1;
    Click(row->lease);
    EXPECT_EQ(U(1).balance, Unit::kStartBalance);
    EXPECT_EQ(P("Orange Grove")->addon, aqar::Addon::NONE);
    // The row still belongs to Player 2, so a click during seat 3's turn is refused, and the same
    // click succeeds once the turn is set back.
    players->currentPlayerIndex = 3;
    engine::LogCapture log;
    Click(row->upgrade);
    EXPECT_TRUE(log.Contains("Cannot upgrade a property that is not yours"));
    players->currentPlayerIndex = 1;
    Click(row->upgrade);
    EXPECT_EQ(row->level->text, "Lvl 1");
}

TEST_F(PrototypePanels, EveryButtonIsOnScreenAndTakesItsOwnClicks) {
    Load();
    // A deed for each seat puts a row of buttons in all four panels, so those are tested along
    // with the fixed ones.
    for (int seat = 0; seat < 4; ++seat)
        Give(seat, seat == 0   ? "Violet Lane"
                   : seat == 1 ? "Cyan Street"
                   : seat == 2 ? "Red Road"
                               : "Blue Hill");
    Frames(1);
    const glm::vec2 screen = engine::Canvas::ScreenSize();
    int buttons = 0;
    for (engine::Button* b :
         engine::GameObject::Find("PrototypeCanvas")->GetComponentsInChildren<engine::Button>()) {
        const engine::UiRect r =
            b->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 0 && r.max.x <= screen.x && r.max.y <= screen.y)
            << b->gameObject()->GetName();
        // A hit test at the centre must return this very button; another button lying over it
        // would be found instead.
        EXPECT_EQ(engine::UiSystem::SelectableAt(r.center()), b) << b->gameObject()->GetName();
        ++buttons;
    }
    // The total of 18 guards the loop, which would pass without checking anything if no buttons
    // were found.
    EXPECT_EQ(buttons, 2 + 4 + 4 * 3) << "roll, buy, a bid per player, three per row";
}
