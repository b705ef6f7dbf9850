#include "game/hud/GameMenu.h"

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
#include "game/hud/FixArabicText.h"
#include "game/hud/HudWidgets.h"
#include "game/pace/Pace.h"
#include "game/sound/SoundControls.h"

namespace aqar {

namespace {
using namespace hud;

constexpr glm::vec2 kPanel{840, 820};
constexpr float kRulesFont = 25.0f;

constexpr const char* kRules =
    "في دورك ترمي النردين وتتقدم بمجموعهما، ولا تعطيك الرمية المزدوجة رمية أخرى. "
    "إذا وقفت على عقار لا مالك له فلك أن تشتريه بسعره أو أن تطرحه في مزاد يزايد فيه "
    "اللاعبون حتى ينتهي وقته فيأخذه صاحب أعلى عرض. "
    "إذا وقفت على عقار يملكه غيرك دفعت له إيجاره، والعقار المرهون يأخذ ربع إيجاره فقط. "
    "من ملك كل عقارات لون واحد طورها: كراج ثم صالة ثم سوق، وكل تطوير يرفع الإيجار. "
    "لك أن ترهن عقارًا فتأخذ قيمة رهنه، ثم تفك رهنه لاحقًا بثمن أعلى. "
    "في النادي تدفع رسوم المرور، أو تشتري العضوية ما دام فيه أقل من عضوين، فيمر العضو بعدها "
    "مجانًا. "
    "من دخل السجن يبدأ دوره فيه: يدفع كفالة ٥٠ أو يرمي النرد، فإن رمى زوجًا خرج وتقدم، "
    "وإلا بقي، وبطاقة العفو تخرجه دون مقابل. "
    "من وقف على الحافلة تقدم في رميته التالية ضعف ما يظهر على النرد. "
    "خانتا الحظ والمحكمة تسحبان بطاقة يُنفذ ما كُتب عليها. "
    "في المقايضة تختار لاعبًا وما تعطيه وما تأخذه من عقارات ومال، وله أن يقبل أو يرفض. "
    "من لم يكفه رصيده لدين جمع المال ببيع التطويرات ورهن العقارات، فإن لم تكفِ أملاكه أفلس. "
    "آخر من يبقى يفوز.";

void Scale(engine::GameObject* object, bool shown) {
    if (object) object->GetTransform().SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
}

engine::Button* Choice(engine::GameObject* page, const char* caption, float y, glm::vec4 color) {
    return MakeButton(std::string("Choice") + std::to_string(static_cast<int>(y)), page, caption,
                      {0, y}, {520, 92}, color);
}

void BuildMainPage(GameMenu& menu, engine::GameObject* panel) {
    menu.mainPage = Box("MainPage", panel, {0, 0}, kPanel);
    Label("Title", menu.mainPage, "القائمة", {0, 330}, {600, 90}, 54, palette::kInk)->bold = true;
    Choice(menu.mainPage, "متابعة اللعب", 215, palette::kGo)
        ->onClick.AddListener([&menu] { menu.Show(GameMenu::Page::CLOSED); });
    engine::Button* speed = Choice(menu.mainPage, "", 105, palette::kCalm);
    menu.speedCaption = speed->gameObject()->GetComponentInChildren<engine::Text>();
    speed->onClick.AddListener([&menu] { menu.OnSpeedClicked(); });
    // The sound panel places itself 435 below its parent's centre.
    SoundControls::BuildMenuPanel(Box("Sound", menu.mainPage, {0, 435 - 25}, {10, 10}));
    Choice(menu.mainPage, "كيف تلعب", -155, palette::kCalm)
        ->onClick.AddListener([&menu] { menu.Show(GameMenu::Page::RULES); });
    Choice(menu.mainPage, "العودة إلى البداية", -270, palette::kStop)
        ->onClick.AddListener([&menu] { menu.Show(GameMenu::Page::LEAVE); });
}

void BuildRulesPage(GameMenu& menu, engine::GameObject* panel) {
    menu.rulesPage = Box("RulesPage", panel, {0, 0}, kPanel);
    Label("Title", menu.rulesPage, "كيف تلعب", {0, 355}, {600, 70}, 44, palette::kInk)->bold = true;
    engine::Text* text = Label("Text", menu.rulesPage, "", {0, 0}, {kPanel.x - 80, 580},
                               kRulesFont, palette::kInk, false);
    text->wrap = true;
    text->align = engine::Text::Align::RIGHT;
    text->valign = engine::Text::VAlign::TOP;
    FixArabicText::SetShaped(*text, kRules);
    MakeButton("Back", menu.rulesPage, "رجوع", {0, -345}, {300, 84}, palette::kCalm)
        ->onClick.AddListener([&menu] { menu.Show(GameMenu::Page::MAIN); });
}

void BuildConfirmPage(GameMenu& menu, engine::GameObject* panel) {
    menu.confirmPage = Box("ConfirmPage", panel, {0, 0}, kPanel);
    menu.confirmText = Label("Question", menu.confirmPage, "", {0, 120}, {700, 200}, 44,
                             palette::kInk, false);
    MakeButton("Yes", menu.confirmPage, "نعم", {150, -120}, {240, 92}, palette::kStop)
        ->onClick.AddListener([&menu] { menu.OnConfirmed(); });
    MakeButton("No", menu.confirmPage, "لا", {-150, -120}, {240, 92}, palette::kGo)
        ->onClick.AddListener([&menu] { menu.Show(GameMenu::Page::MAIN); });
}
}  // namespace

GameMenu* GameMenu::Build() {
    engine::GameObject* root = engine::GameObject::Create("MenuCanvas");
    root->AddComponent<engine::RectTransform>()->Stretch();
    root->AddComponent<engine::Canvas>()->sortingOrder = 10;
    auto* menu = root->AddComponent<GameMenu>();
    menu->openButton = MakeButton("MenuButton", root, "القائمة", {-670, -90}, {170, 84},
                                  palette::kCalm, {1.0f, 1.0f});
    menu->openButton->onClick.AddListener([menu] { menu->Show(Page::MAIN); });
    // The shade catches every press while the menu is open.
    engine::Image* shade = Panel("Shade", root, {0, 0}, {0, 0}, {0, 0, 0, 0.6f}, 0);
    shade->rectTransform()->Stretch();
    menu->shade = shade->gameObject();
    engine::GameObject* panel =
        Panel("Panel", menu->shade, {0, 0}, kPanel, palette::kPaper, 36)->gameObject();
    BuildMainPage(*menu, panel);
    BuildRulesPage(*menu, panel);
    BuildConfirmPage(*menu, panel);
    menu->Show(Page::CLOSED);
    return menu;
}

void GameMenu::Start() {
    // The first close of the window asks; a close while it asks goes through.
    engine::CloseGuard::Set([this] {
        if (page_ == Page::QUIT) return true;
        Show(Page::QUIT);
        return false;
    });
}

void GameMenu::OnDisable() {
    engine::CloseGuard::Set({});
}

void GameMenu::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::ESCAPE)) return;
    Show(page_ == Page::CLOSED ? Page::MAIN : Page::CLOSED);
}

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
    if (page == Page::MAIN) RefreshSpeed();
}

void GameMenu::OnSpeedClicked() {
    Pace::ChooseSpeed(Pace::Next(Pace::Speed()));
    RefreshSpeed();
}

void GameMenu::RefreshSpeed() {
    if (speedCaption)
        FixArabicText::SetShaped(*speedCaption, "السرعة ×" + std::to_string(Pace::Speed()));
}

void GameMenu::OnConfirmed() {
    if (page_ == Page::QUIT) {
        engine::CloseGuard::RequestClose();
        return;
    }
    // A roll left in the air must not leave the menus fast.
    engine::Time::SetTimeScale(1.0f);
    Show(Page::CLOSED);
    engine::SceneManager::LoadScene(0);
}

}  // namespace aqar
