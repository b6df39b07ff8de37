// The settings panel of the selection and of wall, floor and ceiling surfaces, the additional
// part groups it opens on, the transform panel, the kit's elements and the ray test of one object.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"
#include "core/base/Provider.h"
#include "editor/IComplexObjectElementsPanel.h"
#include "editor/IRoomEditorHost.h"
#include "editor/RoomTestGUI.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "plan/WallPartMono.h"
#include "scene/GizmoDragState.h"
#include "scene/materials/MaterialContainer.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/SurfaceController.h"
#include "scene/room/WallController.h"

namespace DuduverudIzeriv {

namespace {

// Turns the current selection into what the host's panels show, and turns the panels' edits back
// into calls on the selected piece. Methods read CurrentRoomObject and currentFurnitureController
// afresh when called, so the selection has to be set before a panel is opened. Requests go through
// the host taken from the Provider, and a missing host is tolerated. Callbacks given to the panels
// hold handles instead of pointers, so a click that comes after the piece or this object is gone
// does nothing.
IRoomEditorHost* Host() { return Provider<IRoomEditorHost>::Get(); }

// Limits the selection ray test at the end of the file: a collider farther away than this is not
// found.
constexpr float kRayLength = 10000;

}  // namespace

/* THE SETTINGS PANEL */

void RoomTestGUI::ShowSettings() { ShowSettingsOnGroup(""); }

void RoomTestGUI::ShowMaterialSettings() { ShowSettingsOnGroup("Настройки материалов"); }

void RoomTestGUI::ShowElemetsSettings() { ShowSettingsOnGroup("Дополнительные части"); }

void RoomTestGUI::ShowSettingsOnGroup(const std::string& group) {
  // The group is stored in the host before the panel opens, and it is stored even when no piece is
  // selected and no panel follows.
  if (IRoomEditorHost* host = Host()) host->SetSettingsGroupName(group);
  settingsGroupName = group;
  if (FurnitureController* fc = currentFurnitureController.Get())
    ShowSettings(CurrentRoomObject.Get(), fc->furnitureModel, fc);
}

void RoomTestGUI::ShowSettings(RoomObject* roomObject, const Furniture* furniture, FurnitureController* fc) {
  if (!fc) return;
  // Without a catalog item the selection moves to the kit that holds the object, or to the object
  // itself when it has no kit. The panel below is still opened for the fc passed in.
  if (!furniture) SelectComplexObject(roomObject && roomObject->parentComplexObj.Exists()
                                          ? roomObject->parentComplexObj.Get()
                                          : roomObject);
  IRoomEditorHost* host = Host();
  if (!host) return;
  // The delete callback can run long after this call, so both ends are checked again at the click.
  const engine::Handle<RoomTestGUI> self(this);
  const engine::Handle<FurnitureController> piece(fc);
  host->ShowObjectSettings(furniture, fc, [self, piece] {
    if (self.Exists() && piece.Exists()) self->DeleteRoomObject(piece.Get(), false);
  });
  // The cast of a null roomObject gives null too, so a call without an object takes the
  // single-piece branch.
  if (dynamic_cast<ComplexObject*>(roomObject)) {
    host->ShowAlliginButton(true);
  } else {
    HideContextManu(false);
    host->ShowAlliginButton(false);
  }
  if (IsFloorSurface(*fc)) host->HideStaticToggles();
}

bool RoomTestGUI::IsFloorSurface(const FurnitureController& fc) {
  // A wall controller is ruled out explicitly, since it may pass the surface cast as well; the tag
  // then tells the floor from other surfaces.
  return dynamic_cast<const SurfaceController*>(&fc) && !dynamic_cast<const WallController*>(&fc) &&
         fc.GetSceneObject().CompareTag("floor");
}

void RoomTestGUI::ShowSettings(FurnitureController* wallC) {
  IRoomEditorHost* host = Host();
  if (host) host->SetSettingsGroupName("");
  settingsGroupName.clear();
  // A null surface still clears the group name in both places, but leaves the current wall and its
  // highlight alone.
  if (!wallC) return;
  // Painting one side of a wall paints the sides it continues into.
  if (const WallPartMono* part = wallC->GetComponentInParent<WallPartMono>(true)) {
    std::vector<WallController*> walls;
    for (WallPartMono* p : part->GetAllRelativeParts())
      if (p)
        if (auto* w = p->GetSceneObject().GetComponentInChildren<WallController>(true)) walls.push_back(w);
    for (WallController* w : walls) {
      const std::vector<MaterialContainer*> mats = w->GetMaterials(false);
      // Links every ordered pair of different walls. With walls A, B and C, A's materials are
      // added to those of B and C, then B's to A and C, then C's to A and B, so painting works
      // from whichever side is picked.
      for (WallController* w2 : walls) {
        if (w2 == w) continue;
        for (MaterialContainer* c : w2->GetMaterials(false))
          if (c) c->AddRelatedMaterials(mats);
      }
    }
  }
  // The old wall is deselected before SetCurrentWall replaces it, because CurrentWall() is the way
  // to reach it here. Picking the same wall again skips this step.
  if (FurnitureController* previous = CurrentWall(); previous && previous != wallC) previous->OnChangeSelection(false);
  if (host) host->ShowSurfaceSettings(wallC);
  wallC->OnChangeSelection(true);
  SetCurrentWall(wallC);
}

void RoomTestGUI::SelectElementsSettings(const std::string& name) {
  FurnitureController* fc = currentFurnitureController.Get();
  if (!fc) return;
  // The part is chosen first, then the panel is opened on the parts group, and last the host is
  // told which group to select in it.
  fc->SeletctFirstAdditionalPartInGroup(name);
  ShowElemetsSettings();
  if (IRoomEditorHost* host = Host()) host->SelectAdditionalPartsGroup(name);
}

void RoomTestGUI::HideDescriptionMenu() {
  if (IRoomEditorHost* host = Host()) host->HideDescriptionMenu();
}

void RoomTestGUI::SelectAndShowSettings(RoomObject* ro) {
  if (!ro) return;
  OnChangeCurrentSelection(ro, false);
  ShowSettings();
}

void RoomTestGUI::SelectComplexObjectAndShowMaterials() {
  RoomObject* ro = CurrentRoomObject.Get();
  // A selected kit is taken as it is, a piece inside a kit gives its parent, and a piece outside
  // any kit gives null and changes nothing.
  RoomObject* kit = ro ? (dynamic_cast<ComplexObject*>(ro) ? ro : ro->parentComplexObj.Get()) : nullptr;
  if (!kit) return;
  SelectComplexObject(kit);
  ShowMaterialSettings();
}

std::vector<FurnitureController*> RoomTestGUI::GetComplexFurnituresWithMaterialsList() {
  std::vector<FurnitureController*> kits;
  for (FurnitureController* fc : Furnitures())
    if (fc->IsComplex() && fc->HaveEditableMaterials()) kits.push_back(fc);
  return kits;
}

/* THE TRANSFORM PANEL */

void RoomTestGUI::ShowTransformPanel() {
  IRoomEditorHost* host = Host();
  FurnitureController* fc = currentFurnitureController.Get();
  RoomObject* ro = CurrentRoomObject.Get();
  if (!host || !host->HasTransformPanel() || !fc || !ro) return;
  // Read before the panel is shown again, so that the open tab can be restored through reactivate
  // below.
  const TransformPanelTab active = host->ActiveTransformPanelTab();
  const engine::Handle<FurnitureController> piece(fc);
  // Wraps a one-float setter of the controller for the panel: entering 2 in the X size field calls
  // SetSizeX(2) on the piece, if it still exists.
  auto call = [piece](void (FurnitureController::*op)(float)) {
    return std::function<void(float)>([piece, op](float v) {
      if (FurnitureController* f = piece.Get()) (f->*op)(v);
    });
  };
  TransformPanelValues values;
  // A piece without a size record of its own (a kitchen set made in the kitchen mode) shows its box,
  // as the panel's refresh of every frame does.
  const engine::Vector3 shownSize = fc->currentSize.IsZero() ? ro->CurrentScale() : fc->CurrentScale();
  values.scale = {shownSize, call(&FurnitureController::SetSizeX), call(&FurnitureController::SetSizeY),
                  call(&FurnitureController::SetSizeZ), TransformUnits::Meters};
  values.sizeRules = fc->GetSize();
  if (fc->furnitureModel) {
    // The catalog item decides how the size may change.
    const Size& rules = fc->furnitureModel->size;
    // The dimensions stay the piece's own; these three fields are replaced by the catalog's.
    values.sizeRules.typeId = rules.typeId;
    values.sizeRules.variants = rules.variants;
    values.sizeRules.constraints = rules.constraints;
  }
  values.currentScale = ro->CurrentScale();
  values.size = [piece](const engine::Vector3& s) {
    if (FurnitureController* f = piece.Get()) {
      // Starts from a copy of the current size so its other fields survive, then sets all three
      // dimensions in one SetSize call. A vector (2, 0.7, 0.5) gives width 2, height 0.7 and
      // length 0.5.
      Size size = f->currentSize;
      size.width = s.x;
      size.height = s.y;
      size.length = s.z;
      f->SetSize(size);
    }
  };
  values.position = {ro->GetTransform().GetPosition(), call(&FurnitureController::SetPositionX),
                     call(&FurnitureController::SetPositionY), call(&FurnitureController::SetPositionZ),
                     TransformUnits::Meters};
  values.rotation = {ro->EulerRotation(), call(&FurnitureController::SetRotationX),
                     call(&FurnitureController::SetRotationY), call(&FurnitureController::SetRotationZ),
                     TransformUnits::Degrees};
  // In gizmo-handle-only mode the position tab is not forced and the tab open before is
  // reactivated; otherwise position is selected and nothing is restored.
  values.showAndSelectPosition = !transformPanelWithGizmoHandleOnly;
  values.reactivate = transformPanelWithGizmoHandleOnly ? active : TransformPanelTab::None;
  const engine::Handle<RoomTestGUI> self(this);
  values.onMove = [self](bool byClick) {
    if (self.Exists()) self->UpdateCurrentHandleToMove(byClick);
  };
  values.onScale = [self](bool byClick) {
    if (self.Exists()) self->UpdateCurrentHandleToScale(byClick);
  };
  values.onRotation = [self](bool byClick) {
    if (self.Exists()) self->UpdateCurrentHandleToRotate(byClick);
  };
  host->ShowTransformPanel(values);
}

void RoomTestGUI::ShowTransformPanelBackFromThePlan() {
  const PlanManager* plan = roomManager.Get();
  if (!plan) {
    // Forgetting the last view keeps a plan that appears later from being taken for a return to
    // 3D.
    viewSeenFlat_.reset();
    return;
  }
  const bool flat = plan->Is2dMode();
  // True for one call per return: seen flat, then 3D gives true, and the next 3D call gives false.
  // The first call, with nothing remembered, gives false.
  const bool backIn3d = viewSeenFlat_.value_or(false) && !flat;
  // Stored before the selection check, so a return with nothing selected is used up and a later
  // selection does not open the panel.
  viewSeenFlat_ = flat;
  RoomObject* ro = CurrentRoomObject.Get();
  if (!backIn3d || !ro) return;
  ShowTransformPanel();
}

void RoomTestGUI::UpdateCurrentHandle(HandlesManager::HandleType type, bool force) {
  using HT = HandlesManager::HandleType;
  RoomObject* ro = CurrentRoomObject.Get();
  if (!force || !ro || GizmoDragState::IsDragging()) return;
  const HT current = ro->m_currentGizmoType;
  // An axis-scale gizmo is kept whatever type is asked for, and asking for the type already shown
  // changes nothing.
  if (current == HT::AxisScale || current == type || !enableHandleGizmo) return;
  if (type == HT::Scale || type == HT::AxisScale) {
    const FurnitureController* fc = ro->furnitureController.Get();
    // A catalog item with a fixed size refuses both scale gizmos; a piece without a catalog item
    // is let through.
    if (fc && fc->furnitureModel && !fc->furnitureModel->size.IsEditable()) return;
  }
  ro->ShowHandle(type, true);
}

/* KIT ELEMENTS */

void RoomTestGUI::ShowAvailableElementsForComplexObject(const Furniture* fur) {
  IComplexObjectElementsPanel* panel = complexObjectElementsPanel.Get();
  RoomObject* current = CurrentRoomObject.Get();
  // When the panel already shows this same object, its items are kept and it is just brought up
  // again.
  if (panel && current && panel->GetShowenComplexObject() == current && panel->IsShown()) {
    panel->ShowElementsPanel();
    return;
  }
  FurnitureData* data = FurnitureData::inst();
  if (!fur || !data) return;
  const std::optional<std::vector<FurnitureElement*>> elements = data->GetElements(const_cast<Furniture*>(fur));
  if (!elements || elements->empty()) return;
  // A list whose elements are all hidden or null opens nothing.
  bool anyVisible = false;
  for (const FurnitureElement* e : *elements) anyVisible = anyVisible || (e && e->visible);
  if (!anyVisible) return;
  // Written into the elements themselves, hidden ones included, before the panel can hand one to
  // CreateAttachedObject.
  for (FurnitureElement* e : *elements)
    if (e) e->parentUniqueId = fur->GetUrl();
  currentComplexObject = dynamic_cast<ComplexObject*>(current) ? current : nullptr;
  if (panel) {
    panel->SetShowenComplexObject(current);
    const engine::Handle<RoomTestGUI> self(this);
    panel->SetItems(fur->name, *elements, [self](const FurnitureElement* element) {
      if (self.Exists()) self->CreateAttachedObject(element);
    });
  }
  if (IRoomEditorHost* host = Host()) host->SetCurrentComplexObjectMenu(currentFurnitureController.Get());
}

/* RAYS */

bool RoomTestGUI::RayCastContainsObject(const engine::SceneObject* go) const {
  engine::Camera* camera = cam.Exists() ? cam.Get() : engine::Camera::GetMain();
  if (!camera || !go) return false;
  const engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
  // All hits are examined, not just the nearest, so an object standing behind another still
  // counts.
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray, kRayLength)) {
    const engine::Collider* c = hit.collider.Get();
    if (!c) continue;
    // Climbs from the collider to the root, so a hit on a child's collider counts for its parent
    // object.
    for (const engine::Transform* t = &c->GetTransform(); t; t = t->GetParent())
      if (&t->GetSceneObject() == go) return true;
  }
  return false;
}

}  // namespace DuduverudIzeriv
