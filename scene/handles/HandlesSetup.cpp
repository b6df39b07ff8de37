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

constexpr int kHandlesSortingOrder = 1;

template <class T>
T* AddHandle(engine::SceneObject& parent, const char* name) {
  engine::SceneObject* o = engine::SceneObject::Create(name);
  o->GetTransform().SetParent(&parent.GetTransform(), false);
  return o->AddComponent<T>();
}

}  // namespace

HandlesManager& CreateHandles() {
  engine::SceneObject& root = *engine::SceneObject::Create("HandlesManager");
  auto* manager = root.AddComponent<HandlesManager>();
  manager->moveHandle = AddHandle<MoveGizmo>(root, "MoveHandle");
  manager->rotateHandle = AddHandle<RotateGizmo>(root, "RotateHandle");
  manager->scaleHandle = AddHandle<VolumeScaleGizmo>(root, "ScaleHandle");
  manager->axisScaleHandle = AddHandle<AxisScaleGizmo>(root, "AxisScaleHandle");
  manager->customPointsHandle = AddHandle<PointsGizmo>(root, "PointsHandle");
  // Hidden until an object asks for one (the manager hides them again at its start).
  for (TransformGizmo* h : manager->AllHandles())
    if (h) h->GetSceneObject().SetActive(false);
  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("HandlesCanvas", nullptr);
  auto* canvas = canvasObject.AddComponent<engine::ui::Canvas>();
  canvas->SetSortingOrder(kHandlesSortingOrder);
  auto* drawer = root.AddComponent<HandlesDrawer>();
  drawer->manager = manager;
  drawer->canvas = canvas;
  drawer->BuildGrips();
  return *manager;
}

}  // namespace DuduverudIzeriv
