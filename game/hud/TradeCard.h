#pragma once
// Shown for three seconds after a trade: both players, each with the deeds and money they gave,
// the trader on the right where reading starts. It is created inside the trade's own raise and
// hears that same raise through its listener, so it needs no set-up call of its own.

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "game/events/ListenerTable.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace aqar {

class GameEventListener;
class PlayerBehavior;
class SquareBehavior;
struct OnMakeTradeEventData;

class TradeCard : public engine::Component {
  public:
    // The listener fields in position order, for the builder and the set-up.
    static ListenerTable<TradeCard> Listeners();
    static constexpr float showDuration = 3.0f;

    // One side of the card: the player's band and the list of what they gave.
    struct Side {
        engine::Image* band = nullptr;   // tinted with the player's colour
        engine::Image* token = nullptr;  // the face of the token picture
        engine::Text* name = nullptr;
        engine::GameObject* items = nullptr;  // rows are created under it, top down
    };
    // What a side gave, as the rows show it.
    struct Row {
        enum class Kind { DEED, MONEY, NOTE };
        Kind kind = Kind::DEED;
        std::string text;      // shaped, ready to draw
        glm::vec4 chip{0.0f};  // the deed's group colour
    };
    // Rows beyond this are summed up in a last row, so the list never runs off the card.
    static constexpr int maxRows = 7;

    Side traderSide;
    Side tradeeSide;
    GameEventListener* onMakeTradeListener = nullptr;  // first listener on the card

    // The players and squares of the record, with the money each side gave.
    void Setup(const OnMakeTradeEventData& trade, int traderMoney, int tradeeMoney);
    static std::vector<Row> RowsOf(const std::vector<SquareBehavior*>& squares, int money);

  protected:
    void Awake() override;
    void Start() override;

  private:
    static void Fill(Side& side, const PlayerBehavior* player, const std::vector<Row>& rows);
};

}  // namespace aqar
