/*
 * Folds the inputs of a frame into one 64-bit number, so two frames can be compared as two
 * integers. FrameSignature::Of feeds a single Hasher with the viewport, camera, lighting and
 * sprite library version, then the opaque, transparent and UI items in list order. Order counts:
 * the same items in another sequence give another result. Meshes enter by id and sprites by name,
 * so a change to mesh contents shows through a renewed id.
 */
#include "engine/render/FrameSignature.h"

#include <string_view>

#include "engine/render/RenderList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextLabel3D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// FNV-1a over the bytes of each value.
class Hasher {
  public:
    void Bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
    }
    // Reads the raw bytes of the object, so T must hold its whole value in itself, without
    // padding. A pointer is hashed as an address, and a string has to go through Text.
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    void Text(std::string_view s) {
        // The length goes in first so that neighbouring strings can't run together: "ab" then "c"
        // would otherwise hash like "a" then "bc".
        Value(s.size());
        Bytes(s.data(), s.size());
    }
    std::uint64_t value() const { return h_; }

  private:
    std::uint64_t h_ = 1469598103934665603ull;
};

void HashItem(Hasher& h, const DrawItem& item) {
    h.Value(item.kind);
    h.Value(item.model);
    h.Value(item.color);
    switch (item.kind) {
        case DrawItem::Kind::MESH:
            h.Value(item.mesh->id());
            h.Text(item.material.texture);
            h.Value(item.material.unlit);
            h.Value(item.material.specular);
            break;
        case DrawItem::Kind::SPRITE:
            h.Text(item.sprite);
            h.Value(item.flipX);
            h.Value(item.flipY);
            break;
        case DrawItem::Kind::LABEL:
            h.Text(item.label->text);
            h.Value(item.label->fontSize);
            h.Value(item.label->align);
            h.Value(item.label->maxWidth);
            h.Value(item.label->bold);
            break;
    }
}

void HashWidget(Hasher& h, const UiSystem::DrawItem& item) {
    h.Value(item.graphic);
    h.Value(item.screenRect);
    h.Value(item.scaleFactor);
    h.Value(item.graphic->color);
    if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
        h.Text(image->sprite);
        h.Value(image->fillMethod);
        h.Value(image->fillAmount);
        h.Value(image->fillOrigin);
        h.Value(image->flipX);
        h.Value(image->flipY);
        h.Value(image->cornerRadius);
    } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
        h.Text(text->text);
        h.Value(text->fontSize);
        h.Value(text->align);
        h.Value(text->valign);
        h.Value(text->wrap);
        h.Value(text->bold);
    }
}
}  // namespace

std::uint64_t FrameSignature::Of(const RenderList& list, const std::vector<UiSystem::DrawItem>& ui,
                                 glm::ivec2 viewport) {
    Hasher h;
    h.Value(viewport);
    h.Value(list.view);
    h.Value(list.projection);
    h.Value(list.background);
    h.Value(list.lighting.direction);
    h.Value(list.lighting.color);
    h.Value(list.lighting.sky);
    h.Value(list.lighting.ground);
    h.Value(list.lighting.shadows);
    h.Value(SpriteLibrary::version());
    // The counts mark where one list ends and the next begins, so an item that moves from opaque
    // to transparent still changes the result.
    h.Value(list.opaque.size());
    for (const DrawItem& item : list.opaque) HashItem(h, item);
    h.Value(list.transparent.size());
    for (const DrawItem& item : list.transparent) HashItem(h, item);
    h.Value(ui.size());
    for (const UiSystem::DrawItem& item : ui) HashWidget(h, item);
    return h.value();
}

}  // namespace engine
