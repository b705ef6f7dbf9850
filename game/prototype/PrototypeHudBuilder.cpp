/*
 * Builds the controls and wires them to the game. The roll and buy buttons call GameSystem, the
 * bid buttons call the AuctionManager2D created on their own panel, and each player panel gets a
 * TowDPlayerHud holding the texts, the row parent and the row template it works with. Most texts
 * start empty, as only the layout is decided here. Token colours come from PrototypeBoardBuilder,
 * so a seat looks the same on the board, in the auction and on its panel.
 */
#include "game/prototype/PrototypeHudBuilder.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "game/prototype/AuctionManager2D.h"
#include "game/prototype/GameSystem.h"
#include "game/prototype/PropertyHUD.h"
#include "game/prototype/PrototypeBoardBuilder.h"
#include "game/prototype/PrototypeWidgets.h"
#include "game/prototype/TowDPlayerHud.h"

namespace aqar {

namespace {
using W = PrototypeWidgets;
const glm::vec4 kGold{0.98f, 0.8f, 0.3f, 1};
const glm::vec4 kMuted{0.7f, 0.74f, 0.8f, 1};
const glm::vec4 kInk{0.1f, 0.1f, 0.12f, 1};
const glm::vec2 kTop{0.5f, 1};
}  // namespace

PrototypeHudBuilder::TurnButtons PrototypeHudBuilder::MakeTurnButtons(engine::GameObject* board,
                                                                      GameSystem* gameSystem) {
    TurnButtons b;
    b.roll = W::Button("RollButton", board, {-70, 0}, {120, 44}, "Roll", 20);
    b.buy = W::Button("BuyButton", board, {70, 0}, {120, 44}, "Buy", 20);
    // The listeners hold a handle, not the raw pointer, and test it on each click, so a click
    // after the game system is gone does nothing.
    auto target = engine::HandleOf(gameSystem);
    b.roll->onClick.AddListener([target] {
        if (target) target->OnRollDice();
    });
    b.buy->onClick.AddListener([target] {
        if (target) target->OnBuyProperty();
    });
    return b;
}

AuctionManager2D* PrototypeHudBuilder::MakeAuctionPanel(engine::GameObject* canvas,
                                                        int playerCount) {
    engine::Image* back =
        W::Panel("AuctionPanel", canvas, {0, -168}, kAuctionSize, {0.13f, 0.15f, 0.19f, 0.95f});
    back->sprite = "round";
    back->cornerRadius = 10;
    engine::GameObject* panel = back->gameObject();
    auto* auction = panel->AddComponent<AuctionManager2D>();
    // The manager's canvas is this panel, not the canvas passed in, so whatever it does to its
    // canvas stays within the auction.
    auction->canvas = panel;
    W::Label("Title", panel, {0, 74}, {200, 20}, "Auction", 14, kGold);
    auction->nameText = W::Label("Item", panel, {-50, 44}, {300, 28}, "", 20);
    auction->counterText = W::Label("Counter", panel, {150, 44}, {100, 30}, "", 24, kGold);
    W::Label("PriceCaption", panel, {-170, 8}, {60, 20}, "Price", 12, kMuted);
    auction->priceText = W::Label("Price", panel, {-105, 8}, {80, 22}, "", 18);
    W::Label("BidderCaption", panel, {10, 8}, {60, 20}, "Bidder", 12, kMuted);
    auction->bidderText = W::Label("Bidder", panel, {110, 8}, {150, 22}, "", 16);

    // Keeps the width formula from dividing by zero when there are no players; the loop below then
    // makes no buttons.
    const int n = std::max(playerCount, 1);
    const float gap = 8;
    const float inner = kAuctionSize.x - 24;
    // The inner width is 408. Four buttons share it as (408 - 24) / 4 = 96 each; three would get
    // 130.7 and are held to 100.
    const float width = std::min(100.0f, (inner - gap * static_cast<float>(n - 1)) / n);
    // Centre of the first button, with the row centred on the panel: four buttons of 96 span 408,
    // so left is -204 + 48 = -156 and the others follow at -52, 52 and 156.
    const float left = -(width * n + gap * (n - 1)) / 2 + width / 2;
    for (int i = 0; i < playerCount; ++i) {
        engine::Button* bid = W::Button("Bid " + std::to_string(i + 1), panel,
                                        {left + static_cast<float>(i) * (width + gap), -50},
                                        {width, 36}, "Bid " + std::to_string(i + 1), 14);
        // Mixes the token colour with 45 percent white so the dark caption stays readable: red
        // (0.9, 0.2, 0.2) becomes about (0.95, 0.56, 0.56). Alpha is multiplied by 1 and gets 0
        // added, so it stays as it was.
        bid->gameObject()->GetComponent<engine::Image>()->color =
            PrototypeBoardBuilder::TokenColor(i) * glm::vec4(0.55f, 0.55f, 0.55f, 1) +
            glm::vec4(0.45f, 0.45f, 0.45f, 0);
        // A raw pointer is enough here: the button is a child of the object that holds the
        // manager. The index is captured by value, giving each button its own seat.
        bid->onClick.AddListener([auction, i] { auction->OnBid(i); });
    }
    return auction;
}

// Returns the panel's centre, measured from the canvas centre: x is 480 - 8 - 124 = 348 and y is
// 270 - 6 - 130 = 134. Even seats go left and odd ones right; seat 4 would land on seat 0's
// corner.
glm::vec2 PrototypeHudBuilder::PanelPosition(int seat) {
    const float x = 480 - 8 - kPanelSize.x / 2;
    const float y = 270 - 6 - kPanelSize.y / 2;
    return {(seat % 2 == 0) ? -x : x, (seat % 4 < 2) ? y : -y};
}

TowDPlayerHud* PrototypeHudBuilder::MakePlayerPanel(engine::GameObject* canvas, int seat,
                                                    GameSystem* gameSystem) {
    engine::Image* back = W::Panel("PlayerPanel " + std::to_string(seat + 1), canvas,
                                   PanelPosition(seat), kPanelSize, {0.16f, 0.19f, 0.24f, 0.95f});
    back->sprite = "round";
    back->cornerRadius = 10;
    engine::GameObject* panel = back->gameObject();
    auto* hud = panel->AddComponent<TowDPlayerHud>();
    hud->background = back;
    hud->gameSystem = gameSystem;
    engine::Image* dot = W::Panel("Token", panel, {16, -17}, {14, 14},
                                  PrototypeBoardBuilder::TokenColor(seat), {0, 1});
    dot->sprite = "round";
    hud->nameText = W::Label("Name", panel, {10, -17}, {190, 24}, "", 18, {1, 1, 1, 1}, kTop);
    hud->nameText->bold = true;
    hud->balanceText = W::Label("Balance", panel, {0, -39}, {220, 18}, "", 16, kGold, kTop);
    hud->propertiesParent = W::Rect("Properties", panel, {0, -62}, kRowSize, kTop);
    hud->phObject = RowTemplate();
    return hud;
}

// Captures nothing, so one template serves any player. Each row fills in its own PropertyHUD with
// pointers to the widgets made beside it.
engine::Template PrototypeHudBuilder::RowTemplate() {
    return engine::Template("Row", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>()->Place({0, 0}, kRowSize);
        auto* back = root.AddComponent<engine::Image>();
        back->color = {0.92f, 0.92f, 0.9f, 1};
        back->raycastTarget = false;
        auto* row = root.AddComponent<PropertyHUD>();
        row->row = &root;
        // Across 240 units: swatch, name, level, then the three buttons.
        row->panel = W::Panel("Swatch", &root, {-114, 0}, {8, 15}, {0, 0, 0, 0});
        row->propertyName = W::Label("Name", &root, {-74, 0}, {68, 19}, "", 10, kInk);
        row->propertyName->align = engine::Text::Align::LEFT;
        row->level = W::Label("Level", &root, {-25, 0}, {28, 19}, "Lvl 0", 10, kInk);
        const char* captions[] = {"Auction", "Upgrade", "Lease"};
        // Holds the addresses of the row's fields in the order of the captions, so the two arrays
        // must be changed together. Centres fall at 10.5, 54.5 and 98.5; the last button ends at
        // 119, just inside the row's half width of 120.
        engine::Button** buttons[] = {&row->auction, &row->upgrade, &row->lease};
        for (int i = 0; i < 3; ++i)
            *buttons[i] = W::Button(captions[i], &root, {10.5f + 44 * static_cast<float>(i), 0},
                                    {41, 17}, captions[i], 9);
    });
}

}  // namespace aqar
