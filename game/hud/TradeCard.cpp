/*
 * Turns a trade record into two lists, one for each player, and draws them on the card. The
 * listener bound in Awake receives the trade and settles the money amounts, then Setup sends each
 * side through RowsOf, which decides what is listed, and Fill, which lays it out. RowsOf caps the
 * list at maxRows and Fill divides the height by the same number, so the two rely on each other.
 * Start only sets the closing timer.
 */
#include "game/hud/TradeCard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEventListener.h"
#include "game/events/Listen.h"
#include "game/hud/CardTimer.h"
#include "game/players/PlayerBehavior.h"
#include "game/trading/TradingManager.h"
#include "game/ui/FixArabicText.h"
#include "game/ui/HudWidgets.h"

namespace aqar {

namespace {
constexpr const char* kMoney = "نقدا ";
constexpr const char* kNothing = "لا شيء";
// The spaces inside these pieces keep the number apart from the words when the note is joined
// together.
constexpr const char* kOthersHead = "و ";
constexpr const char* kOthersTail = " أخرى";
// The tallest a row may be; Fill makes rows lower when the list area is short.
constexpr float kRowHeight = 58.0f;
}  // namespace

namespace {
using Slot = ListenerSlot<TradeCard>;
constexpr Slot kListeners[] = {
    {&Channels::OnMakeTrade, "onMakeTradeListener", &TradeCard::onMakeTradeListener},
};
}  // namespace

ListenerTable<TradeCard> TradeCard::Listeners() {
    return kListeners;
}

void TradeCard::Awake() {
    namespace Ch = Channels;
    using C = engine::Component;
    // Has to come first, since the Listen call below uses the field named in this table.
    BindListeners(*this, "TradeCard", Listeners());
    // Bound at creation, not in Start: the card is made inside the trade's raise, and that
    // same raise reaches this listener before the card ever runs.
    Listen(onMakeTradeListener, Ch::OnMakeTrade, [this](C* sender, OnMakeTradeEventData& trade) {
        // The negotiation leaves the record's money at 0; its own amounts are the ones the
        // exchange applies, so they stand in for a record that carries none.
        const auto* manager = SenderAs<const TradingManager>(sender);
        // A recorded amount wins: 50 stays 50, while 0 gives way to the manager's amount. If the
        // sender is no TradingManager, the amount stays 0 and no money row appears.
        const int traderMoney =
            trade.traderMoney != 0 ? trade.traderMoney : (manager ? manager->traderAmount : 0);
        const int tradeeMoney =
            trade.tradeeMoney != 0 ? trade.tradeeMoney : (manager ? manager->tradeeAmount : 0);
        Setup(trade, traderMoney, tradeeMoney);
    });
}

void TradeCard::Start() {
    StartCardTimer(*this, showDuration, [this] { engine::GameObject::Destroy(gameObject()); });
}

void TradeCard::Setup(const OnMakeTradeEventData& trade, int traderMoney, int tradeeMoney) {
    // The former squares are the ones this side held before the exchange, which is what it gave
    // away.
    Fill(traderSide, trade.trader, RowsOf(trade.formerTraderSquares, traderMoney));
    Fill(tradeeSide, trade.tradee, RowsOf(trade.fromerTradeeSquares, tradeeMoney));
}

std::vector<TradeCard::Row> TradeCard::RowsOf(const std::vector<SquareBehavior*>& squares,
                                              int money) {
    std::vector<Row> rows;
    // Money first: it is never cut off by a long list of deeds.
    if (money != 0)
        rows.push_back({Row::Kind::MONEY, FixArabicText::Shape(kMoney + std::to_string(money)),
                        hud::palette::kGold});
    std::vector<const Property*> deeds;
    // Squares without a property are dropped before counting, so the closing note counts deeds
    // only.
    for (const SquareBehavior* square : squares)
        if (square && square->property) deeds.push_back(square->property);
    // At least 6, because money takes one row at most; the subtraction below therefore cannot wrap
    // around.
    const std::size_t room = static_cast<std::size_t>(maxRows) - rows.size();
    // When the deeds don't fit, one row is set aside for the note. With money and 8 deeds room is
    // 6, so 5 deeds are shown and the note says 3, making 7 rows in all.
    const std::size_t shown = deeds.size() <= room ? deeds.size() : room - 1;
    for (std::size_t i = 0; i < shown; ++i)
        rows.push_back({Row::Kind::DEED, FixArabicText::Shape(deeds[i]->propertyName),
                        deeds[i]->GetPropertyColor()});
    if (shown < deeds.size())
        rows.push_back(
            {Row::Kind::NOTE,
             FixArabicText::Shape(kOthersHead + std::to_string(deeds.size() - shown) + kOthersTail),
             glm::vec4(0.0f)});
    // Reached only when the side gave neither money nor deeds.
    if (rows.empty())
        rows.push_back({Row::Kind::NOTE, FixArabicText::Shape(kNothing), glm::vec4(0.0f)});
    return rows;
}

void TradeCard::Fill(Side& side, const PlayerBehavior* player, const std::vector<Row>& rows) {
    // Without a player the band, token and name keep their look, but the rows are still drawn.
    if (player) {
        if (side.band) side.band->color = player->playerColor;
        if (side.token) side.token->color = player->playerColor;
        if (side.name) FixArabicText::SetShaped(*side.name, player->playerName);
    }
    if (!side.items) return;
    // Clears earlier rows, so that a second Setup replaces the list instead of drawing over it.
    for (const auto& child : side.items->Children()) engine::GameObject::Destroy(child.get());
    auto* list = side.items->GetComponent<engine::RectTransform>();
    const glm::vec2 size = list ? list->sizeDelta : glm::vec2(500, kRowHeight * maxRows);
    // Makes maxRows rows fit: an area 350 high gives 50 per row, while 420 would give 60 and is
    // held at 58.
    const float height = std::min(kRowHeight, size.y / static_cast<float>(maxRows));
    const float chip = height * 0.62f;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        // Rows hang from the top edge and are placed by their centres: at height 50 the first lies
        // at -25 and the second at -75.
        engine::GameObject* line =
            hud::Box("Item", side.items, {0, -(static_cast<float>(i) + 0.5f) * height},
                     {size.x, height}, {0.5f, 1.0f});
        // Right to left: the chip where the line starts, the words after it.
        float textRight = size.x * 0.5f;
        if (row.kind != Row::Kind::NOTE) {
            engine::Image* mark = hud::Panel("Chip", line, {textRight - chip * 0.5f - 6, 0},
                                             {chip, chip}, row.chip, chip * 0.25f);
            if (row.kind == Row::Kind::MONEY) mark->sprite = "circle";
            // Takes off the chip, its 6 units of margin and an 18 unit gap before the words.
            textRight -= chip + 24;
        }
        // What is left up to the left edge. With a width of 500 and a chip of 31, textRight is 195
        // and the text 445 wide, from -250 to 195; a note has no chip and keeps all 500.
        const float width = textRight + size.x * 0.5f;
        engine::Text* text = hud::Label(
            "Text", line, row.text, {textRight - width * 0.5f, 0}, {width, height}, height * 0.6f,
            row.kind == Row::Kind::NOTE ? hud::palette::kMuted : hud::palette::kInk, false);
        text->align = engine::Text::Align::RIGHT;
        text->bold = row.kind == Row::Kind::MONEY;
    }
}

}  // namespace aqar
