/*
 * Turns board content into a tree of game objects, with BuildInto doing the work for both entry
 * points. It first collects the square types and lays them all out at once, then builds the
 * scenery, the squares and the card deck from those results. Squares and placements are matched by
 * index alone, so their order must stay the same from the content through to the last loop. The
 * helpers only fill objects and leave activation to BuildInto, which restores the state it found
 * once the tree is complete.
 */
#include "game/scenes/BoardBuilder.h"

#include <string>
#include <string_view>

#include "game/board/Board.h"
#include "game/board/BoardLayout.h"
#include "game/board/CardDeck.h"
#include "game/board/ChanceCard.h"
#include "game/board/MarkerMaterial.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/board/SquareTaps.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/ListenerTable.h"
#include "game/scenes/CameraBuilder.h"
#include "game/visuals/BoardScenery.h"
#include "game/visuals/PieceVisuals.h"
#include "game/visuals/SquareVisual.h"

namespace aqar {

namespace {

// A marker: an object whose material colour the square sets at use.
engine::Template MarkerTemplate(std::string name, MarkerModel model) {
    // The model is captured by value because the function runs when the template is used, long
    // after this call's argument is gone.
    return engine::Template(std::move(name), [model](engine::GameObject& root) {
        root.AddComponent<MarkerMaterial>();
        root.GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        MarkerVisual::Add(root, model);
    });
}

void FillDeed(Property& deed, const DeedDef& def) {
    deed.propertyName = def.propertyName;
    deed.propertyColor = def.propertyColor;
    deed.price = def.price;
    deed.mortgage = def.mortgage;
    deed.rent = def.rent;
    deed.garageRent = def.garageRent;
    deed.loungeRent = def.loungeRent;
    deed.marketRent = def.marketRent;
    deed.garagePrice = def.garagePrice;
    deed.loungePrice = def.loungePrice;
    deed.marketPrice = def.marketPrice;
    // The picture comes with the renderer; the card screens already copy this template.
    deed.card = engine::Template(def.propertyName + " Card", [](engine::GameObject&) {});
}

// The number is the square's index in the content, so names run from "Square 0". The type is set
// before IsOwnable is asked, and the marker templates and looks are made before the early return,
// so squares that can't be owned have them too.
void BuildSquare(engine::GameObject* boardObject, int number, const SquareDef& def,
                 const SquarePlacement& placement, engine::GameObject& looks) {
    engine::GameObject* object =
        engine::GameObject::Create("Square " + std::to_string(number), boardObject);
    engine::Transform& t = object->GetTransform();
    t.SetLocalPosition(placement.position);
    t.SetLocalEulerAngles({0.0f, placement.yaw, 0.0f});
    t.SetLocalScale(placement.scale);

    auto* square = object->AddComponent<SquareBehavior>();
    square->squareType = def.squareType;
    square->baseFlag = MarkerTemplate("BaseFlag", MarkerModel::FLAG);
    square->garageFlag = MarkerTemplate("GarageFlag", MarkerModel::GARAGE);
    square->loungeFlag = MarkerTemplate("LoungeFlag", MarkerModel::LOUNGE);
    square->marketFlag = MarkerTemplate("MarketFlag", MarkerModel::MARKET);
    SquareVisual::Build(*square, def, looks, CameraBuilder::kIsoAngles);
    if (!square->IsOwnable()) return;

    // An ownable square gets a deed even when its definition carries no property; the deed then
    // keeps its default values.
    auto* deed = object->AddComponent<Property>();
    if (def.property) FillDeed(*deed, *def.property);
    square->property = deed;
    AddListeners(*object, SquareBehavior::Listeners(square->squareType));
}

CardDeck* BuildDeck(engine::GameObject* boardObject, const DeckDef& def) {
    engine::GameObject* object = engine::GameObject::Create("CardDeck", boardObject);
    auto* deck = object->AddComponent<CardDeck>();
    // Cards join the deck's lists in content order, and numbering restarts for each list, giving
    // "Luck 0" and "Court 0".
    auto addCards = [object](const std::vector<CardDef>& cards, std::vector<ChanceCard*>& out,
                             const char* prefix) {
        for (std::size_t i = 0; i < cards.size(); ++i) {
            engine::GameObject* cardObject =
                engine::GameObject::Create(prefix + std::to_string(i), object);
            auto* card = cardObject->AddComponent<ChanceCard>();
            card->type = cards[i].type;
            card->actions = cards[i].actions;
            card->args = cards[i].args;
            card->cardText = cards[i].cardText;
            out.push_back(card);
        }
    };
    addCards(def.luckCards, deck->luckCards, "Luck ");
    addCards(def.courtCards, deck->courtCards, "Court ");
    return deck;
}

}  // namespace

Board* BoardBuilder::Build(const BoardContent& content, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create("Board", parent);
    return BuildInto(*object, content);
}

Board* BoardBuilder::BuildInto(engine::GameObject& boardObject, const BoardContent& content) {
    // Remembered so that an object handed in inactive stays inactive at the end instead of being
    // switched on here.
    const bool wasActive = boardObject.activeSelf();
    boardObject.SetActive(false);

    auto* board = boardObject.AddComponent<Board>();
    AddListeners(boardObject, Board::Listeners());
    boardObject.AddComponent<SquareTaps>();

    // The layout takes the whole sequence of types, so no square can be placed until all of them
    // are gathered.
    std::vector<SquareType> types;
    types.reserve(content.squares.size());
    for (const SquareDef& def : content.squares) types.push_back(def.squareType);
    const std::vector<SquarePlacement> placements = LayOutSquares(types);
    // The squares' looks follow them from a tree of their own, so the squares' children stay
    // their markers alone.
    engine::GameObject* looks = engine::GameObject::Create("Looks", &boardObject);
    BoardScenery::Build(*looks, placements);
    for (std::size_t i = 0; i < content.squares.size(); ++i)
        BuildSquare(&boardObject, static_cast<int>(i), content.squares[i], placements[i], *looks);
    // The deck must be assigned before the activation below.
    board->cardDeck = BuildDeck(&boardObject, content.cardDeck);

    boardObject.SetActive(wasActive);
    return board;
}

engine::Template BoardBuilder::MakeTemplate(const BoardContent& content) {
    // The content is captured by copy, so the template stays usable after the caller's content is
    // gone, and each use builds from that copy.
    return engine::Template("Board",
                            [content](engine::GameObject& root) { BuildInto(root, content); });
}

}  // namespace aqar
