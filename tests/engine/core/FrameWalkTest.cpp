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

namespace {
// Rests after each update while `rests` holds.
class Sleeper : public Recorder {
  public:
    using Recorder::Recorder;
    bool rests = true;

  protected:
    void Update() override {
        Recorder::Update();
        if (rests) Rest();
    }
};
}  // namespace

// A resting component is left out of the walk until a move of its object (or above it), a move
// of an object it watches, or Wake brings it back: in the frame it is woken if the walk has not
// passed it yet, else in the next, and never twice in one frame.
TEST_F(FrameWalk, ARestingComponentUpdatesAgainOnceWokenAndOnlyThen) {
    Recorder* a = Make("a");
    GameObject* parent = GameObject::Create("parent");
    GameObject* object = GameObject::Create("s", parent);
    auto* s = object->AddComponent<Sleeper>("s");
    Recorder* z = Make("z");
    GameObject* watched = GameObject::Create("watched");
    watched->WakeOnMove(*s);
    Frame();
    Frame();
    Take();
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.Update", "z.Update"})) << "at rest";

    parent->GetTransform().SetLocalPosition({1, 0, 0});
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.Update", "s.Update", "z.Update"})) << "the parent moved";
    watched->GetTransform().SetLocalPosition({0, 2, 0});
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.Update", "s.Update", "z.Update"})) << "a watched object moved";
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.Update", "z.Update"}));

    z->onUpdate = [&] {
        s->Wake();
        z->onUpdate = nullptr;
    };
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.Update", "z.Update"})) << "woken after its turn";
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.Update", "s.Update", "z.Update"}));
    a->onUpdate = [&] { s->Wake(); };
    z->onUpdate = [&] { s->Wake(); };  // again after it went back to rest, before the prune
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.Update", "s.Update", "z.Update"})) << "woken before its turn";
    a->onUpdate = nullptr;
    z->onUpdate = nullptr;
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.Update", "s.Update", "z.Update"})) << "still awake";
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.Update", "z.Update"}));

    // A watcher that is gone is let go of.
    GameObject::Destroy(object);
    Frame();
    watched->GetTransform().SetLocalPosition({0, 3, 0});
    Frame();
    Take();
    Frame();
    EXPECT_EQ(Take(), (Lines{"a.Update", "z.Update"}));
}
