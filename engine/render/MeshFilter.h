#pragma once
// The mesh an object shows. Meshes are shared and never changed in place, so one model mesh
// serves every copy of a template; give a new mesh to change the shape.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
  public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<const Mesh> mesh) : mesh_(std::move(mesh)) {}
    explicit MeshFilter(Mesh mesh) : mesh_(std::make_shared<const Mesh>(std::move(mesh))) {}

    const std::shared_ptr<const Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
    void SetMesh(Mesh mesh) { mesh_ = std::make_shared<const Mesh>(std::move(mesh)); }

  private:
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine
