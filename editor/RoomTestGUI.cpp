#include "editor/RoomTestGUI.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "catalog/model/FurnitureElement.h"
#include "core/base/Provider.h"
#include "core/undo/IObjectCommands.h"
#include "editor/GroupMembers.h"
#include "editor/IProjectTitle.h"
#include "editor/IRoomEditorHost.h"
#include "editor/RoomObjectsPositioningController.h"
#include "engine/core/Log.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "furniture/FurnitureController.h"
#include "catalog/model/FurnitureElement.h"
#include "ui/toolkit/DragItemController.h"
#include "scene/handles/HandlesManager.h"
#include "scene/box/BoxArea.h"
#include "scene/room/ComplexObject.h"

namespace DuduverudIzeriv {

namespace {

constexpr int kBoundsCameraLayerBit = 1 << 5;
constexpr int kIconSize = 256;  // the project icon is kIconSize × kIconSize
const engine::Color kSelectionFrameColor(0, 1, 0, 1);

IRoomEditorHost* Host() { return Provider<IRoomEditorHost>::Get(); }

bool SameBounds(const engine::Bounds& a, const engine::Bounds& b) {
  return (a.center - b.center).SqrMagnitude() < 1e-10f && (a.extents - b.extents).SqrMagnitude() < 1e-10f;
}

}  // namespace

/* LIFECYCLE */

void RoomTestGUI::OnStart() {
  // The room-object kinds register their furniture components and ask for the current object.
  Provider<IRoomObjectsRegistry>::Set([]() -> IRoomObjectsRegistry* { return RoomTestGUI::Instance(); });
  engine::World& world = engine::World::Current();
  if (!cam.Exists()) cam = engine::Camera::GetMain();
  if (!roomManager.Exists()) roomManager = world.FindObjectOfType<PlanManager>(true);
  if (!roomObjectsPositioningController.Exists())
    roomObjectsPositioningController = world.FindObjectOfType<RoomObjectsPositioningController>(true);
  showContextMenuByLeftClick = true;
  BindRotationButton();
  RegisterGroupsEditor();
  RegisterAttachedRoomObjects();
}

namespace {

// The catalog record a dragged card stands for (an item or a module), or null.
const Furniture* DraggedFurniture(const DraggedItem& item) {
  if (const Furniture* f = item.As<Furniture>()) return f;
  return item.As<FurnitureElement>();
}

}  // namespace

void RoomTestGUI::OnEnable() {
  // The catalog cards: creating while dragged, setting down on release, ending the drag.
  DragItemController& drag = DragItemController::Furniture();
  const engine::Handle<RoomTestGUI> editor(this);
  dragSubscriptions_[0] = drag.onCurrentItemDragging.Subscribe([editor](const DraggedItem& item) {
    if (editor.Exists()) editor->OnDraggingObjectToCreate(DraggedFurniture(item));
  });
  dragSubscriptions_[1] = drag.onCurrentItemSetToScene.Subscribe([editor](const DraggedItem& item) {
    if (editor.Exists()) editor->OnSetObjectToScene(DraggedFurniture(item));
  });
  dragSubscriptions_[2] = drag.onCurrentItemCanceld.Subscribe([editor](const DraggedItem& item) {
    if (editor.Exists()) editor->OnCancelDraggingObject(DraggedFurniture(item));
  });
  // The module cards of a placed set's list: a module made while its card is dragged over the
  // scene, set down where the card is let go and finished by the drag's end.
  DragItemController& modules = DragItemController::Elements();
  dragSubscriptions_[3] = modules.onCurrentItemDragging.Subscribe([editor](const DraggedItem& item) {
    if (editor.Exists()) editor->OnDraggingModuleToCreate(item.As<FurnitureElement>());
  });
  // Only a drag that made a module here is finished here (the module constructor's cards are its own).
  dragSubscriptions_[4] = modules.onCurrentItemSetToScene.Subscribe([editor](const DraggedItem& item) {
    if (editor.Exists() && editor->moduleDragMade_) editor->OnSetModuleToScene(item.As<FurnitureElement>());
  });
  dragSubscriptions_[5] = modules.onCurrentItemCanceld.Subscribe([editor](const DraggedItem& item) {
    if (editor.Exists() && std::exchange(editor->moduleDragMade_, false))
      editor->OnCancelDraggingObject(item.As<FurnitureElement>());
  });
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!render) return;
  const engine::Handle<RoomTestGUI> self(this);
  renderSubscription_ = render->OnRenderObject().Subscribe([self](engine::Camera* camera) {
    if (self.Exists() && camera) self->DrawBounds(*camera);
  });
}

void RoomTestGUI::OnDisable() {
  viewSeenFlat_.reset();
  renderSubscription_.Reset();
  for (engine::Subscription& s : dragSubscriptions_) s.Reset();
}

void RoomTestGUI::OnUpdate() {
  // Back from the kitchen mode without a kitchen: the set it was given stands again.
  if (kitchenInEdit_.Exists()) TakeBackKitchenInEdit();
  ShowTransformPanelBackFromThePlan();
  IRoomEditorHost* host = Host();
  RoomObject* ro = CurrentRoomObject.Get();
  if (!host || !ro || !currentFurnitureController.Exists() || !host->HasTransformPanel()) return;
  host->UpdateTransformPanel(ro->CurrentScale(), ro->CurrentPostion(), ro->currentRotation);
}

void RoomTestGUI::OnLateUpdate() {
  if (engine::Input::GetMouseButtonUp(0)) m_selectionFrame.reset();
}

bool RoomTestGUI::HasSelectionFrame() {
  const RoomTestGUI* editor = Instance();
  return editor && editor->m_selectionFrame != nullptr;
}

/* SELECTION */

void RoomTestGUI::SelectRoomObject(RoomObject* obj) {
  if (!obj) return;
  OnChangeCurrentSelection(obj, false);
  SetContextMenu();
}

void RoomTestGUI::ResetCurrentSelection() {
  OnChangeCurrentSelection(nullptr, false);
  HideContextManu(false);
}

void RoomTestGUI::SelectComplexObject(RoomObject* ro) {
  currentComplexObject = ro;
  OnChangeCurrentSelection(ro, false);
}

void RoomTestGUI::SelectAndShowSettings(FurnitureController* fc) {
  if (!fc) return;
  OnChangeCurrentSelection(fc->roomObject.Get(), false);
  currentFurnitureController = fc;
  ShowSettings();
}

void RoomTestGUI::SetCurrentWall(FurnitureController* wall) {
  // The surface left goes out of its selection (its outline with it).
  if (FurnitureController* previous = currentWall_.Get(); previous && previous != wall && previous->IsSelected())
    previous->OnChangeSelection(false);
  currentWall_ = wall;
}

void RoomTestGUI::SetActiveAlignmentPanel(bool active) {
  // Through its component: shown only when asked and enabled.
  if (engine::Component* component = alignmentPanel.Get()) {
    component->GetSceneObject().SetActive(active && component->IsEnabled());
    return;
  }
  if (engine::SceneObject* panel = aligmentPanel.Get()) panel->SetActive(active);
}

void RoomTestGUI::OnChangeCurrentSelection(RoomObject* newSelection, bool byClick) {
  if (droppedCreation_.Get() != newSelection) droppedCreation_.Reset();
  IRoomEditorHost* host = Host();
  // A click on a group member selects the group and lists its members.
  if (byClick && newSelection) {
    if (RoomObject* group = newSelection->m_parentGroupObject.Get()) {
      OnChangeCurrentSelection(group, false);
      ShowGroupMembersMenu(*this, group);
      return;
    }
  }
  RoomObject* old = CurrentRoomObject.Get();
  if (newSelection == old) {
    if (old) OnSelectRoomObject(true);
    return;
  }
  // The selection's size and wall-distance lines go with it: shown on the piece selected, hidden
  // on the one left (but for the size lines the settings keep shown).
  if (old) old->OnSelectionChange(false);
  if (newSelection) newSelection->OnSelectionChange(true);
  CurrentRoomObject = newSelection;
  if (host) host->SetSelectionBound2D(newSelection);
  if (HandlesManager* handles = HandlesManager::inst()) handles->HideAllHandles();
  if (host) host->HideObjectHandleButtons();
  if (!newSelection) {
    currentFurnitureController.Reset();
    if (host && !keepCatalogDrag_) host->ResetCatalogDragging();
    SetCurrentWall(nullptr);
    onSelectRoomObject.Invoke(false);
    if (host) host->HideDescriptionMenu();
    SetActiveAlignmentPanel(false);
    if (host) {
      host->HideTransformPanel();
      host->HideStaticContextMenu();
    }
    return;
  }
  currentRoomObjectRotation = newSelection->GetTransform().GetRotation();
  if (!dynamic_cast<ComplexObject*>(newSelection)) {
    // The piece's own furniture component (its model's, once adopted) before any other in its
    // hierarchy: the room object may also carry the empty one it was made with.
    FurnitureController* held = newSelection->furnitureController.Get();
    currentFurnitureController =
        held ? held : newSelection->GetSceneObject().GetComponentInChildren<FurnitureController>(true);
    currentSimpleRoomObject = newSelection;
    CurrentSimpleFurniturteController = currentFurnitureController;
  } else {
    currentFurnitureController = newSelection->furnitureController;
  }
  onSelectRoomObject.Invoke(true);
  SetCurrentWall(nullptr);
  OnSelectRoomObject(false);
  // A move by the gizmo hides only the context menu.
  const engine::Handle<RoomTestGUI> self(this);
  newSelection->SetMoveHandleCallback([self] {
    if (self.Exists()) self->HideContextMenuOnly();
  });
}

void RoomTestGUI::OnSelectRoomObject(bool sameObject) {
  IRoomEditorHost* host = Host();
  RoomObject* ro = CurrentRoomObject.Get();
  // The alignment panel for a piece with its furniture component, for a kit only when it holds
  // pieces. The transform panel in every case: a kitchen set holds no pieces of its own, and its
  // size is typed there.
  if (aligmentPanel.Exists()) {
    if (auto* complex = dynamic_cast<ComplexObject*>(ro)) {
      if (complex->HaveObjects()) SetActiveAlignmentPanel(true);
    } else if (currentFurnitureController.Exists()) {
      SetActiveAlignmentPanel(true);
    }
  }
  ShowTransformPanel();
  if (host) host->ForceHideTexturesPanelFor(ro);
  // A smart-home device opens its side panel (its sensor menu and connection) as it is selected.
  const FurnitureController* fc = currentFurnitureController.Get();
  const bool device = fc && fc->ownSensorController.Exists();
  if (!sameObject && host && (device || host->IsDescriptionMenuShown())) ShowSettings();
  if (host && host->IsContextMenuShown()) ShowContextMenuForCurrentObject();
}

/* REGISTRY */

void RoomTestGUI::AddToRoomObjects(FurnitureController* fc) {
  IRoomEditorHost* host = Host();
  onSelectObjectsByFrame.Invoke();
  RoomObject* ro = fc ? fc->roomObject.Get() : nullptr;
  const Furniture* item = fc ? fc->furnitureModel : nullptr;
  const bool element = dynamic_cast<const FurnitureElement*>(item) != nullptr;
  if (!item || item->name.empty() || element) {
    if (ro && element) elements[ro->UniqueName()] = fc;
    if (host) host->OnErrorLoadObject(ro ? ro->UniqueName() : std::string());
  } else {
    if (!ro) return;
    const std::string name = ro->UniqueName();
    // An entry whose piece is gone does not hold the name.
    if (const auto it = furnitures.find(name); it != furnitures.end() && it->second.Exists()) {
      if (host) host->SetLoadedObjectsProgress(static_cast<int>(furnitures.size()));
      return;
    }
    furnitures[name] = fc;
    if (host) {
      host->AddOrUpdateRoomFurniture(name, fc);
      host->SetLoadedObjectsProgress(static_cast<int>(furnitures.size()));
    }
  }
  if (!fc) return;
  if (host) host->OnAddObjectToMaterials(fc);
  onAddRoomObject.Invoke(fc);
  if (ro) ro->SetEnableObjectsCollisions(!disableObjectsCollision, item && item->IsCustomSize());
}

void RoomTestGUI::RemoveFromRoomObjects(FurnitureController* fc) {
  RoomObject* ro = fc ? fc->roomObject.Get() : nullptr;
  if (!ro) return;
  const std::string name = ro->UniqueName();
  if (furnitures.erase(name) > 0) {
    onRemoveRoomObject.Invoke(fc);
  } else {
    elements.erase(name);
  }
  if (IRoomEditorHost* host = Host()) host->RemoveRoomFurniture(name);
}

/* BOUNDS */

std::optional<RoomTestGUI::BoundsDraw> RoomTestGUI::BoundsToDraw(const engine::Camera& camera) {
  if ((camera.GetCullingMask() & kBoundsCameraLayerBit) == 0) return std::nullopt;
  RoomObject* ro = CurrentRoomObject.Get();
  if (!ro || !ro->showBounds) return std::nullopt;
  DrawBoundsMode mode = boundsMode;
  if (ro == currentComplexObject.Get() || dynamic_cast<SelectionComplexObject*>(ro) || IsGroupObject(ro))
    mode = DrawBoundsMode::_3DLines;
  const BoundsModeConfig* config = nullptr;
  for (const BoundsModeConfig& c : boundsModeConfigs)
    if (c.boundsMode == mode) {
      config = &c;
      break;
    }
  if (!config) {
    engine::Log::Error("[RoomTestGUI] No bounds colours for drawing mode " + std::to_string(static_cast<int>(mode)));
    return std::nullopt;
  }
  BoundsDraw draw;
  draw.mode = mode;
  draw.color = ro->CheckCollisions() ? config->collisionColor : config->color;
  engine::Bounds skinless;
  if (mode == DrawBoundsMode::_3DCube) {
    draw.box = ro->RoomLocalBounds();
    if (ro->GetIgnoreSkinRoomBounds(skinless) && !SameBounds(skinless, draw.box)) draw.box.Encapsulate(skinless);
    BoxArea* area = ro->ParentArea();
    draw.trs = area ? &area->GetTransform() : nullptr;
    draw.alpha = config->alpha;
  } else {
    draw.box = ro->LocalBounds();
    if (ro->GetIgnoreSkinLocalBounds(skinless) && !SameBounds(skinless, draw.box)) draw.box.Encapsulate(skinless);
    draw.trs = &ro->GetTransform();
    draw.alpha = 1;
  }
  return draw;
}

void RoomTestGUI::DrawSelectionFrame() const {
  if (!m_selectionFrame) return;
  const std::vector<engine::Vector2> points = m_selectionFrame->GetScreenPointsArray();
  if (points.size() < 2) return;
  if (PlanManager* manager = roomManager.Get()) engine::GL::SetPass(manager->GlMaterial());
  engine::GL::PushMatrix();
  engine::GL::LoadPixelMatrix();
  engine::GL::Begin(engine::GL::LINE_STRIP);
  engine::GL::Color(kSelectionFrameColor);
  for (const engine::Vector2& p : points) engine::GL::Vertex3(p.x, p.y, 0);
  engine::GL::End();
  engine::GL::PopMatrix();
}

void RoomTestGUI::DrawBounds(const engine::Camera& camera) {
  if ((camera.GetCullingMask() & kBoundsCameraLayerBit) == 0) return;
  DrawSelectionFrame();
  const std::optional<BoundsDraw> draw = BoundsToDraw(camera);
  if (!draw) return;
  if (PlanManager* manager = roomManager.Get())
    manager->DrawBounds(draw->box, draw->trs, draw->color, draw->mode, draw->alpha);
  else
    BoxAreaManager::DrawBounds(draw->box, draw->trs, draw->color, nullptr, draw->mode);
}

/* TEMPORARY PLACEMENT OBJECT */

RoomObject* RoomTestGUI::CreateTemporaryPlacementRoomObject(float w, float h, float l,
                                                            RoomObject::ObjectPlacement placement) {
  DestroyTemporaryPlacementRoomObject();
  BoxArea* area = CurrentArea();
  if (!area) return nullptr;
  RoomObject* ro = area->CreateNewRoomObject();
  ro->SetScale(h, l, w);
  ro->SetPlacement(placement);
  if (roomManager.Exists()) ro->GetSceneObject().SetLayer(roomManager->ObjectsLayer());
  temporaryPlacementRoomObject = ro;
  OnChangeCurrentSelection(ro, false);
  return ro;
}

void RoomTestGUI::DestroyTemporaryPlacementRoomObject() {
  if (RoomObject* ro = temporaryPlacementRoomObject.Get()) engine::Object::DestroyImmediate(&ro->GetSceneObject());
  temporaryPlacementRoomObject.Reset();
}

/* CREATE, DELETE, SAVE */

BoxArea* RoomTestGUI::CurrentArea() const {
  RoomManager* manager = PlacementManager();
  return manager ? manager->Room() : nullptr;
}

RoomManager* RoomTestGUI::PlacementManager() const { return roomManager.Get(); }

RoomTestGUI::SavedRoom RoomTestGUI::SaveRoom(bool isAutoSave) {
  if (!IsEnabled() || !roomManager.Exists() || !roomManager->Room()) return {};
  const IProjectTitle* title = Provider<IProjectTitle>::Get();
  const std::string name = title ? title->GetName() : std::string();
  if (name.empty()) return {};
  return {name, roomManager->SaveCurrentRoomToPlayersPrefs(name, true, isAutoSave, kIconSize, kIconSize)};
}

}  // namespace DuduverudIzeriv
