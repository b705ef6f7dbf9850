/*
 * Polls the auction screen's counter and reports a number once when it appears or changes. Open
 * starts the watching and forgets the last text, Update is then called repeatedly, and Close stops
 * it. The screen is searched for through the active scene's roots only while the handle yields
 * none.
 */
#include "game/sound/AuctionCountdown.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "game/auction/AuctionUI.h"

namespace aqar {

namespace {
AuctionUI* FindScreen() {
    engine::Scene* scene = engine::SceneManager::ActiveSceneOrNull();
    if (!scene) return nullptr;
    for (const auto& root : scene->Roots())
        if (AuctionUI* ui = root->GetComponentInChildren<AuctionUI>()) return ui;
    return nullptr;
}

// The counter shows Arabic-Indic digits; the value is what a person reads.
int Value(const std::string& text) {
    // Other characters are skipped: the digits for 1 and 2 give 1, then 1 * 10 + 2 = 12, and text
    // without digits gives 0.
    int value = 0;
    for (char32_t c : engine::Utf8::Decode(text)) {
        if (c >= U'0' && c <= U'9') value = value * 10 + static_cast<int>(c - U'0');
        if (c >= 0x660 && c <= 0x669) value = value * 10 + static_cast<int>(c - 0x660);
    }
    return value;
}
}  // namespace

void AuctionCountdown::Open() {
    open_ = true;
    screen_.Reset();
    shown_.clear();
}

void AuctionCountdown::Close() {
    open_ = false;
    screen_.Reset();
}

int AuctionCountdown::Update() {
    if (!open_) return 0;
    AuctionUI* screen = screen_.Get();
    if (!screen) {
        screen = FindScreen();
        if (!screen) return 0;
        screen_ = engine::HandleOf(screen);
    }
    const engine::Text* counter = screen->counterText;
    if (!counter || screen->isSold()) return 0;
    const bool visible = counter->transform().localScale().x != 0;
    // A hidden counter is remembered as empty text, so the same number is reported again when it
    // reappears: shown 3, hidden, shown 3 gives 3, 0, 3.
    const std::string now = visible ? counter->text : std::string();
    if (now == shown_) return 0;
    shown_ = now;
    return visible ? Value(now) : 0;
}

}  // namespace aqar
