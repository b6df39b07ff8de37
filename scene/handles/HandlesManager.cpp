/*
 * Keeps at most one transform handle visible by switching the handles' scene objects on and off.
 * Showing a handle remembers it and turns the others off. The activity queries read that
 * remembered handle and then its object's state, so both have to change together.
 */
#include "scene/handles/HandlesManager.h"

#include "core/base/Provider.h"
#include "engine/scene/SceneObject.h"
#include "scene/handles/IObjectsBinding.h"

namespace DuduverudIzeriv {

std::array<TransformGizmo*, 5> HandlesManager::AllHandles() const {
  return {moveHandle.Get(), rotateHandle.Get(), scaleHandle.Get(), axisScaleHandle.Get(), customPointsHandle.Get()};
}

TransformGizmo* HandlesManager::GetHandle(HandleType ht) const {
  switch (ht) {
    case HandleType::Move: return moveHandle.Get();
    case HandleType::Rotate: return rotateHandle.Get();
    case HandleType::Scale: return scaleHandle.Get();
    case HandleType::AxisScale: return axisScaleHandle.Get();
    case HandleType::CustomPoints: return customPointsHandle.Get();
  }
  return nullptr;
}

TransformGizmo* HandlesManager::ShowHandle(HandleType ht) {
  TransformGizmo* handle = GetHandle(ht);
  lastSelectedActiveHandle = handle;
  // A null `handle` matches no present handle, so a type without one leaves them all off.
  SetActiveOneHandle(AllHandles(), handle);
  return handle;
}

void HandlesManager::SetActiveOneHandle(const std::array<TransformGizmo*, 5>& all, const TransformGizmo* active) {
  for (TransformGizmo* h : all)
    if (h) h->GetSceneObject().SetActive(h == active);
}

void HandlesManager::HideAllHandles() {
  lastSelectedActiveHandle = nullptr;
  SetActiveOneHandle(AllHandles(), nullptr);
  // The binding is optional here: with no provider, hiding still completes.
  if (IObjectsBinding* binding = Provider<IObjectsBinding>::Get()) binding->SetEnableObjectsBidning(true);
}

bool HandlesManager::IsAnyHandleActive() const {
  const TransformGizmo* h = lastSelectedActiveHandle.Get();
  // The object's state counts too: a remembered handle whose parent is inactive is not active.
  return h && h->GetSceneObject().ActiveInHierarchy();
}

bool HandlesManager::IsMoveHandleActive() const {
  return IsAnyHandleActive() && lastSelectedActiveHandle.Get() == moveHandle.Get();
}

bool HandlesManager::IsNotMoveHandleActive() const {
  // Not the negation of IsMoveHandleActive: with nothing shown, both answer false.
  return IsAnyHandleActive() && lastSelectedActiveHandle.Get() != moveHandle.Get();
}

}  // namespace DuduverudIzeriv
