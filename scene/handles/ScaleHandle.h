#pragma once
// ScaleHandle: a simple box handle with six grips that grows symmetrically about its centre by a
// pointer drag on a grip and reports its size. Lifecycle: OnCreate caches the transform and
// places the grips.

#include <functional>

#include "scene/handles/AbstractHandle.h"

namespace engine::ui {
class RectTransform;
}

namespace DuduverudIzeriv {

class ScaleHandle : public AbstractHandle {
 public:
  engine::Handle<engine::ui::RectTransform> plusYHandle, minusYhandle, plusXHandle, minusXhandle, plusZHandle,
      minusZhandle;
  std::function<void(const engine::Vector3&)> scaleCallback;
  engine::Vector3 currentScale{1, 1, 1};

  // Places the present grips at half the size on their axis (anchored x, y; z grips use y).
  void UpdateHandles();
  void SetScale(const engine::Vector3& scale);
  // Adds `delta`, then raises every component to at least 0.001.
  void IncreaseScaleBy(const engine::Vector3& delta);
  // Makes this handle the parent of `child` (nothing for none).
  void SetParent(engine::Transform* child);

  // Grip drags: the handle's right, up or forward axis with sign +1, the negated axis with −1.
  void DragXPlus(const engine::ui::PointerEventData* ped);
  void DragXMinus(const engine::ui::PointerEventData* ped);
  void DragYPlus(const engine::ui::PointerEventData* ped);
  void DragYMinus(const engine::ui::PointerEventData* ped);
  void DragZPlus(const engine::ui::PointerEventData* ped);
  void DragZMinus(const engine::ui::PointerEventData* ped);
  // Dragging a grip outwards by s makes that size 2s larger; nothing when a ray misses.
  void ScaleByDimension(const engine::Vector3& dimension, float sign, const engine::Camera& cam,
                        const engine::Vector2& camPos1, const engine::Vector2& camPos2);

 protected:
  void OnCreate() override;

 private:
  void Drag(const engine::ui::PointerEventData* ped, const engine::Vector3& dimension, float sign);
};

}  // namespace DuduverudIzeriv
