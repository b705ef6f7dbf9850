/*
 * Tests how a raise travels: a channel walks its listeners in registration order, and each
 * listener runs the callbacks of its response. Most tests build listeners with the fixture's
 * Listen, raise, and compare the journal that Take hands over and empties. The later tests change
 * the listener list or raise again from inside a handler, where the result depends on the channel
 * re-reading its list as it goes. A listener's membership follows its enabled state, its object's
 * active flag and its destruction.
 */
#include "game/events/GameEvent.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Template.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEventListener.h"
#include "tests/game/events/EventTestSupport.h"

using aqar::GameEvent;
using aqar::GameEventListener;
using aqar::Payload;
using engine::Component;
using engine::GameObject;
using eventtest::EventBus;
using eventtest::Lines;

TEST(GameEventChannels, OneChannelPerNameForTheWholeRun) {
    // A set drops repeats, so equal sizes prove that no two entries of All share a name.
    std::set<std::string_view> distinct(aqar::Channels::All.begin(), aqar::Channels::All.end());
    EXPECT_EQ(distinct.size(), aqar::Channels::All.size());
    for (std::string_view name : aqar::Channels::All) {
        GameEvent& channel = GameEvent::Get(name);
        EXPECT_EQ(channel.name(), name);
        // Looked up through a fresh string, so the channel has to be matched by its text and not
        // by the address of the characters.
        EXPECT_EQ(&GameEvent::Get(std::string(name)), &channel);
    }
    EXPECT_NE(&GameEvent::Get(aqar::Channels::OnBuy), &GameEvent::Get(aqar::Channels::OnBid));
}

TEST_F(EventBus, RaiseWithNoListenerDoesNothing) {
    GameEvent& channel = Channel();
    channel.Raise(nullptr);
    channel.Raise(nullptr, Payload::Of<int>(3));
    EXPECT_TRUE(channel.listeners().empty());
}

TEST_F(EventBus, EveryListenerGetsTheSameSenderAndPayloadObjectInRegistrationOrder) {
    GameEvent& channel = Channel();
    GameObject* senderObject = GameObject::Create("sender");
    // The sender is a listener component too, but without a channel, so it adds nothing to the
    // journal.
    Component* sender = senderObject->AddComponent<GameEventListener>();
    std::vector<std::pair<Component*, const void*>> seen;
    for (int i = 0; i < 3; ++i) {
        GameEventListener* l = Listen(channel, "L" + std::to_string(i));
        // A second callback on the same response: Listen has already installed the one that writes
        // the tag, so every raise fills both the journal and seen.
        l->response.AddListener([&seen](Component* s, const Payload& data) {
            seen.emplace_back(s, data.As<aqar::OnBuyEventData>());
        });
    }
    auto record = std::make_shared<aqar::OnBuyEventData>();
    channel.Raise(sender, Payload::Share(record));
    EXPECT_EQ(Take(), (Lines{"L0", "L1", "L2"}));
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [s, data] : seen) {
        EXPECT_EQ(s, sender);
        EXPECT_EQ(data, record.get());
    }

    // A raise with nothing reaches everyone with nothing.
    seen.clear();
    channel.Raise(sender);
    EXPECT_EQ(Take(), (Lines{"L0", "L1", "L2"}));
    for (const auto& entry : seen) EXPECT_EQ(entry.second, nullptr);
}

TEST_F(EventBus, RegisteringAndUnregisteringAreIdempotent) {
    GameEvent& channel = Channel();
    GameEventListener* a = Listen(channel, "A");
    GameEventListener* b = Listen(channel, "B");
    // Listen has already registered a. Doing it again must neither add a second entry nor move a
    // behind b.
    channel.RegisterListener(a);
    channel.RegisterListener(nullptr);
    EXPECT_EQ(channel.listeners(), (std::vector<GameEventListener*>{a, b}));
    channel.UnregisterListener(a);
    channel.UnregisterListener(a);
    channel.UnregisterListener(nullptr);
    EXPECT_EQ(channel.listeners(), (std::vector<GameEventListener*>{b}));
    channel.Raise(nullptr);
    EXPECT_EQ(Take(), (Lines{"B"}));
}

TEST_F(EventBus, DisablingAndReenablingMovesTheListenerToTheEndOnce) {
    GameEvent& channel = Channel();
    GameEventListener* a = Listen(channel, "A");
    GameEventListener* b = Listen(channel, "B");
    GameEventListener* c = Listen(channel, "C");
    a->SetEnabled(false);
    EXPECT_EQ(channel.listeners(), (std::vector<GameEventListener*>{b, c}));
    a->SetEnabled(true);
    // Already enabled, so this call must not register a second time.
    a->SetEnabled(true);
    EXPECT_EQ(channel.listeners(), (std::vector<GameEventListener*>{b, c, a}));

    // The object's active flag does the same as the component's.
    b->gameObject()->SetActive(false);
    EXPECT_EQ(channel.listeners(), (std::vector<GameEventListener*>{c, a}));
    b->gameObject()->SetActive(true);
    EXPECT_EQ(channel.listeners(), (std::vector<GameEventListener*>{c, a, b}));
    channel.Raise(nullptr);
    EXPECT_EQ(Take(), (Lines{"C", "A", "B"}));
}

TEST_F(EventBus, ListenersOnOneObjectAreFoundInAttachmentOrderAndEachHearsEveryRaise) {
    GameEvent& first = Channel(".first");
    GameEvent& second = Channel(".second");
    GameObject* owner = GameObject::Create("owner");
    owner->AddComponent<GameEventListener>(&first);
    owner->AddComponent<GameEventListener>(&second);
    // Joins the first channel twice through two separate components. Registration is kept per
    // component, not per object, so both of them hear the raise.
    owner->AddComponent<GameEventListener>(&first);
    std::vector<GameEventListener*> byPosition = owner->GetComponents<GameEventListener>();
    ASSERT_EQ(byPosition.size(), 3u);
    for (std::size_t i = 0; i < byPosition.size(); ++i)
        byPosition[i]->response.AddListener([this, i](Component*, const Payload&) {
            journal.push_back("position " + std::to_string(i));
        });
    first.Raise(nullptr);
    EXPECT_EQ(Take(), (Lines{"position 0", "position 2"}));
    second.Raise(nullptr);
    EXPECT_EQ(Take(), (Lines{"position 1"}));
}

// An owner that binds its handler at creation, as the managers made during play do.
class LateOwner : public Component {
  public:
    explicit LateOwner(std::vector<std::string>* journal) : journal_(journal) {}

  protected:
    // Finds the listener on its own object, so the template has to add GameEventListener before
    // this component.
    void Awake() override {
        // The callback captures a copy of this pointer rather than the component itself.
        auto* journal = journal_;
        gameObject()->GetComponent<GameEventListener>()->response.AddListener(
            [journal](Component*, const Payload&) { journal->push_back("created"); });
    }

  private:
    std::vector<std::string>* journal_;
};

TEST_F(EventBus, ListenerCreatedByAHandlerGetsTheRunningRaiseLast) {
    GameEvent& channel = Channel();
    engine::Template manager("Manager", [this, &channel](GameObject& root) {
        root.AddComponent<GameEventListener>(&channel);
        root.AddComponent<LateOwner>(&journal);
    });
    GameObject* made = nullptr;
    GameEventListener* creator = Listen(channel, "creator");
    creator->response.AddListener([&](Component*, const Payload&) {
        // Instantiates on the first raise only. The second raise then shows the new listener in
        // its ordinary place at the end, with no further clone adding another "created".
        if (!made) made = manager.Instantiate();
    });
    Listen(channel, "after");

    // The clone registers while the channel is still at the creator, so it lands behind "after"
    // and the same raise goes on to reach it.
    channel.Raise(nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), "Manager(Clone)");
    EXPECT_EQ(Take(), (Lines{"creator", "after", "created"}));
    channel.Raise(nullptr);
    EXPECT_EQ(Take(), (Lines{"creator", "after", "created"}));
}

TEST_F(EventBus, HandlerReraisingTheChannelCompletesInnerRaiseAndLaterListenersSeeItsChange) {
    GameEvent& channel = Channel();
    auto note = [this](const std::string& who) {
        return [this, who](Component*, const Payload& data) {
            const auto* record = data.As<aqar::OnAuctionClickedEventData>();
            ASSERT_NE(record, nullptr);
            journal.push_back(who + (record->isAuctionManagerPrepared ? "+" : "-"));
        };
    };
    GameEventListener* preparer = Listen(channel, "preparer");
    // Drops the callback that writes the plain tag, so the journal holds only the notes with the
    // record's state.
    preparer->response.RemoveAllListeners();
    preparer->response.AddListener(note("A"));
    preparer->response.AddListener([&channel](Component* sender, const Payload& data) {
        auto* record = data.As<aqar::OnAuctionClickedEventData>();
        if (record->isAuctionManagerPrepared) return;
        // Must be set before raising again: the inner raise comes back to this same callback, and
        // the flag is what ends the recursion.
        record->isAuctionManagerPrepared = true;
        // Hands on the same payload, so both raises refer to one record and the outer one sees the
        // change as well.
        channel.Raise(sender, data);
    });
    GameEventListener* b = Listen(channel, "B");
    b->response.RemoveAllListeners();
    b->response.AddListener(note("B"));

    // A notes "-", then the preparer sets the flag and raises: A and B note "+" in the inner
    // raise. The outer raise then reaches B, which reads the changed record and notes "+" again.
    channel.Raise(nullptr, Payload::Share(std::make_shared<aqar::OnAuctionClickedEventData>()));
    // The inner raise reaches the running listener too, then the outer one goes on.
    EXPECT_EQ(Take(), (Lines{"A-", "A+", "B+", "B+"}));
}

TEST_F(EventBus, DestroyedObjectStillHearsUntilTheEndOfTheFrame) {
    GameEvent& channel = Channel();
    GameEventListener* doomed = Listen(channel, "doomed");
    Listen(channel, "stays");
    GameObject::Destroy(doomed->gameObject());
    channel.Raise(nullptr);
    EXPECT_EQ(Take(), (Lines{"doomed", "stays"}));

    // Destruction takes effect with the end of the frame, and only then does the listener leave
    // the channel.
    Frame();
    EXPECT_EQ(channel.listeners().size(), 1u);
    channel.Raise(nullptr);
    EXPECT_EQ(Take(), (Lines{"stays"}));
}

TEST_F(EventBus, ListenerLeavingDuringARaiseMakesTheNextOneMoveUpAndBeSkipped) {
    GameEvent& channel = Channel();
    GameEventListener* quitter = Listen(channel, "quitter");
    quitter->response.AddListener(
        [quitter](Component*, const Payload&) { quitter->SetEnabled(false); });
    Listen(channel, "skipped");
    Listen(channel, "last");
    // The quitter at index 0 removes itself, so "skipped" moves from index 1 to 0 and "last" from
    // 2 to 1. The raise goes on at index 1 and calls "last".
    channel.Raise(nullptr);
    EXPECT_EQ(Take(), (Lines{"quitter", "last"}));
    channel.Raise(nullptr);
    EXPECT_EQ(Take(), (Lines{"skipped", "last"}));
}

TEST_F(EventBus, ListenerLeavesTheChannelItJoinedEvenIfRepointedMeanwhile) {
    GameEvent& joined = Channel(".joined");
    GameEvent& other = Channel(".other");
    GameEventListener* l = Listen(joined, "L");
    // Changes the field only; the registration made earlier stays with the joined channel.
    l->gameEvent = &other;
    // Has to undo the registration in joined. Going by the current field would look in other and
    // leave a stale entry behind.
    l->SetEnabled(false);
    EXPECT_TRUE(joined.listeners().empty());
    EXPECT_TRUE(other.listeners().empty());
    // Enabling reads the field anew, so the listener now registers with other.
    l->SetEnabled(true);
    EXPECT_EQ(other.listeners(), (std::vector<GameEventListener*>{l}));

    // A listener with no channel hears nothing and breaks nothing.
    GameObject::Create("unbound")->AddComponent<GameEventListener>()->SetEnabled(false);
}
