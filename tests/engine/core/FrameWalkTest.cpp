// The frame's start and update walks under changes made while they run, and components that
// go live long after they were made.

#include <gtest/gtest.h>

#include "tests/engine/core/CoreTestSupport.h"

using coretest::EngineTest;
using coretest::Recorder;
using engine::GameObject;
using Lines = std::vector<std::string>;

namespace {

// A component whose type has no Update of its own.
class Plain : public engine::Component {};

Recorder* Make(const char* tag, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(tag, parent);
    o->AddComponent<Plain>();
    return o->AddComponent<Recorder>(tag);
}

}  // namespace

using FrameWalk = EngineTest;

TEST_F(FrameWalk, AnUpdateSeesWhatEarlierUpdatesEnabledOrDisabled) {
    Recorder* a = Make("a");
    Recorder* b = Make("b");
    Recorder* c = Make("c");
    Recorder* d = Make("d");
    Frame();
    c->SetEnabled(false);
    Take();
    a->onUpdate = [&] {
        b->SetEnabled(false);
        c->SetEnabled(true);
        d->gameObject()->SetActive(false);
        a->onUpdate = nullptr;
    };
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.Update", "b.OnDisable", "c.OnEnable", "d.OnDisable", "c.Update"}));
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.Update", "c.Update"}));
}

TEST_F(FrameWalk, ComponentsThatGoLiveLateStartAtTheNextFrame) {
    Recorder* off = Make("off");
    off->SetEnabled(false);
    GameObject* asleep = GameObject::Create("asleep");
    asleep->SetActive(false);
    Make("inside", asleep);
    Frame();
    Frame();
    EXPECT_EQ(Take(), (Lines{"off.Awake", "off.OnEnable", "off.OnDisable"}));

    off->SetEnabled(true);
    off->SetEnabled(false);
    Frame();
    EXPECT_EQ(Take(), (Lines{"off.OnEnable", "off.OnDisable"})) << "live for no start phase";

    off->SetEnabled(true);
    asleep->SetActive(true);
    Frame();
    EXPECT_EQ(Take(), (Lines{"off.OnEnable", "inside.Awake", "inside.OnEnable", "off.Start",
                             "inside.Start", "off.Update", "inside.Update"}));
}

// Many objects made under the one being walked, and its own destruction, leave the walk sound
// (run under the address sanitizer this catches a walk over moved or freed storage).
TEST_F(FrameWalk, ObjectsMadeOrDestroyedDuringTheWalkLeaveItSound) {
    GameObject* board = GameObject::Create("board");
    Recorder* first = Make("first", board);
    Make("second", board);
    Frame();
    Take();
    first->onUpdate = [&] {
        for (int i = 0; i < 200; ++i) GameObject::Create("extra", board)->AddComponent<Plain>();
        first->gameObject()->AddComponent<Recorder>("late");
        GameObject::Destroy(first->gameObject());
        first->onUpdate = nullptr;
    };
    Frame();
    EXPECT_EQ(Take(),
              (Lines{"first.Update", "late.Awake", "late.OnEnable", "second.Update",
                     "first.OnDisable", "late.OnDisable", "first.OnDestroy", "late.OnDestroy"}));
    Frame();
    EXPECT_EQ(Take(), (Lines{"second.Update"}));
    EXPECT_EQ(board->childCount(), 201);
}

TEST_F(EngineTest, ComponentsStartInTreeOrderWhateverOrderTheyWentLiveIn) {
    GameObject* top = GameObject::Create("top");
    GameObject* later = GameObject::Create("later");
    Make("c", later);
    Recorder* b = Make("b", top);
    top->AddComponent<Recorder>("a");  // an object's own components come before its children
    Make("deep", b->gameObject());
    b->SetEnabled(false);
    b->SetEnabled(true);  // live twice before the frame, started once
    Frame();
    Lines starts;
    for (const std::string& line : Take())
        if (line.ends_with(".Start")) starts.push_back(line);
    EXPECT_EQ(starts, (Lines{"a.Start", "b.Start", "deep.Start", "c.Start"}));
}

TEST_F(EngineTest, UpdatesFollowTheTreeAsComponentsStartAndObjectsGoOrMove) {
    Recorder* a = Make("a");
    GameObject* middle = GameObject::Create("middle");
    Recorder* c = Make("c");
    Frame();
    Take();
    Make("b", middle);
    Make("a1", a->gameObject());
    Frame();  // they start here and update from the next frame
    Take();
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.Update", "a1.Update", "b.Update", "c.Update"}));
    GameObject::Destroy(a->gameObject());
    Frame();
    Take();
    Frame();
    EXPECT_EQ(Take(), (Lines{"b.Update", "c.Update"}));
    middle->SetParent(c->gameObject());
    Frame();
    EXPECT_EQ(Take(), (Lines{"c.Update", "b.Update"}));
}
