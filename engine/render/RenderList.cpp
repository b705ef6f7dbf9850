/*
 * Turns the enabled render components into the sorted lists of one frame. Collect copies the
 * camera's matrices and the light, then builds a ViewBox that the three Add functions share. Each
 * of them walks its registry, skips what would show nothing and appends DrawItems carrying their
 * depth. The sorting comes last, once sprites, labels and transparent meshes are all in the same
 * list.
 */
#include "engine/render/RenderList.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel3D.h"

namespace engine {
namespace {
// The camera's box, for leaving out what it cannot see.
struct ViewBox {
    glm::vec3 eye, right, up, forward;
    float halfWidth, halfHeight, nearPlane, farPlane;

    // The box is orthographic: an orthographicSize of 5 with an aspect of 1.6 gives half extents
    // of 8 by 5.
    explicit ViewBox(const Camera& c)
        : eye(c.transform().position()),
          right(c.transform().right()),
          up(c.transform().up()),
          forward(c.transform().forward()),
          halfWidth(c.orthographicSize() * c.aspect()),
          halfHeight(c.orthographicSize()),
          nearPlane(c.nearClipPlane()),
          farPlane(c.farClipPlane()) {}

    float Depth(glm::vec3 p) const { return glm::dot(p - eye, forward); }
    // A sphere around the object, so the test never drops something partly in view.
    bool Sees(glm::vec3 centre, float radius) const {
        const glm::vec3 d = centre - eye;
        // The radius widens the box on all sides. With halfWidth 8 and radius 1, a centre 8.5 to
        // the right stays (7.5 <= 8) and one at 9.5 goes (8.5 > 8).
        return std::abs(glm::dot(d, right)) - radius <= halfWidth &&
               std::abs(glm::dot(d, up)) - radius <= halfHeight &&
               glm::dot(d, forward) + radius >= nearPlane &&
               glm::dot(d, forward) - radius <= farPlane;
    }
};

// The first three columns are the object's axes in world space, so their lengths are its scales:
// (1, 3, 2) gives 3. Taking the largest keeps a bounding sphere big enough under uneven scaling.
float LargestScale(const glm::mat4& m) {
    return std::max(
        {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

void AddMeshes(const ViewBox& box, RenderList& list) {
    for (MeshRenderer* r : RenderRegistry<MeshRenderer>::All()) {
        if (!r->isActiveAndEnabled()) continue;
        MeshFilter* f = r->filter();
        if (!f || !f->sharedMesh() || f->sharedMesh()->indices.empty()) continue;
        const Material& material = *r->sharedMaterial();
        if (material.color.a <= 0) continue;
        DrawItem item;
        item.model = r->transform().LocalToWorldMatrix();
        const Bounds b = f->sharedMesh()->GetBounds();
        const glm::vec3 centre = glm::vec3(item.model * glm::vec4(b.center(), 1.0f));
        // The radius is half the diagonal of the local bounds, scaled to world size: bounds of 2
        // by 2 by 1 have a diagonal of 3, so at scale 2 the radius is 3.
        if (!box.Sees(centre, glm::length(b.size()) * 0.5f * LargestScale(item.model))) continue;
        item.depth = box.Depth(centre);
        item.mesh = f->sharedMesh();
        item.material = material;
        item.castShadows = r->castShadows;
        item.color = material.color;
        (material.transparent() ? list.transparent : list.opaque).push_back(std::move(item));
    }
}

void AddSprites(const ViewBox& box, RenderList& list) {
    for (SpriteRenderer* s : RenderRegistry<SpriteRenderer>::All()) {
        if (!s->isActiveAndEnabled() || s->sprite.empty() || s->color.a <= 0) continue;
        DrawItem item;
        item.kind = DrawItem::Kind::SPRITE;
        // The size is multiplied in on the right, so it applies before the object's own scale and
        // rotation. The translation column is untouched and still gives the centre.
        item.model = glm::scale(s->transform().LocalToWorldMatrix(), glm::vec3(s->size, 1.0f));
        const glm::vec3 centre = glm::vec3(item.model[3]);
        // Half the diagonal of a unit quad is about 0.707, so 0.75 covers it with a little to
        // spare.
        if (!box.Sees(centre, 0.75f * LargestScale(item.model))) continue;
        item.depth = box.Depth(centre);
        item.color = s->color;
        item.sprite = s->sprite;
        item.flipX = s->flipX;
        item.flipY = s->flipY;
        list.transparent.push_back(std::move(item));
    }
}

// Labels are not tested against the box, which only supplies their depth here.
void AddLabels(const ViewBox& box, RenderList& list) {
    for (TextLabel3D* l : RenderRegistry<TextLabel3D>::All()) {
        if (!l->isActiveAndEnabled() || l->text.empty() || l->color.a <= 0) continue;
        // Written as a negation so that a NaN size is skipped too, not just zero and negative
        // ones.
        if (!(l->fontSize > 0)) continue;
        DrawItem item;
        item.kind = DrawItem::Kind::LABEL;
        item.model = l->transform().LocalToWorldMatrix();
        item.depth = box.Depth(glm::vec3(item.model[3]));
        item.color = l->color;
        item.label = l;
        list.transparent.push_back(std::move(item));
    }
}
}  // namespace

// Used when the scene has no main light: it shines downwards, slanting towards +X and +Z, and
// leaves shadows off.
Lighting RenderList::DefaultLighting() {
    Lighting l;
    l.direction = glm::normalize(glm::vec3(0.35f, -1.0f, 0.5f));
    l.color = glm::vec3(0.62f);
    l.sky = {0.50f, 0.52f, 0.58f};
    l.ground = {0.28f, 0.26f, 0.25f};
    return l;
}

RenderList RenderList::Collect(const Camera& camera) {
    RenderList list;
    list.view = camera.ViewMatrix();
    list.projection = camera.ProjectionMatrix();
    list.viewForward = camera.transform().forward();
    list.background = camera.backgroundColor;
    list.lighting = DefaultLighting();
    if (DirectionalLight* light = DirectionalLight::main()) {
        const glm::vec3 d = light->transform().forward();
        // A zero-length forward cannot be normalised, so the default direction stays and the
        // vector keeps its unit length.
        if (glm::length(d) > 0) list.lighting.direction = glm::normalize(d);
        list.lighting.color = light->color * light->intensity;
        list.lighting.sky = light->skyColor;
        list.lighting.ground = light->groundColor;
        list.lighting.shadows = light->shadows;
    }
    const ViewBox box(camera);
    AddMeshes(box, list);
    AddSprites(box, list);
    AddLabels(box, list);
    // Stable sorting keeps items of equal depth in the order they were added, so ties do not swap
    // between frames. Depths 4 and 9 end up as 4, 9 here and as 9, 4 in the transparent list,
    // where ties leave meshes before sprites and sprites before labels.
    std::stable_sort(list.opaque.begin(), list.opaque.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; });
    std::stable_sort(list.transparent.begin(), list.transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
    return list;
}

}  // namespace engine
