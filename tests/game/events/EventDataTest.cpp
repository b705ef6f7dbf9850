/*
 * Checks how the two constructors of the fundraising record fill it: one takes a deed and derives
 * the debt from its rent, the other takes an amount owed to the bank, and both order the assets by
 * value. A last test covers a field that shares its name with its enum type.
 */
#include "game/events/EventData.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/board/Property.h"
#include "game/fundraising/FundraisingItem.h"

using aqar::FundraisingItem;
using aqar::OnStartFundraisingEventData;

namespace {

std::vector<std::int32_t> Values(const std::vector<FundraisingItem>& assets) {
    std::vector<std::int32_t> out;
    for (const FundraisingItem& item : assets) out.push_back(item.GetValue());
    return out;
}

// The values are 60, 20 and 50, the last from 10 + 40, listed out of order so that the expected
// 20, 50, 60 has to come from sorting.
const std::vector<FundraisingItem> kUnsorted = {
    {nullptr, 0, 60}, {nullptr, 0, 20}, {nullptr, 10, 40}};

}  // namespace

TEST(OnStartFundraisingEventData, RenterDebtIsTheDeedsRentWithAssetsCheapestFirst) {
    aqar::Property deed;
    deed.rent = 100;
    const OnStartFundraisingEventData data(nullptr, kUnsorted, &deed);
    EXPECT_EQ(Values(data.assets), (std::vector<std::int32_t>{20, 50, 60}));
    EXPECT_EQ(data.renterProperty, &deed);
    EXPECT_FALSE(data.isOwedToBank);
    EXPECT_EQ(data.amountOwed, 100);

    // A missing deed is a wiring fault: no debt rather than a crash.
    EXPECT_EQ(
        OnStartFundraisingEventData(nullptr, {}, static_cast<aqar::Property*>(nullptr)).amountOwed,
        0);
}

TEST(OnStartFundraisingEventData, BankDebtIsTheAmountWithAssetsCheapestFirst) {
    // The integer as third argument selects the bank constructor, so no deed is recorded and the
    // amount is taken as it stands.
    const OnStartFundraisingEventData data(nullptr, kUnsorted, 75);
    EXPECT_EQ(Values(data.assets), (std::vector<std::int32_t>{20, 50, 60}));
    EXPECT_EQ(data.renterProperty, nullptr);
    EXPECT_TRUE(data.isOwedToBank);
    EXPECT_EQ(data.amountOwed, 75);
}

TEST(OnModifyPropertyEventData, FieldNamedAfterItsTypeIsUsableByCallers) {
    aqar::OnModifyPropertyEventData data;
    EXPECT_EQ(data.PropertyModification, aqar::PropertyModification::MORTGAGE);
    data.PropertyModification = aqar::PropertyModification::CHANGE_OWNER;
    EXPECT_EQ(data.PropertyModification, aqar::PropertyModification::CHANGE_OWNER);
}
