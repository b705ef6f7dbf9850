#include "game/hud/LogPanel.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/events/GameEventListener.h"
#include "game/events/ScreenCues.h"
#include "game/log/EventLog.h"
#include "game/ui/FixArabicText.h"
#include "game/ui/HudWidgets.h"

namespace aqar {

namespace {
constexpr float kRowHeight = 46.0f;
constexpr float kPanelHeight = 530.0f;
constexpr std::string_view kTurnWord = "دور ";
constexpr glm::vec4 kTurnColor{0.99f, 0.80f, 0.35f, 1.0f};
constexpr glm::vec4 kMoreColor{0.80f, 0.82f, 0.86f, 1.0f};

// The top row holds the sound, speed and log buttons between the first panels; narrower than
// this (an upright screen) the speed button would cover the log's, so the log's steps down to
// the second row's right end and the open log takes the screen's middle, clear of the panels.
constexpr float kTopRowWidth = 1260.0f;
constexpr glm::vec2 kButtonSize{150, 84};
constexpr glm::vec2 kTopRowSpot{-490, -90};
constexpr glm::vec2 kSecondRowSpot{-120, -215};

void Scale(engine::GameObject* object, bool shown) {
    object->GetTransform().SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
}
}  // namespace

LogPanel* LogPanel::Build() {
    using namespace hud;
    engine::GameObject* root = engine::GameObject::Create("LogCanvas");
    root->AddComponent<engine::RectTransform>()->Stretch();
    // Under the HUD: the cards and the players' panels stay on top of it.
    root->AddComponent<engine::Canvas>()->sortingOrder = -1;
    AddScreenCueListeners(*root);
    auto* control = root->AddComponent<LogPanel>();
    const glm::vec2 topRight{1.0f, 1.0f};
    control->toggle =
        MakeButton("LogButton", root, "السجل", kTopRowSpot, kButtonSize, palette::kCalm, topRight);
    control->toggle->onClick.AddListener([control] { control->SetOpen(!control->open()); });
    // Between the two players' panels on the right, well above the turn buttons.
    control->panel = Panel("LogPanel", root, {-20 - kWidth / 2, -175 - kPanelHeight / 2},
                           {kWidth, kPanelHeight}, {0.08f, 0.10f, 0.12f, 0.88f}, 24, topRight);
    engine::GameObject* frame = control->panel->gameObject();
    Label("Title", frame, "ما جرى في اللعبة", {0, kPanelHeight / 2 - 40}, {kWidth - 40, 60}, 34,
          palette::kGold)
        ->bold = true;
    const float top = kPanelHeight / 2 - 95;
    for (int i = 0; i < kRows; ++i) {
        engine::Text* row = Label("Row" + std::to_string(i), frame, "", {0, top - i * kRowHeight},
                                  {kWidth - 48, kRowHeight}, kFontSize, palette::kWhite, false);
        row->align = engine::Text::Align::RIGHT;
        control->rows.push_back(row);
    }
    Scale(frame, false);
    return control;
}

EventLog* LogPanel::log() const {
    return EventLog::Find();
}

void LogPanel::Awake() {
    // The auction and trading screens lie over the whole board: the log steps aside, closed.
    BindScreenCues(gameObject()->GetComponents<GameEventListener>(), 0, [this](bool open) {
        if (open) SetOpen(false);
        if (toggle) Scale(toggle->gameObject(), !open);
    });
}

void LogPanel::Start() {
    if (EventLog* events = log()) events->onAdded = [this] { stale_ = true; };
}

void LogPanel::SetOpen(bool open) {
    open_ = open;
    first_ = 0;
    Scale(panel->gameObject(), open_);
    if (open_) Rebuild();
}

void LogPanel::Rebuild() {
    lines_.clear();
    colors_.clear();
    stale_ = false;
    const EventLog* events = log();
    if (!events) return;
    // Newest first; a long sentence wraps in logical order, its lines kept in reading order.
    // A turn's opening line stands out; a wrapped sentence's further lines are a shade dimmer.
    for (auto it = events->sentences.rbegin(); it != events->sentences.rend(); ++it) {
        const bool turn = it->rfind(kTurnWord, 0) == 0;
        std::istringstream wrapped(FixArabicText::ShapeToWidth(*it, kWidth - 56, kFontSize));
        bool first = true;
        for (std::string line; std::getline(wrapped, line); first = false) {
            lines_.push_back(line);
            colors_.push_back(turn ? kTurnColor : first ? hud::palette::kWhite : kMoreColor);
        }
    }
    Show();
}

void LogPanel::Scroll(int lines) {
    const int last = std::max(0, static_cast<int>(lines_.size()) - kRows);
    first_ = std::clamp(first_ + lines, 0, last);
    Show();
}

void LogPanel::Show() {
    for (int i = 0; i < kRows; ++i) {
        const std::size_t at = static_cast<std::size_t>(first_ + i);
        engine::Text* row = rows[static_cast<std::size_t>(i)];
        row->text = at < lines_.size() ? lines_[at] : "";
        if (at < colors_.size()) row->color = colors_[at];
    }
}

void LogPanel::FitTheScreen() {
    // Laid out again only when the window's size changes.
    const glm::vec2 screen = engine::Canvas::ScreenSize();
    if (screen == laidOutFor_) return;
    const auto* rect = GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas || !toggle || !panel) return;
    laidOutFor_ = screen;
    const bool narrow = canvas->CanvasSize().x < kTopRowWidth;
    auto* button = toggle->GetComponent<engine::RectTransform>();
    if (button) button->anchoredPosition = narrow ? kSecondRowSpot : kTopRowSpot;
    engine::RectTransform* frame = panel->rectTransform();
    const glm::vec2 corner{1.0f, 1.0f};
    frame->anchorMin = frame->anchorMax = narrow ? glm::vec2(0.5f) : corner;
    frame->anchoredPosition =
        narrow ? glm::vec2(0) : glm::vec2(-20 - kWidth / 2, -175 - kPanelHeight / 2);
}

void LogPanel::Update() {
    FitTheScreen();
    if (!open_) return;
    // New sentences show at the top while the view is there; further down it stays put.
    if (stale_) {
        const std::size_t before = lines_.size();
        Rebuild();
        if (first_ > 0) Scroll(static_cast<int>(lines_.size() - before));
    }
    const glm::vec2 pointer = engine::Input::mousePosition();
    const engine::UiRect area = panel->rectTransform()->ScreenRect();
    const bool held = engine::Input::GetMouseButton(0);
    const bool wasHeld = dragging_;
    dragging_ = held && (wasHeld || area.Contains(pointer));
    if (dragging_ && wasHeld) {
        // Dragged up, the list follows the pointer and older sentences come up from below.
        const float rowPixels = area.size().y / kPanelHeight * kRowHeight;
        dragCarry_ += (pointer.y - lastPointer_.y) / std::max(rowPixels, 1.0f);
        const int lines = static_cast<int>(dragCarry_);
        if (lines != 0) {
            dragCarry_ -= static_cast<float>(lines);
            Scroll(lines);
        }
    }
    if (!dragging_) dragCarry_ = 0;
    lastPointer_ = pointer;
    if (!area.Contains(pointer)) return;
    const float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
    if (wheel != 0) Scroll(wheel > 0 ? -3 : 3);
}

}  // namespace aqar
