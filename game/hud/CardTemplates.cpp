/*
 * Describes the game's cards and panels as templates, each a name with a builder that fills an
 * empty root object. A full-screen card starts with Shell, puts a panel or box on it, adds texts
 * and buttons through the shared helpers, and attaches the component that runs the card. The
 * builder then hands that component pointers or handles to the parts it will change. Creation
 * order matters where a component takes its first label by position, and where a click handler
 * needs the component to exist already.
 */
#include "game/hud/CardTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/ListenerTable.h"
#include "game/hud/AlertController.h"
#include "game/hud/AssetItem.h"
#include "game/hud/AssetList.h"
#include "game/hud/BankruptcyCard.h"
#include "game/hud/ChanceCardUI.h"
#include "game/hud/ClubUI.h"
#include "game/hud/ForSaleCard.h"
#include "game/hud/FundraisingCard.h"
#include "game/hud/JailOptions.h"
#include "game/hud/JailUI.h"
#include "game/hud/PlayerHUD.h"
#include "game/hud/PropertyCard.h"
#include "game/hud/RentCard.h"
#include "game/hud/TradeCard.h"
#include "game/hud/UseJailCardUI.h"
#include "game/hud/WinnerCard.h"
#include "game/ui/FixArabicText.h"
#include "game/ui/HudWidgets.h"

namespace aqar {

using namespace hud;
using engine::GameObject;

namespace {
// The card root fills the screen; a shade catches taps meant for the board.
GameObject* Shell(GameObject& root, bool shaded) {
    root.AddComponent<engine::RectTransform>()->Stretch();
    // The cards here with buttons to press ask for the shade; those that only show something do
    // without it. Callers add their panel after this returns, so the shade is the earlier child of
    // the root.
    if (shaded) {
        auto* shade = Fill("Shade", &root)->AddComponent<engine::Image>();
        shade->color = palette::kShade;
    }
    return &root;
}

GameObject* CardPanel(GameObject& root, glm::vec2 size, glm::vec4 color = palette::kPaper) {
    return Panel("Panel", &root, {0, 0}, size, color, 36.0f)->gameObject();
}

// Centred across the panel, with y measured from its middle. The text is returned so that a caller
// can shift it, as the two deed cards do with x = 210 to clear the picture on their left.
engine::Text* Title(GameObject* panel, const std::string& text, float y, glm::vec4 color) {
    engine::Text* title = Label("Title", panel, text, {0, y}, {820, 90}, 64, color);
    title->bold = true;
    return title;
}

// The deed picture's holder, in a mount scaled so the holder's pose is in units of 1/100.
void Holder(GameObject* panel, glm::vec2 position) {
    // The two scales cancel out, 0.01 × 100 = 1, so the deed keeps its 300 by 400 size. Changing
    // one of them alone would draw it a hundred times too small or too large. The angle of 354 is
    // a tilt of -6 degrees.
    GameObject* mount = Box("CardMount", panel, position, {300, 400});
    mount->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    GameObject* holder = Box("PropertyCard", mount, {0, 0}, {300, 400});
    holder->AddComponent<PropertyCard>();
    holder->GetTransform().SetLocalScale({100, 100, 100});
    holder->GetTransform().SetLocalEulerAngles({0, 0, 354});
}

// Starts empty and wraps within size, for text whose length is not known when the card is built.
engine::Text* Message(GameObject* panel, glm::vec2 position, glm::vec2 size, float fontSize) {
    engine::Text* text =
        Label("Message", panel, "", position, size, fontSize, palette::kInk, false);
    text->wrap = true;
    return text;
}
}  // namespace

engine::Template MakeForSaleCardTemplate() {
    return engine::Template("ForSaleCard", [](GameObject& root) {
        GameObject* panel = CardPanel(*Shell(root, true), {1000, 660});
        // First label beneath the card: the caption the price is appended to.
        engine::Text* price =
            Label("Price", panel, "السعر: ", {210, 120}, {520, 80}, 52, palette::kInk, false);
        price->bold = true;
        // Made after the price, because a title is a label too and would otherwise be the first
        // one beneath the card.
        Title(panel, "عقار للبيع", 240, palette::kInk)->rectTransform()->anchoredPosition.x = 210;
        Holder(panel, {-260, 10});
        MakeButton("Buy", panel, "شراء", {210, 0}, {400, 96}, palette::kGo);
        MakeButton("Auction", panel, "مزاد", {210, -120}, {400, 96}, palette::kCalm);
        MakeButton("Cancel", panel, "لا شكرا", {210, -240}, {400, 96}, palette::kStop);
        // Added last, when the price label, the deed holder and the buttons are all in place
        // beneath the root.
        root.AddComponent<ForSaleCard>();
    });
}

engine::Template MakeRentCardTemplate() {
    return engine::Template("RentCard", [](GameObject& root) {
        GameObject* panel = CardPanel(*Shell(root, false), {1000, 560});
        // Keep this ahead of the title, as the price is on the for-sale card: the builder hands
        // RentCard no pointer to it.
        engine::Text* info = Message(panel, {210, 0}, {520, 220}, 50);
        info->text = "إيجار";  // the tail of the message
        info->bold = true;
        Title(panel, "دفع الإيجار", 190, palette::kInk)->rectTransform()->anchoredPosition.x = 210;
        Holder(panel, {-260, 0});
        root.AddComponent<RentCard>();
    });
}

namespace {
// One side of the trade card: a band like the player's panel (token picture, then the name),
// and below it the list of what that player gave.
TradeCard::Side TradeSide(GameObject* panel, const char* name, float x) {
    // Positions below are relative to the side's own centre, so one layout serves both players.
    // With x at 285 and a width of 520, the side spans 25 to 545 in a panel that reaches 580; at
    // -285 it is the mirror image, which leaves a gap of 50 in the middle for the divider.
    GameObject* side = Box(name, panel, {x, -30}, {520, 560});
    TradeCard::Side parts;
    parts.band = Panel("Band", side, {0, 190}, {520, 120}, palette::kMuted, 30.0f);
    auto* rim =
        Panel("Token", parts.band->gameObject(), {190, 0}, {96, 96}, palette::kWhite, 48.0f);
    rim->sprite = "circle";
    // The face is 78 wide inside a rim of 96, which leaves a white ring of 9 all round. Each
    // corner radius is half the width.
    parts.token = Panel("Face", rim->gameObject(), {0, 0}, {78, 78}, palette::kMuted, 39.0f);
    parts.token->sprite = "circle";
    // Spans -240 to 120 in the band, ending 22 short of the token's left edge at 142. The empty
    // name and the muted colours are placeholders for the trade's real players.
    parts.name = Label("Name", parts.band->gameObject(), "", {-60, 0}, {360, 100}, 52,
                       palette::kWhite, false);
    parts.name->bold = true;
    Label("Gave", side, "أعطى", {0, 95}, {480, 50}, 34, palette::kMuted);
    // Left empty for the list of given things. Its top edge at 65 sits just under the caption,
    // which ends at 70.
    parts.items = Box("Items", side, {0, -100}, {480, 330});
    return parts;
}
}  // namespace

engine::Template MakeTradeCardTemplate() {
    return engine::Template("TradeCard", [](GameObject& root) {
        // The listeners go on the root before TradeCard does, so they are already there when the
        // component is attached.
        AddListeners(root, TradeCard::Listeners());
        GameObject* panel = CardPanel(*Shell(root, false), {1160, 700});
        Title(panel, "تمت المقايضة", 280, palette::kGo);
        // Reading starts on the right, so the trader, who proposed, stands there.
        TradeCard::Side trader = TradeSide(panel, "Trader", 285);
        TradeCard::Side tradee = TradeSide(panel, "Tradee", -285);
        Panel("Divider", panel, {0, -120}, {4, 380}, palette::kMuted, 2.0f)->color.a = 0.35f;
        auto* card = root.AddComponent<TradeCard>();
        card->traderSide = trader;
        card->tradeeSide = tradee;
    });
}

engine::Template MakeChanceCardTemplate() {
    return engine::Template("ChanceCardUI", [](GameObject& root) {
        Shell(root, false);
        GameObject* card = Box("Card", &root, {0, 0}, {900, 520});
        // The luck and court faces have the same size and place, so one covers the other while
        // both are active. The component gets a handle to each of them, to tell the two apart.
        GameObject* luck =
            Panel("LuckBG", card, {0, 0}, {900, 520}, palette::kGold, 36.0f)->gameObject();
        Title(luck, "حظ", 180, palette::kInk);
        GameObject* court =
            Panel("CourtBG", card, {0, 0}, {900, 520}, palette::kCalm, 36.0f)->gameObject();
        Title(court, "محكمة", 180, palette::kWhite);
        auto* ui = root.AddComponent<ChanceCardUI>();
        // A child of the card and not of either face, so hiding one face does not hide the text.
        // It is made after both of them.
        ui->cardText = Message(card, {0, -40}, {780, 300}, 48);
        ui->luckBG = luck->GetHandle();
        ui->courtBG = court->GetHandle();
    });
}

engine::Template MakeJailNoticeTemplate() {
    return engine::Template("JailUI", [](GameObject& root) {
        GameObject* panel = CardPanel(*Shell(root, false), {800, 320}, palette::kInk);
        Title(panel, "إلى السجن", 40, palette::kWhite);
        Label("Note", panel, "تنتهي إقامتك بزوج أو بالكفالة", {0, -70}, {720, 60}, 36,
              palette::kWhite);
        root.AddComponent<JailUI>();
    });
}

engine::Template MakeJailOptionsTemplate() {
    return engine::Template("JailOptions", [](GameObject& root) {
        AddListeners(root, JailOptions::Listeners());
        GameObject* panel = CardPanel(*Shell(root, true), {900, 520});
        Title(panel, "أنت في السجن", 170, palette::kInk);
        // The bail of 50 is plain text here and again on the Pay button, so another sum means
        // changing both strings.
        Label("Choices", panel, "ارم زوجا للخروج أو ادفع الكفالة 50", {0, 60}, {800, 70}, 40);
        // Created before the buttons, because their handlers capture this pointer. Component and
        // buttons belong to the same card, under one root.
        auto* options = root.AddComponent<JailOptions>();
        MakeButton("Roll", panel, "ارم النرد", {200, -120}, {340, 110}, palette::kGold)
            ->onClick.AddListener([options] { options->OnRoll(); });
        MakeButton("Pay", panel, "ادفع 50", {-200, -120}, {340, 110}, palette::kGo)
            ->onClick.AddListener([options] { options->OnPay(); });
    });
}

engine::Template MakeUseJailCardTemplate() {
    return engine::Template("UseJailCardUI", [](GameObject& root) {
        GameObject* panel = CardPanel(*Shell(root, false), {900, 300}, palette::kGo);
        Title(panel, "بطاقة الخروج من السجن", 30, palette::kWhite);
        Label("Note", panel, "استخدمت البطاقة فأنت حر", {0, -70}, {800, 60}, 38, palette::kWhite);
        root.AddComponent<UseJailCardUI>();
    });
}

engine::Template MakeClubCardTemplate() {
    // The choice buttons are a template of their own, so ClubUI can add them separately from the
    // card. At y = -150 and 120 high they fill -210 to -90, below the message, which ends at -30.
    engine::Template options("ClubOptions", [](GameObject& root) {
        root.AddComponent<engine::RectTransform>()->Place({0, -150}, {860, 120});
        MakeButton("Pass", &root, "التذكرة 50", {200, 0}, {360, 110}, palette::kCalm);
        MakeButton("Membership", &root, "الاشتراك 100", {-200, 0}, {360, 110}, palette::kGo);
    });
    // Captures the inner template by value: the builder runs after this function has returned,
    // when a reference to the local would dangle.
    return engine::Template("ClubUI", [options](GameObject& root) {
        GameObject* panel = CardPanel(*Shell(root, true), {940, 560});
        Title(panel, "النادي", 200, palette::kInk);
        auto* club = root.AddComponent<ClubUI>();
        club->cardText = Message(panel, {0, 50}, {820, 160}, 42);
        club->clubOptions = options;
    });
}

engine::Template MakeBankruptcyCardTemplate() {
    return engine::Template("BankruptcyCard", [](GameObject& root) {
        GameObject* panel = CardPanel(*Shell(root, false), {860, 400}, palette::kStop);
        Title(panel, "إفلاس", 100, palette::kWhite);
        auto* card = root.AddComponent<BankruptcyCard>();
        // BankruptcyCard::Setup passes over a null nameText without a word, so the name would not
        // appear if this link were missing.
        card->nameText = Label("Name", panel, "", {0, -60}, {760, 100}, 60, palette::kWhite, false);
    });
}

engine::Template MakeWinnerCardTemplate() {
    return engine::Template("WinnerCard", [](GameObject& root) {
        GameObject* panel = CardPanel(*Shell(root, true), {1000, 620}, palette::kGold);
        Title(panel, "الفائز", 200, palette::kInk);
        // Created ahead of the button, whose handler calls OnLeave through this pointer.
        auto* card = root.AddComponent<WinnerCard>();
        card->playerName = Label("Name", panel, "", {0, 40}, {900, 130}, 96, palette::kInk, false);
        card->playerName->bold = true;
        MakeButton("Leave", panel, "العودة إلى البداية", {0, -200}, {520, 110}, palette::kInk)
            ->onClick.AddListener([card] { card->OnLeave(); });
    });
}

engine::Template MakeAlertTemplate() {
    return engine::Template("Alert", [](GameObject& root) {
        // Hangs from the middle of the top edge. AlertController::Setup lowers each further alert
        // by 120, so with a height of 110 there are 10 units between neighbours: the first sits at
        // -140, the second at -260.
        root.AddComponent<engine::RectTransform>()->Place({0, -140}, {1000, 110}, {0.5f, 1.0f});
        auto* face = root.AddComponent<engine::Image>();
        face->sprite = "round";
        face->cornerRadius = 40;
        face->color = palette::kStop;
        face->raycastTarget = false;  // a message, not a wall
        auto* alert = root.AddComponent<AlertController>();
        alert->alertText = Label("Text", &root, "", {0, 0}, {940, 90}, 46, palette::kWhite, false);
    });
}

namespace {
engine::Template AssetRowTemplate() {
    return engine::Template("AssetItem", [](GameObject& root) {
        // AssetList places rows 64 apart, so a height of 56 leaves 8 between them. Anchoring to
        // the top centre makes the list grow downwards from its upper edge.
        root.AddComponent<engine::RectTransform>()->Place({0, 0}, {900, 56}, {0.5f, 1.0f});
        auto* item = root.AddComponent<AssetItem>();
        item->propertyColor = Panel("Color", &root, {400, 0}, {40, 40}, palette::kMuted, 8.0f);
        item->propertyName =
            Label("Name", &root, "", {230, 0}, {280, 56}, 34, palette::kInk, false);
        item->addonsValue =
            Label("Addons", &root, "", {10, 0}, {160, 56}, 34, palette::kInk, false);
        item->mortgageValue =
            Label("Mortgage", &root, "", {-170, 0}, {160, 56}, 34, palette::kInk, false);
        item->totalValue =
            Label("Total", &root, "", {-350, 0}, {160, 56}, 34, palette::kInk, false);
        item->totalValue->bold = true;
    });
}
}  // namespace

engine::Template MakeFundraisingCardTemplate() {
    return engine::Template("FundraisingCard", [](GameObject& root) {
        GameObject* panel = CardPanel(*Shell(root, true), {1000, 840});
        Title(panel, "جمع المال لسداد الدين", 340, palette::kInk);
        const char* heads[] = {"العقار", "الإضافات", "الرهن", "المجموع"};
        // The same column centres as in AssetRowTemplate: name, addons, mortgage, total. Heads and
        // rows are both centred on the panel, so equal numbers line up; move a column in both
        // places.
        const float xs[] = {230, 10, -170, -350};
        for (int i = 0; i < 4; ++i)
            Label("Head", panel, heads[i], {xs[i], 230}, {200, 50}, 30, palette::kMuted);
        GameObject* list = Box("AssetList", panel, {0, -20}, {900, 420});
        auto* assets = list->AddComponent<AssetList>();
        assets->assetItem = AssetRowTemplate();
        // Must hold nothing but rows, because AssetList takes the child count as the next row's
        // index. One stray child would push the first row down by 64.
        assets->contentTransform = Box("Content", list, {0, 0}, {900, 420});
        auto* card = root.AddComponent<FundraisingCard>();
        card->listManager = assets;
        Label("TotalCaption", panel, "المبلغ المجموع", {260, -280}, {360, 60}, 38);
        // Empty until the card knows the sum; the component gets the pointer because the caption
        // beside it is a label as well.
        card->totalValue =
            Label("Total", panel, "", {40, -280}, {200, 60}, 44, palette::kGo, false);
        MakeButton("Confirm", panel, "تأكيد", {-280, -280}, {300, 96}, palette::kGo)
            ->onClick.AddListener([card] { card->OnConfirm(); });
        card->debtText = Label("Debt", panel, "", {0, -370}, {900, 50}, 34, palette::kStop, false);
        card->debtText->bold = true;
    });
}

engine::Template MakePlayerHudTemplate(PlayerType slot, glm::vec4 color) {
    const int s = static_cast<int>(slot);
    // Seat 0 (first to play) sits top right, where reading starts; then top left, and below,
    // above the roll and turn buttons' strip: on a screen narrower than 16:9 the strip reaches
    // the corners, and a panel over end turn would leave a person no way to end the turn.
    const glm::vec2 anchor{s % 2 == 0 ? 1.0f : 0.0f, s < 2 ? 1.0f : 0.0f};
    // Both offsets point inwards from the anchored corner. Across, 210 is half the width of 380
    // plus 20; down from the top, 90 is half the height of 140 plus 20. Seat 3, for example, has
    // anchor {0, 0} and offset {210, 300}, bottom left and raised above the strip.
    const glm::vec2 offset{s % 2 == 0 ? -210.0f : 210.0f, s < 2 ? -90.0f : 300.0f};
    // Everything is captured by value, since the builder runs after these locals are gone. The
    // seat's word goes into the name, which tells the seats' templates apart.
    return engine::Template(std::string(SeatWord(slot)) + "Hud", [anchor, offset,
                                                                  color](GameObject& root) {
        root.AddComponent<engine::RectTransform>()->Place(offset, {380, 140}, anchor);
        auto* background = root.AddComponent<engine::Image>();
        background->sprite = "round";
        background->cornerRadius = 30;
        // A white rim keeps the token picture apart from its own colour on the active panel.
        auto* token = Panel("Token", &root, {130, 0}, {96, 96}, palette::kWhite, 48.0f);
        token->sprite = "circle";
        Panel("Face", token->gameObject(), {0, 0}, {78, 78}, color, 39.0f)->sprite = "circle";
        // Shows a formatted zero at first, so the panel is not blank before a balance arrives.
        engine::Text* balance = Label("Balance", &root, FixArabicText::Number(0), {-50, -2},
                                      {240, 60}, 52, palette::kWhite, false);
        balance->bold = true;
        // After the balance: the panel takes its first label for the balance.
        engine::Text* name =
            Label("Name", &root, "", {-50, 44}, {240, 38}, 28, palette::kWhite, false);
        name->bold = true;
        engine::Text* info =
            Label("Info", &root, "", {-50, -46}, {240, 34}, 24, palette::kWhite, false);
        auto* panel = root.AddComponent<PlayerHUD>();
        panel->nameText = name;
        panel->infoText = info;
        // The button sits on the root, so the whole panel takes the tap and not just the token.
        root.AddComponent<engine::Button>()->onClick.AddListener([panel] { panel->OnClicked(); });
        panel->background = root.GetHandle();
        panel->activeColor = color;
        // Dims the seat's colour without changing its hue: {0.8, 0.4, 0.2} becomes {0.36, 0.18,
        // 0.09} at 0.85 opacity.
        panel->inactiveColor = {color.r * 0.45f, color.g * 0.45f, color.b * 0.45f, 0.85f};
        // A new panel starts out inactive; PlayerHUD holds both colours and the background's
        // handle for switching later.
        background->color = panel->inactiveColor;
    });
}

}  // namespace aqar
