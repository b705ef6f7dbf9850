/*
 * Turns the checked board content into widgets under the canvas. Build picks one scale, the pixels
 * per world unit, and that scale and the lowest world corner go to the squares, the token
 * templates and the frog, so all three agree on where a world position lies on the board. Squares
 * are made at once and stay put; tokens are only described here, as templates handed to
 * PlayerManager. The PropertyManager must hold its deeds before Build runs, because each square
 * looks its deed up while it is being made.
 */
#include "game/prototype/PrototypeBoardBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"
#include "game/prototype/BoardManager.h"
#include "game/prototype/PlayerManager.h"
#include "game/prototype/PropertyManager.h"
#include "game/prototype/PrototypeWidgets.h"
#include "game/prototype/TokenView.h"
#include "game/prototype/frog.h"

namespace aqar {

namespace {
using W = PrototypeWidgets;

// A deed's colour wins over the square's type, so the switch only decides for squares without a
// deed. Types with no case of their own get the pale default.
glm::vec4 SquareColor(const PrototypeSquareDef& s, const TwoDProperty* p) {
    if (p) return PropertyColorToColor(p->color);
    switch (s.type) {
        case SqaureType::START:
            return {0.78f, 0.93f, 0.78f, 1};
        case SqaureType::CLUB:
            return {0.96f, 0.84f, 0.55f, 1};
        case SqaureType::BUS:
            return {0.72f, 0.84f, 0.96f, 1};
        case SqaureType::JAIL:
            return {0.62f, 0.62f, 0.66f, 1};
        default:
            return {0.93f, 0.92f, 0.86f, 1};
    }
}

// Carries the two values needed to turn a world position into board pixels, so squares go through
// the same TokenView conversion as moving pieces.
struct Grid {
    glm::vec2 worldMin{0};
    float unitPixels = 1;
    glm::vec2 BoardPixels(glm::vec2 world) const {
        return TokenView::ToBoardPixels(world, worldMin, unitPixels);
    }
};

BoardSquare* MakeSquare(const PrototypeSquareDef& def, int number,
                        const PropertyManager& properties, engine::GameObject* board,
                        const Grid& grid) {
    // Four pixels less than a unit leaves a gap between neighbours: at 48 pixels per unit a square
    // is 44 wide.
    const float side = grid.unitPixels - 4;
    engine::GameObject* o =
        W::Rect("Square " + std::to_string(number), board,
                grid.BoardPixels(glm::vec2(def.position)), {side, side}, {0, 0});
    // An empty deed name skips the lookup. From here on a null property is what marks a square
    // without a deed: it gets its type's colour, no price label and isProperty false.
    std::shared_ptr<TwoDProperty> property =
        def.property.empty() ? nullptr : properties.GetPropertyByName(def.property);
    auto* image = o->AddComponent<engine::Image>();
    image->color = SquareColor(def, property.get());
    image->raycastTarget = false;
    // Must follow the colour assignment above, since the ink is chosen to contrast with the final
    // background.
    const glm::vec4 ink = W::TextOn(image->color);
    // Name on top, price below it: the bottom band is left to the tokens.
    engine::Text* name =
        W::Label("Name", o, {0, side * 0.25f}, {side - 4, side * 0.46f}, def.name, 11, ink);
    name->wrap = true;
    if (property)
        W::Label("Price", o, {0, -side * 0.04f}, {side - 4, 14}, std::to_string(property->price),
                 10, ink);

    auto* square = o->AddComponent<BoardSquare>();
    square->sqaureType = def.type;
    // The same number as the square's index in BoardManager's list, because Build passes its loop
    // index.
    square->squareNumber = number;
    square->squareName = def.name;
    square->isProperty = property != nullptr;
    square->property = property;
    square->clubMembershipCost = def.clubMembershipCost;
    square->clubRent = def.clubRent;
    square->position = glm::vec2(def.position);
    return square;
}

frog* MakeFrog(const PrototypeContent& c, engine::GameObject* board, const Grid& grid) {
    engine::GameObject* o = W::Rect("Frog", board, {0, 0}, {10, 10}, {0, 0});
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = "round";
    image->color = {0.3f, 0.8f, 0.35f, 1};
    image->raycastTarget = false;
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // The body lives in world units, not pixels. The RectTransform's {0, 0} above is only a
    // placeholder; the TokenView below gets the body and the grid to place the widget from them.
    rb->SetPosition(glm::vec2(c.startLocation));
    auto* mover = o->AddComponent<frog>();
    mover->rb = rb;
    mover->MinX = static_cast<float>(c.minX);
    mover->MaxX = static_cast<float>(c.maxX);
    mover->MinY = static_cast<float>(c.minY);
    mover->MaxY = static_cast<float>(c.maxY);
    auto* view = o->AddComponent<TokenView>();
    view->rb = rb;
    view->worldMin = grid.worldMin;
    view->unitPixels = grid.unitPixels;
    // Right of the price, clear of the names and of the tokens' band.
    view->pixelOffset = {grid.unitPixels * 0.36f, -grid.unitPixels * 0.04f};
    return mover;
}
}  // namespace

// Colours repeat after four seats, so seat 4 looks like seat 0. The bid buttons and player panels
// also take their colours from here, which keeps a player's token, button and panel alike.
glm::vec4 PrototypeBoardBuilder::TokenColor(int seat) {
    static const glm::vec4 colors[] = {{0.9f, 0.2f, 0.2f, 1},
                                       {0.2f, 0.45f, 0.95f, 1},
                                       {0.15f, 0.75f, 0.3f, 1},
                                       {0.6f, 0.25f, 0.85f, 1}};
    return colors[static_cast<std::size_t>(seat) % std::size(colors)];
}

engine::Template PrototypeBoardBuilder::TokenTemplate(const std::string& unitName, int seat,
                                                      glm::vec2 worldMin, float unitPixels) {
    // Captures by copy because the template is instantiated after this call has returned;
    // capturing by reference would leave unitName and the grid values dangling.
    return engine::Template("Token " + std::to_string(seat + 1), [=](engine::GameObject& root) {
        // Rounded to whole pixels: a unit of 48 gives 10.56, so the token is 11 wide. The spacing
        // further down is 0.23 of a unit, 11.04, which just keeps neighbours from overlapping.
        const float size = std::round(unitPixels * 0.22f);
        root.AddComponent<engine::RectTransform>()->Place({0, 0}, {size, size}, {0, 0});
        auto* image = root.AddComponent<engine::Image>();
        image->sprite = "round";
        image->color = TokenColor(seat);
        image->raycastTarget = false;
        W::Label("Seat", &root, {0, 0}, {size, size}, std::to_string(seat + 1), size * 0.65f)
            ->bold = true;
        root.AddComponent<Unit>()->unitName = unitName;
        auto* rb = root.AddComponent<engine::Rigidbody2D>();
        auto* view = root.AddComponent<TokenView>();
        view->rb = rb;
        view->worldMin = worldMin;
        view->unitPixels = unitPixels;
        // Side by side in the square's bottom band, so four on one square stay apart.
        const float apart = unitPixels * 0.23f;
        // Seats 0 to 3 get factors -1.5, -0.5, 0.5 and 1.5, centred on the square. At 48 pixels
        // per unit that is about -16.6, -5.5, 5.5 and 16.6 pixels across and 14.4 down.
        view->pixelOffset = {(static_cast<float>(seat % 4) - 1.5f) * apart, -unitPixels * 0.3f};
    });
}

PrototypeBoardBuilder::Result PrototypeBoardBuilder::Build(const PrototypeContent& c,
                                                           const PropertyManager& properties,
                                                           engine::GameObject* canvas) {
    // Both bounds are inclusive, hence the added one: minX 0 and maxX 8 make nine columns.
    const glm::vec2 cells{static_cast<float>(c.maxX - c.minX + 1),
                          static_cast<float>(c.maxY - c.minY + 1)};
    Result r;
    // The tighter direction sets the scale, so squares stay square and the board fits the area.
    // Nine by six cells give min(48, 48) = 48; eleven by seven give min(39.3, 41.1) = 39.3.
    r.unitPixels = std::min(kBoardArea.x / cells.x, kBoardArea.y / cells.y);
    r.boardObject = W::Rect("Board", canvas, kBoardCentre, cells * r.unitPixels);
    const Grid grid{{static_cast<float>(c.minX), static_cast<float>(c.minY)}, r.unitPixels};

    r.board = r.boardObject->AddComponent<BoardManager>();
    // Content order is board order, and the index becomes the square's number, so this loop must
    // not skip or reorder entries.
    for (std::size_t i = 0; i < c.squares.size(); ++i)
        r.board->squares.push_back(
            MakeSquare(c.squares[i], static_cast<int>(i), properties, r.boardObject, grid));

    engine::GameObject* tokens = W::Rect("Tokens", r.boardObject, {0, 0}, {0, 0});
    // Stretched over the whole board so that tokens, anchored to this parent's corner, measure
    // from the same corner as the squares.
    tokens->GetComponent<engine::RectTransform>()->Stretch();
    r.players = tokens->AddComponent<PlayerManager>();
    // These must be the bounds and start location the squares were laid out with; other values
    // would send tokens along a path the squares don't follow.
    r.players->MinX = c.minX;
    r.players->MaxX = c.maxX;
    r.players->MinY = c.minY;
    r.players->MaxY = c.maxY;
    r.players->NumberOfBoardSqaures = static_cast<std::int32_t>(c.squares.size());
    r.players->boardManager = r.board;
    r.players->startLocation = glm::vec2(c.startLocation);
    for (std::size_t seat = 0; seat < c.players.size(); ++seat)
        r.players->players.push_back(
            TokenTemplate(c.players[seat], static_cast<int>(seat), grid.worldMin, r.unitPixels));
    r.frogMover = MakeFrog(c, r.boardObject, grid);
    return r;
}

}  // namespace aqar
