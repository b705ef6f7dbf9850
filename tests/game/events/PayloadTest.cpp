/*
 * Pins down the type-erased value that events carry: Of boxes a value, Share wraps an existing
 * shared record, and As gives a pointer to the content only if the requested type is the stored
 * one. Copies of a payload refer to the same content.
 */
#include "game/events/Payload.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events/EventData.h"

using aqar::Payload;

TEST(Payload, AsMatchesTheExactBoxedTypeOnly) {
    Payload nothing;
    EXPECT_TRUE(nothing.empty());
    EXPECT_EQ(nothing.As<int>(), nullptr);

    Payload number = Payload::Of<int>(42);
    ASSERT_NE(number.As<int>(), nullptr);
    EXPECT_EQ(*number.As<int>(), 42);
    EXPECT_EQ(number.As<bool>(), nullptr);
    EXPECT_EQ(number.As<long>(), nullptr);
    EXPECT_EQ(number.As<std::int64_t>(), nullptr);
    // No bool is inside, so ValueOr returns the default it was given.
    EXPECT_EQ(number.ValueOr<bool>(true), true);

    Payload text = Payload::Of<std::string>("ليس لديك رصيد كافي");
    EXPECT_EQ(*text.As<std::string>(), "ليس لديك رصيد كافي");
    EXPECT_EQ(text.As<const char*>(), nullptr);

    // A component payload of "nothing" is a boxed null, not an empty payload.
    Payload noPlayer = Payload::Of<aqar::PlayerBehavior*>(nullptr);
    EXPECT_FALSE(noPlayer.empty());
    // As yields the address of the stored pointer: non-null here means that the type matched,
    // while the pointer found there is null.
    ASSERT_NE(noPlayer.As<aqar::PlayerBehavior*>(), nullptr);
    EXPECT_EQ(noPlayer.ValueOr<aqar::PlayerBehavior*>(nullptr), nullptr);
    EXPECT_EQ(noPlayer.As<aqar::Property*>(), nullptr);
}

TEST(Payload, SharedRecordIsOneObjectAcrossCopies) {
    auto record = std::make_shared<aqar::OnAuctionClickedEventData>();
    Payload first = Payload::Share(record);
    Payload copy = first;
    copy.As<aqar::OnAuctionClickedEventData>()->isAuctionManagerPrepared = true;
    EXPECT_TRUE(first.As<aqar::OnAuctionClickedEventData>()->isAuctionManagerPrepared);
    EXPECT_EQ(first.As<aqar::OnAuctionClickedEventData>(), record.get());
    EXPECT_EQ(first.As<aqar::OnBidEventData>(), nullptr);

    // Sharing a null record gives an empty payload, unlike boxing a null pointer with Of.
    EXPECT_TRUE(Payload::Share(std::shared_ptr<aqar::OnBuyEventData>()).empty());

    // The owner's own list travels by address: receivers see the very list.
    std::vector<aqar::Property*> deeds;
    Payload list = Payload::Of<std::vector<aqar::Property*>*>(&deeds);
    EXPECT_EQ(*list.As<std::vector<aqar::Property*>*>(), &deeds);
}
