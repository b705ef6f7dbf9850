/*
 * Drives the money slider of a running trade through its own buttons and checks the range, the
 * report raised on submit, and the amounts kept by the manager and shown on the panels. SetUp
 * opens a two-person game and picks seat 1 as partner, so the tests begin with both panels in
 * place. Submitting raises OnTradeMoneyChanged, which updates one side's stored amount and label.
 * The last two tests pass the slider by, one raising the event directly and one calling the
 * rounding function.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TradeFixture.h"

using namespace screentest;
using engine::HeadlessLoop;

namespace {
class MoneySliderTest : public TradeTest {
  protected:
    // The order matters: the trade needs an open game, and the partner's token exists only once
    // the trade screen is up.
    void SetUp() override {
        TradeTest::SetUp();
        Open({false, false});
        StartTrade();
        Choose(seat[1]);
    }
    int Reports() const { return Count(C::OnTradeMoneyChanged); }
    void Click(aqar::MoneySlider* chooser, std::string_view button) {
        ClickOn(ButtonNamed(chooser->gameObject(), button));
    }
};
}  // namespace

TEST_F(MoneySliderTest, SubmitReportsTheSideAndAmountAndCloses) {
    aqar::MoneySlider* chooser = OpenSlider(true);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->slider->maxValue(), 1199.0f) << "the balance less one";
    // Two steps up and one down from zero leave 1, which shows that both buttons move by one.
    Click(chooser, "Plus");
    Click(chooser, "Plus");
    Click(chooser, "Minus");
    EXPECT_EQ(chooser->amountText->text, "١");
    Click(chooser, "Submit");
    EXPECT_EQ(OpenChooser(), nullptr);
    ASSERT_EQ(Reports(), 1);
    auto* report = Last<aqar::OnTradeMoneyChangedEventData>(C::OnTradeMoneyChanged);
    EXPECT_TRUE(report->isTradee);
    EXPECT_EQ(report->amount, 1.0f);
    EXPECT_EQ(Manager()->tradeeAmount, 1);
    EXPECT_EQ(Manager()->traderAmount, 0);
    EXPECT_EQ(Panel(true)->moneyText->text, "١");
    EXPECT_EQ(Panel(false)->moneyText->text, "٠") << "the other side's panel is untouched";
}

TEST_F(MoneySliderTest, ReopenedSliderStartsAtTheSubmittedAmount) {
    SetMoney(false, 25);
    aqar::MoneySlider* chooser = OpenSlider(false);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->slider->value(), 25.0f);
    EXPECT_EQ(chooser->amountText->text, "٢٥");
    Click(chooser, "Submit");  // without moving it
    // SetMoney made the first report and the untouched Submit the second, so submitting an
    // unchanged amount still reports.
    ASSERT_EQ(Reports(), 2);
    EXPECT_EQ(Last<aqar::OnTradeMoneyChangedEventData>(C::OnTradeMoneyChanged)->amount, 25.0f);
}

TEST_F(MoneySliderTest, CloseReportsNothingAndKeepsTheEarlierAmount) {
    SetMoney(false, 25);
    aqar::MoneySlider* chooser = OpenSlider(false);
    chooser->slider->SetValue(300);
    Click(chooser, "Close");
    EXPECT_EQ(OpenChooser(), nullptr);
    // The one report is SetMoney's. Moving the slider to 300 raises nothing by itself.
    EXPECT_EQ(Reports(), 1);
    EXPECT_EQ(Manager()->traderAmount, 25);
    EXPECT_EQ(Panel(false)->moneyText->text, "٢٥");
}

// The slider never offers money the side does not have, and never a negative amount.
TEST_F(MoneySliderTest, RangeStopsAtTheBalanceLessOneAndAtZero) {
    // With a balance of 1 the maximum is 1 - 1 = 0. With 0 the same sum would give -1, so the
    // range has to stop at zero.
    for (int balance : {1, 0}) {
        seat[1]->balance = balance;
        aqar::MoneySlider* chooser = OpenSlider(true);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->slider->maxValue(), 0.0f) << "balance " << balance;
        Click(chooser, "Minus");
        Click(chooser, "Plus");
        EXPECT_EQ(chooser->slider->value(), 0.0f) << "balance " << balance;
        // Closing lets the next pass open a new slider, since OpenChooser returns the first live
        // one it finds.
        Click(chooser, "Close");
    }
}

TEST_F(MoneySliderTest, FractionalAmountsRoundHalfToEvenInTheOffer) {
    struct Case {
        float amount;
        int stored;
        const char* shown;
    };
    // Ties go to the even neighbour: 12.5 is stored as 12, 13.5 as 14 and 0.5 as 0. The label
    // keeps the fraction that the stored amount drops.
    for (Case c : {Case{12.5f, 12, "١٢.٥"}, Case{13.5f, 14, "١٣.٥"}, Case{12.4f, 12, "١٢.٤"},
                   Case{12.6f, 13, "١٢.٦"}, Case{0.5f, 0, "٠.٥"}}) {
        auto d = std::make_shared<aqar::OnTradeMoneyChangedEventData>();
        d->amount = c.amount;
        // isTradee is left at its default, and the amount is expected on the trader's side.
        Raise(C::OnTradeMoneyChanged, nullptr, aqar::Payload::Share(d));
        EXPECT_EQ(Manager()->traderAmount, c.stored) << c.amount;
        EXPECT_EQ(Panel(false)->moneyText->text, c.shown) << c.amount;
    }
}

TEST(TradingManager, RoundAmountStaysInRange) {
    // Converting NaN or an out-of-range float straight to int is undefined in C++, so these inputs
    // need defined answers: zero for NaN and the largest int for 1e20.
    EXPECT_EQ(aqar::TradingManager::RoundAmount(std::nanf("")), 0);
    EXPECT_EQ(aqar::TradingManager::RoundAmount(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(aqar::TradingManager::RoundAmount(-2.5f), -2);
}
