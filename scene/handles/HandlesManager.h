#pragma once
// HandlesManager: the scene's five transform handles (move, rotate, volume scale, axis scale,
// outline points), of which it shows at most one at a time. Lifecycle: the Singleton creation
// step; OnStart hides every handle.

#include <array>

#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"
#include "scene/handles/TransformGizmo.h"

namespace DuduverudIzeriv {

class HandlesManager : public Singleton<HandlesManager> {
 public:
  enum class HandleType : int { Move = 0, Rotate = 1, Scale = 2, AxisScale = 3, CustomPoints = 4 };

  // Handle sizes; which drawing uses them is the handles' business.
  struct AxisScale {
    float staticSmallScale = 0.125f;
    float dynamicScaleForSmallObject = 0.4f;
    float normalScale = 1.5f;
    float mobileScale = 3;
    float mobileScaleForScaleGizmo = 5;
  };

  // Room objects turn the move handle with their own facing.
  static inline bool s_localGizmoRotation = true;
  // Each optional, set on the scene object.
  engine::Handle<MoveGizmo> moveHandle;
  engine::Handle<RotateGizmo> rotateHandle;
  engine::Handle<VolumeScaleGizmo> scaleHandle;
  engine::Handle<AxisScaleGizmo> axisScaleHandle;
  engine::Handle<PointsGizmo> customPointsHandle;
  AxisScale axisScale;
  engine::Handle<TransformGizmo> lastSelectedActiveHandle;

  TransformGizmo* LastSelectedHandle() const { return lastSelectedActiveHandle.Get(); }
  float StaticSmallScale() const { return axisScale.staticSmallScale; }
  float DynamicScaleForSmallObject() const { return axisScale.dynamicScaleForSmallObject; }
  float NormalScale() const { return axisScale.normalScale; }
  float MobileScale() const { return axisScale.mobileScale; }
  float MobileScaleForScaleGizmo() const { return axisScale.mobileScaleForScaleGizmo; }

  // Move, rotate, scale, axis scale, points; absent handles are null.
  std::array<TransformGizmo*, 5> AllHandles() const;
  // The handle of the type, remembered as the last shown and made the only active one; null
  // (and every handle hidden) for a type without a handle.
  TransformGizmo* ShowHandle(HandleType ht);
  TransformGizmo* GetHandle(HandleType ht) const;
  // Every present handle is active exactly when it is `active`.
  static void SetActiveOneHandle(const std::array<TransformGizmo*, 5>& all, const TransformGizmo* active);
  // Forgets the last handle, hides every handle and switches the plan's object binding back on.
  virtual void HideAllHandles();
  bool IsAnyHandleActive() const;
  bool IsMoveHandleActive() const;
  bool IsNotMoveHandleActive() const;

 protected:
  void OnStart() override { HideAllHandles(); }
};

}  // namespace DuduverudIzeriv
