/*
 * Checks the screen layout by comparing rectangles instead of pixels. Each test loads the board,
 * sets up a crowded case, runs a frame and then reads the screen rectangles of the objects
 * involved. One crowds a single panel with all the deeds, the other crowds a single square with
 * all four tokens.
 */
#include "PrototypeFixture.h"

using namespace prototest;
using PrototypeLayout = PrototypeTest;

namespace {
// The object must carry a RectTransform, as the result is used without a check.
engine::UiRect RectOf(const engine::GameObject* o) {
    return o->GetComponent<engine::RectTransform>()->ScreenRect();
}
// The comparisons are strict, so rectangles that only share an edge do not overlap: one ending at
// 20 and one starting at 20 pass.
bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}
// Bounds are inclusive here, so a rectangle may touch the border of the outer one or fill it.
bool Inside(const engine::UiRect& inner, const engine::UiRect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}
}  // namespace

TEST_F(PrototypeLayout, EveryDeedFitsAsARowOfOnePanelBelowItsNameAndBalance) {
    Load();
    // One player holding every deed is the fullest a panel can get.
    for (const auto& p : properties->properties) properties->AddProperty(U(3), p);
    Frames(1);
    aqar::TowDPlayerHud& hud = Hud(3);
    ASSERT_EQ(hud.propertyHUDS.size(), properties->properties.size());
    const engine::UiRect panel = RectOf(hud.gameObject());
    const engine::UiRect name = RectOf(hud.nameText->gameObject());
    const engine::UiRect balance = RectOf(hud.balanceText->gameObject());
    for (std::size_t i = 0; i < hud.propertyHUDS.size(); ++i) {
        const engine::UiRect row = RectOf(hud.propertyHUDS[i]->row);
        const std::string what = hud.propertyHUDS[i]->propertyName->text;
        EXPECT_TRUE(Inside(row, panel)) << what;
        EXPECT_FALSE(Overlap(row, balance)) << what;
        EXPECT_FALSE(Overlap(row, name)) << what;
        if (i > 0) {
            // Comparing with the row before is enough while rows are stacked in one direction,
            // since rows further apart in the list are further apart on screen.
            EXPECT_FALSE(Overlap(row, RectOf(hud.propertyHUDS[i - 1]->row))) << what;
        }
    }
}

TEST_F(PrototypeLayout, FourTokensOnOneSquareStayInsideItApartAndOffItsLabels) {
    Load();
    // A corner, a side and a deed with a two-line name and a price.
    for (int square : {0, 7, 10, 15}) {
        for (int seat = 0; seat < 4; ++seat) PlaceOn(seat, square);
        Frames(1);
        engine::GameObject* squareObject = board->SquareAt(square)->gameObject();
        const engine::UiRect area = RectOf(squareObject);
        for (int seat = 0; seat < 4; ++seat) {
            const engine::UiRect token = RectOf(U(seat).gameObject());
            EXPECT_TRUE(Inside(token, area)) << "square " << square << " seat " << seat;
            for (const char* label : {"Name", "Price"}) {
                // Not every square has both labels; a missing one is skipped.
                if (engine::GameObject* o = squareObject->FindChild(label)) {
                    EXPECT_FALSE(Overlap(token, RectOf(o)))
                        << label << " of square " << square << " seat " << seat;
                }
            }
            // Looking only at lower seats tests each pair once, which makes 0 + 1 + 2 + 3 = 6
            // pairs per square.
            for (int other = 0; other < seat; ++other)
                EXPECT_FALSE(Overlap(token, RectOf(U(other).gameObject())))
                    << "square " << square << " seats " << other << " and " << seat;
        }
    }
}
