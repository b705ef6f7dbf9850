/*
 * Builds the start menu's objects in code: the seat frames, the loading screen and the moving
 * backdrop. A seat frame comes as a template whose builder adds the panel, the badge and a
 * PlayerChooseFrame, then two switches that report to that chooser. The loading screen is made
 * hidden and handed back with its bar's fill for others to drive. The backdrop makes the camera,
 * the sun, the turning beams and the falling dice, and returns the components that move them. The
 * beam and glow pictures are painted on first use and shared through the sprite library.
 */
#include "game/menu/MenuTemplates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Models.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menu/DiceRainController.h"
#include "game/menu/PlayerChooseFrame.h"
#include "game/menu/RotateLights.h"
#include "game/menu/SeatToggleView.h"
#include "game/types/PlayerType.h"
#include "game/types/Seat.h"
#include "game/ui/FixArabicText.h"
#include "game/ui/HudWidgets.h"

namespace aqar {

namespace {
using engine::GameObject;
namespace palette = hud::palette;

// Also the bound checked before a seat number is cast to PlayerType.
constexpr int kSeatCount = 4;                              // one frame per PlayerType, in its order
constexpr glm::vec4 kBackdrop{0.19f, 0.30f, 0.47f, 1.0f};  // the board scene's sky

engine::Image* Disc(const std::string& name, GameObject* parent, glm::vec2 position, float size,
                    glm::vec4 color) {
    // A corner radius of half the side turns the square panel into a circle.
    engine::Image* disc = hud::Panel(name, parent, position, {size, size}, color, size * 0.5f);
    disc->raycastTarget = false;
    return disc;
}

// A two-sided switch: `off` on the right, `on` on the left (Arabic reading order), its knob
// sliding between them.
struct SwitchLook {
    const char* name;
    float y;
    float height;
    float labelHeight;
    float fontSize;
    glm::vec4 knobColor;
    std::pair<const char*, const char*> offLabel;  // object name, caption
    std::pair<const char*, const char*> onLabel;
};

SeatToggleView* BuildSwitch(GameObject& frame, const SwitchLook& look) {
    const glm::vec2 size{290, look.height};
    // Distance of each side's centre from the middle of the switch; off lies at +70 and on at -70.
    const float side = 70;
    engine::Image* face =
        hud::Panel(look.name, &frame, {0, look.y}, size, palette::kInk, size.y * 0.5f);
    GameObject* object = face->gameObject();
    auto* toggle = object->AddComponent<engine::Toggle>();
    // The knob covers one half with a small margin. For a height of 86 it is 139 wide and 74 high;
    // centred at 70 it ends at 139.5, inside the face's edge at 145.
    engine::Image* knob = hud::Panel("Knob", object, {side, 0}, {size.x * 0.5f - 6, size.y - 12},
                                     look.knobColor, (size.y - 12) * 0.5f);
    // Leaves presses to the face behind the knob, on the object that holds the toggle.
    knob->raycastTarget = false;
    auto* view = object->AddComponent<SeatToggleView>();
    view->toggle = toggle;
    view->face = face;
    view->knob = knob->rectTransform();
    // The view's "person" fields stand for the off side and its "computer" fields for the on side,
    // whatever the captions say; the level switch uses them for its two strengths.
    view->personX = side;
    view->computerX = -side;
    const glm::vec2 labelSize{140, look.labelHeight};
    view->personLabel = hud::Label(look.offLabel.first, object, look.offLabel.second, {side, 0},
                                   labelSize, look.fontSize);
    view->computerLabel = hud::Label(look.onLabel.first, object, look.onLabel.second, {-side, 0},
                                     labelSize, look.fontSize);
    view->personLabel->bold = view->computerLabel->bold = true;
    return view;
}

// "لاعب" (a person, off) or "حاسوب" (a computer, on).
engine::Toggle* BuildSeatToggle(GameObject& frame, PlayerChooseFrame& chooser) {
    engine::Toggle* toggle =
        BuildSwitch(
            frame,
            {"Toggle", -80, 86, 70, 38, palette::kPaper, {"Person", "لاعب"}, {"Computer", "حاسوب"}})
            ->toggle;
    // The listener keeps a handle, not a reference, so a change heard after the chooser is gone
    // does nothing.
    engine::Handle<PlayerChooseFrame> handle = chooser.HandleAs<PlayerChooseFrame>();
    toggle->onValueChanged.AddListener([handle](bool on) {
        if (PlayerChooseFrame* f = handle.Get()) f->OnToggleComputer(on);
    });
    return toggle;
}

// Under a computer seat: "عادي" (the standard computer, off) or "قوي" (the strong one, on);
// the knob turns gold for the strong one.
void BuildLevelToggle(GameObject& frame, PlayerChooseFrame& chooser, engine::Toggle& seat) {
    SeatToggleView* view = BuildSwitch(
        frame,
        {"Level", -172, 76, 64, 34, palette::kGold, {"Standard", "عادي"}, {"Strong", "قوي"}});
    engine::Toggle* toggle = view->toggle;
    // Ties this switch to the seat's toggle, which is why that one has to be built first.
    view->shownBy = &seat;
    // The view needs the knob's image as well as its rectangle, since this switch changes the
    // knob's colour and not only its place.
    view->knobImage = view->knob->gameObject()->GetComponent<engine::Image>();
    view->onColor = palette::kGold;
    view->offColor = palette::kPaper;
    engine::Handle<PlayerChooseFrame> handle = chooser.HandleAs<PlayerChooseFrame>();
    toggle->onValueChanged.AddListener([handle](bool on) {
        if (PlayerChooseFrame* f = handle.Get()) f->OnToggleStrong(on);
    });
}

GameObject* MakeDie(const std::string& name, GameObject* parent, glm::vec3 position,
                    glm::vec3 tilt) {
    GameObject* die = GameObject::Create(name, parent);
    die->GetTransform().SetPosition(position);
    die->GetTransform().SetLocalEulerAngles(tilt);
    die->GetTransform().SetLocalScale(glm::vec3(1.1f));
    engine::Models::Die(die);
    return die;
}

// A beam of light: a wedge, a point at the bottom widening to the top, soft at its sides and
// fading towards its far end. Painted once and kept in the sprite library.
const char* BeamSprite() {
    static const char* const kName = "menu-beam";
    // The name is the key: once the picture is in the library, later calls return here without
    // painting.
    if (engine::SpriteLibrary::Contains(kName)) return kName;
    engine::SpriteImage image;
    image.width = 64;
    image.height = 256;
    image.rgba.resize(static_cast<std::size_t>(image.width * image.height * 4));
    for (int y = 0; y < image.height; ++y) {
        // Runs from 1 in the first row to 0 in the last, so the wedge is widest at row 0 and
        // closes to a point at the bottom.
        const float up = 1.0f - static_cast<float>(y) / static_cast<float>(image.height - 1);
        const float halfWidth = 0.5f * up;  // of the picture's width, at this height
        for (int x = 0; x < image.width; ++x) {
            // Distance of the pixel's centre from the picture's middle, as a share of the width: 0
            // in the middle, nearly 0.5 at the sides.
            const float across = std::abs((static_cast<float>(x) + 0.5f) / image.width - 0.5f);
            // Full strength over the inner half of the wedge, then a straight fall to 0 at its
            // side. With halfWidth 0.5, a pixel 0.25 out gives 1 and one 0.4 out gives 0.4. The
            // last row has no width and is set to 0, which avoids dividing by zero.
            const float edge =
                halfWidth <= 0 ? 0
                               : std::clamp((halfWidth - across) / (halfWidth * 0.5f), 0.0f, 1.0f);
            // Opacity goes from 1 at the point to 0.3 at the wide end.
            const float fade = 1.0f - 0.7f * up;
            std::uint8_t* px =
                image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
            // The picture is plain white with its shape in the alpha, so the renderer's colour
            // decides the tint.
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<std::uint8_t>(255.0f * edge * fade);
        }
    }
    engine::SpriteLibrary::Add(kName, std::move(image));
    return kName;
}

// A round glow, brightest in the middle and fading to nothing at its rim.
const char* GlowSprite() {
    static const char* const kName = "menu-glow";
    if (engine::SpriteLibrary::Contains(kName)) return kName;
    engine::SpriteImage image;
    image.width = image.height = 128;
    image.rgba.resize(static_cast<std::size_t>(image.width * image.height * 4));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / image.width - 0.5f;
            const float dy = (static_cast<float>(y) + 0.5f) / image.height - 0.5f;
            // 1 at the centre and 0 from half the picture's width outwards, so the corners stay
            // fully clear.
            const float falloff =
                std::clamp(1.0f - 2.0f * std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            std::uint8_t* px =
                image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
            px[0] = px[1] = px[2] = 255;
            // Squaring softens the rim: halfway out the falloff is 0.5, which gives an alpha of 63
            // and not 127.
            px[3] = static_cast<std::uint8_t>(255.0f * falloff * falloff);
        }
    }
    engine::SpriteLibrary::Add(kName, std::move(image));
    return kName;
}

// Beams of light fanning out from the centre, alternately brighter, with a glow in the middle;
// they turn as one about the object's z axis.
void AddBeams(GameObject& lights) {
    constexpr int kBeams = 12;
    constexpr float kLength = 26.0f;
    for (int i = 0; i < kBeams; ++i) {
        GameObject* arm = GameObject::Create("Beam" + std::to_string(i), &lights);
        // Each arm turns about the hub, 30 degrees on from the one before.
        arm->GetTransform().SetLocalEulerAngles({0, 0, 360.0f * static_cast<float>(i) / kBeams});
        GameObject* beam = GameObject::Create("Light", arm);
        // Moved out by half its length, 13 units, so that the narrow end sits at the hub and the
        // arm's turn swings the whole beam.
        beam->GetTransform().SetLocalPosition({0, kLength * 0.5f, 0});
        // The count of beams must stay even for the alternation to close: beam 11 is faint and
        // beam 0 beside it is bright.
        const float alpha = i % 2 ? 0.10f : 0.20f;
        auto* sprite = beam->AddComponent<engine::SpriteRenderer>(
            BeamSprite(), glm::vec4(1, 0.86f, 0.45f, alpha));
        sprite->size = {4.2f, kLength};
    }
    GameObject* glow = GameObject::Create("Glow", &lights);
    // Slightly nearer the camera than the beams, so the glow lies over the point where they meet.
    glow->GetTransform().SetLocalPosition({0, 0, -0.01f});
    glow->AddComponent<engine::SpriteRenderer>(GlowSprite(), glm::vec4(1, 0.9f, 0.55f, 0.35f))
        ->size = {9, 9};
}
}  // namespace

// A seat outside 0 to 3 gets opaque black instead of an invalid cast.
glm::vec4 SeatColor(int seat) {
    if (seat < 0 || seat >= kSeatCount) return {0, 0, 0, 1};
    return SeatOf(static_cast<PlayerType>(seat)).color;
}

engine::Template MakeSeatFrameTemplate(int seat) {
    // An unknown seat gives a default-made template with no builder of ours in it.
    if (seat < 0 || seat >= kSeatCount) return {};
    // The seat is captured by value, because the builder can run after this call has returned.
    return engine::Template("SeatFrame" + std::to_string(seat), [seat](GameObject& root) {
        const glm::vec4 color = SeatColor(seat);
        root.AddComponent<engine::RectTransform>()->Place({0, 0}, {340, 440});
        auto* panel = root.AddComponent<engine::Image>();
        panel->sprite = "round";
        panel->cornerRadius = 36;
        panel->color = color;
        // The two discs share a centre, and the smaller one in the seat's colour leaves a pale
        // ring 20 wide around it.
        Disc("Badge", &root, {0, 125}, 150, palette::kPaper);
        Disc("Token", &root, {0, 125}, 110, color);
        // Seats count from 0 in code but from 1 on screen.
        engine::Text* number = hud::Label("Number", &root, FixArabicText::Number(seat + 1),
                                          {0, 125}, {110, 110}, 64, palette::kWhite, false);
        number->bold = true;
        engine::Text* name = hud::Label("Name", &root, SeatName(static_cast<PlayerType>(seat)),
                                        {0, 10}, {320, 80}, 54, palette::kWhite);
        name->bold = true;
        auto* chooser = root.AddComponent<PlayerChooseFrame>();
        // Set before the switches are built, so the chooser knows its seat before a listener can
        // call it.
        chooser->index = seat;
        engine::Toggle* toggle = BuildSeatToggle(root, *chooser);
        BuildLevelToggle(root, *chooser, *toggle);
    });
}

LoadingScreenParts BuildLoadingScreen() {
    GameObject* screen = GameObject::Create("LoadingScreen");
    screen->AddComponent<engine::RectTransform>()->Stretch();
    // A high order, to draw the screen above canvases with lower ones.
    screen->AddComponent<engine::Canvas>()->sortingOrder = 100;
    auto* shade = screen->AddComponent<engine::Image>();
    // The sky colour darkened to 60 percent and almost opaque, so the menu barely shows through.
    shade->color = {kBackdrop.r * 0.6f, kBackdrop.g * 0.6f, kBackdrop.b * 0.6f, 0.96f};
    hud::Label("Caption", screen, "جار تحميل اللعبة", {0, 90}, {1200, 120}, 84, palette::kWhite)
        ->bold = true;
    hud::Panel("Bar", screen, {0, -60}, {960, 56}, {0, 0, 0, 0.45f}, 28)->raycastTarget = false;
    // Smaller than the bar behind it, leaving a border of 10 at the ends and 8 above and below.
    engine::Image* fill = hud::Panel("Fill", screen, {0, -60}, {940, 40}, palette::kGold, 20);
    fill->raycastTarget = false;
    fill->fillMethod = engine::Image::FillMethod::HORIZONTAL;
    fill->fillOrigin = engine::Image::FillOrigin::END;  // Arabic reads from the right
    fill->fillAmount = 0.0f;
    // Hidden until a game loads; GameController::StartGame switches on the loading screen it
    // holds.
    screen->SetActive(false);
    return {screen, fill};
}

BackdropParts BuildMenuBackdrop(glm::vec2 lightsAt) {
    GameObject* cameraObject = GameObject::Create(engine::Camera::kMainCameraName);
    cameraObject->GetTransform().SetPosition({0, 0, -20});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(6);
    camera->backgroundColor = kBackdrop;

    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({35, -25, 0});
    auto* light = sun->AddComponent<engine::DirectionalLight>();
    light->shadows = false;  // nothing to fall on
    light->intensity = 0.7f;

    GameObject* lights = GameObject::Create("Lights");
    // Farther back than the dice, which lie at depths 3 to 5, so the dice pass in front of the
    // beams.
    lights->GetTransform().SetPosition({lightsAt.x, lightsAt.y, 8});
    AddBeams(*lights);
    auto* rotate = lights->AddComponent<RotateLights>();
    // The component turns the object in this handle, so it has to be given even though both sit on
    // the same one.
    rotate->_lights = lights->GetHandle();
    rotate->_cycleLength = 16;  // a slow glow behind the title

    GameObject* rain = GameObject::Create("DiceRain");
    // Speed, floor and ceiling keep their defaults. The starting heights below, from -7 to 8.5,
    // all lie inside the band of -10 to 10, so each die has a cycle of 10 seconds and they differ
    // only in where they begin.
    auto* controller = rain->AddComponent<DiceRainController>();
    // Clear of the middle, where the captions and controls are.
    const glm::vec3 spots[] = {{-9.3f, 4.5f, 4},  {-7.4f, -2.5f, 3}, {-5.6f, 7.5f, 5},
                               {-4.2f, -7.0f, 4}, {4.3f, 2.0f, 5},   {5.7f, -4.5f, 3},
                               {7.5f, 8.5f, 4},   {9.3f, -0.5f, 5}};
    // The list has to be filled before the controller's Start, which goes through it once. Tilts
    // grow with the index so the dice do not turn alike: die 0 is straight, die 1 has 37 and 53
    // degrees, die 2 has 74 and 106.
    for (std::size_t i = 0; i < std::size(spots); ++i)
        controller->dice.push_back(
            MakeDie("Die" + std::to_string(i), rain, spots[i],
                    {37.0f * static_cast<float>(i), 53.0f * static_cast<float>(i), 0})
                ->GetHandle());
    return {rotate, controller};
}

}  // namespace aqar
