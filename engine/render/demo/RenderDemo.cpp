/*
 * Assembles a demo scene in code. Build makes the camera, light, table and board, then passes one
 * Built through four steps: BuildRing fills its squares, Decorate puts pieces on them by index,
 * Centre adds the logo and dice, and Hud makes the canvas. Decorate must come after BuildRing and
 * relies on its order, a corner and then three deeds per side. Positions on the board are in the
 * board's own space, and those of a piece or label on a square are in that square's. Arabic
 * strings are stored unshaped and go through ArabicShaper::Shape just before they become text.
 */
#include "engine/render/demo/RenderDemo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel3D.h"
#include "engine/text/ArabicShaper.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// A square between two corners. The strings are unshaped, and name also serves as the object's
// name.
struct Deed {
    const char* name;
    const char* price;
    glm::vec4 band;
};
const glm::vec4 kViolet{0.55f, 0.30f, 0.70f, 1}, kGreen{0.20f, 0.62f, 0.32f, 1},
    kRed{0.85f, 0.20f, 0.20f, 1}, kOrange{0.96f, 0.55f, 0.15f, 1}, kCyan{0.25f, 0.72f, 0.85f, 1},
    kBlue{0.18f, 0.35f, 0.80f, 1};
// In ring order, three per side: entry side * 3 + i becomes squares[side * 4 + 1 + i], because a
// side's corner is pushed first. Entry 6, for example, is squares[9].
const Deed kDeeds[12] = {
    {"شارع النخيل", "٦٠", kViolet},
    {"سوق الذهب", "٨٠", kViolet},
    {"محطة الوقود", "٢٠٠", {0.6f, 0.6f, 0.62f, 1}},
    {"حي الياسمين", "١٠٠", kCyan},
    {"شارع البحر", "١٢٠", kCyan},
    {"ميدان التحرير", "١٤٠", kCyan},
    {"شارع الملك", "١٦٠", kOrange},
    {"حي الورود", "١٨٠", kOrange},
    {"الكورنيش", "٢٠٠", kOrange},
    {"برج المدينة", "٢٢٠", kRed},
    {"شارع الجامعة", "٢٤٠", kRed},
    {"القصر الكبير", "٤٠٠", kBlue},
};
// One per side, in the order of the corners table in BuildRing.
const char* kCorners[4] = {"البداية", "السجن", "النادي", "الحافلة"};
// Indexed by player. Markers, tokens and HUD panels read the same entry, which keeps a player's
// colour the same on the board and on the screen.
const glm::vec4 kPlayers[4] = {{0.86f, 0.18f, 0.18f, 1},
                               {0.55f, 0.27f, 0.75f, 1},
                               {0.18f, 0.65f, 0.30f, 1},
                               {0.15f, 0.40f, 0.85f, 1}};

constexpr float kHalf = 3.0f;      // half the board's side
constexpr float kCorner = 1.5f;    // corner squares are square
constexpr float kTop = 0.05f;      // a tile's top face above its centre
// The board's top is at 0.06 in its own space, half of its 0.12 height; adding kTop's 0.05 gives
// 0.11. A change to either must be carried over here.
constexpr float kSquareY = 0.11f;  // tiles rest on the board's top

// Takes unshaped text and a position in the parent's space. A string wider than maxWidth is
// shrunk, which keeps long names inside their tile.
GameObject* Label(GameObject* parent, const std::string& text, glm::vec3 at, float size,
                  glm::vec4 color, float maxWidth, bool bold = false) {
    GameObject* o = GameObject::Create("Label", parent);
    o->GetTransform().SetLocalPosition(at);
    // The turn about x also points the top of the text to the parent's +z. On a square that is
    // towards the board's centre, so each side reads from its own outer edge.
    o->GetTransform().SetLocalEulerAngles({90, 0, 0});  // lies on the tile, facing up
    auto* label = o->AddComponent<TextLabel3D>(ArabicShaper::Shape(text), size, color);
    label->maxWidth = maxWidth;
    label->bold = bold;
    return o;
}

GameObject* Square(GameObject* board, glm::vec3 at, float yaw, const Deed& deed) {
    GameObject* o = GameObject::Create(deed.name, board);
    o->GetTransform().SetLocalPosition(at);
    o->GetTransform().SetLocalEulerAngles({0, yaw, 0});
    o->AddComponent<MeshFilter>(Models::SquareTile({1.0f, 1.5f}, deed.band));
    o->AddComponent<MeshRenderer>();
    const glm::vec4 ink{0.15f, 0.13f, 0.12f, 1};
    // Raised 0.003 above the tile's face, so that text and tile do not compete for the same depth.
    // The 0.86 limit leaves 0.07 free at both ends of the 1 unit wide tile.
    Label(o, deed.name, {0, kTop + 0.003f, 0.22f}, 0.17f, ink, 0.86f, true);
    Label(o, deed.price, {0, kTop + 0.003f, -0.45f}, 0.2f, {0.35f, 0.30f, 0.25f, 1}, 0.8f);
    return o;
}

GameObject* CornerSquare(GameObject* board, glm::vec3 at, float yaw, const char* name) {
    GameObject* o = GameObject::Create(name, board);
    o->GetTransform().SetLocalPosition(at);
    o->GetTransform().SetLocalEulerAngles({0, yaw, 0});
    o->AddComponent<MeshFilter>(
        Models::SquareTile({kCorner, kCorner}, {1, 1, 1, 1}, 0, {0.93f, 0.88f, 0.74f, 1}));
    o->AddComponent<MeshRenderer>();
    Label(o, name, {0, kTop + 0.003f, -0.3f}, 0.24f, {0.45f, 0.12f, 0.10f, 1}, 1.3f, true);
    GameObject* icon = GameObject::Create("Icon", o);
    // Just clear of the tile's face, and slightly lower than the name's 0.003.
    icon->GetTransform().SetLocalPosition({0, kTop + 0.002f, 0.2f});
    icon->GetTransform().SetLocalEulerAngles({90, 0, 0});
    auto* sprite = icon->AddComponent<SpriteRenderer>("star", glm::vec4(0.95f, 0.70f, 0.20f, 1));
    sprite->size = {0.6f, 0.6f};
    return o;
}

// Appends 16 squares to built.squares, walking round the board. Corners land at 0, 4, 8 and 12,
// with a side's deeds in the three places after its corner.
void BuildRing(RenderDemo::Built& built) {
    GameObject* board = built.board;
    // Distance from the board's centre to the middle of the ring: 3 - 0.75 = 2.25.
    const float mid = kHalf - kCorner * 0.5f;
    // x, z and yaw for each side. The yaw turns a square's +z to the board's centre: at x = 2.25,
    // -90 degrees turns it to -x. The side's deeds use the same yaw as its corner.
    const float corners[4][3] = {
        {-mid, -mid, 0}, {mid, -mid, -90}, {mid, mid, 180}, {-mid, mid, 90}};
    for (int side = 0; side < 4; ++side) {
        const float* c = corners[side];
        built.squares.push_back(CornerSquare(board, {c[0], kSquareY, c[1]}, c[2], kCorners[side]));
        for (int i = 0; i < 3; ++i) {
            const float along = -1.0f + i;  // three squares between two corners
            glm::vec3 at;
            // Sides 2 and 3 negate along so that the walk continues from their corner. Side 2
            // starts at the corner with x = 2.25, and its deeds follow at x = 1, 0 and -1.
            switch (side) {
                case 0:
                    at = {along, kSquareY, -mid};
                    break;
                case 1:
                    at = {mid, kSquareY, along};
                    break;
                case 2:
                    at = {-along, kSquareY, mid};
                    break;
                default:
                    at = {-mid, kSquareY, -along};
                    break;
            }
            built.squares.push_back(Square(board, at, c[2], kDeeds[side * 3 + i]));
        }
    }
}

void Decorate(RenderDemo::Built& built) {
    // Hangs a piece on a square, so it moves and turns with that square. The offset counts from
    // the tile's top face, as kTop is added here. Parenting comes first because position and scale
    // are relative to the parent.
    auto on = [&](int square, GameObject* piece, glm::vec3 offset, float scale) {
        piece->SetParent(built.squares[static_cast<size_t>(square)], false);
        piece->GetTransform().SetLocalPosition(offset + glm::vec3(0, kTop, 0));
        piece->GetTransform().SetLocalScale(glm::vec3(scale));
        return piece;
    };
    // Markers stand on the colour band, out of the way of the name and price.
    const glm::vec3 band{0, 0.005f, 0.56f};
    on(1, Models::Flag(kPlayers[0]), band + glm::vec3(0.3f, 0, 0), 0.55f);
    on(2, Models::Garage(kPlayers[0]), band, 0.42f);
    on(5, Models::Lounge(kPlayers[1]), band, 0.42f);
    on(7, Models::Market(kPlayers[3]), band, 0.42f);
    on(11, Models::Flag(kPlayers[2]), band + glm::vec3(0.3f, 0, 0), 0.55f);
    // A mortgaged deed lies face down; squares that cannot be chosen now are dimmed.
    built.squares[9]->GetTransform().SetLocalEulerAngles({0, 180, 180});
    for (int dim : {13, 14, 15}) {
        built.squares[static_cast<size_t>(dim)]->GetComponent<MeshRenderer>()->material().color = {
            0.5f, 0.5f, 0.5f, 1};
    }
    const glm::vec3 spots[4] = {
        {-0.25f, 0, -0.25f}, {0.25f, 0, -0.25f}, {-0.25f, 0, 0.25f}, {0.25f, 0, 0.25f}};
    for (int p = 0; p < 4; ++p) {
        // Tokens 0 to 2 share the first corner, kept apart by their spots. Token 3 goes to
        // squares[6], the middle deed of side 1, where its spot is replaced; that position
        // bypasses the offset in on and so must include kTop itself.
        GameObject* token = on(p == 3 ? 6 : 0, Models::Token(kPlayers[p]), spots[p], 0.5f);
        if (p == 3) token->GetTransform().SetLocalPosition({0, kTop, 0.2f});
        built.tokens.push_back(token);
    }
}

void Centre(RenderDemo::Built& built) {
    GameObject* logo = GameObject::Create("Logo", built.board);
    // 0.005 above the board's top, which is at 0.06 in its own space.
    logo->GetTransform().SetLocalPosition({0, 0.065f, 0.55f});
    logo->GetTransform().SetLocalEulerAngles({90, 0, 0});
    auto* text = logo->AddComponent<TextLabel3D>(ArabicShaper::Shape("عقار"), 1.1f,
                                                 glm::vec4(0.62f, 0.14f, 0.12f, 1));
    text->bold = true;
    const float dice[2][3] = {{-0.45f, -0.7f, 20}, {0.4f, -0.85f, -35}};
    for (const auto& d : dice) {
        GameObject* die = Models::Die(built.board);
        // 0.06 is the board's top and 0.2 is half of the 0.4 scale, so a die of unit size rests on
        // the board.
        die->GetTransform().SetLocalPosition({d[0], 0.06f + 0.2f, d[1]});
        die->GetTransform().SetLocalEulerAngles({0, d[2], 0});
        die->GetTransform().SetLocalScale(glm::vec3(0.4f));
    }
}

// Anchor and pivot are the same point, so at is the distance from that point of the parent to the
// same point of the widget. {-30, -30} with {1, 1} leaves 30 units to the parent's right and top
// edges.
GameObject* Widget(GameObject* parent, const char* name, glm::vec2 at, glm::vec2 size,
                   glm::vec2 anchor) {
    GameObject* o = GameObject::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->Place(at, size, anchor);
    rt->pivot = anchor;
    return o;
}

// Stretches the text over its parent and returns it, so that callers can still set alignment or
// weight.
Text* Caption(GameObject* parent, const std::string& text, float size, glm::vec4 color) {
    GameObject* o = GameObject::Create("Text", parent);
    o->AddComponent<RectTransform>()->Stretch();
    auto* t = o->AddComponent<Text>();
    t->text = ArabicShaper::Shape(text);
    t->fontSize = size;
    t->color = color;
    return t;
}

void Hud(RenderDemo::Built& built) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    built.canvas = canvas;
    const char* names[4] = {"أحمد", "سارة", "الحاسوب ١", "ليلى"};
    const char* balances[4] = {"١٥٠٠", "١٢٢٠", "٩٨٠", "٢٠٤٠"};
    for (int p = 0; p < 4; ++p) {
        // Panels stack downwards from the top right. A step of 130 with a height of 112 leaves 18
        // between them; the last starts 30 + 3 * 130 = 420 below the top.
        GameObject* panel = Widget(canvas, "Panel", {-30, -30 - p * 130.0f}, {360, 112}, {1, 1});
        auto* bg = panel->AddComponent<Image>();
        bg->sprite = "round";
        bg->color = p == 0 ? glm::vec4(1.0f, 0.96f, 0.84f, 1) : glm::vec4(0.97f, 0.97f, 0.97f, 1);
        GameObject* token = Widget(panel, "Token", {-14, 0}, {84, 84}, {1, 0.5f});
        auto* picture = token->AddComponent<Image>();
        picture->sprite = "token";
        picture->color = kPlayers[p];
        // The token picture reaches 14 + 84 = 98 in from the right edge, so starting at 110 leaves
        // a gap of 12. The text's far end, 110 + 230 = 340, stays inside the 360 wide panel.
        GameObject* name = Widget(panel, "Name", {-110, 14}, {230, 44}, {1, 0.5f});
        Caption(name, names[p], 34, {0.15f, 0.15f, 0.18f, 1})->align = Text::Align::RIGHT;
        GameObject* money = Widget(panel, "Balance", {-110, -24}, {230, 40}, {1, 0.5f});
        Caption(money, balances[p], 30, {0.10f, 0.45f, 0.20f, 1})->align = Text::Align::RIGHT;
    }
    GameObject* roll = Widget(canvas, "Roll", {0, 40}, {360, 110}, {0.5f, 0});
    auto* button = roll->AddComponent<Image>();
    button->sprite = "round";
    button->color = {0.16f, 0.60f, 0.36f, 1};
    Caption(roll, "ارمِ النرد", 44, {1, 1, 1, 1})->bold = true;
    GameObject* timer = Widget(canvas, "Timer", {40, 40}, {120, 120}, {0, 0});
    auto* ring = timer->AddComponent<Image>();
    ring->sprite = "circle";
    ring->color = {0.96f, 0.62f, 0.15f, 1};
    ring->fillMethod = Image::FillMethod::RADIAL;
    // 0.65 of the full turn, or 234 degrees.
    ring->fillAmount = 0.65f;
    // The timer ends at 40 + 120 = 160; 190 leaves a gap of 30.
    GameObject* flag = Widget(canvas, "Flag", {190, 40}, {110, 110}, {0, 0});
    auto* mirrored = flag->AddComponent<Image>();
    mirrored->sprite = "flag";
    mirrored->color = kPlayers[1];
    mirrored->flipX = true;
}
}  // namespace

// The result points to the camera, board, squares, tokens and canvas. The sun and table are not in
// it, and the logo and dice are reached as children of the board.
RenderDemo::Built RenderDemo::Build() {
    Built built;
    built.camera = GameObject::Create(Camera::kMainCameraName);
    auto* camera = built.camera->AddComponent<Camera>();
    camera->SetOrthographicSize(3.9f);
    camera->backgroundColor = {0.16f, 0.22f, 0.30f, 1};
    built.camera->GetTransform().SetEulerAngles({42, 28, 0});
    // The rotation must be set before this, since forward() comes from it. Stepping back 30 units
    // along it puts (0.35, 0, -0.2) on the view's centre line. With an orthographic projection the
    // distance does not change how large things look.
    built.camera->GetTransform().SetPosition(-built.camera->GetTransform().forward() * 30.0f +
                                             glm::vec3(0.35f, 0, -0.2f));

    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({47, -38, 0});
    sun->AddComponent<DirectionalLight>();

    GameObject* table = GameObject::Create("Table");
    table->AddComponent<MeshFilter>(Models::Table({11.5f, 11.5f}));
    table->AddComponent<MeshRenderer>()->castShadows = false;

    built.board = GameObject::Create("Board");
    built.board->AddComponent<MeshFilter>(
        Mesh::RoundedBox({kHalf * 2 + 0.3f, 0.12f, kHalf * 2 + 0.3f}, 0.06f, 3));
    built.board->AddComponent<MeshRenderer>(Material({0.82f, 0.90f, 0.80f, 1}));
    // Half of the board's 0.12 height, which puts its underside at y = 0.
    built.board->GetTransform().SetLocalPosition({0, 0.06f, 0});
    BuildRing(built);
    Decorate(built);
    Centre(built);
    Hud(built);
    return built;
}

}  // namespace engine
