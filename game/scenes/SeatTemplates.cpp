/*
 * Builds the token template of a seat from that seat's record and hands the four of them, with
 * their colours, to the board's Consts. A template here is a name plus a function that fills in a
 * root object, and the token's function also makes the nested picture and marker templates.
 * ConfigureSeats is the entry that sets both colours and tokens.
 */
#include "game/scenes/SeatTemplates.h"

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "game/board/MarkerMaterial.h"
#include "game/players/Consts.h"
#include "game/players/PlayerBehavior.h"
#include "game/visuals/PieceVisuals.h"

namespace aqar {

namespace {
// The template's name; the instance adds "(Clone)".
std::string ObjectName(const Seat& seat) {
    return std::string(SeatWord(seat.type)) + "Player";
}

engine::Template MarkerOf(const Seat& seat) {
    glm::vec4 color = seat.color;
    // The colour is captured by value, so the marker's function does not depend on the seat.
    return engine::Template(ObjectName(seat) + "Flag", [color](engine::GameObject& root) {
        root.AddComponent<MarkerMaterial>(color);
        root.GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        MarkerVisual::Add(root, MarkerModel::FLAG);
    });
}
}  // namespace

engine::Template MakeTokenTemplate(PlayerType type) {
    const Seat& seat = SeatOf(type);
    // The function keeps a reference to the seat, not a copy, so what SeatOf returns must outlive
    // the template.
    return engine::Template(ObjectName(seat), [&seat](engine::GameObject& root) {
        auto* token = root.AddComponent<PlayerBehavior>();
        token->playerName = seat.name;
        token->playerColor = seat.color;
        token->playerType = seat.type;
        token->currentSquare = 0;  // the start square
        token->jumpPower = 0.6f;
        token->numberOfJumps = 1;
        token->duration = 0.3f;
        token->tokenImage =
            engine::Template(ObjectName(seat) + "Image", [](engine::GameObject&) {});
        // Made inside the token's function, so each token filled in gets a marker template in its
        // own seat's colour.
        token->Flag = MarkerOf(seat);
        AddTokenModel(root, seat.color);
    });
}

void ConfigureSeats(Consts& consts) {
    consts.red = SeatOf(PlayerType::RED).color;
    consts.purple = SeatOf(PlayerType::PURPLE).color;
    consts.green = SeatOf(PlayerType::GREEN).color;
    consts.blue = SeatOf(PlayerType::BLUE).color;
    consts.redPlayer = MakeTokenTemplate(PlayerType::RED);
    consts.purplePlayer = MakeTokenTemplate(PlayerType::PURPLE);
    consts.greenPlayer = MakeTokenTemplate(PlayerType::GREEN);
    consts.bluePlayer = MakeTokenTemplate(PlayerType::BLUE);
}

}  // namespace aqar
