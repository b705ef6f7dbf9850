#include "game/menu/MenuTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/hud/FixArabicText.h"
#include "game/hud/HudWidgets.h"
#include "game/menu/DiceRainController.h"
#include "game/menu/PlayerChooseFrame.h"
#include "game/menu/RotateLights.h"
#include "game/menu/SeatToggleView.h"
#include "game/players/PlayerType.h"
#include "game/scenes/SeatTemplates.h"

namespace aqar {

namespace {
using engine::GameObject;
namespace palette = hud::palette;

constexpr glm::vec4 kSeatColors[] = {{0.85f, 0.16f, 0.16f, 1.0f},
                                     {0.56f, 0.22f, 0.78f, 1.0f},
                                     {0.16f, 0.66f, 0.26f, 1.0f},
                                     {0.16f, 0.42f, 0.92f, 1.0f}};
constexpr glm::vec4 kBackdrop{0.19f, 0.30f, 0.47f, 1.0f};  // the board scene's sky

engine::Image* Disc(const std::string& name, GameObject* parent, glm::vec2 position, float size,
                    glm::vec4 color) {
    engine::Image* disc = hud::Panel(name, parent, position, {size, size}, color, size * 0.5f);
    disc->raycastTarget = false;
    return disc;
}

// A switch with "لاعب" on the right (off) and "حاسوب" on the left (on), Arabic reading order.
void BuildSeatToggle(GameObject& frame, PlayerChooseFrame& chooser) {
    const glm::vec2 size{290, 86};
    const float side = 70;
    engine::Image* face =
        hud::Panel("Toggle", &frame, {0, -150}, size, palette::kInk, size.y * 0.5f);
    GameObject* object = face->gameObject();
    auto* toggle = object->AddComponent<engine::Toggle>();
    engine::Image* knob = hud::Panel("Knob", object, {side, 0}, {size.x * 0.5f - 6, size.y - 12},
                                     palette::kPaper, (size.y - 12) * 0.5f);
    knob->raycastTarget = false;
    auto* view = object->AddComponent<SeatToggleView>();
    view->toggle = toggle;
    view->face = face;
    view->knob = knob->rectTransform();
    view->personX = side;
    view->computerX = -side;
    view->personLabel = hud::Label("Person", object, "لاعب", {side, 0}, {140, 70}, 38);
    view->computerLabel = hud::Label("Computer", object, "حاسوب", {-side, 0}, {140, 70}, 38);
    view->personLabel->bold = view->computerLabel->bold = true;
    engine::Handle<PlayerChooseFrame> handle = chooser.HandleAs<PlayerChooseFrame>();
    toggle->onValueChanged.AddListener([handle](bool on) {
        if (PlayerChooseFrame* f = handle.Get()) f->OnToggleComputer(on);
    });
}

GameObject* MakeDie(const std::string& name, GameObject* parent, glm::vec3 position) {
    GameObject* die = GameObject::Create(name, parent);
    die->GetTransform().SetPosition(position);
    die->GetTransform().SetLocalScale(glm::vec3(0.9f));
    return die;
}
}  // namespace

glm::vec4 SeatColor(int seat) {
    if (seat < 0 || seat >= static_cast<int>(std::size(kSeatColors))) return {0, 0, 0, 1};
    return kSeatColors[seat];
}

engine::Template MakeSeatFrameTemplate(int seat) {
    if (seat < 0 || seat >= static_cast<int>(std::size(kSeatColors))) return {};
    return engine::Template("SeatFrame" + std::to_string(seat), [seat](GameObject& root) {
        const glm::vec4 color = SeatColor(seat);
        root.AddComponent<engine::RectTransform>()->Place({0, 0}, {340, 440});
        auto* panel = root.AddComponent<engine::Image>();
        panel->sprite = "round";
        panel->cornerRadius = 36;
        panel->color = color;
        Disc("Badge", &root, {0, 90}, 170, palette::kPaper);
        Disc("Token", &root, {0, 90}, 124, color);
        engine::Text* number =
            hud::Label("Number", &root, FixArabicText::Shape(std::to_string(seat + 1)), {0, 90},
                       {124, 124}, 72, palette::kWhite, false);
        number->bold = true;
        engine::Text* name = hud::Label("Name", &root, SeatName(static_cast<PlayerType>(seat)),
                                        {0, -40}, {320, 80}, 54, palette::kWhite);
        name->bold = true;
        auto* chooser = root.AddComponent<PlayerChooseFrame>();
        chooser->index = seat;
        BuildSeatToggle(root, *chooser);
    });
}

LoadingScreenParts BuildLoadingScreen() {
    GameObject* screen = GameObject::Create("LoadingScreen");
    screen->AddComponent<engine::RectTransform>()->Stretch();
    screen->AddComponent<engine::Canvas>()->sortingOrder = 100;
    auto* shade = screen->AddComponent<engine::Image>();
    shade->color = {kBackdrop.r * 0.6f, kBackdrop.g * 0.6f, kBackdrop.b * 0.6f, 0.96f};
    hud::Label("Caption", screen, "جار تحميل اللعبة", {0, 90}, {1200, 120}, 84, palette::kWhite)
        ->bold = true;
    hud::Panel("Bar", screen, {0, -60}, {960, 56}, {0, 0, 0, 0.45f}, 28)->raycastTarget = false;
    engine::Image* fill = hud::Panel("Fill", screen, {0, -60}, {940, 40}, palette::kGold, 20);
    fill->raycastTarget = false;
    fill->fillMethod = engine::Image::FillMethod::HORIZONTAL;
    fill->fillAmount = 0.0f;
    screen->SetActive(false);
    return {screen, fill};
}

BackdropParts BuildMenuBackdrop() {
    GameObject* cameraObject = GameObject::Create(engine::Camera::kMainCameraName);
    cameraObject->GetTransform().SetPosition({0, 0, -20});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(6);
    camera->backgroundColor = kBackdrop;

    GameObject* lights = GameObject::Create("Lights");
    lights->GetTransform().SetPosition({0, 1.6f, 8});
    auto* rotate = lights->AddComponent<RotateLights>();
    rotate->_lights = lights->GetHandle();
    rotate->_cycleLength = 16;  // a slow glow behind the title

    GameObject* rain = GameObject::Create("DiceRain");
    auto* controller = rain->AddComponent<DiceRainController>();
    const glm::vec3 spots[] = {{-8.6f, 4.5f, 4},  {-6.2f, -2.5f, 3}, {-3.8f, 7.5f, 5},
                               {-1.5f, -7.0f, 4}, {1.8f, 2.0f, 5},   {4.1f, -4.5f, 3},
                               {6.5f, 8.5f, 4},   {8.8f, -0.5f, 5}};
    for (std::size_t i = 0; i < std::size(spots); ++i)
        controller->dice.push_back(MakeDie("Die" + std::to_string(i), rain, spots[i])->GetHandle());
    return {rotate, controller};
}

}  // namespace aqar
