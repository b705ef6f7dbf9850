#pragma once
// The Main scene's board against its HUD on screen: every square's top face inside the screen,
// clear of the roll and turn buttons and of the players' panels, and not shrunk to a stamp.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/board/Board.h"
#include "game/board/SquareBehavior.h"
#include "game/hud/PlayerHUD.h"

namespace hudlayout {

// Convex polygons apart: some edge normal of either separates them.
inline bool Overlap(const std::vector<glm::vec2>& a, const std::vector<glm::vec2>& b) {
    for (const auto* poly : {&a, &b}) {
        for (std::size_t i = 0; i < poly->size(); ++i) {
            const glm::vec2 e = (*poly)[(i + 1) % poly->size()] - (*poly)[i];
            const glm::vec2 n{-e.y, e.x};
            float aLo = 1e30f, aHi = -1e30f, bLo = 1e30f, bHi = -1e30f;
            for (glm::vec2 p : a)
                aLo = std::min(aLo, glm::dot(p, n)), aHi = std::max(aHi, glm::dot(p, n));
            for (glm::vec2 p : b)
                bLo = std::min(bLo, glm::dot(p, n)), bHi = std::max(bHi, glm::dot(p, n));
            if (aHi <= bLo || bHi <= aLo) return false;
        }
    }
    return true;
}

// Every button of the game UI (roll and turn buttons, whichever shows now), every player's
// panel and the board's own controls, in screen pixels.
inline std::vector<std::vector<glm::vec2>> HudRects(std::vector<std::string>* names = nullptr) {
    std::vector<std::vector<glm::vec2>> rects;
    engine::GameObject* hud = engine::GameObject::Find("HUD");
    if (!hud) return rects;
    std::vector<engine::GameObject*> widgets;
    if (engine::GameObject* ui = hud->FindChild("GameUI"))
        for (auto* button : ui->GetComponentsInChildren<engine::Button>(true))
            if (!button->GetComponent<aqar::PlayerHUD>())  // panels take clicks too
                widgets.push_back(button->gameObject());
    for (auto* panel : hud->GetComponentsInChildren<aqar::PlayerHUD>(true))
        widgets.push_back(panel->gameObject());
    // The board's own controls beside the panels: speed, skip, sound, log and menu.
    for (const char* canvas : {"SpeedCanvas", "SoundCanvas", "LogCanvas", "MenuCanvas"})
        if (engine::GameObject* c = engine::GameObject::Find(canvas))
            for (int i = 0; i < c->childCount(); ++i)
                if (c->GetChild(i)->GetComponent<engine::Button>())
                    widgets.push_back(c->GetChild(i));
    for (engine::GameObject* w : widgets) {
        w->GetTransform().SetLocalScale({1, 1, 1});  // a hidden button shows there too
        const engine::UiRect r = w->GetComponent<engine::RectTransform>()->ScreenRect();
        rects.push_back({r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}});
        if (names) names->push_back(w->GetName());
    }
    return rects;
}

// Every button and panel of the HUD whole on the screen and, when asked, clear of the others,
// so each can be read and pressed.
inline void ExpectHudOnScreen(glm::ivec2 screen, bool apart) {
    std::vector<std::string> names;
    const auto rects = HudRects(&names);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        EXPECT_GE(rects[i][0].x, 0) << names[i];
        EXPECT_GE(rects[i][0].y, 0) << names[i];
        EXPECT_LE(rects[i][2].x, screen.x) << names[i];
        EXPECT_LE(rects[i][2].y, screen.y) << names[i];
        for (std::size_t j = i + 1; apart && j < rects.size(); ++j) {
            // The roll button takes the turn buttons' place; they never show together.
            if (names[i] == "RollDice" || names[j] == "RollDice") continue;
            EXPECT_FALSE(Overlap(rects[i], rects[j])) << names[i] << " over " << names[j];
        }
    }
}

// A square's top face on screen.
inline std::vector<glm::vec2> TopFace(const aqar::SquareBehavior& square) {
    const engine::Camera* camera = engine::Camera::main();
    std::vector<glm::vec2> face;
    for (glm::vec2 c : {glm::vec2(-0.5f, -0.5f), glm::vec2(0.5f, -0.5f), glm::vec2(0.5f, 0.5f),
                        glm::vec2(-0.5f, 0.5f)})
        face.push_back(glm::vec2(
            camera->WorldToScreenPoint(square.transform().TransformPoint({c.x, 0.5f, c.y}))));
    return face;
}

// Every square's top face inside the screen, and clear of the HUD when asked.
inline void ExpectBoardShows(const aqar::Board& board, glm::ivec2 screen, bool clearOfHud) {
    std::vector<std::string> names;
    const auto rects = HudRects(&names);
    ASSERT_GE(rects.size(), 9u) << "five buttons, four panels and the board's controls";
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (aqar::SquareBehavior* square : board.squares) {
        const std::vector<glm::vec2> face = TopFace(*square);
        for (glm::vec2 p : face) lo = glm::min(lo, p), hi = glm::max(hi, p);
        if (!clearOfHud) continue;
        for (std::size_t i = 0; i < rects.size(); ++i)
            EXPECT_FALSE(Overlap(face, rects[i]))
                << square->gameObject()->GetName() << " under HUD widget " << i << " " << names[i];
    }
    EXPECT_GE(lo.x, 0);
    EXPECT_GE(lo.y, 0);
    EXPECT_LE(hi.x, screen.x);
    EXPECT_LE(hi.y, screen.y);
    // Not shrunk to a stamp: the board spans most of the screen one way or the other.
    const glm::vec2 share = (hi - lo) / glm::vec2(screen);
    EXPECT_GT(std::max(share.x, share.y), 0.7f) << "shrunk to a stamp";
}

}  // namespace hudlayout
