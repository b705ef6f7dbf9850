#pragma once
// Draws the MeshFilter of its object with a material. The material may be shared among
// renderers (sharedMaterial): changing it changes them all. material() gives this renderer
// its own copy the first time it is called, so a change through it touches only this one.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class MeshFilter;

class MeshRenderer : public Component {
  public:
    MeshRenderer() : material_(std::make_shared<Material>()) {}
    explicit MeshRenderer(Material material)
        : material_(std::make_shared<Material>(std::move(material))), ownsMaterial_(true) {}
    explicit MeshRenderer(std::shared_ptr<Material> shared);

    Material& material();
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> shared);

    MeshFilter* filter() const;

    // Large flat surfaces that only catch shadows (a table, say) save drawing time without it.
    bool castShadows = true;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
