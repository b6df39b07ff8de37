/*
 * Resizes a box from drags on its six grips. A drag is projected on the grip's outward direction,
 * turned into a change of size in the handle's local axes and added to `currentScale`, after which
 * the grips are placed again and the callback gets the new size.
 */
#include "scene/handles/ScaleHandle.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

using engine::Vector2;
using engine::Vector3;

namespace {

// Keeps a size changed by IncreaseScaleBy positive, so a box cannot collapse or turn inside out.
constexpr float kMinScale = 0.001f;

void Place(const engine::Handle<engine::ui::RectTransform>& grip, const Vector2& at) {
  if (engine::ui::RectTransform* rt = grip.Get()) rt->SetAnchoredPosition(at);
}

}  // namespace

void ScaleHandle::OnCreate() {
  AbstractHandle::OnCreate();
  UpdateHandles();
}

void ScaleHandle::UpdateHandles() {
  const Vector3 s = currentScale;
  Place(plusYHandle, {0, s.y / 2});
  Place(minusYhandle, {0, -s.y / 2});
  Place(plusXHandle, {s.x / 2, 0});
  Place(minusXhandle, {-s.x / 2, 0});
  // The z grips move on the same vertical line as the y grips: size (2, 1, 4) puts plus x at (1,
  // 0), plus y at (0, 0.5) and plus z at (0, 2).
  Place(plusZHandle, {0, s.z / 2});
  Place(minusZhandle, {0, -s.z / 2});
}

void ScaleHandle::SetScale(const Vector3& scale) {
  currentScale = scale;
  UpdateHandles();
}

void ScaleHandle::IncreaseScaleBy(const Vector3& delta) {
  currentScale += delta;
  // The raised value is what is stored, so 0.2 reduced by 0.5 becomes 0.001 and the next outward
  // drag grows from there at once.
  currentScale = {std::max(currentScale.x, kMinScale), std::max(currentScale.y, kMinScale),
                  std::max(currentScale.z, kMinScale)};
  UpdateHandles();
}

void ScaleHandle::SetParent(engine::Transform* child) {
  if (child) child->SetParent(Trs(), true);
}

void ScaleHandle::DragXPlus(const engine::ui::PointerEventData* ped) { Drag(ped, Trs()->GetRight(), 1); }
void ScaleHandle::DragXMinus(const engine::ui::PointerEventData* ped) { Drag(ped, -Trs()->GetRight(), -1); }
void ScaleHandle::DragYPlus(const engine::ui::PointerEventData* ped) { Drag(ped, Trs()->GetUp(), 1); }
void ScaleHandle::DragYMinus(const engine::ui::PointerEventData* ped) { Drag(ped, -Trs()->GetUp(), -1); }
void ScaleHandle::DragZPlus(const engine::ui::PointerEventData* ped) { Drag(ped, Trs()->GetForward(), 1); }
void ScaleHandle::DragZMinus(const engine::ui::PointerEventData* ped) { Drag(ped, -Trs()->GetForward(), -1); }

void ScaleHandle::Drag(const engine::ui::PointerEventData* ped, const Vector3& dimension, float sign) {
  const engine::Camera* cam = nullptr;
  Vector2 from, to;
  if (ReadDrag(ped, cam, from, to)) ScaleByDimension(dimension, sign, *cam, from, to);
}

void ScaleHandle::ScaleByDimension(const Vector3& dimension, float sign, const engine::Camera& cam,
                                   const Vector2& camPos1, const Vector2& camPos2) {
  engine::Transform* t = Trs();
  Vector3 delta, hit1;
  if (!PlaneRaycastDelta(cam, delta, hit1, AxisDragPlaneNormal(dimension, cam), t->GetPosition(), camPos1, camPos2))
    return;
  const float s = Vector3::Dot(dimension, delta);
  const Vector3 l = t->InverseTransformDirection(dimension);
  // The sign undoes the negated direction of a minus grip. Pulling minus x outwards by 0.25 gives
  // l = (-1, 0, 0) and a factor of -0.5, so x grows by 0.5. The doubling accounts for both sides
  // of the centred box.
  IncreaseScaleBy(l * (s * 2 * sign));
  if (scaleCallback) scaleCallback(currentScale);
}

}  // namespace DuduverudIzeriv
