#pragma once
// An axis-aligned rectangle in UI space (y up, origin bottom-left).

#include <glm/glm.hpp>

namespace engine {

struct UiRect {
    glm::vec2 min{0};
    glm::vec2 max{0};
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x - min.x <= 0 || max.y - min.y <= 0; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

}  // namespace engine
