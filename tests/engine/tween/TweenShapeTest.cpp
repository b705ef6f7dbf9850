// The path each kind of tween takes between its start and its end values.

#include <cmath>

#include "TweenFixture.h"

using engine::Ease;
using engine::Easing;
using engine::Transform;
using engine::Tweens;
using TweenShape = TweenTest;

namespace {
// Distance between two headings in degrees, the short way round.
float AngleGap(float a, float b) {
    // The remainder is below 360, and the smaller of it and its complement is at most 180: for 350
    // and 10 that is min(340, 20) = 20. Headings just under 360 therefore count as close to 0.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}
}  // namespace

TEST_F(TweenShape, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by integer value, which relies on LINEAR coming first, IN_OUT_BACK last and
    // no gaps between them. An ease declared outside that range would not be covered.
    for (int e = static_cast<int>(Ease::LINEAR); e <= static_cast<int>(Ease::IN_OUT_BACK); ++e) {
        SCOPED_TRACE(e);
        const Ease ease = static_cast<Ease>(e);
        EXPECT_NEAR(Easing::Evaluate(ease, 0), 0, 1e-12);
        EXPECT_NEAR(Easing::Evaluate(ease, 1), 1, 1e-12);
        EXPECT_EQ(Easing::Evaluate(ease, -3), Easing::Evaluate(ease, 0));  // clamped
        EXPECT_EQ(Easing::Evaluate(ease, 7), Easing::Evaluate(ease, 1));
    }
}

// Expected values follow from the formulas: t^2 gives 0.25 at 0.5, 1 - (1 - t)^2 gives 0.75, 2t^2
// gives 0.125 at 0.25, and the sine ease gives sin(45 degrees), the root of one half.
TEST_F(TweenShape, EasesHaveTheirShapes) {
    const struct {
        Ease ease;
        double at, expected;
    } cases[] = {
        {Ease::LINEAR, 0.3, 0.3},
        {Ease::IN_QUAD, 0.5, 0.25},
        {Ease::OUT_QUAD, 0.5, 0.75},
        {Ease::IN_OUT_QUAD, 0.25, 0.125},
        {Ease::IN_OUT_QUAD, 0.5, 0.5},
        {Ease::IN_OUT_SINE, 0.5, 0.5},
        {Ease::OUT_SINE, 0.5, std::sqrt(0.5)},
        {Ease::IN_CUBIC, 0.5, 0.125},
        {Ease::OUT_CUBIC, 0.5, 0.875},
    };
    for (const auto& c : cases) EXPECT_NEAR(Easing::Evaluate(c.ease, c.at), c.expected, 1e-9);
    double highest = 0, lowest = 0;
    // The back eases leave the 0 to 1 range in the interior, so a scan in steps of 0.01 finds
    // their extremes; whether rounding lets it hit exactly 1 does not matter.
    for (double t = 0; t <= 1; t += 0.01) {
        highest = std::max(highest, Easing::Evaluate(Ease::OUT_BACK, t));
        lowest = std::min(lowest, Easing::Evaluate(Ease::IN_BACK, t));
    }
    EXPECT_GT(highest, 1.05);  // overshoots, then settles
    EXPECT_LT(lowest, -0.05);
}

TEST_F(TweenShape, DefaultEaseIsOutQuad) {
    auto* box = Make("box");
    Tweens::Move(box->GetTransform(), {4, 0, 0}, 1.0f);
    Frames(30);
    // OUT_QUAD at half time is 1 - 0.5^2 = 0.75, and 0.75 of 4 is 3. A linear default would give
    // 2.
    EXPECT_NEAR(box->GetTransform().position().x, 3.0f, 1e-3f);
}

// Height 2 is added to the straight line from y 1 to y 3, so the peaks differ: at a quarter of the
// time the line is at 1.5 and the token at 3.5, at three quarters 2.5 and 4.5.
TEST_F(TweenShape, JumpHopsAboveTheLineBetweenStartAndEnd) {
    auto* token = Make("token", {0, 1, 0});
    Tweens::Jump(token->GetTransform(), {4, 3, 0}, 2.0f, 2, 1.0f).SetEase(Ease::LINEAR);
    const struct {
        int frame;
        glm::vec3 at;
    } samples[] = {
        {15, {1, 1.5f + 2, 0}},  // top of the first hop
        {30, {2, 2, 0}},         // touching down between hops
        {45, {3, 2.5f + 2, 0}},  // top of the second hop
        {60, {4, 3, 0}},
    };
    int frame = 0;
    for (const auto& s : samples) {
        // Sample frames count from the start of the tween, so only the difference to the previous
        // sample is played.
        Frames(s.frame - frame);
        frame = s.frame;
        SCOPED_TRACE(frame);
        const glm::vec3 p = token->GetTransform().position();
        EXPECT_NEAR(p.x, s.at.x, 1e-3f);
        EXPECT_NEAR(p.y, s.at.y, 1e-3f);
    }
}

// From 350 to 10 the short way is 20 degrees forward through 0, so a quarter of the time gives 355
// and half gives 0 or 360, which AngleGap treats as equal. The long way would pass through 180.
TEST_F(TweenShape, RotateTakesTheShortestWayAndReadsBackItsTarget) {
    auto* token = Make("token");
    token->GetTransform().SetEulerAngles({0, 350, 0});
    Tweens::Rotate(token->GetTransform(), {0, 10, 0}, 1.0f).SetEase(Ease::LINEAR);
    Frames(15);
    EXPECT_NEAR(AngleGap(token->GetTransform().eulerAngles().y, 355), 0, 0.05f);
    Frames(15);
    EXPECT_NEAR(AngleGap(token->GetTransform().eulerAngles().y, 0), 0, 0.05f);
    Frames(30);
    // Compared exactly: the final angles must read back as the ones asked for, not as an
    // equivalent set or with rounding from the interpolation.
    EXPECT_EQ(token->GetTransform().eulerAngles(), glm::vec3(0, 10, 0));
}

TEST_F(TweenShape, QuarterTurnsAccumulateInASequence) {
    auto* token = Make("token");
    auto seq = Tweens::Sequence();
    for (float heading : {90.0f, 180.0f, 270.0f})
        seq.Append(Tweens::Rotate(token->GetTransform(), {0, heading, 0}, 0.25f));
    Frames(30);  // each turn starts from where the one before ended
    EXPECT_EQ(token->GetTransform().eulerAngles(), glm::vec3(0, 180, 0));
    Frames(15);
    EXPECT_EQ(token->GetTransform().eulerAngles(), glm::vec3(0, 270, 0));
}

// The holder is both moved and turned, so local and world values of the card differ. A tween that
// wrote world values would miss the local targets.
TEST_F(TweenShape, LocalRotateAndMoveWorkInTheParentsFrame) {
    auto* holder = Make("holder", {10, 0, 0});
    holder->GetTransform().SetEulerAngles({0, 90, 0});
    auto* card = engine::GameObject::Create("card", holder);
    card->GetTransform().SetLocalEulerAngles({30, 20, 10});
    card->GetTransform().SetLocalPosition({1, 2, 3});
    Tweens::LocalRotate(card->GetTransform(), {0, 0, 0}, 0.5f);
    Tweens::LocalMove(card->GetTransform(), {-336, 35, -41}, 0.5f);
    Frames(30);
    EXPECT_EQ(card->GetTransform().localEulerAngles(), glm::vec3(0));
    EXPECT_EQ(card->GetTransform().localPosition(), glm::vec3(-336, 35, -41));
    // With no local rotation left, the card's world heading is just the holder's 90 degrees.
    EXPECT_NEAR(card->GetTransform().eulerAngles().y, 90, 1e-3f);
}

TEST_F(TweenShape, RotateByTurnsAboutOwnOrWorldAxes) {
    auto* light = Make("light");
    light->GetTransform().SetEulerAngles({90, 0, 0});  // forward points down
    // Copied before any tween runs, as the reference for the comparisons after the turns.
    const glm::vec3 forward = light->GetTransform().forward();
    const glm::vec3 up = light->GetTransform().up();
    Tweens::RotateBy(light->GetTransform(), {0, 0, 360}, 2.0f).SetEase(Ease::LINEAR).SetLoops(-1);
    auto* die = Make("die");
    die->GetTransform().SetEulerAngles({90, 0, 0});
    const glm::vec3 dieUp = die->GetTransform().up();
    Tweens::RotateBy(die->GetTransform(), {0, 360, 0}, 2.0f, Tweens::Space::WORLD)
        .SetEase(Ease::LINEAR);

    Frames(30);  // a quarter turn
    // A reference, so the checks after the later frames read the current orientation.
    const Transform& l = light->GetTransform();
    EXPECT_NEAR(glm::distance(l.forward(), forward), 0, 1e-4f);  // own z axis stays put
    EXPECT_NEAR(glm::dot(l.up(), up), 0, 1e-4f);                 // ... while up swings round
    // Turning by 90 degrees about y maps (x, y, z) to (z, y, -x). The y component is 0 because the
    // 90 degree pitch has already laid the die's up axis flat.
    EXPECT_NEAR(glm::distance(die->GetTransform().up(), glm::vec3(dieUp.z, 0, -dieUp.x)), 0,
                1e-4f);    // the die's up turned 90 degrees about world y
    // 90 frames finish the first turn of 120, bringing the total to 480 frames, four full turns.
    // The looser tolerance for up allows for rounding gathered along the way.
    Frames(90 + 120 * 3);  // three more full turns of the endless light
    EXPECT_NEAR(glm::distance(l.forward(), forward), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(l.up(), up), 0, 1e-3f);
    EXPECT_EQ(Tweens::PlayingCount(), 1);  // the die is done, the light never is
}

TEST_F(TweenShape, ScaleUniformAndPerAxis) {
    auto* die = Make("die");
    die->GetTransform().SetLocalScale(glm::vec3(35));
    Tweens::Scale(die->GetTransform(), 70.0f, 0.5f).SetEase(Ease::LINEAR);
    auto* bar = Make("bar");
    Tweens::Scale(bar->GetTransform(), {0, 1, 2}, 0.5f).SetEase(Ease::LINEAR);
    Frames(15);
    // Halfway from 35 to 70. The bar starts from the default scale of 1, so its x is halfway to 0.
    EXPECT_NEAR(die->GetTransform().localScale().x, 52.5f, 1e-3f);
    EXPECT_NEAR(bar->GetTransform().localScale().x, 0.5f, 1e-3f);
    Frames(15);
    EXPECT_EQ(die->GetTransform().localScale(), glm::vec3(70));
    EXPECT_EQ(bar->GetTransform().localScale(), glm::vec3(0, 1, 2));
}

// The getter is first used for the start value when the tween begins to play: from 6 to 10 the
// middle is 8, whereas a start of 5 would give 7.5.
TEST_F(TweenShape, FloatTweenReadsItsStartWhenItStarts) {
    float size = 5;
    Tweens::To([&] { return size; }, [&](float v) { size = v; }, 10, 1.0f).SetEase(Ease::LINEAR);
    size = 6;  // changed after the tween was made, before it ran
    Frames(30);
    EXPECT_NEAR(size, 8, 1e-3f);
    Frames(30);
    EXPECT_EQ(size, 10);
}

// 0.37 s is 22.2 frames, so frame 23 is the first past the end. The z target of 1e-7 cannot be
// reached by adding a float difference back onto 0.3, as floats near 0.3 are about 3e-8 apart, so
// the end value itself has to be stored.
TEST_F(TweenShape, EndValuesAreExactEvenWithAwkwardNumbers) {
    auto* box = Make("box", {0.1f, 0.2f, 0.3f});
    const glm::vec3 end{-336.7f, 35.1f, 1e-7f};
    Tweens::Move(box->GetTransform(), end, 0.37f).SetEase(Ease::OUT_BACK);
    Frames(23);
    EXPECT_EQ(box->GetTransform().position(), end);
}
