/*
 * Pins down how a fundraising item values a deed, how values are totalled, and how items are
 * ranked and sorted. Most items here are built from a null deed and two plain numbers, so the
 * arithmetic is tested without a board. Ranking and sorting both rest on the sum GetValue returns.
 */
#include "game/fundraising/FundraisingItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "game/board/Property.h"
#include "game/fundraising/FundraisingItemComparer.h"

using aqar::FundraisingItem;
using aqar::FundraisingItemComparer;

namespace {
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
}

TEST(FundraisingItem, TakesTheDeedsValuesWhenMade) {
    aqar::Property deed;
    deed.addon = aqar::Addon::GARAGE;
    deed.garagePrice = 60;
    deed.mortgage = 40;
    const FundraisingItem item(&deed);
    EXPECT_EQ(item.property, &deed);
    EXPECT_EQ(item.downgradeValue, deed.GetDowngradePrice());
    EXPECT_EQ(item.mortgageValue, 40);
    // The garage cost 60 and its downgrade brings 30, so the item is worth 30 + 40 = 70.
    EXPECT_EQ(item.GetValue(), 30 + 40);

    // A later change of the deed does not reach an item already made.
    deed.DowngradeToNone();
    deed.mortgage = 5;
    EXPECT_EQ(item.GetValue(), 70);

    const FundraisingItem none(nullptr);
    EXPECT_EQ(none.GetValue(), 0);
}

TEST(FundraisingItem, TotalValueSumsTheListAndNeverWraps) {
    EXPECT_EQ(FundraisingItem::GetTotalValue({}), 0);
    EXPECT_EQ(
        FundraisingItem::GetTotalValue({{nullptr, 0, 20}, {nullptr, 10, 40}, {nullptr, 30, 30}}),
        130);
    // A wrapped total would read as negative and send a rich player into bankruptcy.
    EXPECT_EQ(FundraisingItem::GetTotalValue({{nullptr, kMax, 0}, {nullptr, 1, 1}}), kMax);
    // The cap holds inside one item too: kMax + kMax would be 4294967294, but the value stays at
    // 2147483647.
    EXPECT_EQ(FundraisingItem({nullptr, kMax, kMax}).GetValue(), kMax);
}

TEST(FundraisingItemComparer, CompareHasTheSignOfTheValueDifference) {
    struct Case {
        FundraisingItem x, y;
        int expected;
    };
    // Expected results are x's sum minus y's, held to the int range: 20 - 50 = -30 in the first
    // row, while the last row's -4294967294 stops at the lowest int.
    const Case cases[] = {
        {{nullptr, 0, 20}, {nullptr, 20, 30}, -30},
        {{nullptr, 30, 40}, {nullptr, 0, 70}, 0},
        {{nullptr, 10, 50}, {nullptr, 0, 20}, 40},
        // Sums beyond int32 still rank above small ones.
        {{nullptr, kMax, kMax}, {nullptr, 0, 10}, kMax - 10},
        {{nullptr, 0, -kMax}, {nullptr, 0, kMax}, std::numeric_limits<int>::min()},
    };
    const FundraisingItemComparer comparer;
    for (const Case& c : cases) {
        EXPECT_EQ(comparer.Compare(c.x, c.y), c.expected)
            << c.x.GetValue() << " vs " << c.y.GetValue();
        // As a predicate the comparer means strictly less, so equal values give false both ways,
        // as std::sort requires.
        EXPECT_EQ(comparer(c.x, c.y), c.expected < 0);
    }
}

TEST(FundraisingItemComparer, SortPutsTheCheapestFirstAndKeepsEveryItem) {
    std::vector<FundraisingItem> assets = {
        {nullptr, 0, 60}, {nullptr, 20, 0}, {nullptr, 25, 25}, {nullptr, 0, 50}, {nullptr, 0, 0}};
    FundraisingItemComparer::Sort(assets);
    std::vector<std::int32_t> values;
    for (const FundraisingItem& item : assets) values.push_back(item.GetValue());
    EXPECT_EQ(values, (std::vector<std::int32_t>{0, 20, 50, 50, 60}));
    // Both equal items survive, in either order.
    EXPECT_EQ(std::count_if(assets.begin(), assets.end(),
                            [](const FundraisingItem& i) { return i.mortgageValue == 25; }),
              1);
}
