/*
 * Builds the two menu screens in code and registers them as scenes. Each screen makes a backdrop
 * and a canvas, hangs its widgets under the canvas and connects the buttons, either to a component
 * through a handle or to a target looked up at the press. The seat selector is given its number
 * label, its row and its frame templates here, and the setup screen ends by creating the
 * controller and handing it the loading screen. Registration order matters, because the start
 * screen is expected at build index 0.
 */
#include "game/scenes/MenuScenes.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/ContinueOffer.h"
#include "game/menu/GameController.h"
#include "game/menu/MenuTemplates.h"
#include "game/menu/Navigation.h"
#include "game/menu/PlayerSelector.h"
#include "game/menu/SeatRow.h"
#include "game/menu/StartButton.h"
#include "game/sound/SoundControls.h"
#include "game/ui/FixArabicText.h"
#include "game/ui/HudWidgets.h"

namespace aqar {

namespace {
using engine::GameObject;
namespace palette = hud::palette;

GameObject* MakeCanvas(const char* name) {
    GameObject* canvas = GameObject::Create(name);
    canvas->AddComponent<engine::RectTransform>()->Stretch();
    canvas->AddComponent<engine::Canvas>();
    return canvas;
}

// Actions reach their component through a handle: a press after it is gone does nothing.
template <class T>
void Bind(engine::Button* button, T* target, void (T::*action)()) {
    // The type of target depends on T, so the template keyword is needed for HandleAs<T>() to
    // parse as a call.
    engine::Handle<T> handle = target->template HandleAs<T>();
    button->onClick.AddListener([handle, action] {
        if (T* t = handle.Get()) (t->*action)();
    });
}

void BuildTitle(GameObject* canvas) {
    engine::Text* title =
        hud::Label("Title", canvas, "عقار", {0, 190}, {1000, 300}, 260, palette::kGold);
    title->bold = true;
    hud::Label("Tagline", canvas, "اشتر وتاجر وابن ثروتك", {0, 10}, {1200, 90}, 60,
               palette::kWhite);
}

void BuildSeatControls(GameObject* canvas) {
    GameObject* selectorObject = hud::Fill("Selector", canvas);
    auto* selector = selectorObject->AddComponent<PlayerSelector>();
    hud::Label("CountCaption", selectorObject, "عدد اللاعبين", {0, 345}, {700, 80}, 50,
               palette::kWhite);
    Bind(hud::MakeButton("Minus", selectorObject, "−", {-210, 235}, {130, 130}, palette::kStop),
         selector, &PlayerSelector::OnDecrease);
    // Only a backing for the number: with raycastTarget off it does not take presses.
    hud::Panel("Count", selectorObject, {0, 235}, {170, 130}, palette::kPaper, 36)->raycastTarget =
        false;
    // The starting "2" is written by hand and must agree with the number of frames instantiated at
    // the end of this function, or the label and the row would disagree until the count changes.
    selector->numberText = hud::Label("Number", selectorObject, FixArabicText::Shape("2"), {0, 235},
                                      {170, 130}, 88, palette::kInk, false);
    selector->numberText->bold = true;
    Bind(hud::MakeButton("Plus", selectorObject, "+", {210, 235}, {130, 130}, palette::kGo),
         selector, &PlayerSelector::OnIncrease);

    GameObject* seats = hud::Box("Seats", selectorObject, {0, -85}, {1560, 460});
    seats->AddComponent<SeatRow>();
    selector->playersParent = seats;
    // Entry i is the frame of seat i, so the push order matters. Templates are made for the
    // largest count, though only the first kMinSeats are instantiated now; the loop below also
    // indexes this list, so kMinSeats must not exceed kMaxSeats.
    for (int i = 0; i < PlayerSelector::kMaxSeats; ++i)
        selector->playerTokens.push_back(MakeSeatFrameTemplate(i));
    // The frames of the controller's default seats, both people.
    for (int i = 0; i < PlayerSelector::kMinSeats; ++i)
        selector->playerTokens[i].Instantiate(seats);
}

void BuildSetupButtons(GameObject* canvas) {
    engine::Button* play = hud::MakeButton("Play", canvas, "ابدأ اللعب", {0, 105}, {560, 130},
                                           palette::kGold, {0.5f, 0.0f});
    // The live controller, not this scene's: on a later visit this scene's copy is gone.
    play->onClick.AddListener([] {
        if (GameController* controller = GameController::Instance()) controller->StartGame();
    });
    engine::Button* back = hud::MakeButton("Back", canvas, "رجوع", {-180, -100}, {260, 110},
                                           palette::kCalm, {1.0f, 1.0f});
    // The Navigation component sits on the button's own object, so the button and its target live
    // and go together. The start button is bound the same way.
    Bind(back, back->gameObject()->AddComponent<Navigation>(), &Navigation::ReturnToStart);
}
}  // namespace

// "متابعة" beside the start, with the save's turn and seats under it; or why the save found
// cannot be resumed.
void BuildContinue(GameObject* canvas) {
    const ContinueOffer& offer = ContinueOffer::Get();
    if (!offer.problem.empty())
        hud::Label("SaveProblem", canvas, offer.problem, {0, -345}, {1100, 50}, 34, palette::kStop);
    // Without an offer to resume, only the problem text, if there is one, is put up.
    if (!offer.available()) return;
    engine::Button* resume =
        hud::MakeButton("Continue", canvas, "متابعة", {560, -240}, {440, 150}, palette::kGo);
    resume->onClick.AddListener([] {
        // The offer is fetched again at the press instead of being captured, so the button acts on
        // its current state, and an unset resume makes the press do nothing.
        if (ContinueOffer::Get().resume) ContinueOffer::Get().resume();
    });
    hud::Label("ContinueSummary", canvas, offer.summary, {560, -345}, {560, 50}, 32,
               palette::kWhite);
}

void BuildStartScene() {
    BuildMenuBackdrop({0, 2.1f});  // behind the title
    GameObject* canvas = MakeCanvas("StartCanvas");
    BuildTitle(canvas);
    engine::Button* start =
        hud::MakeButton("Start", canvas, "ابدأ", {0, -240}, {500, 160}, palette::kGold);
    Bind(start, start->gameObject()->AddComponent<StartButton>(), &StartButton::OnClickStart);
    BuildContinue(canvas);
    SoundControls::BuildMenuPanel(canvas);
}

void BuildSetupScene() {
    BuildMenuBackdrop({0, 4.6f});
    GameObject* canvas = MakeCanvas("SetupCanvas");
    engine::Text* title =
        hud::Label("Title", canvas, "اختر اللاعبين", {0, 0}, {0, 0}, 110, palette::kGold);
    title->bold = true;
    // Placed anew against the top middle {0.5, 1.0}, 90 units below the edge; this replaces the
    // zero position and size given to Label above.
    title->rectTransform()->Place({0, -90}, {1200, 140}, {0.5f, 1.0f});
    BuildSeatControls(canvas);
    BuildSetupButtons(canvas);

    LoadingScreenParts loading = BuildLoadingScreen();
    auto* controller = GameObject::Create("GameController")->AddComponent<GameController>();
    // The controller gets handles, not pointers, because it goes on to the board scene while these
    // objects belong to this one; a handle whose object is gone yields null.
    controller->LoadingScreen = loading.screen->GetHandle();
    controller->LoadingBarFill = engine::HandleOf(loading.fill);
}

int RegisterMenuScenes() {
    const int start = engine::SceneManager::RegisterScene(
        "Start", [](engine::SceneBuild&) { BuildStartScene(); });
    engine::SceneManager::RegisterScene("Setup", [](engine::SceneBuild&) { BuildSetupScene(); });
    // A wrong index is only logged: both scenes stay registered and the real index is returned.
    // One scene registered earlier is enough to cause it.
    if (start != 0)
        engine::Log::Warning("Start is not build index 0: the winner card would not return to it");
    return start;
}

}  // namespace aqar
