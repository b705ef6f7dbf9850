#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/Listen.h"
#include "game/events/ListenerTable.h"
#include "tests/game/events/EventTestSupport.h"

namespace {

namespace Ch = aqar::Channels;
using aqar::CanRaiseWith;
using aqar::HandlerOf;
using C = engine::Component;

// Raising takes exactly the declared record, or none for a channel without one.
static_assert(CanRaiseWith<Ch::OnPlayerLanded, aqar::PlayerLandedEventData>);
static_assert(CanRaiseWith<Ch::OnPlayerLanded, std::shared_ptr<aqar::PlayerLandedEventData>>);
static_assert(!CanRaiseWith<Ch::OnPlayerLanded, aqar::DiceRolledEventData>);
static_assert(!CanRaiseWith<Ch::OnPlayerLanded>);
static_assert(CanRaiseWith<Ch::OnBus>);
static_assert(!CanRaiseWith<Ch::OnBus, aqar::OnBuyEventData>);
// No conversions between boxed values: a bool channel refuses an int, a text one a C string.
static_assert(CanRaiseWith<Ch::OnClub, bool>);
static_assert(!CanRaiseWith<Ch::OnClub, int>);
static_assert(CanRaiseWith<Ch::OnBalanceChanged, int>);
static_assert(!CanRaiseWith<Ch::OnBalanceChanged, bool>);
static_assert(!CanRaiseWith<Ch::OnAlert, const char*>);

// Handlers take the declared record, or the sender alone.
auto landed = [](C*, aqar::PlayerLandedEventData&) {};
auto rolled = [](C*, const aqar::DiceRolledEventData&) {};
auto senderOnly = [](C*) {};
auto anInt = [](C*, int&) {};
static_assert(HandlerOf<decltype(landed), aqar::PlayerLandedEventData>);
static_assert(!HandlerOf<decltype(rolled), aqar::PlayerLandedEventData>);
static_assert(HandlerOf<decltype(senderOnly), aqar::PlayerLandedEventData>);
static_assert(HandlerOf<decltype(senderOnly), void>);
static_assert(!HandlerOf<decltype(landed), void>);
static_assert(!HandlerOf<decltype(anInt), bool>);

class Channel : public eventtest::EventBus {};

// A typed handler sees the record the raise carries and skips a payload of another type,
// which only an untyped raise can send.
TEST_F(Channel, TypedHandlerHearsItsRecordAndSkipsAnyOther) {
    engine::GameObject* object = engine::GameObject::Create("Owner");
    auto* listener = object->AddComponent<aqar::GameEventListener>(&Ch::OnPlayerLanded.event());
    std::vector<int> heard;
    aqar::Listen(listener, Ch::OnPlayerLanded,
                 [&](C*, aqar::PlayerLandedEventData& d) { heard.push_back(d.toSquare); });
    Ch::OnPlayerLanded.Raise(nullptr, aqar::PlayerLandedEventData{3, 9});
    Ch::OnPlayerLanded.event().Raise(nullptr, aqar::Payload::Of<int>(4));
    Ch::OnPlayerLanded.event().Raise(nullptr);
    EXPECT_EQ(heard, std::vector<int>{9});
}

// Listening through the declaration of another channel than the listener's adds nothing.
TEST_F(Channel, HandlerForAnotherChannelIsRefusedAndLogged) {
    engine::LogCapture log;
    engine::GameObject* object = engine::GameObject::Create("Owner");
    auto* listener = object->AddComponent<aqar::GameEventListener>(&Ch::OnJail.event());
    aqar::Listen(listener, Ch::OnBus, [](C*) {});
    EXPECT_EQ(listener->response.callbackCount(), 0);
    EXPECT_TRUE(log.Contains("OnBus"));
}

// A record raised again by a handler that kept it reaches later listeners with its change.
TEST_F(Channel, KeptRecordRaisedAgainIsTheSameObject) {
    engine::GameObject* object = engine::GameObject::Create("Owner");
    auto* first = object->AddComponent<aqar::GameEventListener>(&Ch::OnAuctionClicked.event());
    auto* second = object->AddComponent<aqar::GameEventListener>(&Ch::OnAuctionClicked.event());
    int prepared = 0;
    aqar::Listen(first, Ch::OnAuctionClicked,
                 [](C*, const std::shared_ptr<aqar::OnAuctionClickedEventData>& r) {
                     if (r->isAuctionManagerPrepared) return;
                     r->isAuctionManagerPrepared = true;
                     Ch::OnAuctionClicked.Raise(nullptr, r);
                 });
    aqar::Listen(second, Ch::OnAuctionClicked, [&](C*, aqar::OnAuctionClickedEventData& r) {
        if (r.isAuctionManagerPrepared) ++prepared;
    });
    Ch::OnAuctionClicked.Raise(nullptr, aqar::OnAuctionClickedEventData{});
    EXPECT_EQ(prepared, 2);  // the inner raise and the outer one after it
}

struct Owner : engine::Component {
    aqar::GameEventListener* a = nullptr;
    aqar::GameEventListener* b = nullptr;
};
constexpr aqar::ListenerSlot<Owner> kSlots[] = {{&Ch::OnJail, "a", &Owner::a},
                                                {&Ch::OnBus, "b", &Owner::b}};

// The builder's order is the table's; a position the object lacks is logged, not guessed.
TEST_F(Channel, TableAddsInOrderAndBindsBackOrLogsTheMissingField) {
    engine::GameObject* full = engine::GameObject::Create("Full");
    aqar::AddListeners<Owner>(*full, kSlots);
    auto* owner = full->AddComponent<Owner>();
    aqar::BindListeners<Owner>(*owner, "Owner", kSlots);
    const auto listeners = full->GetComponents<aqar::GameEventListener>();
    ASSERT_EQ(listeners.size(), 2u);
    EXPECT_EQ(owner->a, listeners[0]);
    EXPECT_EQ(owner->b, listeners[1]);
    EXPECT_EQ(listeners[1]->gameEvent, &Ch::OnBus.event());
    EXPECT_EQ(listeners[1]->ownerName, "Owner");

    engine::LogCapture log;
    engine::GameObject* half = engine::GameObject::Create("Half");
    half->AddComponent<aqar::GameEventListener>(&Ch::OnJail.event());
    auto* partial = half->AddComponent<Owner>();
    aqar::BindListeners<Owner>(*partial, "Owner", kSlots);
    EXPECT_NE(partial->a, nullptr);
    EXPECT_EQ(partial->b, nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Owner.b: listener 1 for OnBus is missing; not bound");
}

}  // namespace
