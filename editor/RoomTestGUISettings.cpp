// The scene-wide switches of the room editor (finish editing of walls, collisions between
// objects), selection by name with the camera's focus, and the kits' alignment and closing.

#include <string>
#include <vector>

#include "core/base/Provider.h"
#include "editor/IComplexObjectElementsPanel.h"
#include "editor/IRoomEditorHost.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureController.h"
#include "scene/room/ComplexObject.h"

namespace DuduverudIzeriv {

namespace {

// Looked up afresh at each call; callers check for null, so the editor also works while no host is
// provided.
IRoomEditorHost* Host() { return Provider<IRoomEditorHost>::Get(); }

constexpr float kFocusSeconds = 0.5f;

}  // namespace

// The chosen wall is dropped when the mode is switched on and when it is switched off, so no
// earlier selection carries over into the new state.
void RoomTestGUI::EnableEditWalls(bool enable) {
  enableEditWalls = enable;
  SetCurrentWall(nullptr);
  if (enable)
    engine::ui::DialogManager::ShowAlert(
        "Включен режим редактирования отделки. Нажмите на стену, потолок или пол, чтобы выбрать отделку", "OK", {},
        "Режим редактирования отделки");
  else
    engine::ui::DialogManager::ShowToast("Режим редактирования отделки выключен");
}

void RoomTestGUI::SetEnableObjectsCollisions(bool enable) {
  // The flag is kept in its negative form, so enable = true stores false. The positive value is
  // then pushed to the pieces in furnitures, skipping those whose controller or room object is
  // gone.
  disableObjectsCollision = !enable;
  for (const auto& [name, h] : furnitures)
    if (FurnitureController* fc = h.Get())
      if (RoomObject* ro = fc->roomObject.Get()) ro->SetEnableObjectsCollisions(enable);
}

void RoomTestGUI::HideWall() {
  IRoomEditorHost* host = Host();
  // The wall stays chosen while the host reports its textures panel open. Without a host, only the
  // check for a chosen wall counts.
  if (!CurrentWall() || (host && host->IsTexturesPanelOpen())) return;
  SetCurrentWall(nullptr);
}

void RoomTestGUI::SelectRoomObjectByName(const std::string& name) {
  auto found = furnitures.find(name);
  // A name whose handle no longer exists counts as not found, so elements still gets its turn.
  if (found == furnitures.end() || !found->second.Exists()) {
    found = elements.find(name);
    if (found == elements.end() || !found->second.Exists()) return;
  }
  // A room object in the controller's own hierarchy is preferred, with the controller's roomObject
  // link as the fallback. Both may be null, which SelectRoomObhectAndFocus ignores.
  RoomObject* ro = found->second->GetSceneObject().GetComponentInChildren<RoomObject>(true);
  if (!ro) ro = found->second->roomObject.Get();
  SelectRoomObhectAndFocus(ro);
}

void RoomTestGUI::ShowAttachedObjects() {
  if (IRoomEditorHost* host = Host()) host->ShowAttachedObjects();
}

void RoomTestGUI::SelectRoomObhectAndFocus(RoomObject* ro) {
  if (!ro) return;
  OnChangeCurrentSelection(ro, false);
  ro->ShowMetrics(true);
  SetContextMenu();
  if (IRoomEditorHost* host = Host()) host->MoveCameraTargetTo(ro->GetTransform().GetPosition(), kFocusSeconds);
}

void RoomTestGUI::FocusCurrentRoomObject() {
  engine::Log::Info("FocusCurrentRoomObject");
  // Only the camera moves here; the selection, the metrics and the context menu stay as they are.
  RoomObject* ro = CurrentRoomObject.Get();
  if (!ro) return;
  if (IRoomEditorHost* host = Host()) host->MoveCameraTargetTo(ro->GetTransform().GetPosition(), kFocusSeconds);
}

/* KITS */

void RoomTestGUI::ResetCurrentComplexObject() {
  auto* kit = dynamic_cast<ComplexObject*>(currentComplexObject.Get());
  // A kit that still holds objects is kept, so closing the elements panel discards only an empty
  // one.
  if (!kit || !kit->HaveNoObjects()) return;
  // The kit is deregistered and the current handle cleared before its scene object is destroyed.
  // The raw pointer was taken earlier, so it is still usable after the Reset.
  if (FurnitureController* fc = kit->furnitureController.Get()) RemoveFromRoomObjects(fc);
  currentComplexObject.Reset();
  engine::Object::Destroy(&kit->GetSceneObject());
}

void RoomTestGUI::OnCloseElementsPanel() { ResetCurrentComplexObject(); }

void RoomTestGUI::SetComplexObjectElementsPanel(IComplexObjectElementsPanel* panel) {
  // The old subscription is replaced before anything else, so a null panel leaves none held here.
  elementsPanelClose_ = engine::Subscription();
  complexObjectElementsPanel = panel;
  if (!panel) return;
  // The callback holds a handle, not a bare this, because the panel may raise its close event
  // after this editor is gone.
  const engine::Handle<RoomTestGUI> self(this);
  elementsPanelClose_ = panel->OnClosePanel().Subscribe([self] {
    if (self.Exists()) self->OnCloseElementsPanel();
  });
}

void RoomTestGUI::CloseCurrentComplexObject() {
  if (!currentComplexObject.Exists()) return;
  if (IComplexObjectElementsPanel* panel = complexObjectElementsPanel.Get()) panel->CloseElementsPanelMenu();
  OnChangeCurrentSelection(nullptr, false);
  HideContextManu(false);
}

void RoomTestGUI::AlignObjectsInCurrentComplexObject() {
  if (auto* kit = dynamic_cast<ComplexObject*>(CurrentRoomObject.Get())) AlignObjectsInComplexObject(kit);
}

void RoomTestGUI::AlignObjectsInComplexObject(ComplexObject* co) {
  if (!co) return;
  // The list is copied because the loops below detach and attach the very objects it names.
  const std::vector<RoomObject*> objects = co->AllObjects();
  // All pieces leave the kit before the first returns, so they come back one at a time: the second
  // of three is placed while the third is still detached.
  for (RoomObject* o : objects) co->RemoveRoomObject(o);
  // Without the editor's own or a main camera, the pieces are still attached again but
  // SmartAutoPlacement is skipped.
  engine::Camera* camera = cam.Exists() ? cam.Get() : engine::Camera::GetMain();
  for (RoomObject* o : objects) {
    if (!engine::Handle<RoomObject>(o).Exists()) continue;
    co->AttachRoomObject(o, false);
    PlaceCurrentRoomObject(o->GetTransform().GetPosition());
    if (camera) o->SmartAutoPlacement(camera->GetTransform().GetForward());
  }
  co->UpdateBoundsInNextFrame();
}

}  // namespace DuduverudIzeriv
