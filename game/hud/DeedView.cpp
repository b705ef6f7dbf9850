/*
 * Composes the text of deeds and holdings and shows it as a small card that closes itself.
 * DeedLines and HoldingLines return unshaped Arabic; Open shapes each line, lays it out as a row
 * and records the new card in a shared handle. Install's square hook and OpenHoldings both ask
 * MayOpen first, whereas Open itself makes no such check. From then on InfoCard watches for the
 * closing press.
 */
#include "game/hud/DeedView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/AddonWords.h"
#include "game/board/Property.h"
#include "game/board/PropertyColor.h"
#include "game/board/SquareBehavior.h"
#include "game/hud/HUDManager.h"
#include "game/players/PlayerBehavior.h"
#include "game/ui/FixArabicText.h"
#include "game/ui/HudWidgets.h"

namespace aqar {

namespace {
// The one card on show, shared by Open and Current. A handle, since the card destroys itself on a
// press without telling this code.
engine::Handle<InfoCard> current;

std::string Amount(const std::string& caption, int value) {
    return caption + " " + std::to_string(value);
}

std::string With(Addon addon) {
    return std::string("مع ") + AddonWord(addon);
}

const char* RungName(Addon addon) {
    return addon == Addon::NONE ? "بلا إضافات" : AddonWord(addon);
}

const char* GroupName(Property_Color color) {
    return PropertyColorCaption(color, "محطة وقود");
}
}  // namespace

void InfoCard::Awake() {
    openedAt_ = engine::Time::frameCount();
}

void InfoCard::Update() {
    // The tap that opened the card is not the one that closes it.
    if (engine::Time::frameCount() == openedAt_) return;
    if (engine::Input::GetMouseButtonDown(0)) engine::GameObject::Destroy(gameObject());
}

namespace DeedView {

// Gives seven lines for a coloured deed and four for one with colour NONE, plus a last line when
// it is mortgaged or carries an addon. The mortgage line wins if both hold.
std::vector<std::string> DeedLines(const Property& deed) {
    std::vector<std::string> out;
    out.push_back(deed.isOwned ? "المالك " + deed.owner : "لا مالك له");
    out.push_back(Amount("السعر", deed.price));
    out.push_back(Amount("الإيجار", deed.rent));
    if (deed.propertyColor != Property_Color::NONE) {
        out.push_back(Amount(With(Addon::GARAGE), deed.garageRent) + " - " +
                      Amount("ثمنه", deed.garagePrice));
        // Addon prices are stored as running totals, so each rung shows the difference from the
        // one below. Stored prices of 50, 120 and 220 appear as 50, 70 and 100.
        out.push_back(Amount(With(Addon::LOUNGE), deed.loungeRent) + " - " +
                      Amount("ثمنها", deed.loungePrice - deed.garagePrice));
        out.push_back(Amount(With(Addon::MARKET), deed.marketRent) + " - " +
                      Amount("ثمنه", deed.marketPrice - deed.loungePrice));
    }
    out.push_back(Amount("قيمة الرهن", deed.mortgage));
    if (deed.isMortgaged)
        out.push_back(Amount("مرهون: الإيجار الآن", deed.GetRentAmount()));
    else if (deed.isOwned && deed.addon != Addon::NONE)
        out.push_back(std::string("عليه ") + RungName(deed.addon));
    return out;
}

std::vector<std::string> HoldingLines(const PlayerBehavior& player,
                                      const std::vector<Property*>& deeds) {
    std::vector<std::string> out;
    for (const Property* deed : deeds) {
        // Ownership is matched by player name, not by pointer; null entries are passed over.
        if (!deed || deed->owner != player.playerName) continue;
        std::string line = deed->propertyName + " (" + GroupName(deed->propertyColor) + ") - ";
        line += deed->isMortgaged ? "مرهون" : RungName(deed->addon);
        out.push_back(line);
    }
    // The list is never returned empty, so the card has at least one row.
    if (out.empty()) out.push_back("لا يملك عقارات");
    return out;
}

InfoCard* Open(engine::GameObject& parent, const std::string& title,
               const std::vector<std::string>& lines) {
    if (InfoCard* open = current.Get()) engine::GameObject::Destroy(open->gameObject());
    const float lineHeight = 40.0f;
    // 110 covers the title and margins. Eight lines give a height of 430: the top edge is at 215,
    // the first row at 115 and the last at -165, which leaves 30 under its lower edge.
    const float height = 110.0f + lineHeight * static_cast<float>(lines.size());
    engine::GameObject* root = hud::Box("InfoCard", &parent, {-560, 0}, {560, height});
    // Taps go through to the board and the buttons: the card never holds the game up.
    engine::Image* face = hud::Panel("Face", root, {0, 0}, {560, height}, hud::palette::kPaper);
    face->raycastTarget = false;
    const float top = height / 2.0f;
    engine::Text* head =
        hud::Label("Title", root, "", {0, top - 45}, {520, 56}, 38, hud::palette::kInk, false);
    head->bold = true;
    FixArabicText::SetShaped(*head, title);
    float y = top - 100;
    for (const std::string& line : lines) {
        engine::Text* row =
            hud::Label("Line", root, "", {0, y}, {520, lineHeight}, 26, hud::palette::kInk, false);
        row->align = engine::Text::Align::RIGHT;
        FixArabicText::SetShaped(*row, line);
        y -= lineHeight;
    }
    auto* card = root->AddComponent<InfoCard>();
    card->lines = lines;
    current = engine::HandleOf(card);
    return card;
}

// Decides by the names of the HUD's direct children, so renaming a screen root changes the answer.
// A GameUI child must be present, and a child that is neither GameUI, an alert nor an InfoCard
// blocks the card.
bool MayOpen(const HUDManager& hud) {
    if (hud.currentCard.Get()) return false;
    bool gameScreen = false;
    for (const auto& child : hud.gameObject()->Children()) {
        // Destroyed children can still be listed until the frame ends and must not count as open
        // screens.
        if (child->isDestroyed()) continue;
        const std::string& name = child->GetName();
        // rfind with position 0 is a prefix test, so names with a suffix after GameUI match too.
        if (name.rfind("GameUI", 0) == 0)
            gameScreen = true;
        else if (name.rfind("Alert", 0) != 0 && name != "InfoCard")
            return false;
    }
    return gameScreen;
}

void Install(HUDManager& hud) {
    // The hook is static and can outlive this HUD, so it holds a handle and does nothing once the
    // HUD is gone.
    engine::Handle<HUDManager> owner = engine::HandleOf(&hud);
    SquareBehavior::onInspect = [owner](SquareBehavior& square) {
        HUDManager* h = owner.Get();
        if (!h || !square.property || !MayOpen(*h)) return;
        Open(*h->gameObject(), square.property->propertyName, DeedLines(*square.property));
    };
}

void OpenHoldings(HUDManager& hud, const PlayerBehavior& player,
                  const std::vector<Property*>& deeds) {
    if (!MayOpen(hud)) return;
    Open(*hud.gameObject(), "عقارات " + player.playerName, HoldingLines(player, deeds));
}

InfoCard* Current() {
    InfoCard* card = current.Get();
    // A card closed earlier in this frame may still resolve through the handle; it is reported as
    // no card.
    return card && !card->gameObject()->isDestroyed() ? card : nullptr;
}

}  // namespace DeedView
}  // namespace aqar
