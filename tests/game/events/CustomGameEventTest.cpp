/*
 * Exercises the callback list on its own, without channels or listener components: the callbacks
 * push to local vectors, and each test compares the sequence after Invoke. The first test fixes
 * call order and the identity of the arguments, the second what happens when a callback adds to or
 * clears the very list that is calling it.
 */
#include "game/events/CustomGameEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using aqar::CustomGameEvent;
using aqar::Payload;
using engine::Component;

TEST(CustomGameEvent, InvokesInOrderAddedWithTheSameArguments) {
    CustomGameEvent list;
    std::vector<int> order;
    std::vector<const void*> payloads;
    for (int i = 0; i < 3; ++i)
        list.AddListener([&, i](Component*, const Payload& data) {
            order.push_back(i);
            payloads.push_back(data.As<int>());
        });
    list.AddListener(nullptr);  // ignored: it could only throw
    EXPECT_EQ(list.callbackCount(), 3);

    Payload boxed = Payload::Of<int>(7);
    list.Invoke(nullptr, boxed);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    // Three equal pointers to the int inside boxed: each callback reads the caller's object, not a
    // fresh copy of the 7.
    EXPECT_EQ(payloads, (std::vector<const void*>(3, boxed.As<int>())));
}

TEST(CustomGameEvent, CallbacksMayChangeTheListWhileItRuns) {
    CustomGameEvent list;
    std::vector<std::string> calls;
    list.AddListener([&](Component*, const Payload&) {
        calls.push_back("adder");
        // Appends only while the list holds its two starting callbacks. The new one would run
        // right after the clearer, so its absence from calls shows that a clear also drops
        // callbacks still waiting in the running Invoke.
        if (list.callbackCount() == 2)
            list.AddListener([&](Component*, const Payload&) { calls.push_back("added"); });
    });
    list.AddListener([&](Component*, const Payload&) {
        calls.push_back("clearer");
        list.RemoveAllListeners();  // destroys its own callback's slot while running
        calls.push_back("clearer survived");
    });
    list.Invoke(nullptr, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "clearer", "clearer survived"}));
    EXPECT_EQ(list.callbackCount(), 0);

    calls.clear();
    list.AddListener([&](Component*, const Payload&) {
        calls.push_back("first");
        list.AddListener([&](Component*, const Payload&) { calls.push_back("late"); });
        list.RemoveAllListeners();
        list.AddListener([&](Component*, const Payload&) { calls.push_back("fresh"); });
    });
    list.Invoke(nullptr, {});
    // Cleared and refilled during the call: the count is re-read, the new first slot is past.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_EQ(list.callbackCount(), 1);
}
