/*
 * Drives the hint bar and the sale question of the upgrade and mortgage modes. Build creates the
 * widgets and hooks the menu's Esc and the squares' taps to OnEscape and TakeTap. Update asks
 * PersonMode whether a hint is due, moves focus_ to the square under the pointer, and lets Refresh
 * rewrite the bar or Hide reset it. TakeTap parks a tap in asked_ until Answer passes it on or
 * drops it. Since the game may change between a question and its answer, PersonMode is checked
 * again there, and objects are held by handles that can come back null.
 */
#include "game/hud/ModeHint.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/AddonWords.h"
#include "game/board/Board.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/hud/DeedView.h"
#include "game/hud/GameMenu.h"
#include "game/hud/HUDManager.h"
#include "game/players/GameManager.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/Players.h"
#include "game/ui/FixArabicText.h"
#include "game/ui/HudWidgets.h"

namespace aqar {

namespace {
constexpr glm::vec2 kBar{560, 150};
constexpr glm::vec2 kQuestion{900, 440};

void Scale(engine::GameObject* object, bool shown) {
    if (object) object->GetTransform().SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
}

std::string Amount(int value) {
    return std::to_string(value);
}

// The addons a mortgage sells back: every rung up to the deed's own.
std::string SoldRungs(Addon addon) {
    const std::string garage = std::string("ال") + AddonWord(Addon::GARAGE);
    const std::string lounge = std::string("ال") + AddonWord(Addon::LOUNGE);
    const std::string market = std::string("ال") + AddonWord(Addon::MARKET);
    switch (addon) {
        case Addon::GARAGE:
            return garage;
        case Addon::LOUNGE:
            return garage + " و" + lounge;
        case Addon::MARKET:
            return garage + " و" + lounge + " و" + market;
        case Addon::NONE:
            break;
    }
    return "";
}

// The default also takes in MARKET, which has no next rung; UpgradeLine turns fully upgraded deeds
// away before calling.
const char* NextRung(Addon addon) {
    switch (addon) {
        case Addon::NONE:
            return AddonWord(Addon::GARAGE);
        case Addon::GARAGE:
            return AddonWord(Addon::LOUNGE);
        default:
            return AddonWord(Addon::MARKET);
    }
}

std::string UpgradeLine(const SquareBehavior& square, const Property& deed) {
    // The state is tested before the rung, so a square that is not upgradable gets this line even
    // when its deed is fully upgraded.
    if (square.state != SquareState::UPGRADABLE)
        return "لا يمكن تطوير " + deed.propertyName + " الآن";
    if (deed.IsFullyUpgraded()) return "على " + deed.propertyName + " متجر: لا تطوير بعده";
    return "بناء " + std::string(NextRung(deed.addon)) + " على " + deed.propertyName + " يكلف " +
           Amount(deed.GetUpgradePrice());
}

std::string MortgageLine(const SquareBehavior& square, const Property& deed) {
    if (square.state != SquareState::MORTAGABLE) return "لا يمكن رهن " + deed.propertyName;
    // Must precede the addon test: a flipped square is already mortgaged, so the price that
    // matters is the one to lift it.
    if (square.isFlipped)
        return "فك رهن " + deed.propertyName + " يكلف " + Amount(deed.GetDemortgagePrice());
    if (deed.addon == Addon::NONE)
        return "رهن " + deed.propertyName + " يعطيك " + Amount(deed.GetMortgagePrice());
    return "رهن " + deed.propertyName + " يبيع " + SoldRungs(deed.addon) + " ويعطيك " +
           Amount(deed.GetMortgagePrice());
}

// A screen rectangle against a convex quad: apart when some edge's normal separates them.
bool Overlaps(glm::vec2 lo, glm::vec2 hi, const std::array<glm::vec2, 4>& quad) {
    const std::array<glm::vec2, 4> box = {lo, glm::vec2(hi.x, lo.y), hi, glm::vec2(lo.x, hi.y)};
    for (const auto* poly : {&box, &quad})
        for (std::size_t i = 0; i < 4; ++i) {
            const glm::vec2 e = (*poly)[(i + 1) % 4] - (*poly)[i];
            // The normal is left at the edge's length, since both shapes' projections stretch by
            // the same factor and only their order is compared.
            const glm::vec2 n{-e.y, e.x};
            float aLo = 1e30f, aHi = -1e30f, bLo = 1e30f, bHi = -1e30f;
            for (glm::vec2 p : box)
                aLo = std::min(aLo, glm::dot(p, n)), aHi = std::max(aHi, glm::dot(p, n));
            for (glm::vec2 p : quad)
                bLo = std::min(bLo, glm::dot(p, n)), bHi = std::max(bHi, glm::dot(p, n));
            // Touching counts as apart. With a box over x 0 to 10 and a quad over x 10 to 20, the
            // box's right edge of height 10 gives n = (-10, 0); the box spans -100 to 0, the quad
            // -200 to -100, and bHi <= aLo holds.
            if (aHi <= bLo || bHi <= aLo) return false;
        }
    return true;
}

std::array<glm::vec2, 4> TopFace(const SquareBehavior& square, const engine::Camera& camera) {
    std::array<glm::vec2, 4> face;
    // Listed around the rim, because Overlaps joins neighbouring entries into edges; a crossed
    // order would give it wrong normals. The height 0.5 is the top of a unit cube in the square's
    // local space.
    const glm::vec2 corners[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (std::size_t i = 0; i < 4; ++i)
        face[i] = glm::vec2(camera.WorldToScreenPoint(
            square.transform().TransformPoint({corners[i].x, 0.5f, corners[i].y})));
    return face;
}

// The largest scale, down to a third, at which a box of size pixels at centre hides no square.
float FitInside(const Board& board, const engine::Camera& camera, glm::vec2 centre,
                glm::vec2 size) {
    // Projected once up front, as the loop below changes the box and not the squares.
    std::vector<std::array<glm::vec2, 4>> faces;
    for (const SquareBehavior* square : board.squares) faces.push_back(TopFace(*square, camera));
    float scale = 1.0f;
    // Tries 1.0, 0.95 and so on down to about 0.35, stopping at the first size that clears the
    // faces. If none does, the loop runs out and about 0.30 is returned untested.
    for (; scale > 0.34f; scale -= 0.05f) {
        const glm::vec2 half = size * scale / 2.0f;
        if (std::none_of(faces.begin(), faces.end(), [&](const auto& face) {
                return Overlaps(centre - half, centre + half, face);
            }))
            break;
    }
    return scale;
}

SquareBehavior* SquareUnderPointer() {
    if (engine::Input::IsPointerOverWidget()) return nullptr;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    const auto hit =
        engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()));
    if (!hit || !hit->gameObject) return nullptr;
    // The collider that was hit may sit on a child of the square, so the search goes up through
    // the parents.
    return hit->gameObject->GetComponentInParent<SquareBehavior>();
}

void BuildQuestion(ModeHint& hint, engine::GameObject* root) {
    using namespace hud;
    engine::Image* shade = Panel("QuestionShade", root, {0, 0}, {0, 0}, palette::kShade, 0);
    shade->rectTransform()->Stretch();  // holds every press while it asks
    hint.question = shade->gameObject();
    engine::GameObject* panel =
        Panel("Question", hint.question, {0, 0}, kQuestion, palette::kPaper, 36)->gameObject();
    hint.questionText =
        Label("Text", panel, "", {0, 70}, {kQuestion.x - 80, 240}, 36, palette::kInk, false);
    hint.questionText->wrap = true;
    MakeButton("Yes", panel, "نعم", {150, -140}, {240, 92}, palette::kStop)
        ->onClick.AddListener([&hint] { hint.Answer(true); });
    MakeButton("No", panel, "لا", {-150, -140}, {240, 92}, palette::kGo)
        ->onClick.AddListener([&hint] { hint.Answer(false); });
    Scale(hint.question, false);
}
}  // namespace

ModeHint* ModeHint::Build(GameManager& manager, HUDManager& hud, GameMenu& menu) {
    using namespace hud;
    engine::GameObject* root = engine::GameObject::Create("HintCanvas");
    root->AddComponent<engine::RectTransform>()->Stretch();
    // Over the HUD and the pace controls, under the game's menu.
    root->AddComponent<engine::Canvas>()->sortingOrder = 6;
    auto* hint = root->AddComponent<ModeHint>();
    hint->manager_ = manager.HandleAs<GameManager>();
    hint->hud_ = hud.HandleAs<HUDManager>();
    engine::Image* bar = Panel("HintBar", root, {0, 0}, kBar, {0.08f, 0.10f, 0.12f, 0.82f}, 24);
    bar->raycastTarget = false;  // the squares around it still take taps
    hint->bar = bar->gameObject();
    const glm::vec2 row{kBar.x - 30, 44};
    hint->line = Label("Line", hint->bar, "", {0, 44}, row, 28, palette::kWhite, false);
    hint->leave = Label("Leave", hint->bar, "", {0, 2}, row, 22, palette::kWhite, false);
    hint->detail = Label("Detail", hint->bar, "", {0, -42}, row, 26, palette::kGold, false);
    Scale(hint->bar, false);
    BuildQuestion(*hint, root);
    // The hooks below are stored outside this object, so they hold a handle instead of a pointer;
    // once the hint is gone they return false, which leaves the key or tap unclaimed.
    engine::Handle<ModeHint> self = engine::HandleOf(hint);
    menu.onEscape = [self] {
        ModeHint* h = self.Get();
        return h && h->OnEscape();
    };
    // This hook is shared by the whole class, so building a second hint replaces the first one's.
    SquareBehavior::onPersonTap = [self](SquareBehavior& square) {
        ModeHint* h = self.Get();
        return h && h->TakeTap(square);
    };
    return hint;
}

std::string ModeHint::ModeLine(BoardState state) {
    return state == BoardState::UPGRADING ? "اختر عقارا لتطويره" : "اختر عقارا لرهنه أو لفك رهنه";
}

std::string ModeHint::LeaveLine(BoardState state) {
    return std::string("للخروج اضغط «") + (state == BoardState::UPGRADING ? "تطوير" : "رهن") +
           "» مرة أخرى أو Esc";
}

std::string ModeHint::SquareLine(BoardState state, const SquareBehavior& square) {
    const Property* deed = square.property;
    // An empty string clears the detail line while the mode and leave lines stay.
    if (!deed || !square.IsProperty()) return "";
    return state == BoardState::UPGRADING ? UpgradeLine(square, *deed)
                                          : MortgageLine(square, *deed);
}

// The total is read from GetMortgagePrice and not added up here, so it has to equal the two
// amounts named before it: 30 for the addons and 50 for the mortgage read rightly only with 80.
std::string ModeHint::SaleQuestion(const Property& deed) {
    return "رهن " + deed.propertyName + " يبيع " + SoldRungs(deed.addon) + " بـ" +
           Amount(deed.GetDowngradePrice()) + " ويعطيك قيمة الرهن " + Amount(deed.mortgage) +
           "، فتأخذ " + Amount(deed.GetMortgagePrice()) + ". هل ترهنه؟";
}

// The shared gate of Update, TakeTap, Answer and OnEscape. A null result covers a lost manager or
// HUD, a missing board or player list, another board state, a screen DeedView refuses, and a
// computer's turn.
Board* ModeHint::PersonMode() const {
    GameManager* gm = manager_.Get();
    Board* board = gm ? gm->board : nullptr;
    if (!board || !gm->players) return nullptr;
    if (board->state != BoardState::UPGRADING && board->state != BoardState::MORTGAGING)
        return nullptr;
    const HUDManager* hud = hud_.Get();
    if (!hud || !DeedView::MayOpen(*hud)) return nullptr;
    const PlayerBehavior* player = gm->players->GetCurrentPlayer();
    return player && !player->isComputer ? board : nullptr;
}

bool ModeHint::TakeTap(SquareBehavior& square) {
    Board* board = PersonMode();
    if (!board) return false;
    // Focus moves even when the tap is not held, so the detail line follows taps where there is no
    // hovering pointer.
    focus_ = engine::HandleOf(&square);
    const Property* deed = square.property;
    // Lifting a mortgage or mortgaging a bare deed sells nothing, so those taps pass straight
    // through.
    const bool sells = board->state == BoardState::MORTGAGING &&
                       square.state == SquareState::MORTAGABLE && !square.isFlipped && deed &&
                       deed->addon != Addon::NONE;
    if (!sells) return false;
    asked_ = engine::HandleOf(&square);
    if (questionText) FixArabicText::SetShaped(*questionText, SaleQuestion(*deed));
    Scale(question, true);
    return true;
}

void ModeHint::Answer(bool yes) {
    SquareBehavior* square = asked_.Get();
    // Cleared before the tap is replayed, so asking() is already false while OnPlayerTouch runs.
    asked_ = {};
    Scale(question, false);
    // The mode may have closed while it asked; the tap then means nothing.
    Board* board = PersonMode();
    if (!yes || !square || !board || board->state != BoardState::MORTGAGING) return;
    square->OnPlayerTouch();
}

bool ModeHint::OnEscape() {
    // The question goes first, so one Esc closes it and a second is needed to leave the mode.
    if (asking()) {
        Answer(false);
        return true;
    }
    Board* board = PersonMode();
    GameManager* gm = manager_.Get();
    if (!board || !gm) return false;
    if (board->state == BoardState::UPGRADING)
        gm->Upgrade();
    else
        gm->Mortgage();
    return true;
}

void ModeHint::Update() {
    Board* board = PersonMode();
    if (!board) return Hide();
    const glm::vec2 pointer = engine::Input::mousePosition();
    // A resting pointer leaves focus_ alone, otherwise it would take the focus back from a tapped
    // square on the next frame. While the question is up pointer_ is not updated either, so
    // movement made meanwhile is picked up after the answer.
    if (pointer != pointer_ && !asking()) {
        pointer_ = pointer;
        // Empty space keeps the last square in focus instead of blanking the detail.
        if (SquareBehavior* under = SquareUnderPointer()) focus_ = engine::HandleOf(under);
    }
    Refresh(*board);
}

void ModeHint::Refresh(Board& board) {
    const std::string text = ModeLine(board.state);
    const SquareBehavior* square = focus_.Get();
    const std::string about = square ? SquareLine(board.state, *square) : "";
    // Runs each frame of a mode, so unchanged texts stop here and are not shaped again.
    if (text == shown_ && about == shownDetail_) return;
    // An empty shown_ means the bar was hidden, so placement is worked out once per opening. This
    // must stay ahead of the assignment below, which ends that condition.
    if (shown_.empty()) PlaceOver(board);
    shown_ = text;
    shownDetail_ = about;
    if (line) FixArabicText::SetShaped(*line, text);
    if (leave) FixArabicText::SetShaped(*leave, LeaveLine(board.state));
    if (detail) FixArabicText::SetShaped(*detail, about);
    // Uses fit_ and not Scale, which would put the bar back to full size over the squares.
    if (bar) bar->GetTransform().SetLocalScale(glm::vec3(fit_));
}

void ModeHint::Hide() {
    if (shown_.empty() && !asking()) return;
    shown_.clear();
    shownDetail_.clear();
    focus_ = {};
    asked_ = {};
    // Resets to a value off the screen, so the next opening looks under the pointer even if it has
    // not moved.
    pointer_ = glm::vec2(-1.0f);
    Scale(bar, false);
    Scale(question, false);
}

// The board's middle holds no square on any screen shape.
void ModeHint::PlaceOver(const Board& board) {
    const engine::Camera* camera = engine::Camera::main();
    auto* rect = bar ? bar->GetComponent<engine::RectTransform>() : nullptr;
    auto* canvas = GetComponent<engine::Canvas>();
    if (!camera || !rect || !canvas) return;
    const glm::vec2 screen = glm::vec2(camera->WorldToScreenPoint(board.transform().position()));
    // Turns pixels into canvas units from the screen's middle, which suits the bar's default
    // centre anchor. On a 1920x1080 screen with a scale factor of 2, a board centre at (1060, 540)
    // gives (50, 0).
    rect->anchoredPosition = (screen - engine::Canvas::ScreenSize() / 2.0f) / canvas->ScaleFactor();
    // The bar's size goes the other way, into pixels, because FitInside compares it with projected
    // squares: at a factor of 0.5 it is 280 by 75.
    fit_ = FitInside(board, *camera, screen, kBar * canvas->ScaleFactor());
}

}  // namespace aqar
