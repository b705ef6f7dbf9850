/*
 * Runs components through their life from creation to destruction and through scene loads, and
 * compares the exact order of callbacks. Recorder components leave one line per callback, and Take
 * hands over the lines gathered since the previous Take, so an expectation covers just the steps
 * between the two. Calls such as SetActive and AddComponent act at once, while Start, Update,
 * destruction and scene changes need a Frame. Templates and scene builds hold back Awake until
 * their build function is through.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "tests/engine/core/CoreTestSupport.h"

using coretest::EngineTest;
using coretest::Recorder;
using engine::GameObject;
using Lines = std::vector<std::string>;

using ComponentLifecycle = EngineTest;

// The order written down in docs/engine.md, pinned end to end.
TEST_F(ComponentLifecycle, LifecycleOrderAcrossFramesMatchesTheDocumentedOrder) {
    // Adding root2 after the child makes creation order (root, child, root2) differ from hierarchy
    // order (root, root2, child), so the expectations below show which of the two each phase
    // follows.
    engine::Template tree("Tree", [](GameObject& root) {
        root.AddComponent<Recorder>("root");
        GameObject* child = GameObject::Create("child", &root);
        child->AddComponent<Recorder>("child");
        root.AddComponent<Recorder>("root2");
    });
    GameObject* root = tree.Instantiate();
    // Creation order, each component created and enabled before the next one.
    EXPECT_EQ(Take(), (Lines{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable",
                             "root2.Awake", "root2.OnEnable"}));

    Frame();  // Start of everything new, then Update in hierarchy order
    EXPECT_EQ(Take(), (Lines{"root.Start", "root2.Start", "child.Start", "root.Update",
                             "root2.Update", "child.Update"}));

    // A component added during an update is created at once but starts next frame.
    root->GetComponent<Recorder>()->onUpdate = [root] {
        root->AddComponent<Recorder>("late");
        // Without this the hook would add another "late" on every following frame.
        root->GetComponent<Recorder>()->onUpdate = nullptr;
    };
    Frame();
    // AddComponent runs Awake and OnEnable inside the call, so both lines fall between root's
    // update and root2's. The new component has no Start or Update in this frame.
    EXPECT_EQ(Take(), (Lines{"root.Update", "late.Awake", "late.OnEnable", "root2.Update",
                             "child.Update"}));
    Frame();
    // Start comes before the first update of the frame. In the walk "late" stands after root2 but
    // before the child, because an object's own components go before its children.
    EXPECT_EQ(Take(),
              (Lines{"late.Start", "root.Update", "root2.Update", "late.Update", "child.Update"}));

    // Disabling a subtree: parents first, then children.
    root->SetActive(false);
    // The callbacks run inside SetActive; no frame is needed.
    EXPECT_EQ(Take(),
              (Lines{"root.OnDisable", "root2.OnDisable", "late.OnDisable", "child.OnDisable"}));
    Frame();
    EXPECT_TRUE(Take().empty());
    root->SetActive(true);
    // Going live again repeats OnEnable alone. Awake and Start happen once in a component's life,
    // and the next frame shows no second Start either.
    EXPECT_EQ(Take(),
              (Lines{"root.OnEnable", "root2.OnEnable", "late.OnEnable", "child.OnEnable"}));

    // Destruction waits for the end of the frame; the object is still updated in that frame.
    GameObject::Destroy(root);
    Frame();
    // The whole tree is disabled before anything in it gets OnDestroy, so the two callbacks do not
    // come in pairs per component.
    EXPECT_EQ(Take(),
              (Lines{"root.Update", "root2.Update", "late.Update", "child.Update", "root.OnDisable",
                     "root2.OnDisable", "late.OnDisable", "child.OnDisable", "root.OnDestroy",
                     "root2.OnDestroy", "late.OnDestroy", "child.OnDestroy"}));
}

TEST_F(ComponentLifecycle, ComponentsOnInactiveObjectsWaitForActivation) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent);
    // The child is active itself, but its parent is not, and that is enough to hold back Awake as
    // well as OnEnable.
    auto* r = child->AddComponent<Recorder>("child");
    EXPECT_TRUE(Take().empty());
    Frame();
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"child.Awake", "child.OnEnable"}));
    r->SetEnabled(false);
    // Setting the state it already has does nothing, so the three calls leave two lines.
    r->SetEnabled(false);
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Lines{"child.OnDisable", "child.OnEnable"}));
}

TEST_F(ComponentLifecycle, DisabledComponentIsAwakeButNeitherEnabledNorUpdated) {
    // The component is switched off while the template is still being built, before its callbacks
    // run. It therefore wakes without an OnEnable, unlike one that is disabled after it went live.
    engine::Template t(
        "T", [](GameObject& root) { root.AddComponent<Recorder>("off")->SetEnabled(false); });
    t.Instantiate();
    Frame();
    EXPECT_EQ(Take(), (Lines{"off.Awake"}));
}

TEST_F(ComponentLifecycle, SceneLoadUnloadsTheOldSceneBeforeTheNewOneStarts) {
    engine::SceneManager::RegisterScene(
        "A", [](engine::SceneBuild&) { GameObject::Create("a")->AddComponent<Recorder>("a"); });
    engine::SceneManager::RegisterScene("B", [](engine::SceneBuild& build) {
        GameObject::Create("b1")->AddComponent<Recorder>("b1");
        // A step runs after the build function's own body, so b2 wakes after b1.
        build.AddStep([] { GameObject::Create("b2")->AddComponent<Recorder>("b2"); });
    });
    GameObject* kept = GameObject::Create("kept");
    kept->AddComponent<Recorder>("kept");
    GameObject::DontDestroyOnLoad(kept);
    ASSERT_TRUE(engine::SceneManager::LoadScene("A"));
    // LoadScene only asks for the change; the scene is built at the end of the next frame.
    EXPECT_EQ(Take(), (Lines{"kept.Awake", "kept.OnEnable"}));  // nothing before the frame ends
    Frame();
    // "kept" gets its full frame first, then the new scene is built. Since that happens after the
    // start phase, "a" has no Start line until the following frame.
    EXPECT_EQ(Take(), (Lines{"kept.Start", "kept.Update", "a.Awake", "a.OnEnable"}));
    Frame();
    Take();
    // Build indices count from 0 in the order of registration, so 1 is "B".
    ASSERT_TRUE(engine::SceneManager::LoadScene(1));
    Frame();
    // The old scene still updates in its last frame and is wholly destroyed before the first
    // object of the new one wakes.
    EXPECT_EQ(Take(), (Lines{"kept.Update", "a.Update", "a.OnDisable", "a.OnDestroy", "b1.Awake",
                             "b1.OnEnable", "b2.Awake", "b2.OnEnable"}));
    EXPECT_EQ(engine::SceneManager::ActiveScene()->name(), "B");
    EXPECT_EQ(GameObject::Find("kept"), kept);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(ComponentLifecycle, UnknownScenesAreRefusedWithALogLine) {
    // Expected log lines are named ahead of the calls that cause them.
    ExpectErrorLine("Scene 'Nowhere' is not registered");
    ExpectErrorLine("Scene build index 5 is out of range");
    ExpectErrorLine("Scene build index -1 is out of range");
    EXPECT_FALSE(engine::SceneManager::LoadScene("Nowhere"));
    EXPECT_FALSE(engine::SceneManager::LoadScene(5));
    // The background call reports refusal with a null operation, where LoadScene returns false.
    EXPECT_EQ(engine::SceneManager::LoadSceneAsync(-1), nullptr);
    Frame();
    EXPECT_EQ(engine::SceneManager::ActiveScene()->name(), "Untitled");
}

TEST_F(ComponentLifecycle, BackgroundLoadReportsProgressThenActivates) {
    int built = 0;
    engine::SceneManager::RegisterScene("Big", [&](engine::SceneBuild& build) {
        // Each step runs after this loop has ended, so it needs its own copy of i; the count is
        // shared by reference.
        for (int i = 0; i < 3; ++i)
            build.AddStep([&, i] {
                ++built;
                GameObject::Create("part" + std::to_string(i))->AddComponent<Recorder>("p");
            });
    });
    auto op = engine::SceneManager::LoadSceneAsync("Big");
    ASSERT_NE(op, nullptr);
    // Has to be cleared before the work is done, or the scene would activate without waiting.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        Frame();
        progress.push_back(op->progress());
    }
    EXPECT_EQ(built, 3);
    EXPECT_TRUE(Take().empty()) << "nothing runs before activation";
    // Three steps take four equal parts of progress, one a frame: 0.225 after the first frame and
    // 0.9 after the fourth. It then stays at 0.9 until activation is allowed.
    EXPECT_FLOAT_EQ(progress[0], 0.9f * 1 / 4);
    EXPECT_FLOAT_EQ(progress[3], 0.9f);
    EXPECT_FLOAT_EQ(progress[5], 0.9f);
    EXPECT_FALSE(op->isDone());
    op->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    // Three parts with Awake and OnEnable each make six lines; their Start waits for the next
    // frame.
    EXPECT_EQ(Take().size(), 6u);
    EXPECT_NE(GameObject::Find("part2"), nullptr);
}

TEST_F(ComponentLifecycle, TemplatesInstantiatedWhileASceneIsBuiltWaitForTheScene) {
    engine::Template token("Token", [](GameObject& root) { root.AddComponent<Recorder>("token"); });
    // The build function runs inside Frame, after LoadScene has returned, so the template it
    // refers to must live until then.
    engine::SceneManager::RegisterScene("Board", [&](engine::SceneBuild&) {
        GameObject* board = GameObject::Create("board");
        board->AddComponent<Recorder>("board");
        token.Instantiate(board);
    });
    engine::SceneManager::LoadScene("Board");
    Frame();
    EXPECT_EQ(Take(), (Lines{"board.Awake", "board.OnEnable", "token.Awake", "token.OnEnable"}));
}
