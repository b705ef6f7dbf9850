/*
 * Paints a fixed set of named sprites from distance functions, which are negative inside a shape
 * and positive outside. Makers maps each name to a function that paints its picture, and both
 * Names and Make read that one table, so a new entry there shows up in both. Shapes are laid out
 * in pixels on a square of kSize, with y growing downwards, and parts are joined by taking the
 * smallest of their distances.
 */
#include "engine/render/BuiltinSprites.h"

#include <cmath>
#include <functional>
#include <map>

#include <glm/gtc/constants.hpp>

#include "engine/render/SpritePainter.h"

namespace engine {
namespace {
using P = SpritePainter;
constexpr int kSize = 128;
constexpr glm::vec2 kMid{kSize * 0.5f};
const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kOutline{0.12f, 0.12f, 0.16f, 1};

// The dark shape goes down first, widened by outline, and the white one covers its middle, so just
// the rim stays dark. Swapping the two fills would hide the white.
SpriteImage Filled(const P::Shape& shape, float outline = 0) {
    P painter(kSize, kSize);
    if (outline > 0) painter.Fill(shape, kOutline, outline);
    painter.Fill(shape, kWhite);
    return painter.Finish();
}

SpriteImage White() {
    P painter(4, 4);
    // A constant negative distance puts each pixel well inside the shape, so the whole picture is
    // filled without soft edges.
    painter.Fill([](glm::vec2) { return -10.0f; }, kWhite);
    return painter.Finish();
}

SpriteImage Shadow() {
    P painter(kSize, kSize);
    // Soft edges: many faint rings laid inwards.
    for (int i = 0; i < 24; ++i) {
        // Radii shrink from 62 to 25.2. A point near the centre lies in all 24 discs and one close
        // to the rim in a single disc, so the shadow darkens inwards.
        const float r = kSize * 0.5f - 2 - i * 1.6f;
        painter.Fill([r](glm::vec2 p) { return P::Circle(p, kMid, r); }, {0, 0, 0, 0.045f});
    }
    return painter.Finish();
}

// The parts overlap, so their union has no gaps: the collar, for example, covers the joint between
// head and body.
float Pawn(glm::vec2 p) {
    const float head = P::Circle(p, {64, 34}, 19);
    const float body = P::Polygon(p, {{50, 50}, {78, 50}, {90, 98}, {38, 98}});
    const float collar = P::RoundedBox(p, {64, 54}, {22, 5}, 4);
    const float base = P::RoundedBox(p, {64, 104}, {36, 10}, 6);
    return std::min({head, body, collar, base});
}

float Flag(glm::vec2 p) {
    const float pole = P::RoundedBox(p, {34, 66}, {5, 54}, 4);
    std::vector<glm::vec2> cloth;
    for (int i = 0; i <= 12; ++i) {  // a waving top edge, then back along the bottom
        const float x = 38 + i * 6.5f;
        cloth.push_back({x, 18 + 5 * std::sin(i * 0.55f)});
    }
    // The bottom edge is walked from right to left so that the outline closes without crossing
    // itself. It uses the same sine as the top, which keeps the cloth 48 pixels high along its
    // whole length, from x = 38 to 116.
    for (int i = 12; i >= 0; --i) {
        const float x = 38 + i * 6.5f;
        cloth.push_back({x, 66 + 5 * std::sin(i * 0.55f)});
    }
    return std::min(pole, P::Polygon(p, cloth));
}

float Paddle(glm::vec2 p) {
    return std::min(P::Circle(p, {64, 44}, 36), P::RoundedBox(p, {64, 98}, {8, 26}, 6));
}

float Star(glm::vec2 p) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, starting straight up, alternate between the outer and the
        // inner radius.
        const float a = -glm::half_pi<float>() + glm::pi<float>() * i / 5;
        const float r = i % 2 ? 24.0f : 58.0f;
        // The shift of 4 down evens out the margins: the top point lands at y = 10 and the two
        // lowest at about 115, where without it they would be at 6 and 111.
        points.push_back(kMid + glm::vec2(std::cos(a), std::sin(a)) * r + glm::vec2(0, 4));
    }
    return P::Polygon(p, points);
}

float House(glm::vec2 p) {
    const float roof = P::Polygon(p, {{64, 12}, {118, 60}, {10, 60}});
    // The walls start at y = 56, above the roof's lower edge at 60, so no seam shows between them.
    const float walls = P::RoundedBox(p, {64, 86}, {40, 30}, 4);
    return std::min(roof, walls);
}

float Arrow(glm::vec2 p) {
    const float shaft = P::RoundedBox(p, {48, 64}, {34, 12}, 6);
    const float head = P::Polygon(p, {{70, 26}, {118, 64}, {70, 102}});
    return std::min(shaft, head);
}

// Accepts 1 to 6; at() throws std::out_of_range for other values. The white box is 4 pixels
// smaller on each side than the dark one, which leaves the rim.
SpriteImage Dice(int value) {
    P painter(kSize, kSize);
    painter.Fill([](glm::vec2 p) { return P::RoundedBox(p, kMid, {60, 60}, 22); }, kOutline);
    painter.Fill([](glm::vec2 p) { return P::RoundedBox(p, kMid, {56, 56}, 19); }, kWhite);
    static const std::map<int, std::vector<glm::vec2>> pips = {
        {1, {{0, 0}}},
        {2, {{-1, -1}, {1, 1}}},
        {3, {{-1, -1}, {0, 0}, {1, 1}}},
        {4, {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}},
        {5, {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}}},
        {6, {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}},
    };
    for (glm::vec2 at : pips.at(value)) {
        // Pips sit on a 3x3 grid with steps of 30 pixels: for a 2 they are centred at (34, 34) and
        // (94, 94).
        const glm::vec2 c = kMid + at * 30.0f;
        painter.Fill([c](glm::vec2 p) { return P::Circle(p, c, 11); }, kOutline);
    }
    return painter.Finish();
}

// Built on first use. The keys view string literals, so they stay valid for the whole run. The
// ring takes the distance to a circle of radius 54 and keeps what is within 8 of it, a band from
// 46 to 62.
const std::map<std::string_view, std::function<SpriteImage()>>& Makers() {
    static const std::map<std::string_view, std::function<SpriteImage()>> makers = {
        {"white", White},
        {"circle", [] { return Filled([](glm::vec2 p) { return P::Circle(p, kMid, 62); }); }},
        {"ring",
         [] { return Filled([](glm::vec2 p) { return std::abs(P::Circle(p, kMid, 54)) - 8; }); }},
        {"round",
         [] { return Filled([](glm::vec2 p) {
                  return P::RoundedBox(p, kMid, {63, 63}, 24);
              }); }},
        {"shadow", Shadow},
        {"token", [] { return Filled(Pawn, 5); }},
        {"flag", [] { return Filled(Flag, 4); }},
        {"paddle", [] { return Filled(Paddle, 4); }},
        {"star", [] { return Filled(Star, 4); }},
        {"house", [] { return Filled(House, 4); }},
        {"arrow", [] { return Filled(Arrow, 4); }},
        {"dice-1", [] { return Dice(1); }},
        {"dice-2", [] { return Dice(2); }},
        {"dice-3", [] { return Dice(3); }},
        {"dice-4", [] { return Dice(4); }},
        {"dice-5", [] { return Dice(5); }},
        {"dice-6", [] { return Dice(6); }},
    };
    return makers;
}
}  // namespace

// The list is made once from the map, so the names come in sorted order, from "arrow" to "white".
const std::vector<std::string_view>& BuiltinSprites::Names() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const auto& [name, make] : Makers()) out.push_back(name);
        return out;
    }();
    return names;
}

// The picture is painted anew on each call; nothing is cached here, so callers should keep the
// result.
std::optional<SpriteImage> BuiltinSprites::Make(std::string_view name) {
    const auto found = Makers().find(name);
    if (found == Makers().end()) return std::nullopt;
    return found->second();
}

}  // namespace engine
