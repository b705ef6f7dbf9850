/*
 * Builds the in-game menu in code and moves it between its pages. Build creates the canvas, the
 * open button and a shade that holds the main, rules and confirm pages; all are made once and then
 * shown or hidden by scale. Show is the single place that changes page_, and it derives what is
 * visible from it. Buttons, Esc and the window's close request all go through Show, and the
 * confirm page serves both leaving the game and closing the window, with page_ telling OnConfirmed
 * which was asked.
 */
#include "game/hud/GameMenu.h"

#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/CloseGuard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/events/GameEventListener.h"
#include "game/events/ScreenCues.h"
#include "game/pace/Pace.h"
#include "game/sound/SoundControls.h"
#include "game/ui/FixArabicText.h"
#include "game/ui/HudWidgets.h"

namespace aqar {

namespace {
using namespace hud;

constexpr glm::vec2 kPanel{840, 820};
constexpr float kRulesFont = 23.0f;
constexpr float kRulesLine = 31.0f;

// One topic a paragraph, each shown with a little room before the next.
constexpr const char* kRules[] = {
    "في دورك ترمي النردين وتتقدم بمجموعهما، ولا تعطيك الرمية المزدوجة رمية أخرى.",
    "عقار لا مالك له: اشتره بسعره، أو اطرحه في مزاد يأخذه فيه صاحب أعلى عرض عند انتهاء الوقت.",
    "عقار يملكه غيرك: تدفع له إيجاره، والمرهون يأخذ ربع إيجاره فقط.",
    "من ملك كل عقارات لون واحد طورها: مرآب ثم صالة ثم متجر، وكل تطوير يرفع الإيجار.",
    "الرهن يعطيك قيمة رهن العقار، وفك الرهن يكلف أكثر منها.",
    "النادي: تدفع رسوم المرور، أو تشتري العضوية ما دام فيه أقل من عضوين فيمر العضو بعدها مجانًا.",
    "السجن: تبدأ دورك فيه فتدفع كفالة ٥٠ أو ترمي النرد، والزوج يخرجك ويحركك، وبطاقة العفو تخرجك "
    "دون مقابل.",
    "الحافلة: تتقدم في رميتك التالية ضعف ما يظهر على النرد.",
    "خانتا الحظ والمحكمة: تسحب بطاقة ويُنفذ ما كُتب عليها.",
    "المقايضة: تختار لاعبًا وما تعطيه وما تأخذه من عقارات ومال، وله أن يقبل أو يرفض.",
    "إن لم يكفِ رصيدك لدين بعت التطويرات ورهنت العقارات، فإن لم تكفِ أملاكك أفلست. آخر من يبقى يفوز.",
};

// Zero scale hides an object but leaves it active, so hidden pages keep their widgets and
// listeners ready for the next Show.
void Scale(engine::GameObject* object, bool shown) {
    if (object) object->GetTransform().SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
}

// The height also names the button, as in Choice215 or Choice-155, so two choices on one page need
// different heights to have different names.
engine::Button* Choice(engine::GameObject* page, const char* caption, float y, glm::vec4 color) {
    return MakeButton(std::string("Choice") + std::to_string(static_cast<int>(y)), page, caption,
                      {0, y}, {520, 92}, color);
}

// The listeners hold a reference to the menu, which sits on the canvas above these buttons.
void BuildMainPage(GameMenu& menu, engine::GameObject* panel) {
    menu.mainPage = Box("MainPage", panel, {0, 0}, kPanel);
    Label("Title", menu.mainPage, "القائمة", {0, 330}, {600, 90}, 54, palette::kInk)->bold = true;
    Choice(menu.mainPage, "متابعة اللعب", 215, palette::kGo)->onClick.AddListener([&menu] {
        menu.Show(GameMenu::Page::CLOSED);
    });
    engine::Button* speed = Choice(menu.mainPage, "", 105, palette::kCalm);
    // The button starts with no caption; the text is kept so that RefreshSpeed can write the
    // current speed into it.
    menu.speedCaption = speed->gameObject()->GetComponentInChildren<engine::Text>();
    speed->onClick.AddListener([&menu] { menu.OnSpeedClicked(); });
    // The sound panel places itself 435 below its parent's centre.
    SoundControls::BuildMenuPanel(Box("Sound", menu.mainPage, {0, 435 - 25}, {10, 10}));
    Choice(menu.mainPage, "كيف تلعب", -155, palette::kCalm)->onClick.AddListener([&menu] {
        menu.Show(GameMenu::Page::RULES);
    });
    Choice(menu.mainPage, "العودة إلى البداية", -270, palette::kStop)->onClick.AddListener([&menu] {
        menu.Show(GameMenu::Page::LEAVE);
    });
}

// Lays out the rules line by line from the top, since each wrapped line is its own label. A
// paragraph of two lines starting at 350 puts them at 350 and 319; y then stands at 288, and the
// gap of 9.3 starts the next paragraph at 278.7.
void BuildRulesPage(GameMenu& menu, engine::GameObject* panel) {
    // Taller than the menu itself: the page covers it.
    const glm::vec2 size{kPanel.x + 60, 960};
    menu.rulesPage = Panel("RulesPage", panel, {0, 0}, size, palette::kPaper, 36)->gameObject();
    Label("Title", menu.rulesPage, "كيف تلعب", {0, 420}, {600, 70}, 44, palette::kInk)->bold = true;
    const float width = size.x - 100;
    float y = 350;
    int row = 0;
    for (const char* paragraph : kRules) {
        // The paragraph is shaped and wrapped as a whole, then split at the line breaks. The
        // pieces are already shaped, so they go straight into the label and not through SetShaped,
        // which would shape them again.
        std::istringstream lines(FixArabicText::ShapeToWidth(paragraph, width, kRulesFont));
        for (std::string line; std::getline(lines, line); y -= kRulesLine) {
            engine::Text* text = Label("Line" + std::to_string(row++), menu.rulesPage, "", {0, y},
                                       {width, kRulesLine}, kRulesFont, palette::kInk, false);
            text->align = engine::Text::Align::RIGHT;
            text->text = line;
        }
        y -= kRulesLine * 0.3f;
    }
    MakeButton("Back", menu.rulesPage, "رجوع", {0, -415}, {300, 84}, palette::kCalm)
        ->onClick.AddListener([&menu] { menu.Show(GameMenu::Page::MAIN); });
}

void BuildConfirmPage(GameMenu& menu, engine::GameObject* panel) {
    menu.confirmPage = Box("ConfirmPage", panel, {0, 0}, kPanel);
    // Left empty here: Show writes the question for the page being asked.
    menu.confirmText =
        Label("Question", menu.confirmPage, "", {0, 120}, {700, 200}, 44, palette::kInk, false);
    MakeButton("Yes", menu.confirmPage, "نعم", {150, -120}, {240, 92}, palette::kStop)
        ->onClick.AddListener([&menu] { menu.OnConfirmed(); });
    // Goes to the main page even if the question came from closing the window while the menu was
    // shut.
    MakeButton("No", menu.confirmPage, "لا", {-150, -120}, {240, 92}, palette::kGo)
        ->onClick.AddListener([&menu] { menu.Show(GameMenu::Page::MAIN); });
}
}  // namespace

GameMenu* GameMenu::Build() {
    engine::GameObject* root = engine::GameObject::Create("MenuCanvas");
    root->AddComponent<engine::RectTransform>()->Stretch();
    root->AddComponent<engine::Canvas>()->sortingOrder = 10;
    // Start looks these listeners up on the same object, so they must be added before it runs.
    AddScreenCueListeners(*root);
    auto* menu = root->AddComponent<GameMenu>();
    // Under the first panel, clear of the board's top corner on every screen shape.
    menu->openButton = MakeButton("MenuButton", root, "القائمة", {115, -215}, {170, 84},
                                  palette::kCalm, {0.0f, 1.0f});
    menu->openButton->onClick.AddListener([menu] { menu->Show(Page::MAIN); });
    // The shade catches every press while the menu is open.
    engine::Image* shade = Panel("Shade", root, {0, 0}, {0, 0}, {0, 0, 0, 0.6f}, 0);
    shade->rectTransform()->Stretch();
    // The panel and its pages are children of the shade, so scaling the shade to zero hides the
    // whole menu at once.
    menu->shade = shade->gameObject();
    engine::GameObject* panel =
        Panel("Panel", menu->shade, {0, 0}, kPanel, palette::kPaper, 36)->gameObject();
    BuildMainPage(*menu, panel);
    BuildRulesPage(*menu, panel);
    BuildConfirmPage(*menu, panel);
    // Comes last because Show needs the shade and pages in place; until this call they would all
    // be visible together.
    menu->Show(Page::CLOSED);
    return menu;
}

void GameMenu::Start() {
    // The auction and trading screens use the whole view, panels to the edges: the button steps
    // aside while one is open, and Esc still opens the menu.
    BindScreenCues(gameObject()->GetComponents<GameEventListener>(), 0, [this](bool open) {
        if (openButton) Scale(openButton->gameObject(), !open);
    });
    // The first close of the window asks; a close while it asks goes through.
    engine::CloseGuard::Set([this] {
        // Returning true lets the window close. The first request switches to the QUIT page and
        // returns false, so a second one finds that page and passes. Answering no or pressing Esc
        // leaves the page, and the next request asks again.
        if (page_ == Page::QUIT) return true;
        Show(Page::QUIT);
        return false;
    });
}

void GameMenu::OnDisable() {
    // The guard's callback captures this menu, so it is replaced with an empty one before the menu
    // goes away.
    engine::CloseGuard::Set({});
}

void GameMenu::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::ESCAPE)) return;
    // With the menu closed, onEscape gets the key first, and returning true means it used the key
    // up. With the menu open it is not consulted.
    if (page_ == Page::CLOSED && onEscape && onEscape()) return;
    // Esc closes the menu from whichever page is open; it does not step back from the rules or a
    // question to the main page.
    Show(page_ == Page::CLOSED ? Page::MAIN : Page::CLOSED);
}

// Sets every page's visibility on each call, so any page can follow any other without undoing the
// last one. LEAVE and QUIT share the confirm page and differ only in the question.
void GameMenu::Show(Page page) {
    page_ = page;
    Scale(shade, page != Page::CLOSED);
    Scale(mainPage, page == Page::MAIN);
    Scale(rulesPage, page == Page::RULES);
    const bool asking = page == Page::LEAVE || page == Page::QUIT;
    Scale(confirmPage, asking);
    if (asking && confirmText)
        FixArabicText::SetShaped(*confirmText, page == Page::LEAVE
                                                   ? "هل تترك هذه اللعبة وتعود إلى البداية؟"
                                                   : "هل تترك اللعبة وتغلق النافذة؟");
    // The speed is read again each time the main page appears, so the caption does not depend on
    // the menu having made the last change.
    if (page == Page::MAIN) RefreshSpeed();
}

void GameMenu::OnSpeedClicked() {
    // The caption is then refreshed from Pace itself, so it shows the speed actually in force.
    Pace::ChooseSpeed(Pace::Next(Pace::Speed()));
    RefreshSpeed();
}

void GameMenu::RefreshSpeed() {
    // The number is joined to the caption before shaping, so that the whole line is put in reading
    // order together.
    if (speedCaption)
        FixArabicText::SetShaped(*speedCaption, "السرعة ×" + std::to_string(Pace::Speed()));
}

void GameMenu::OnConfirmed() {
    if (page_ == Page::QUIT) {
        // page_ is still QUIT here, the one page on which the close guard answers true. Showing
        // another page first would make the guard ask again.
        engine::CloseGuard::RequestClose();
        return;
    }
    // A roll left in the air must not leave the menus fast.
    engine::Time::SetTimeScale(1.0f);
    // The LEAVE answer shuts the menu before the first scene in the build order is loaded.
    Show(Page::CLOSED);
    engine::SceneManager::LoadScene(0);
}

}  // namespace aqar
