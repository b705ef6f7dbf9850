// The selection scene driven by clicks on its drawn controls: plus, minus and the seat toggles
// keep two to four seats with at least one person, and the last person's toggle locked.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "MenuFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/ui/Toggle.h"
#include "game/menu/GameController.h"
#include "game/menu/PlayerChooseFrame.h"
#include "game/menu/PlayerSelector.h"
#include "game/ui/FixArabicText.h"

using namespace menutest;

namespace {
// In these lists the index is the seat number, false is a person and true a computer, the same
// sense as a toggle's isOn.
const std::vector<bool> kTwoPersons{false, false};

}  // namespace

// Opens the selection scene before each test, so a controller with the default list is already
// there. Seats() reads the controller's list while Toggles() and Locks() read the widgets on show,
// and comparing the two sides catches a click that changes one without the other.
class SeatSelection : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        Open("Setup");
    }
    void ClickSeat(int seat) { Click(SeatToggle(seat)); }
    std::vector<bool> Toggles() const {
        std::vector<bool> out;
        // The loop stops at the first seat without a toggle, so the result is as long as the row
        // of toggles on show and a comparison with Seats() checks the number of seats too.
        for (int i = 0; SeatToggle(i); ++i) out.push_back(SeatToggle(i)->isOn());
        return out;
    }
    // true: the seat's toggle is interactable.
    std::vector<bool> Locks() const {
        std::vector<bool> out;
        for (int i = 0; SeatToggle(i); ++i) out.push_back(SeatToggle(i)->interactable);
        return out;
    }
};

TEST_F(SeatSelection, OpensWithTwoPersonSeats) {
    EXPECT_EQ(Seats(), kTwoPersons);
    EXPECT_EQ(Toggles(), kTwoPersons);
    EXPECT_EQ(Locks(), (std::vector<bool>{true, true}));
    EXPECT_EQ(CountLabel(), "٢");
}

TEST_F(SeatSelection, TheLastPersonsToggleLocksAndUnlocks) {
    // Seat 1 goes to the computer, which leaves seat 0 as the only false entry and so the one that
    // locks.
    ClickSeat(1);
    EXPECT_EQ(Seats(), (std::vector<bool>{false, true}));
    EXPECT_EQ(Locks(), (std::vector<bool>{false, true})) << "seat 0 is the last person";

    ClickSeat(0);  // locked: does not react
    EXPECT_EQ(Seats(), (std::vector<bool>{false, true}));
    EXPECT_FALSE(SeatToggle(0)->isOn());

    // A second person frees seat 0 again: the lock follows the count of persons and doesn't stay
    // with the seat it was put on.
    ClickSeat(1);
    EXPECT_EQ(Seats(), kTwoPersons);
    EXPECT_EQ(Locks(), (std::vector<bool>{true, true}));
}

TEST_F(SeatSelection, MinusTakingTheLastPersonHandsSeatZeroToAPerson) {
    Click("Plus");
    Click("Plus");
    // After two pluses there are four persons. Turning seats 0, 1 and 2 into computers leaves seat
    // 3 as the last person, on the very seat that minus takes away.
    ClickSeat(0);
    ClickSeat(1);
    ClickSeat(2);
    ASSERT_EQ(Seats(), (std::vector<bool>{true, true, true, false}));
    ASSERT_EQ(Locks(), (std::vector<bool>{true, true, true, false}));

    // Dropping seat 3 alone would leave {true, true, true}, a list without a person. Seat 0 is
    // therefore turned back to false, and as the last person it is locked at once.
    Click("Minus");
    EXPECT_EQ(Seats(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(Selector()->playerFrames.size(), 3u);
    EXPECT_EQ(Selector()->playersParent->Children().size(), 3u) << "the frame is destroyed";
    EXPECT_EQ(Toggles(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(Locks(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(CountLabel(), "٣");
}

// Minus may take one of two persons: the one left becomes the last and must be locked too,
// or a click could hand every seat to the computer.
TEST_F(SeatSelection, MinusLeavingOnePersonLocksThatPerson) {
    Click("Plus");
    Click("Plus");
    ClickSeat(1);
    ClickSeat(2);
    ASSERT_EQ(Seats(), (std::vector<bool>{false, true, true, false}));
    // Seats 0 and 3 are both persons here, so no toggle is locked before the minus.
    ASSERT_EQ(Locks(), (std::vector<bool>(4, true)));

    Click("Minus");
    EXPECT_EQ(Seats(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(Locks(), (std::vector<bool>{false, true, true}));
    ClickSeat(0);
    EXPECT_EQ(Seats(), (std::vector<bool>{false, true, true}));
}

TEST_F(SeatSelection, PlusAtThreeBuildsTheFourthFrameFromItsTemplate) {
    Click("Plus");
    // Seat 2 becomes a computer before the second plus, to show that adding a frame leaves the
    // choices already made as they were.
    ClickSeat(2);
    Click("Plus");
    EXPECT_EQ(Seats(), (std::vector<bool>{false, false, true, false}));
    ASSERT_EQ(Selector()->playerFrames.size(), 4u);
    engine::GameObject* fourth = Selector()->playerFrames[3].Get();
    ASSERT_NE(fourth, nullptr);
    // The name tells which template was cloned: seat 3 has its own, SeatFrame3.
    EXPECT_EQ(fourth->GetName(), "SeatFrame3(Clone)");
    EXPECT_EQ(fourth->GetParent(), Selector()->playersParent);
    EXPECT_EQ(fourth->GetComponent<aqar::PlayerChooseFrame>()->index, 3);
    EXPECT_FALSE(SeatToggle(3)->isOn());
    EXPECT_EQ(Locks(), (std::vector<bool>(4, true)));
    EXPECT_EQ(CountLabel(), "٤");

    ClickSeat(3);  // the new frame reports under its own seat number
    EXPECT_EQ(Seats(), (std::vector<bool>{false, false, true, true}));
}

TEST_F(SeatSelection, PlusAtFourAndMinusAtTwoChangeNothing) {
    struct Case {
        const char* control;
        int pressesBefore;  // pluses to reach the limit first
        std::vector<bool> seats;
        const char* label;
    };
    const Case cases[] = {{"Minus", 0, kTwoPersons, "٢"},
                          {"Plus", 2, std::vector<bool>(4, false), "٤"}};
    // Both cases run in the same scene, so each relies on finding two seats. The plus case goes
    // from two to four, then presses twice more and must still have four.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        for (int i = 0; i < c.pressesBefore; ++i) Click("Plus");
        Click(c.control);
        Click(c.control);
        EXPECT_EQ(Seats(), c.seats);
        EXPECT_EQ(Selector()->playerFrames.size(), c.seats.size());
        EXPECT_EQ(Selector()->playersParent->Children().size(), c.seats.size());
        EXPECT_EQ(CountLabel(), c.label);
        // From four seats this goes to three and then two; after the minus case the seats are
        // already at two and the presses do nothing.
        for (int i = 0; i < 2; ++i) Click("Minus");  // back to two for the next case
    }
}

// Any sequence of clicks keeps the seats, the frames, the toggles and the label in step.
TEST_F(SeatSelection, RandomClicksKeepEveryInvariant) {
    // The fixed seed repeats the same clicks on each run with a given standard library, so a
    // failing step can be reached again.
    std::mt19937 rng(7);
    for (int step = 0; step < 240; ++step) {
        const int seats = static_cast<int>(Seats().size());
        // Both ends are included. With three seats the choices are 0 to 2 for the toggles, 3 for
        // plus and 4 for minus, and the range is drawn anew each step because the number of seats
        // changes.
        std::uniform_int_distribution<int> pick(0, seats + 1);
        const int choice = pick(rng);
        SCOPED_TRACE("step " + std::to_string(step) + " choice " + std::to_string(choice));
        if (choice == seats)
            Click("Plus");
        else if (choice == seats + 1)
            Click("Minus");
        else
            ClickSeat(choice);
        // A fatal failure inside a helper returns from that helper only, so without this check the
        // loop would go on clicking.
        if (HasFatalFailure()) return;

        const std::vector<bool> list = Seats();
        const int n = static_cast<int>(list.size());
        ASSERT_GE(n, 2);
        ASSERT_LE(n, 4);
        const int persons = static_cast<int>(std::count(list.begin(), list.end(), false));
        ASSERT_GE(persons, 1);
        ASSERT_EQ(Toggles(), list) << "each frame shows its seat";
        ASSERT_EQ(Selector()->playersParent->Children().size(), list.size());
        ASSERT_EQ(CountLabel(), aqar::FixArabicText::Number(n));
        const std::vector<bool> locks = Locks();
        for (int i = 0; i < n; ++i) {
            // With {true, false, true} the only person is seat 1, so its toggle must be locked and
            // the other two open. With two or more persons no seat is locked.
            const bool lockedPerson = persons == 1 && !list[static_cast<std::size_t>(i)];
            ASSERT_EQ(locks[static_cast<std::size_t>(i)], !lockedPerson) << "seat " << i;
        }
    }
}

TEST_F(SeatSelection, BackKeepsTheChoiceForTheNextVisit) {
    Click("Plus");
    ClickSeat(0);
    ClickSeat(2);
    // The pointer is remembered to show that the same controller survives both scene changes, not
    // an equal copy.
    aqar::GameController* kept = aqar::GameController::Instance();
    ASSERT_NO_FATAL_FAILURE(ClickTo("Back", "Start"));
    EXPECT_EQ(aqar::GameController::Instance(), kept);

    ASSERT_NO_FATAL_FAILURE(ClickTo("Start", "Setup"));
    EXPECT_EQ(aqar::GameController::Instance(), kept) << "the visit's own copy removed itself";
    EXPECT_EQ(Seats(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Toggles(), (std::vector<bool>{true, false, true}));
    // Seat 1 is the only person in the kept list, so the lock has to be worked out again when the
    // frames are rebuilt.
    EXPECT_EQ(Locks(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(CountLabel(), "٣");
    EXPECT_EQ(Selector()->playersParent->Children().size(), 3u);
}

// A list that did not come from this scene (a seat list given on the command line) is brought
// within the scene's rules before it is shown, so no click sequence starts outside them.
TEST_F(SeatSelection, AKeptListOutsideTheRulesIsMendedOnArrival) {
    struct Case {
        std::vector<bool> given;
        std::vector<bool> shown;
    };
    // In turn: four computers get a person at seat 0; six seats are cut to the first four, where
    // seat 1 is already a person; a single seat is filled up to two with a person; an empty list
    // becomes two persons.
    const Case cases[] = {
        {{true, true, true, true}, {false, true, true, true}},
        {{true, false, true, true, false, true}, {true, false, true, true}},
        {{true}, {true, false}},
        {{}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.given));
        // This writes past the toggles into the controller's list. The scene on show isn't built
        // from it, so the test leaves and comes back to have the list mended.
        aqar::GameController::Instance()->players = c.given;
        ASSERT_NO_FATAL_FAILURE(ClickTo("Back", "Start"));
        ASSERT_NO_FATAL_FAILURE(ClickTo("Start", "Setup"));
        EXPECT_EQ(Seats(), c.shown);
        // This one is fatal because the loop below indexes Locks() by the expected size, which
        // would run past the end if fewer toggles were shown.
        ASSERT_EQ(Toggles(), c.shown);
        const int persons = static_cast<int>(std::count(c.shown.begin(), c.shown.end(), false));
        for (int i = 0; i < static_cast<int>(c.shown.size()); ++i)
            EXPECT_EQ(Locks()[std::size_t(i)], persons > 1 || c.shown[std::size_t(i)]) << i;
        EXPECT_EQ(CountLabel(),
                  aqar::FixArabicText::Number(static_cast<long long>(c.shown.size())));
    }
}
