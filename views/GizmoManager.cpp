/*
 * Switches the corner gizmo's visibility under a permission flag that a key chord flips.
 */
#include "views/GizmoManager.h"

#include "engine/scene/Transform.h"
#include "scene/GizmoDragState.h"
#include "ui/toolkit/CustomInput.h"

namespace DuduverudIzeriv {

void GizmoManager::SetActiveSceneGizmo(bool active) {
  engine::SceneObject* gizmo = sceneGizmo.Get();
  if (!gizmo) return;
  engine::Transform* parent = gizmo->GetTransform().GetParent();
  engine::SceneObject& shown = parent ? parent->GetSceneObject() : *gizmo;
  // The flag is applied in this call, so a Shift+G press shows at the next one, not at once.
  shown.SetActive(active && enableGizmo);
}

bool GizmoManager::IsSceneGizmoHovered() { return GizmoDragState::sceneGizmoHovered; }

void GizmoManager::OnUpdate() {
  if (CustomInput::GetKey(engine::KeyCode::LeftShift) && CustomInput::GetKeyDown(engine::KeyCode::G))
    enableGizmo = !enableGizmo;
}

}  // namespace DuduverudIzeriv
