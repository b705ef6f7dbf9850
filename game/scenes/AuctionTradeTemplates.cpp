/*
 * Builds the templates of the auction and trading screens: each Make function returns a named
 * engine::Template whose lambda fills in an empty root object. The lambdas lay out pictures,
 * labels and buttons and store pointers to them in a component such as AuctionUI or TradingPanel,
 * and clicks go back to that component through handlers that capture it. Templates nest: a
 * screen's component holds those of its tokens, and a trading panel holds those of its rows and
 * its money chooser. Pieces added later lie over earlier ones, so the order within a parent
 * matters.
 */
#include "game/scenes/AuctionTradeTemplates.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionToken.h"
#include "game/auction/AuctionUI.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/ListenerTable.h"
#include "game/trading/MoneySlider.h"
#include "game/trading/TradingManager.h"
#include "game/trading/TradingPanel.h"
#include "game/trading/TradingPropertyItem.h"
#include "game/trading/TradingPropertyList.h"
#include "game/trading/TradingToken.h"
#include "game/trading/TradingUI.h"
#include "game/ui/FixArabicText.h"
#include "game/ui/ScreenWidgets.h"
#include "game/ui/StackLayout.h"

namespace aqar {

namespace {
using W = ScreenWidgets;
using C = ScreenWidgets::Colors;
constexpr glm::vec2 kCentre{0.5f, 0.5f};
// Anchors are fractions of the parent, with y growing upwards: offsets from the top edge are
// negative, those from the bottom edge positive.
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};
// The offer panels' strip: below the top edge, above the two buttons of each side.
constexpr float kPanelsTop = 104.0f;
constexpr float kPanelsBottom = 184.0f;

void StretchRoot(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->Stretch();
}

StackLayout* Stack(engine::GameObject* object, StackLayout::Mode mode, float spacing,
                   float margin = 0.0f) {
    auto* layout = object->AddComponent<StackLayout>();
    layout->mode = mode;
    layout->spacing = spacing;
    layout->margin = margin;
    return layout;
}

// The seat colours, lightened for the token's backdrop so the dark text stays readable.
glm::vec4 SeatTint(PlayerType type) {
    switch (type) {
        case PlayerType::RED:
            return {0.96f, 0.74f, 0.72f, 1.0f};
        case PlayerType::PURPLE:
            return {0.84f, 0.75f, 0.94f, 1.0f};
        case PlayerType::GREEN:
            return {0.74f, 0.91f, 0.76f, 1.0f};
        // BLUE ends up here, along with any value not named above, so the function returns a tint
        // in every case.
        default:
            return {0.74f, 0.83f, 0.97f, 1.0f};
    }
}

engine::Template ButtonTemplate(std::string name, std::string caption, glm::vec4 color) {
    // Caption and colour are copied into the lambda because it can run after this call has
    // returned. The button gets no click handler here.
    return engine::Template(std::move(name), [caption, color](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>()->sizeDelta = {240, 72};
        auto* face = root.AddComponent<engine::Image>();
        face->sprite = "round";
        face->color = color;
        root.AddComponent<engine::Button>();
        engine::Text* label = W::Label(&root, "Caption", {0, 0}, {240, 72}, caption, 34, C::white);
        label->bold = true;
        // Stretched over the face rather than left at 240 by 72, so the caption follows a button
        // that is resized later.
        label->GetComponent<engine::RectTransform>()->Stretch();
    });
}

engine::Template PaddleTemplate() {
    return engine::Template("Paddle", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->Stretch();
        auto* image = root.AddComponent<engine::Image>();
        image->sprite = "paddle";
        image->color = C::gold;
        image->raycastTarget = false;
    });
}

// --- Auction screen ---

// The deed's own picture when it has one, else the drawn deed face the other cards show.
void BuildDeedCard(engine::GameObject* window, AuctionUI& ui) {
    // Alpha 0 makes this a place for the card and not a picture of its own. It spans -570 to -270
    // across the window, clear of the bid texts, which start at -140.
    ui.cardParent =
        W::Picture(window, "Card", {-420, 150}, {300, 400}, "round", {1.0f, 1.0f, 1.0f, 0.0f});
    ui.cardParent->raycastTarget = false;
}

void BuildBidArea(engine::GameObject* window, AuctionUI& ui) {
    W::Label(window, "PriceCaption", {180, 270}, {640, 70}, "أعلى مزايدة", 44);
    // The texts that change are kept in ui and start empty; the caption above is fixed, so no
    // pointer to it is stored.
    ui.currentBidText = W::Label(window, "CurrentBid", {180, 165}, {640, 150}, "", 120, C::ink);
    ui.currentBidText->bold = true;
    ui.counterText = W::Label(window, "Counter", {180, 30}, {640, 120}, "", 96, C::stop);
    ui.counterText->bold = true;
    // Hidden until a bid starts the countdown.
    ui.counterText->transform().SetLocalScale(glm::vec3(0.0f));
}

}  // namespace

engine::Template MakeAuctionManagerTemplate() {
    return engine::Template("AuctionManager", [](engine::GameObject& root) {
        AddListeners(root, AuctionManager::Listeners());
        root.AddComponent<AuctionManager>();
    });
}

engine::Template MakeAuctionTokenTemplate(PlayerType type) {
    std::string name = std::string("AuctionToken") + SeatWord(type);
    return engine::Template(std::move(name), [type](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>()->sizeDelta = {300, 360};
        AddListeners(root, AuctionToken::Listeners());
        auto* token = root.AddComponent<AuctionToken>();
        token->background = root.AddComponent<engine::Image>();
        token->background->sprite = "round";
        token->background->color = SeatTint(type);
        // The offsets stack downwards: the picture starts at 14 and is 110 high, ending at 124;
        // the name starts at 126 and its 44 lead to the balance at 170. A change of one height
        // moves the rest.
        token->tokenImage =
            W::Picture(&root, "Token", {0, -14}, {110, 110}, "token", C::white, kTop);
        token->paddleParent = W::Box(&root, "PaddleParent", {-16, -12}, {70, 96}, {1.0f, 1.0f});
        token->paddle = PaddleTemplate();
        token->nameText = W::Label(&root, "Name", {0, -126}, {280, 44}, "", 32, C::ink, kTop);
        token->nameText->bold = true;
        token->balanceText = W::Label(&root, "Balance", {0, -170}, {260, 50}, "", 40, C::ink, kTop);
        token->balanceText->bold = true;
        token->bidCaption =
            W::Label(&root, "BidCaption", {0, 112}, {260, 34}, "زايد", 28, C::ink, kBottom);
        // The two buttons are 124 wide and centred 68 to either side, which leaves 12 between
        // them. Their captions are plain text: the sums really bid are up to OnBid and OnBigBid,
        // so a changed step must be changed there and here.
        token->bidButton = W::Button(
            &root, "Bid", {-68, 20}, {124, 90}, FixArabicText::Digits("+1"), C::go,
            [token] { token->OnBid(); }, kBottom);
        token->bigBidButton = W::Button(
            &root, "BigBid", {68, 20}, {124, 90}, FixArabicText::Digits("+20"), C::act,
            [token] { token->OnBigBid(); }, kBottom);
    });
}

engine::Template MakeAuctionUITemplate() {
    return engine::Template("AuctionUI", [](engine::GameObject& root) {
        StretchRoot(root);
        AddListeners(root, AuctionUI::Listeners());
        auto* ui = root.AddComponent<AuctionUI>();
        W::Backdrop(&root);
        // The pieces below hang from this window of 1500 by 980 and not from root. The backdrop is
        // added before it, so as to lie behind.
        engine::GameObject* window =
            W::Picture(&root, "Window", {0, 0}, {1500, 980}, "round", C::paper)->gameObject();
        engine::Text* title =
            W::Label(window, "Title", {0, -24}, {900, 90}, "مزاد", 64, C::ink, kTop);
        title->bold = true;
        BuildDeedCard(window, *ui);
        BuildBidArea(window, *ui);
        // Four tokens of 300 with three gaps of 30 take 1290 of the 1420. The box reaches 390
        // above the window's lower edge (30 + 360), and the card ends at 440, so 50 stay free
        // between them.
        ui->tokensParent = W::Box(window, "Tokens", {0, 30}, {1420, 360}, kBottom);
        Stack(ui->tokensParent, StackLayout::Mode::ROW, 30);
        // These are templates and not objects: building the screen puts no token in it yet.
        ui->redPlayerToken = MakeAuctionTokenTemplate(PlayerType::RED);
        ui->purplePlayerToken = MakeAuctionTokenTemplate(PlayerType::PURPLE);
        ui->greenPlayerToken = MakeAuctionTokenTemplate(PlayerType::GREEN);
        ui->bluePlayerToken = MakeAuctionTokenTemplate(PlayerType::BLUE);
    });
}

// --- Trading ---

engine::Template MakeTradingManagerTemplate() {
    return engine::Template("TradingManager", [](engine::GameObject& root) {
        AddListeners(root, TradingManager::Listeners());
        root.AddComponent<TradingManager>();
    });
}

engine::Template MakeTradingTokenTemplate() {
    return engine::Template("TradingToken", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>()->sizeDelta = {220, 280};
        auto* token = root.AddComponent<TradingToken>();
        // The button sits on the root and not on the picture, so it stands for the whole token.
        root.AddComponent<engine::Button>()->onClick.AddListener([token] { token->OnClick(); });
        // Picture first, frame second: the token finds them in that order.
        W::Picture(&root, "Token", {0, 30}, {130, 130}, "token", C::white);
        W::Picture(&root, "Frame", {0, 30}, {210, 210}, "ring", C::white);
        engine::Image* plate =
            W::Picture(&root, "NamePlate", {0, 0}, {200, 56}, "round", C::backdrop, kBottom);
        // The plate lies over the token, so it must not take the taps meant for the button on the
        // root.
        plate->raycastTarget = false;
        token->nameText =
            W::Label(plate->gameObject(), "Name", {0, 0}, {200, 56}, "", 32, C::white);
        token->nameText->bold = true;
    });
}

engine::Template MakeTradingPropertyItemTemplate() {
    return engine::Template("TradingPropertyItem", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>()->sizeDelta = {228, 66};
        auto* face = root.AddComponent<engine::Image>();
        face->sprite = "round";
        face->color = C::white;
        face->raycastTarget = false;
        auto* item = root.AddComponent<TradingPropertyItem>();
        // The row is laid out from its right edge, where Arabic starts: the colour strip covers 8
        // to 24, and the texts run from 32 to 220 of the 228.
        const glm::vec2 right{1.0f, 0.5f};
        item->propertyColor = W::Picture(&root, "Color", {-8, 0}, {16, 50}, "round", C::ink, right);
        item->propertyColor->raycastTarget = false;
        item->propertyName = W::Label(&root, "Name", {-32, 13}, {188, 34}, "", 25, C::ink, right);
        item->propertyName->align = engine::Text::Align::RIGHT;
        item->propertyName->bold = true;
        item->propertyPrice =
            W::Label(&root, "Price", {-32, -15}, {188, 28}, "", 23, C::ink, right);
        item->propertyPrice->align = engine::Text::Align::RIGHT;
    });
}

engine::Template MakeMoneySliderTemplate() {
    return engine::Template("MoneySlider", [](engine::GameObject& root) {
        StretchRoot(root);
        auto* chooser = root.AddComponent<MoneySlider>();
        W::Backdrop(&root);
        engine::GameObject* window =
            W::Picture(&root, "Window", {0, 0}, {760, 440}, "round", C::paper)->gameObject();
        W::Label(window, "Title", {0, -20}, {700, 70}, "حدد المبلغ", 46, C::ink, kTop);
        // Starts at zero like the fill further down, so the two agree before the slider first
        // moves.
        chooser->amountText = W::Label(window, "Amount", {0, -95}, {700, 90},
                                       FixArabicText::Number(0), 72, C::ink, kTop);
        chooser->amountText->bold = true;
        engine::Image* track =
            W::Picture(window, "Track", {0, 10}, {440, 44}, "round", C::backdrop);
        // The slider sits on the track itself and is not told of the fill. Both are handed to the
        // chooser, which hears of each new value through the listener below.
        chooser->slider = track->gameObject()->AddComponent<engine::Slider>();
        chooser->slider->wholeNumbers = true;
        chooser->slider->onValueChanged.AddListener(
            [chooser](float value) { chooser->OnSliderValueChanged(value); });
        chooser->fill =
            W::Picture(track->gameObject(), "Fill", {0, 0}, {440, 44}, "round", C::gold);
        chooser->fill->GetComponent<engine::RectTransform>()->Stretch();
        chooser->fill->fillMethod = engine::Image::FillMethod::HORIZONTAL;
        chooser->fill->fillAmount = 0.0f;
        // The fill lies over the whole track and would otherwise take the drags meant for the
        // slider.
        chooser->fill->raycastTarget = false;
        // The track reaches 220 to each side of the centre and the buttons begin at 245 (290 -
        // 45), so 25 stay free between them.
        W::Button(window, "Minus", {-290, 10}, {90, 80}, "-", C::act,
                  [chooser] { chooser->OnMinus(); });
        W::Button(window, "Plus", {290, 10}, {90, 80}, "+", C::act,
                  [chooser] { chooser->OnPlus(); });
        W::Button(
            window, "Submit", {140, 30}, {240, 96}, "تأكيد", C::go,
            [chooser] { chooser->OnSubmit(); }, kBottom);
        W::Button(
            window, "Close", {-140, 30}, {240, 96}, "إغلاق", C::stop,
            [chooser] { chooser->OnClose(); }, kBottom);
    });
}

namespace {
void BuildPanelFace(engine::GameObject& root, TradingPanel& panel) {
    panel.background = root.AddComponent<engine::Image>();
    panel.background->sprite = "round";
    // 238 by 768 inside a panel of 250 by 780 leaves a rim of 6 on each side, where the background
    // shows. It has to come before the other pieces, which it would cover.
    W::Picture(&root, "Inner", {0, 0}, {238, 768}, "round", C::paper);
    // The offsets run down the panel: the token ends at 116 (16 + 100) and the balance starts at
    // 120, that ends at 174 and the caption starts at 176, that ends at 216 and the list starts at
    // 220.
    panel.tokenParent = W::Box(&root, "TokenParent", {0, -16}, {100, 100}, kTop);
    panel.playerBalance = W::Label(&root, "Balance", {0, -120}, {228, 54}, "", 42, C::ink, kTop);
    panel.playerBalance->bold = true;
    W::Label(&root, "ItemsCaption", {0, -176}, {228, 40}, "الأماكن", 28, C::ink, kTop);
}

void BuildPanelMoney(engine::GameObject& root, TradingPanel& panel) {
    // The captured reference names the component and not a local of this function, so the handler
    // may outlive the call. The button's own caption is empty because two labels are put on it
    // below.
    engine::Button* money = W::Button(
        &root, "MoneyButton", {0, 14}, {224, 104}, "", C::act,
        [&panel] { panel.OnMoneyButtonClick(); }, kBottom);
    panel.moneyButton = money->gameObject();
    W::Label(panel.moneyButton, "MoneyCaption", {0, -8}, {210, 38}, "المال", 28, C::white, kTop);
    panel.moneyText = W::Label(panel.moneyButton, "Money", {0, 8}, {210, 56},
                               FixArabicText::Number(0), 44, C::white, kBottom);
    panel.moneyText->bold = true;
}
}  // namespace

engine::Template MakeTradingPanelTemplate() {
    return engine::Template("TradingPanel", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>()->sizeDelta = {250, 780};
        AddListeners(root, TradingPanel::Listeners());
        auto* panel = root.AddComponent<TradingPanel>();
        BuildPanelFace(root, *panel);
        // The list ends 640 below the panel's top (220 + 420) and the money button begins at 662
        // (780 - 14 - 104). A taller list would run under the button.
        engine::GameObject* items = W::Box(&root, "Items", {0, -220}, {228, 420}, kTop);
        panel->itemsList = items->AddComponent<TradingPropertyList>();
        // The list component and the layout share one object, so rows placed in content fall
        // straight into the column. The gap comes from TradingPropertyList, which keeps its own
        // idea of the spacing and the layout's the same.
        panel->itemsList->content = items;
        panel->itemsList->tradingPropertyItem = MakeTradingPropertyItemTemplate();
        Stack(items, StackLayout::Mode::COLUMN, TradingPropertyList::kRowGap);
        BuildPanelMoney(root, *panel);
        panel->moneySlider = MakeMoneySliderTemplate();
    });
}

engine::Template MakeTradingUITemplate() {
    return engine::Template("TradingUI", [](engine::GameObject& root) {
        StretchRoot(root);
        AddListeners(root, TradingUI::Listeners());
        auto* ui = root.AddComponent<TradingUI>();
        // Inside the ring of squares of the top view, so it hides none of them.
        engine::Image* bar =
            W::Picture(&root, "PromptBar", {0, -200}, {980, 66}, "round", C::backdrop, kTop);
        bar->raycastTarget = false;  // the board below must still take taps
        ui->promptText = W::Label(bar->gameObject(), "Prompt", {0, 0}, {960, 66}, "", 32, C::white);
        // Four tokens of 220 and three gaps of 40 make exactly 1000, so a wider token or gap needs
        // a wider box.
        ui->tokensParent = W::Box(&root, "Tokens", {0, -20}, {1000, 280});
        Stack(ui->tokensParent, StackLayout::Mode::ROW, 40);
        // The panels and the buttons under them keep to the strips beside the board.
        ui->panelsParent = W::Fill(&root, "Panels");
        auto* panels = ui->panelsParent->GetComponent<engine::RectTransform>();
        // The area is first stretched over the root, then made 288 lower (104 + 184) and moved up
        // by 40, half the difference. That leaves 144 - 40 = 104 free at the top and 144 + 40 =
        // 184 at the bottom. A panel of 780 fits when the root is at least 1068 high.
        panels->sizeDelta = {0, -(kPanelsTop + kPanelsBottom)};
        panels->anchoredPosition = {0, (kPanelsBottom - kPanelsTop) / 2.0f};
        // The margin of 8 matches the 8 and -8 of the button boxes below, which are as wide as a
        // panel, so the buttons stand right under it.
        Stack(ui->panelsParent, StackLayout::Mode::EDGES, 0, 8);
        // The 24 leaves 12 below the box and 12 above it, so it is 160 high. Two buttons of 72
        // with a gap of 12 take 156, and a third would not fit.
        const glm::vec2 buttons{250, kPanelsBottom - 24};
        ui->traderButtonsTransform = W::Box(&root, "TraderButtons", {8, 12}, buttons, {0, 0});
        Stack(ui->traderButtonsTransform, StackLayout::Mode::COLUMN, 12, 0);
        // The trader's box mirrored: anchored to the lower right corner, hence the negative offset
        // across.
        ui->tradeeButtonsTransform = W::Box(&root, "TradeeButtons", {-8, 12}, buttons, {1, 0});
        Stack(ui->tradeeButtonsTransform, StackLayout::Mode::COLUMN, 12, 0);
        ui->TradingToken = MakeTradingTokenTemplate();
        ui->TradingPanel = MakeTradingPanelTemplate();
        // The buttons that move a deal on, offering and accepting, take the go colour; those that
        // end it, cancelling, refusing and withdrawing, take the stop colour.
        ui->cancelButton = ButtonTemplate("CancelButton", "إلغاء", C::stop);
        ui->makeOfferButton = ButtonTemplate("MakeOfferButton", "قدم العرض", C::go);
        ui->refuseOfferButton = ButtonTemplate("RefuseOfferButton", "رفض", C::stop);
        ui->acceptOfferButton = ButtonTemplate("AcceptOfferButton", "قبول", C::go);
        ui->withdrawOfferButton = ButtonTemplate("WithdrawOfferButton", "سحب العرض", C::stop);
    });
}

}  // namespace aqar
