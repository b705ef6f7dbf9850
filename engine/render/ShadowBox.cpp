/*
 * Fits an orthographic projection along the light around the solid scene. LightMatrix bounds the
 * opaque items twice, in world space for their heights and in light space for the box itself.
 * Footprint turns those heights into the area the camera sees, which narrows the box sideways but
 * not in depth.
 */
#include "engine/render/ShadowBox.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"

namespace engine {
namespace {
// Starts inside out, so the first point added sets both ends and an untouched box reads as empty.
struct Box {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};
    void Add(glm::vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    bool empty() const { return min.x > max.x; }
};

void AddCorners(const glm::mat4& to, const Bounds& b, Box& box) {
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: 5 is binary 101, so max x, min y, max z.
        const glm::vec3 c{i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y,
                          i & 4 ? b.max.z : b.min.z};
        box.Add(glm::vec3(to * glm::vec4(c, 1.0f)));
    }
}

// Where the camera's view meets the heights low and high; empty when the view runs flat.
std::vector<glm::vec3> Footprint(const Camera& camera, float low, float high) {
    const glm::vec2 corners[4] = {{0, 0},
                                  {camera.pixelWidth(), 0},
                                  {0, camera.pixelHeight()},
                                  {camera.pixelWidth(), camera.pixelHeight()}};
    std::vector<glm::vec3> points;
    for (glm::vec2 corner : corners) {
        const Ray ray = camera.ScreenPointToRay(corner);
        // A nearly level ray would meet the heights extremely far away or not at all. The empty
        // result leaves the box at the full extent of the solids.
        if (std::abs(ray.direction.y) < 0.05f) return {};
        for (float y : {low, high})
            points.push_back(ray.GetPoint((y - ray.origin.y) / ray.direction.y));
    }
    return points;
}
}  // namespace

glm::mat4 ShadowBox::LightMatrix(const RenderList& list, const Camera& camera, int mapSize) {
    const glm::vec3 dir = list.lighting.direction;
    // lookAt needs an up vector that is not parallel to the view direction, so a near-vertical
    // light uses Z.
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 lightView = glm::lookAt(glm::vec3(0), dir, up);
    Box world, inLight;
    for (const DrawItem& item : list.opaque) {
        const Bounds b = item.mesh->GetBounds();
        AddCorners(item.model, b, world);
        AddCorners(lightView * item.model, b, inLight);
    }
    if (world.empty()) return glm::mat4(1.0f);
    // Across the light, cover the part of the solid scene that the camera sees.
    Box seen;
    for (glm::vec3 p : Footprint(camera, world.min.y, world.max.y))
        seen.Add(glm::vec3(lightView * glm::vec4(p, 1.0f)));
    glm::vec2 lo(inLight.min), hi(inLight.max);
    if (!seen.empty()) {
        lo = glm::max(lo, glm::vec2(seen.min));
        hi = glm::min(hi, glm::vec2(seen.max));
    }
    // Leaving here when nothing overlaps also keeps texel above zero for the divisions below.
    if (lo.x >= hi.x || lo.y >= hi.y) return glm::mat4(1.0f);
    const float texel =
        std::max(hi.x - lo.x, hi.y - lo.y) / static_cast<float>(std::max(mapSize, 1));
    lo = glm::floor(lo / texel) * texel;
    hi = glm::ceil(hi / texel) * texel;
    // Along the light, every solid thing in view, whatever its height.
    const float margin = 0.05f * (inLight.max.z - inLight.min.z) + 0.01f;
    // The light view looks down -Z, so near and far are negated z values. For z from -10 to -2 the
    // margin is 0.41, giving near 1.59 and far 10.41.
    return glm::ortho(lo.x, hi.x, lo.y, hi.y, -inLight.max.z - margin, -inLight.min.z + margin) *
           lightView;
}

}  // namespace engine
