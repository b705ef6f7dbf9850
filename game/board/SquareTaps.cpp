#include "game/board/SquareTaps.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/board/SquareBehavior.h"

namespace aqar {

SquareBehavior* SquareTaps::SquareOf(engine::GameObject* object) {
    for (; object; object = object->GetParent())
        if (auto* square = object->GetComponent<SquareBehavior>()) return square;
    return nullptr;
}

void SquareTaps::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    // A press on a HUD button is the button's: it must not also pick the square behind it.
    if (engine::Input::IsPointerOverWidget()) return;
    if (!cam) cam = engine::HandleOf(engine::Camera::main());
    engine::Camera* camera = cam.Get();
    if (!camera) return;
    const auto hit =
        engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()));
    if (!hit || !hit->gameObject) return;
    SquareBehavior* square = SquareOf(hit->gameObject);
    if (square && square->isActiveAndEnabled()) square->Tap();
}

}  // namespace aqar
