/*
 * Builds the handles' object tree and connects its parts. The manager and the drawer sit on the
 * root, while each handle gets a child object, so hiding a handle leaves the other handles and the
 * drawer running. The grips come last because they are made from the manager's handles and placed
 * under the canvas.
 */
#include "scene/handles/HandlesSetup.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scene/handles/HandlesDrawer.h"
#include "scene/handles/HandlesManager.h"
#include "scene/handles/TransformGizmo.h"

namespace DuduverudIzeriv {

namespace {

// Places the handles' canvas among the other canvases; raising it could put grips over panels that
// should cover them.
constexpr int kHandlesSortingOrder = 1;

engine::SceneObject& HandleObject(engine::SceneObject& parent, const char* name) {
  engine::SceneObject* o = engine::SceneObject::Create(name);
  o->GetTransform().SetParent(&parent.GetTransform(), false);
  return *o;
}

}  // namespace

HandlesManager& CreateHandles() {
  engine::SceneObject& root = *engine::SceneObject::Create("HandlesManager");
  auto* manager = root.AddComponent<HandlesManager>();
  // One object per handle, because the manager shows and hides a handle through its whole scene
  // object.
  manager->moveHandle = HandleObject(root, "MoveHandle").AddComponent<MoveGizmo>();
  manager->rotateHandle = HandleObject(root, "RotateHandle").AddComponent<RotateGizmo>();
  manager->scaleHandle = HandleObject(root, "ScaleHandle").AddComponent<VolumeScaleGizmo>();
  manager->axisScaleHandle = HandleObject(root, "AxisScaleHandle").AddComponent<AxisScaleGizmo>();
  manager->customPointsHandle = HandleObject(root, "PointsHandle").AddComponent<PointsGizmo>();
  // Hidden until an object asks for one (the manager hides them again at its start).
  for (TransformGizmo* h : manager->AllHandles())
    if (h) h->GetSceneObject().SetActive(false);
  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("HandlesCanvas", nullptr);
  auto* canvas = canvasObject.AddComponent<engine::ui::Canvas>();
  canvas->SetSortingOrder(kHandlesSortingOrder);
  auto* drawer = root.AddComponent<HandlesDrawer>();
  drawer->manager = manager;
  drawer->canvas = canvas;
  // Needs `manager` and `canvas` set and the five handles assigned.
  drawer->BuildGrips();
  return *manager;
}

}  // namespace DuduverudIzeriv
