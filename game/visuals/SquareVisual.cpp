#include "game/visuals/SquareVisual.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel3D.h"
#include "engine/text/Utf8.h"
#include "game/board/SquareBehavior.h"
#include "game/ui/FixArabicText.h"
#include "game/visuals/BoardPalette.h"
#include "game/visuals/SquareProps.h"

namespace aqar {

namespace {

constexpr float kTop = 0.05f;         // the tile's top face above its centre
constexpr float kInset = 0.035f;      // the band's margin from the tile's edge
constexpr float kBandShare = 0.22f;   // of the tile's depth
constexpr float kLift = 0.058f;       // texts float just above the band (whose top is 0.055)
constexpr std::size_t kLongName = 6;  // names longer than this go on two lines
constexpr float kNameSize = 0.22f;    // world units per em
constexpr float kNameAcross = 0.03f;  // the name's middle, towards the band
constexpr float kOffTile = 0.13f;     // a far side's marker stands this far inside the tile's edge
// The board's top lies at the tile's middle (the tiles are inlaid): in the square's scaled
// frame, half a thickness below the tile's top face.
constexpr float kBoardBelowTop = 0.5f;

using SharedMesh = std::shared_ptr<const engine::Mesh>;

// The square's own frame, its scale undone: x across the side (towards the board's middle
// when inner is +1), z along it.
struct TileFrame {
    float length = 1;          // along z
    float depth = 1;           // along x
    float inner = 1;           // +1 or -1: the side of x that faces the board's middle
    glm::vec3 right{0, 0, 1};  // texts run this way
    glm::vec3 up{1, 0, 0};     // and their lines stack this way
    glm::quat world{1, 0, 0, 0};
};

// A flat text's rotation: it runs along right and faces up (or down, for the back face).
glm::quat FlatRotation(glm::vec3 right, bool faceDown) {
    const glm::vec3 z = faceDown ? glm::vec3(0, 1, 0) : glm::vec3(0, -1, 0);
    return glm::quat_cast(glm::mat3(right, glm::cross(z, right), z));
}

// Of the tile's axes that texts may follow, the one closest to the camera's right, so that
// every text reads the right way up from the board's view.
glm::vec3 ReadingAxis(const glm::quat& squareWorld, glm::vec3 cameraAngles, bool anyAxis) {
    glm::vec3 camRight = engine::Transform::EulerToQuat(cameraAngles) * glm::vec3(1, 0, 0);
    camRight.y = 0;
    if (glm::length(camRight) < 1e-4f) camRight = {1, 0, 0};
    const glm::vec3 local = glm::inverse(squareWorld) * glm::normalize(camRight);
    glm::vec3 best{0, 0, local.z >= 0 ? 1.0f : -1.0f};
    if (anyAxis && std::abs(local.x) > std::abs(local.z) + 1e-3f)
        best = {local.x >= 0 ? 1.0f : -1.0f, 0, 0};
    return best;
}

// Whether the tile's inner side (the band's) points towards the viewer: the far sides.
bool FacesViewer(const TileFrame& f, glm::vec3 cameraAngles) {
    glm::vec3 forward = engine::Transform::EulerToQuat(cameraAngles) * glm::vec3(0, 0, 1);
    forward.y = 0;
    const glm::vec3 inner = f.world * glm::vec3(f.inner, 0, 0);
    return glm::dot(inner, forward) < -1e-3f;
}

TileFrame FrameOf(const SquareBehavior& square, glm::vec3 cameraAngles) {
    const engine::Transform& t = square.transform();
    TileFrame f;
    const glm::vec3 scale = t.localScale();
    f.depth = std::max(scale.x, 0.05f);
    f.length = std::max(scale.z, 0.05f);
    f.world = t.rotation();
    const engine::Transform* board = t.parent();
    const glm::vec3 centre = board ? board->position() : glm::vec3(0);
    const glm::vec3 across = f.world * glm::vec3(1, 0, 0);
    f.inner = glm::dot(across, centre - t.position()) >= 0 ? 1.0f : -1.0f;
    f.right = ReadingAxis(f.world, cameraAngles, square.IsCorner());
    f.up = glm::cross(glm::vec3(0, -1, 0), f.right);
    return f;
}

// Tiles come in a handful of sizes and colours; share each mesh.
SharedMesh TileMesh(float length, float depth, float inner, glm::vec4 band, bool corner) {
    using Key = std::tuple<float, float, float, float, float, float, bool>;
    static std::map<Key, SharedMesh> cache;
    const Key key{length, depth, inner, band.r, band.g, band.b, corner};
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    const glm::vec4 body = corner ? palette3d::kCornerTile : palette3d::kTile;
    engine::Mesh tile = engine::Models::SquareTile(
        {length, depth}, band, corner ? 0.0f : kBandShare, body, palette3d::kTileBack);
    if (!corner) {
        // A darker rule where the band meets the tile, so pale bands still read.
        const float bandDepth = (depth - 2 * kInset) * kBandShare;
        const glm::vec4 rule{band.r * 0.62f, band.g * 0.62f, band.b * 0.62f, 1};
        tile.Append(
            engine::Mesh::Box({length - 2 * kInset, 0.012f, 0.018f}),
            glm::translate(glm::mat4(1.0f), {0, kTop + 0.001f, depth * 0.5f - kInset - bandDepth}),
            rule);
    }
    // The tile's band lies along +Z; turn it to the inner side (+X or -X).
    engine::Mesh turned;
    turned.Append(tile, glm::rotate(glm::mat4(1.0f), glm::radians(90.0f * inner), {0, 1, 0}));
    SharedMesh shared = std::make_shared<const engine::Mesh>(std::move(turned));
    cache.emplace(key, shared);
    return shared;
}

// Long names go on two lines, broken at the space nearest the middle, each line shaped.
std::string ShapedName(const std::string& logical) {
    const std::u32string chars = engine::Utf8::Decode(logical);
    if (chars.size() <= kLongName) return FixArabicText::Shape(logical);
    std::size_t best = std::string::npos;
    for (std::size_t i = 0; i < logical.size(); ++i) {
        if (logical[i] != ' ') continue;
        const auto half = static_cast<long>(logical.size() / 2);
        if (best == std::string::npos ||
            std::abs(static_cast<long>(i) - half) < std::abs(static_cast<long>(best) - half))
            best = i;
    }
    if (best == std::string::npos) return FixArabicText::Shape(logical);
    return FixArabicText::Shape(logical.substr(0, best)) + "\n" +
           FixArabicText::Shape(logical.substr(best + 1));
}

class Builder {
  public:
    Builder(SquareVisual& visual, engine::GameObject* root, const TileFrame& frame)
        : visual_(visual), root_(root), frame_(frame) {}

    // A text lying on the tile at (across, along), in the square's frame.
    void Text(const std::string& shaped, glm::vec2 at, float size, glm::vec4 color, float maxWidth,
              bool bold = false, bool back = false) {
        engine::GameObject* o = engine::GameObject::Create(back ? "BackLabel" : "Label", root_);
        engine::Transform& t = o->GetTransform();
        t.SetLocalPosition({at.x, back ? -kLift : kLift, at.y});
        t.SetLocalRotation(FlatRotation(frame_.right, back));
        auto* label = o->AddComponent<engine::TextLabel3D>(shaped, size, color);
        label->maxWidth = maxWidth;
        label->bold = bold;
        visual_.Track(label);
    }
    // A text placed along the reading frame: offset up its lines and along its run.
    void TextAt(const std::string& shaped, float up, float along, float size, glm::vec4 color,
                float maxWidth, bool bold = false) {
        const glm::vec3 p = frame_.up * up + frame_.right * along;
        Text(shaped, {p.x, p.z}, size, color, maxWidth, bold);
    }
    void Prop(const char* name, SharedMesh mesh, glm::vec3 at, float scale, float yaw) {
        engine::GameObject* o = engine::GameObject::Create(name, root_);
        engine::Transform& t = o->GetTransform();
        t.SetLocalPosition(at + glm::vec3(0, kTop, 0));
        t.SetLocalEulerAngles({0, yaw, 0});
        t.SetLocalScale(glm::vec3(scale));
        o->AddComponent<engine::MeshFilter>(std::move(mesh));
        visual_.Track(o->AddComponent<engine::MeshRenderer>());
    }
    glm::vec3 UpBy(float amount) const { return frame_.up * amount; }
    glm::vec3 AlongBy(float amount) const { return frame_.right * amount; }
    // Whether the caption's line (the reading frame's lower edge) lies on the inner half, where
    // the corner pieces stand.
    bool CaptionOnInnerHalf() const { return frame_.up.x * frame_.inner < -0.5f; }
    // On the half of the tile towards the board's middle, where no token stands (their row
    // is on the outer half), and away from the caption.
    glm::vec3 InnerHalf() const {
        return {frame_.inner * frame_.depth * 0.25f, 0, frame_.up.z * frame_.length * 0.17f};
    }
    // Yaw in the square's frame that gives a world yaw.
    float LocalYaw(float worldYaw) const {
        const glm::vec3 e = engine::Transform::QuatToEuler(frame_.world);
        return worldYaw - e.y;
    }

  private:
    SquareVisual& visual_;
    engine::GameObject* root_;
    const TileFrame& frame_;
};

void Deed(Builder& b, const TileFrame& f, const SquareDef& def, bool gas) {
    if (!def.property) return;
    const float width = f.length - 0.14f;
    const float in = f.inner;
    // The name takes the middle of the tile between the band and the price, as large as two
    // lines there allow; the label shrinks a line that is still too long to the tile's width.
    b.Text(ShapedName(def.property->propertyName), {in * kNameAcross, 0}, kNameSize,
           palette3d::kInk, width, true);
    const std::string price = FixArabicText::Number(def.property->price);
    if (!gas) {
        b.Text(price, {-in * 0.45f, 0}, 0.2f, palette3d::kPriceInk, width, true);
        return;
    }
    // The pump stands beside the price, not in front of it.
    const glm::vec3 row{-in * 0.44f, 0, 0};
    const glm::vec3 priceAt = row + f.right * 0.12f;
    b.Text(price, {priceAt.x, priceAt.z}, 0.17f, palette3d::kPriceInk, width * 0.6f, true);
    b.Prop("Pump", SquareProps::FuelPump(), row - f.right * 0.24f, 0.26f, b.LocalYaw(30));
}

void Caption(Builder& b, const char* text, float size = 0.2f) {
    b.TextAt(FixArabicText::Shape(text), -0.42f, 0, size, palette3d::kCaptionInk, 1.15f, true);
}

// A corner's piece on the inner half, clear of the tokens' row on the outer half and of the
// caption: behind the caption when the caption runs across both halves, beside it when the
// caption shares the inner half with the piece.
void PieceBesideCaption(Builder& b, const char* caption, const char* name, SharedMesh mesh,
                        float scale, float yaw) {
    if (!b.CaptionOnInnerHalf()) {
        Caption(b, caption);
        b.Prop(name, std::move(mesh), b.InnerHalf() + b.UpBy(0.06f), scale * 0.9f, yaw);
        return;
    }
    b.TextAt(FixArabicText::Shape(caption), -0.42f, -0.3f, 0.17f, palette3d::kCaptionInk, 0.6f,
             true);
    b.Prop(name, std::move(mesh), b.InnerHalf() + b.AlongBy(0.3f), scale * 0.8f, yaw);
}

void Emblem(Builder& b, const char* glyph, glm::vec4 color, float size) {
    b.TextAt(FixArabicText::Shape(glyph), 0.2f, 0, size, color, 0.9f, true);
}

void Special(Builder& b, SquareType type) {
    const float yaw = b.LocalYaw(30);
    switch (type) {
        case SquareType::START: {
            Caption(b, "البداية");
            // The arrow points the way the tokens go: a corner faces the side that follows it.
            b.Prop("Arrow", SquareProps::StartArrow(), b.UpBy(0.22f), 0.75f, -90.0f);
            break;
        }
        case SquareType::CLUB:
            PieceBesideCaption(b, "النادي", "Parasol", SquareProps::Parasol(), 0.44f, yaw);
            break;
        case SquareType::BUS:
            PieceBesideCaption(b, "الحافلة", "Bus", SquareProps::Bus(), 0.5f, yaw);
            break;
        case SquareType::PRISON:
            Caption(b, "السجن");
            b.Prop("Bars", SquareProps::PrisonBars(), b.UpBy(0.22f), 0.62f, yaw);
            break;
        case SquareType::LUCK:
            Emblem(b, "؟", {0.93f, 0.62f, 0.10f, 1}, 0.48f);
            Caption(b, "حظ", 0.17f);
            break;
        case SquareType::COURT:
            Emblem(b, "⚖", {0.20f, 0.27f, 0.50f, 1}, 0.42f);
            Caption(b, "محكمة", 0.17f);
            break;
        default:
            break;
    }
}

}  // namespace

SquareVisual* SquareVisual::Build(SquareBehavior& square, const SquareDef& def,
                                  engine::GameObject& container, glm::vec3 cameraAngles) {
    const TileFrame frame = FrameOf(square, cameraAngles);
    engine::GameObject* object =
        engine::GameObject::Create(square.gameObject()->GetName() + " Look", &container);
    auto* visual = square.gameObject()->AddComponent<SquareVisual>();
    visual->square = &square;
    visual->pieces = object->GetHandle();
    object->WakeOnMove(*visual);
    visual->FollowSquare();
    const bool ownable = square.IsOwnable();
    const glm::vec4 band =
        def.property ? palette3d::GroupColor(square.IsProperty() ? def.property->propertyColor
                                                                 : Property_Color::NONE)
                     : palette3d::kGasBand;
    object->AddComponent<engine::MeshFilter>(
        TileMesh(frame.length, frame.depth, frame.inner, band, !ownable));
    visual->Track(object->AddComponent<engine::MeshRenderer>());

    Builder b(*visual, object, frame);
    if (ownable) {
        Deed(b, frame, def, !square.IsProperty());
        b.Text(FixArabicText::Shape("مرهون"), {0, 0}, 0.2f, palette3d::kBackInk,
               frame.length - 0.1f, true, true);
    } else {
        Special(b, square.squareType);
    }
    const float bandDepth = (frame.depth - 2 * kInset) * kBandShare;
    const float bandMiddle = frame.inner * (frame.depth * 0.5f - kInset - bandDepth * 0.5f);
    visual->bandSpot = {bandMiddle / frame.depth, 0.55f, 0.0f};
    visual->markerSpot = visual->bandSpot;
    // On the far sides the band is the tile's lowest edge on screen and a model standing on it
    // would rise over the deed's name: there it stands on the board just inside the band.
    if (FacesViewer(frame, cameraAngles)) {
        const float offTile = frame.inner * (frame.depth * 0.5f + kOffTile);
        visual->markerSpot = {offTile / frame.depth, 0.5f - kBoardBelowTop, 0.0f};
    }
    visual->markerYaw = b.LocalYaw(30);
    visual->ApplyColor(square.materialColor());
    return visual;
}

void SquareVisual::Track(engine::MeshRenderer* renderer) {
    pieces_.push_back({renderer, nullptr, nullptr, renderer->material().color});
}
void SquareVisual::Track(engine::TextLabel3D* label) {
    pieces_.push_back({nullptr, label, nullptr, label->color});
}
void SquareVisual::Track(engine::SpriteRenderer* sprite) {
    pieces_.push_back({nullptr, nullptr, sprite, sprite->color});
}

void SquareVisual::ApplyColor(glm::vec4 color) {
    shownColor = color;
    for (Piece& p : pieces_) {
        const glm::vec4 c = p.base * color;
        if (p.mesh) p.mesh->material().color = c;
        if (p.label) p.label->color = {c.r, c.g, c.b, p.base.a};
        if (p.sprite) p.sprite->color = c;
    }
}

void SquareVisual::FollowSquare() {
    engine::GameObject* root = pieces.Get();
    if (!root) return;
    const engine::Transform& from = transform();
    engine::Transform& to = root->GetTransform();
    squareVersion_ = from.version();
    to.SetPosition(from.position());
    to.SetRotation(from.rotation());
    piecesVersion_ = to.version();
}

void SquareVisual::Update() {
    // Setting the same pose again gives the same local values, so a still square (under a
    // still root) needs nothing.
    const engine::GameObject* root = pieces.Get();
    if (root && (transform().version() != squareVersion_ ||
                 root->GetTransform().version() != piecesVersion_))
        FollowSquare();
    if (square && square->materialColor() != shownColor) ApplyColor(square->materialColor());
    // Till the square or the pieces move, or the square changes its colour: each wakes this.
    if (square && square->gameObject() == gameObject()) Rest();
}

}  // namespace aqar
