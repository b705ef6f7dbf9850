/*
 * Checks what RenderList::Collect gathers from the live scene for one camera: which objects are
 * in, in what order, and under which light. Fully opaque meshes go to one list, nearest first;
 * sprites, labels and see-through meshes share another, farthest first. The fixture's camera looks
 * straight down from y = 10, so an object's depth is 10 minus its height. The list is a snapshot,
 * so a test collects again after changing the scene. The last test feeds a list to ShadowBox to
 * fit the light's matrix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/ShadowBox.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel3D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/CleanEngine.h"

using namespace engine;

namespace {
// A camera 10 units above the origin looking straight down, seeing 20 by 10 units.
class RenderListTest : public testsupport::CleanEngineTest {
  protected:
    // Half the height is 5 and the aspect is 1000 / 500 = 2, so the view reaches 10 units either
    // way in x and 5 in z.
    void SetUp() override {
        CleanEngineTest::SetUp();
        GameObject* o = GameObject::Create(Camera::kMainCameraName);
        camera = o->AddComponent<Camera>();
        camera->SetOrthographicSize(5);
        camera->SetScreenSize(1000, 500);
        o->GetTransform().SetPosition({0, 10, 0});
        o->GetTransform().SetEulerAngles({90, 0, 0});
    }
    void TearDown() override {
        CleanEngineTest::TearDown();
        SpriteLibrary::Reset();
    }

    // The colour's alpha decides where the box ends up: 1 makes it opaque, a value between 0 and 1
    // see-through, and 0 leaves it out.
    static GameObject* Box(const std::string& name, glm::vec3 at, glm::vec4 color = {1, 1, 1, 1},
                           float size = 1) {
        GameObject* o = GameObject::Create(name);
        o->GetTransform().SetPosition(at);
        o->AddComponent<MeshFilter>(Mesh::Box(glm::vec3(size)));
        o->AddComponent<MeshRenderer>(Material(color));
        return o;
    }
    static GameObject* Sprite(const std::string& name, glm::vec3 at) {
        GameObject* o = GameObject::Create(name);
        o->GetTransform().SetPosition(at);
        o->AddComponent<SpriteRenderer>("circle");
        return o;
    }
    RenderList Collect() const { return RenderList::Collect(*camera); }

    Camera* camera = nullptr;
};
}  // namespace

TEST_F(RenderListTest, OnlyLiveVisibleThingsAreCollected) {
    Box("shown", {0, 0, 0});
    Box("inactive", {0, 0, 0})->SetActive(false);
    Box("disabled", {0, 0, 0})->GetComponent<MeshRenderer>()->SetEnabled(false);
    Box("invisible", {0, 0, 0}, {1, 1, 1, 0});
    // A renderer without a mesh filter, like one with an empty mesh below, has nothing to draw and
    // must be passed over without failing.
    GameObject::Create("no filter")->AddComponent<MeshRenderer>();
    GameObject* empty = GameObject::Create("empty mesh");
    empty->AddComponent<MeshFilter>(Mesh());
    empty->AddComponent<MeshRenderer>();
    Box("glass", {0, 0, 0}, {1, 1, 1, 0.5f});
    Sprite("sprite", {0, 0, 0});
    Sprite("no picture", {0, 0, 0})->GetComponent<SpriteRenderer>()->sprite.clear();
    GameObject::Create("label")->AddComponent<TextLabel3D>("abc", 0.5f);
    GameObject::Create("empty label")->AddComponent<TextLabel3D>("", 0.5f);
    GameObject::Create("zero size label")->AddComponent<TextLabel3D>("abc", 0.0f);

    RenderList list = Collect();
    ASSERT_EQ(list.opaque.size(), 1u);
    ASSERT_EQ(list.transparent.size(), 3u) << "the glass box, the sprite and the label";
    int meshes = 0, sprites = 0, labels = 0;
    for (const DrawItem& item : list.transparent) {
        meshes += item.kind == DrawItem::Kind::MESH;
        sprites += item.kind == DrawItem::Kind::SPRITE;
        labels += item.kind == DrawItem::Kind::LABEL;
    }
    // The weights put each kind in its own decimal digit. With three items in total, 111 can only
    // mean one mesh, one sprite and one label.
    EXPECT_EQ(meshes + sprites * 10 + labels * 100, 111);

    // Swaps one hidden box for another, so the count stays at 1 only if both changes are noticed.
    GameObject::Find("shown")->SetActive(false);
    GameObject::Find("disabled")->GetComponent<MeshRenderer>()->SetEnabled(true);
    list = Collect();
    EXPECT_EQ(list.opaque.size(), 1u) << "the renderer enabled again replaces the one hidden";
}

TEST_F(RenderListTest, SolidsComeNearestFirstAndSeeThroughThingsFarthestFirst) {
    Box("low", {0, 1, 0});
    Box("high", {-2, 3, 0});
    Box("mid", {2, 2, 0});
    Box("mid too", {3, 2, 0});
    Sprite("s1", {0, 1, 0});
    Sprite("s3", {0, 3, 0});
    Box("glass", {0, 2, 0}, {1, 1, 1, 0.5f});
    const RenderList list = Collect();
    std::vector<float> depths;
    // Rounds to hundredths so that float error from the camera's rotation does not upset the exact
    // comparison.
    for (const DrawItem& item : list.opaque) depths.push_back(std::round(item.depth * 100) / 100);
    EXPECT_EQ(depths, (std::vector<float>{7, 8, 8, 9}));
    // Column 3 of the model matrix is the translation. "mid" at x = 2 must come before "mid too"
    // at x = 3, which takes a stable sort.
    EXPECT_EQ(list.opaque[1].model[3].x, 2.0f) << "equal depths keep their enabling order";
    depths.clear();
    for (const DrawItem& item : list.transparent)
        depths.push_back(std::round(item.depth * 100) / 100);
    EXPECT_EQ(depths, (std::vector<float>{9, 8, 7}));
    // The glass box at depth 8 falls between the sprites at 9 and 7, so see-through things are
    // sorted together, not kind by kind.
    EXPECT_EQ(list.transparent[1].kind, DrawItem::Kind::MESH);
}

TEST_F(RenderListTest, ThingsOutsideTheCameraBoxAreLeftOutButThoseReachingInStay) {
    Box("far right", {50, 0, 0});
    // Spans x from 9 to 15 while the view ends at 10: its centre is outside, so a test on the
    // centre alone would drop it.
    Box("reaching in", {12, 0, 0}, {1, 1, 1, 1}, 6);  // its left half lies in view
    Box("corner", {9.8f, 0, 4.8f});
    // The camera looks down, so this box is behind it.
    Box("above the camera", {0, 12, 0});
    // Its depth is 2010, past the default far plane at 1000, even though it lies on the middle of
    // the screen.
    Box("beyond far", {0, -2000, 0});
    const RenderList list = Collect();
    std::vector<float> xs;
    for (const DrawItem& item : list.opaque) xs.push_back(item.model[3].x);
    // Both boxes are at depth 10, so they come in the order they were enabled.
    EXPECT_EQ(xs, (std::vector<float>{12, 9.8f}));
}

TEST_F(RenderListTest, LightComesFromTheFirstEnabledSunOrFromAbove) {
    EXPECT_EQ(Collect().lighting.direction, RenderList::DefaultLighting().direction);
    EXPECT_LT(RenderList::DefaultLighting().direction.y, -0.5f) << "the default sun is high";
    GameObject* sun = GameObject::Create("Sun");
    // A sun shines along its forward axis, and a pitch of 90 degrees points that straight down.
    sun->GetTransform().SetEulerAngles({90, 0, 0});
    auto* light = sun->AddComponent<DirectionalLight>();
    light->intensity = 0.5f;
    light->color = {1, 0.5f, 0};
    light->shadows = false;
    const Lighting lit = Collect().lighting;
    EXPECT_NEAR(lit.direction.y, -1.0f, 1e-6f);
    // Intensity is already multiplied into the colour: (1, 0.5, 0) × 0.5.
    EXPECT_EQ(lit.color, glm::vec3(0.5f, 0.25f, 0));
    EXPECT_FALSE(lit.shadows);
    light->SetEnabled(false);
    EXPECT_EQ(Collect().lighting.direction, RenderList::DefaultLighting().direction);
}

TEST_F(RenderListTest, SpritesCarryTheirSizeMirroringAndTint) {
    GameObject* o = Sprite("s", {1, 0, 2});
    auto* sprite = o->GetComponent<SpriteRenderer>();
    sprite->size = {2, 3};
    sprite->flipX = true;
    sprite->color = {1, 0, 0, 0.5f};
    const RenderList list = Collect();
    ASSERT_EQ(list.transparent.size(), 1u);
    const DrawItem& item = list.transparent[0];
    EXPECT_EQ(item.sprite, "circle");
    EXPECT_TRUE(item.flipX);
    EXPECT_FALSE(item.flipY);
    EXPECT_EQ(item.color, sprite->color);
    // The matrix scales a unit quad centred on its origin: half of 2 × 3 is (1, 1.5), added to the
    // position (1, 0, 2). The corner stays on the +X side although flipX is set, so mirroring
    // travels in the flag and not in the matrix.
    EXPECT_EQ(glm::vec3(item.model * glm::vec4(0.5f, 0.5f, 0, 1)), glm::vec3(2, 1.5f, 2));
}

TEST_F(RenderListTest, MaterialIsOwnedOnFirstUseWhileSharedMaterialsChangeTogether) {
    auto shared = std::make_shared<Material>(glm::vec4(1, 0, 0, 1));
    GameObject* a = Box("a", {0, 0, 0});
    GameObject* b = Box("b", {0, 0, 0});
    auto* ra = a->GetComponent<MeshRenderer>();
    auto* rb = b->GetComponent<MeshRenderer>();
    ra->SetSharedMaterial(shared);
    rb->SetSharedMaterial(shared);
    // Written through the outside handle, yet it must show in both renderers because they hold
    // this same object.
    shared->color = {0, 1, 0, 1};
    EXPECT_EQ(rb->sharedMaterial()->color, glm::vec4(0, 1, 0, 1));
    // The first call to material() gives this renderer a copy of its own. Code that means to
    // recolour every user must go through the shared material instead.
    ra->material().color = {0.5f, 0.5f, 0.5f, 1};  // dims a only
    EXPECT_EQ(rb->sharedMaterial()->color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(shared->color, glm::vec4(0, 1, 0, 1));
    Material& own = ra->material();
    EXPECT_EQ(&own, &ra->material()) << "the copy is made once";
    rb->SetSharedMaterial(nullptr);
    EXPECT_EQ(rb->sharedMaterial(), shared) << "a null material is refused";
}

TEST_F(RenderListTest, ShadowBoxCoversTheSolidsInViewAndNoMore) {
    camera->transform().SetEulerAngles({45, 30, 0});
    // Rotation has to be set first, since forward() depends on it. Backing off 20 units along the
    // view axis keeps the origin in the middle of the screen.
    camera->transform().SetPosition(-camera->transform().forward() * 20.0f);
    GameObject* table = Box("table", {0, -1, 0}, {1, 1, 1, 1}, 1);
    // Scaled to 200 units across, the table is in view but reaches far beyond it. Fitting the
    // light to whole objects would stretch the box over all of it.
    table->GetTransform().SetLocalScale({200, 1, 200});
    std::vector<glm::vec3> pieces = {{0, 0, 0}, {3, 0.5f, -2}, {-4, 1, 1}, {2, 2, 2}};
    for (glm::vec3 p : pieces) Box("piece", p);
    const RenderList list = Collect();
    const glm::mat4 light = ShadowBox::LightMatrix(list, *camera, 1024);
    for (glm::vec3 p : pieces) {
        // The coordinates are compared without dividing by w, which is right for a parallel
        // projection, where w stays 1. Inside the box means between -1 and 1 on each axis.
        const glm::vec4 clip = light * glm::vec4(p, 1);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_LT(std::abs(clip[axis]), 1.0f) << "piece at " << p.x << "," << p.z;
        }
    }
    // The table runs far past the view; the map spends no texels out there.
    const glm::vec4 farCorner = light * glm::vec4(100, -0.5f, 100, 1);
    // The far corner of the table top must fall clearly outside, which shows that the box was
    // fitted to the view and not to the table.
    EXPECT_GT(std::max(std::abs(farCorner.x), std::abs(farCorner.y)), 1.5f);
    // With nothing to cover, the result is the identity and not a matrix scaled by an empty box.
    EXPECT_EQ(ShadowBox::LightMatrix(RenderList{}, *camera, 1024), glm::mat4(1.0f));
}
