/*
 * Drives the panels, the context ring and the editing sessions around the current selection. The
 * selection itself stays in the placer: its change event reaches OnCurrentSelectionChanged, which
 * hands the matching furniture controller to the creator, and the menus then read both back. The
 * ring is rebuilt from that state, with one table of actions that PressContextButton runs. Longer
 * operations disable this component and enable it again when they finish, and SaveRoom refuses to
 * save in between. Callbacks and tasks hold handles rather than pointers, since their targets may
 * be destroyed before they run.
 */
#include "editor/split/RoomObjectsUI.h"

#include <string>

#include "catalog/model/Furniture.h"
#include "catalog/model/FurnitureElement.h"
#include "core/base/Provider.h"
#include "core/undo/IObjectCommands.h"
#include "editor/IProjectTitle.h"
#include "editor/RotationButton.h"
#include "editor/split/ISplitEditorHost.h"
#include "editor/split/RoomObjectsCreator.h"
#include "editor/split/RoomObjectsInput.h"
#include "editor/split/RoomObjectsPlacer.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanArea.h"
#include "plan/PlanManager.h"
#include "scene/handles/HandlesManager.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/SelectionComplexObject.h"

namespace DuduverudIzeriv::RoomConstructor::UIWork {

namespace {

using B = CircleButtons;
using HT = HandlesManager::HandleType;

// Looked up afresh at each use and null when no host is registered, so callers test it before
// touching a panel.
ISplitEditorHost* Host() { return Provider<ISplitEditorHost>::Get(); }

// These types get neither the View nor the Copy button in the ring.
bool IsPrimitive(FurnitureType type) {
  return type == FurnitureType::WallPartition || type == FurnitureType::RoofPrimitive ||
         type == FurnitureType::CustomPrimitive;
}

// Removes the object through the undo stack, at once when there is none.
void DestroyUndoable(engine::SceneObject& go) {
  const engine::Vector3 position = go.GetTransform().GetPosition();
  if (IObjectCommands* stack = Provider<IObjectCommands>::Get())
    stack->DestroyCommand(&go, position);
  else
    engine::Object::DestroyImmediate(&go);
}

}  // namespace

/* LIFECYCLE */

void RoomObjectsUI::OnCreate() { FindSiblings(); }

// Runs from OnCreate and again from OnStart, so a sibling that was absent the first time can still
// be picked up. The early return once the placer is known keeps a second run from subscribing to
// its selection event again.
void RoomObjectsUI::FindSiblings() {
  engine::SceneObject& go = GetSceneObject();
  if (!roCreator.Exists()) roCreator = go.GetComponent<RoomObjectsCreator>();
  if (!roInput.Exists()) roInput = go.GetComponent<RoomObjectsInput>();
  if (roPlacer.Exists()) return;
  roPlacer = go.GetComponent<RoomObjectsPlacer>();
  if (RoomObjectsPlacer* placer = roPlacer.Get()) {
    const engine::Handle<RoomObjectsUI> self(this);
    selectionSubscription_ = placer->onSelectionChanged.Subscribe([self](RoomObject* o) {
      if (RoomObjectsUI* ui = self.Get()) ui->OnCurrentSelectionChanged(o);
    });
  }
}

// Connects the rotation button straight to the placer. Without a button or a placer nothing is
// connected, and the search for siblings is repeated first because the wiring needs the placer.
void RoomObjectsUI::OnStart() {
  FindSiblings();
  RotationButton* button = rotationButton.Get();
  if (!button || !roPlacer.Exists()) return;
  const engine::Handle<RoomObjectsPlacer> placer = roPlacer;
  button->onStartRotation = [placer] {
    if (placer.Exists()) placer->StartRotateRoomObject();
  };
  button->onRotation = [placer](float v) {
    if (placer.Exists()) placer->RotateRoomObject(v);
  };
  button->onEndRotation = [placer] {
    if (placer.Exists()) placer->EndRotateRoomObject();
  };
  button->onFixedRotation = [placer](float v) {
    if (placer.Exists()) placer->FixedRotateRoomObject(v);
  };
}

// The transform panel is refreshed before input is processed, so it shows the object as it stood
// before this frame's input moved it.
void RoomObjectsUI::OnUpdate() {
  RoomObjectsPlacer* placer = roPlacer.Get();
  RoomObject* ro = placer ? placer->CurrentRoomObject() : nullptr;
  FurnitureController* fc = roCreator.Exists() ? roCreator->CurrentFurnitureController() : nullptr;
  if (ISplitEditorHost* host = Host(); host && host->HasTransformPanel() && ro && fc)
    host->UpdateTransformPanel(fc->CurrentScale(), ro->GetTransform().GetPosition(), ro->GetTransform().GetEulerAngles());
  if (RoomObjectsInput* input = roInput.Get()) input->ProcessInput();
}

/* SELECTION */

void RoomObjectsUI::SelectRoomObject(RoomObject* o) {
  if (RoomObjectsPlacer* placer = roPlacer.Get()) placer->ChangeCurrentSelection(o);
  SetContextMenu();
}

// The placer's event closes the description menu and clears the creator's controller; the ring and
// the transform panel are not covered by that event and are hidden here.
void RoomObjectsUI::ResetCurrentSelection() {
  if (RoomObjectsPlacer* placer = roPlacer.Get()) placer->ChangeCurrentSelection(nullptr);
  HideContextManu(true);
}

// Runs inside ChangeCurrentSelection, so when that call returns the creator already holds the
// controller of the new selection. Handles are hidden first, for an empty selection too, so that
// none stays on the object just left.
void RoomObjectsUI::OnCurrentSelectionChanged(RoomObject* o) {
  ISplitEditorHost* host = Host();
  if (HandlesManager* handles = HandlesManager::Instance()) {
    handles->HideAllHandles();
    if (host) host->HideHandleButtons();
  }
  RoomObjectsCreator* creator = roCreator.Get();
  FurnitureController* fc = nullptr;
  if (o) {
    if (auto* kit = dynamic_cast<ComplexObject*>(o))
      fc = kit->furnitureController.Get();
    else
      fc = o->GetSceneObject().GetComponentInChildren<FurnitureController>(true);
    // Must come before ShowSettings, which takes its controller from the creator and would
    // otherwise open for the previous object. An object without a controller stores null here, and
    // ShowSettings then does nothing.
    if (creator) creator->SetCurrentFurnitureController(fc);
    if (host && host->IsDescriptionMenuShown()) ShowSettings();
  } else {
    if (host) host->HideDescriptionMenu();
    if (creator) creator->SetCurrentFurnitureController(nullptr);
  }
  engine::Log::Info("OnChangeCurrentSelection " + (fc ? fc->GetSceneObject().GetName() : std::string()));
}

/* THE RING */

void RoomObjectsUI::Bind(B button, std::function<void()> action) { bindings_[button] = std::move(action); }

// False when the button has no action in the current table. ContextMenuButtons offers Scale,
// Rotation and Animation without binding them, so for these the answer is false and the caller has
// to act itself.
bool RoomObjectsUI::PressContextButton(B button) {
  const auto it = bindings_.find(button);
  if (it == bindings_.end() || !it->second) return false;
  const std::function<void()> action = it->second;  // the action may rebuild the bindings
  action();
  return true;
}

// Returns the flags to show and, as a side effect, rebuilds the action table, which is emptied
// even when the answer is None. A new button therefore needs both its flag and, if it is to work
// through PressContextButton, a binding. Actions check their handles when pressed, not when bound.
CircleButtons RoomObjectsUI::ContextMenuButtons() {
  bindings_.clear();
  RoomObjectsPlacer* placer = roPlacer.Get();
  RoomObjectsCreator* creator = roCreator.Get();
  RoomObject* ro = placer ? placer->CurrentRoomObject() : nullptr;
  if (!ro || !creator) return B::None;
  const engine::Handle<RoomObjectsUI> self(this);
  const engine::Handle<RoomObjectsCreator> c(creator);
  const engine::Handle<RoomObjectsPlacer> p(placer);
  const engine::Handle<RoomObject> selection(ro);
  Bind(B::Delete, [c] {
    if (c.Exists()) c->DeleteRoomObject();
  });
  FurnitureController* fc = creator->CurrentFurnitureController();
  const engine::Handle<FurnitureController> f(fc);
  Furniture* m = fc ? fc->furnitureModel : nullptr;
  B flags = B::Delete;
  auto freeMovement = [&] {
    Bind(B::FreeMovement, [self] {
      if (self.Exists()) self->EnableCustomMoving(true);
    });
  };
  if (fc) {
    // An item loaded from JSON gets Edit in place of Settings. The Settings action is bound either
    // way, so only the flag decides whether the button is offered.
    if (!(m && m->loadFromJson)) flags |= B::Settings;
    if (fc->IsSetAnimation(true)) flags |= B::Animation;
    Bind(B::Settings, [self] {
      if (self.Exists()) self->ShowSettings();
    });
    if (m) {
      if (m->IsCustomSize()) flags |= B::Scale;
      if (m->loadFromJson) {
        Bind(B::Edit, [self] {
          if (self.Exists()) self->EditCurrentFurniture();
        });
        flags |= B::Edit;
      }
      if (!IsPrimitive(m->type)) {
        Bind(B::View, [self] {
          if (self.Exists()) self->ViewCurrentFurniture();
        });
        flags |= B::View;
      }
      // Copy is only for a standalone catalog object: parts of a kit, kits themselves, items
      // loaded from JSON and primitives are left out.
      if (!ro->parentComplexObj.Exists() && !m->loadFromJson && !m->IsComplex() && !IsPrimitive(m->type)) {
        Bind(B::Copy, [c] {
          if (c.Exists()) c->CopyRoomObject();
        });
        flags |= B::Copy;
      }
      if (m->size.enableFlipX) {
        Bind(B::FlipX, [f] {
          if (f.Exists()) f->ReflectByX();
        });
        flags |= B::FlipX;
      }
      if (m->size.enableFlipZ) {
        Bind(B::FlipZ, [selection] {
          if (selection.Exists()) selection->FlipZ();
        });
        flags |= B::FlipZ;
      }
      // Movement and rotation are switched off separately: an item with only disableFreeMovement
      // set still gets Rotation, and one with both flags set gets neither. A controller without a
      // model, handled in the else branch below, gets both.
      if (!m->disableFreeMovement) {
        freeMovement();
        flags |= B::FreeMovement;
        if (!m->disableFreeRotation) flags |= B::Rotation;
      } else if (!m->disableFreeRotation) {
        flags |= B::Rotation;
      }
    } else {
      freeMovement();
      flags |= B::FreeMovement | B::Rotation;
    }
  }
  if (ro->parentComplexObj.Exists()) {
    Bind(B::SelectComplexObject, [self] {
      if (self.Exists()) self->SelectComplexObject();
    });
    flags |= B::SelectComplexObject;
  }
  // Reached with or without a controller, so an object that has neither a controller nor a parent
  // kit still gets Delete and the two align buttons.
  Bind(B::StickAlignLeft, [p] {
    if (p.Exists()) p->StickAlignByLeft();
  });
  Bind(B::StickAlignRight, [p] {
    if (p.Exists()) p->StickAlignByRight();
  });
  return flags | B::StickAlignLeft | B::StickAlignRight;
}

// The transform panel comes first because it does not depend on the ring and is shown even by a
// host that has none. Computing the flags also fills the action table, so it has to happen before
// the ring can be pressed.
void RoomObjectsUI::SetContextMenu() {
  ShowTransformPanel();
  ISplitEditorHost* host = Host();
  RoomObjectsPlacer* placer = roPlacer.Get();
  if (!host || !host->HasContextRing() || !placer || !placer->CurrentRoomObject()) return;
  const CircleButtons flags = ContextMenuButtons();
  host->ShowContextMenu(flags, roCreator.Exists() ? roCreator->CurrentFurnitureController() : nullptr);
}

// Pass false to keep the transform panel open. The textures and alternatives panels are closed
// along with the ring, and only on a host that has one.
void RoomObjectsUI::HideContextManu(bool hideTransformPanel) {
  ISplitEditorHost* host = Host();
  if (!host) return;
  if (hideTransformPanel) host->HideTransformPanel();
  if (!host->HasContextRing()) return;
  if (host->IsContextMenuShown()) host->HideContextMenu();
  host->HideTexturesPanel();
  host->HideAlternativesPanel();
}

/* PANELS */

void RoomObjectsUI::ShowSettings() {
  RoomObjectsCreator* creator = roCreator.Get();
  FurnitureController* fc = creator ? creator->CurrentFurnitureController() : nullptr;
  if (!fc) return;
  ShowSettings(roPlacer.Exists() ? roPlacer->CurrentRoomObject() : nullptr, fc->furnitureModel, fc);
}

void RoomObjectsUI::ShowSettings(RoomObject* roomObject, Furniture* furniture, FurnitureController* fc) {
  if (!fc) return;
  // An object without a model hands over to its parent kit, whose task opens the settings again
  // some frames later. This call still goes on with the arguments it was given, so the host can
  // receive a null item.
  if (!furniture) SelectComplexObject();
  ISplitEditorHost* host = Host();
  if (!host) return;
  const engine::Handle<RoomObjectsCreator> c = roCreator;
  const engine::Handle<FurnitureController> f(fc);
  host->ShowObjectSettings(roomObject, furniture, fc, [c, f] {
    if (c.Exists() && f.Exists()) c->DeleteRoomObject(f.Get());
  });
  HideContextManu(true);
}

// Settings for a wall surface, not for the selected room object. The previously current wall is
// told it is deselected unless it is this same one; the input component's own current wall is not
// changed here.
void RoomObjectsUI::ShowSettings(FurnitureController* wallC) {
  if (!wallC) return;
  if (RoomObjectsInput* input = roInput.Get())
    if (FurnitureController* other = input->CurrentWall(); other && other != wallC) other->OnChangeSelection(false);
  if (ISplitEditorHost* host = Host()) host->ShowSurfaceSettings(wallC);
  wallC->OnChangeSelection(true);
}

void RoomObjectsUI::OnHideSettingsByButton() {
  if (RoomObjectsInput* input = roInput.Get()) input->HideWall();
}

void RoomObjectsUI::ShowTransformPanel() {
  ISplitEditorHost* host = Host();
  RoomObjectsCreator* creator = roCreator.Get();
  FurnitureController* fc = creator ? creator->CurrentFurnitureController() : nullptr;
  RoomObject* ro = roPlacer.Exists() ? roPlacer->CurrentRoomObject() : nullptr;
  if (!host || !host->HasTransformPanel() || !fc || !ro) return;
  host->ShowTransformPanel(fc, ro);
}

// Only true has an effect; false does not hide the handle. The ring makes way for the handle
// buttons while the transform panel stays, and the next selection change hides both handle and
// buttons.
void RoomObjectsUI::EnableCustomMoving(bool enable) {
  RoomObject* ro = roPlacer.Exists() ? roPlacer->CurrentRoomObject() : nullptr;
  if (!ro || !enable) return;
  ro->ShowHandle(HT::Move, false);
  if (ISplitEditorHost* host = Host()) {
    if (host->IsContextMenuShown()) host->HideContextMenu();
    host->ShowHandleButtons();
  }
}

void RoomObjectsUI::EnableCustomRotation(bool enable) {
  RoomObject* ro = roPlacer.Exists() ? roPlacer->CurrentRoomObject() : nullptr;
  if (ro && enable) ro->ShowHandle(HT::Rotate, false);
}

void RoomObjectsUI::EnableCustomScale(bool enable) {
  RoomObject* ro = roPlacer.Exists() ? roPlacer->CurrentRoomObject() : nullptr;
  if (ro && enable) ro->ShowHandle(HT::Scale, false);
}

// Remembers the selection as the open kit, or forgets the earlier one when the selection is not a
// kit. This is done before the host and item checks, since closing the panel later relies on it.
void RoomObjectsUI::ShowAvailableElementsForComplexObject(Furniture* fur) {
  RoomObject* ro = roPlacer.Exists() ? roPlacer->CurrentRoomObject() : nullptr;
  currentComplexObject = dynamic_cast<ComplexObject*>(ro) ? ro : nullptr;
  ISplitEditorHost* host = Host();
  if (!host || !fur) return;
  const engine::Handle<RoomObjectsCreator> c = roCreator;
  host->ShowComplexObjectElements(fur, [c](const Furniture* element) {
    if (c.Exists()) c->CreateAttachedObject(const_cast<Furniture*>(element));  // catalog items are owned by the registry
  });
}

void RoomObjectsUI::CloseCurrentComplexObject() {
  if (!currentComplexObject.Exists()) return;
  if (ISplitEditorHost* host = Host()) host->CloseElementsPanel();
  if (RoomObjectsPlacer* placer = roPlacer.Get()) placer->ChangeCurrentSelection(nullptr);
  HideContextManu(true);
}

// Discards a kit that was opened but holds no objects; one with contents is left alone. It leaves
// the creator's list and the selection before it is destroyed, so the deselection still reaches a
// live object.
void RoomObjectsUI::OnCloseElementsPanel() {
  auto* kit = dynamic_cast<ComplexObject*>(currentComplexObject.Get());
  if (!kit || !kit->HaveNoObjects()) return;
  if (RoomObjectsCreator* creator = roCreator.Get()) creator->RemoveFromRoomObjects(kit->furnitureController.Get());
  if (RoomObjectsPlacer* placer = roPlacer.Get(); placer && placer->CurrentRoomObject() == kit)
    placer->ChangeCurrentSelection(nullptr);
  currentComplexObject.Reset();
  DestroyUndoable(kit->GetSceneObject());
}

/* KITS */

void RoomObjectsUI::SelectComplexObject() {
  // Moves the selection from a part to its parent kit, and does nothing for an object without one.
  // The component stays disabled until the task below enables it again.
  RoomObjectsPlacer* placer = roPlacer.Get();
  RoomObject* ro = placer ? placer->CurrentRoomObject() : nullptr;
  engine::Log::Info(std::string("SelectComplexObject ") + (ro ? ro->GetSceneObject().GetName() : ""));
  if (!ro || !ro->parentComplexObj.Exists()) return;
  if (auto* plan = dynamic_cast<PlanManager*>(placer->RoomMgr()); plan && plan->Area())
    if (auto* container = plan->Area()->GetSceneObject().GetComponentInChildren<SelectionComplexObject>(true))
      container->OnSelectionChange(false);
  SetEnabled(false);
  StartTask(SelectComplexObjectTask(engine::Handle<RoomObjectsUI>(this)));
}

engine::Task RoomObjectsUI::SelectComplexObjectTask(engine::Handle<RoomObjectsUI> self) {
  RoomObjectsPlacer* placer = self->roPlacer.Get();
  RoomObject* ro = placer ? placer->CurrentRoomObject() : nullptr;
  // The change event runs within this call, so the controller read from the creator next is
  // already the kit's and its model lists the kit's elements.
  if (ro && ro->parentComplexObj.Exists()) placer->ChangeCurrentSelection(ro->parentComplexObj.Get());
  if (RoomObjectsCreator* creator = self->roCreator.Get())
    if (FurnitureController* fc = creator->CurrentFurnitureController())
      self->ShowAvailableElementsForComplexObject(fc->furnitureModel);
  self->SetContextMenu();
  co_await engine::EndOfFrame();
  co_await engine::NextFrame();
  // The component may have been destroyed during the waits, so the handle is tested after them
  // before it is used. The settings open one frame after the component is enabled again.
  if (!self.Exists()) co_return;
  self->SetEnabled(true);
  co_await engine::NextFrame();
  if (self.Exists()) self->ShowSettings();
}

/* HAND-OVER */

void RoomObjectsUI::EditCurrentFurniture() {
  // Hands the current item to its own editor. For a kitchen or a cupboard this component and the
  // room camera stay disabled until EndEditKitchen or EndEditCupboard restores them; for other
  // items, or without a host, they are restored before returning.
  HideContextManu(true);
  SetEnabled(false);
  ISplitEditorHost* host = Host();
  if (host) {
    if (host->IsMainCameraOrthographic()) host->Set3dMode();
    host->SetRoomCameraEnabled(false);
  }
  RoomObjectsCreator* creator = roCreator.Get();
  FurnitureController* fc = creator ? creator->CurrentFurnitureController() : nullptr;
  const Furniture* item = fc ? fc->furnitureModel : nullptr;
  if (host && item && item->type == FurnitureType::ModularKitchen) {
    const engine::Handle<RoomObjectsUI> self(this);
    host->ShowKitchenManager(item, [self] {
      if (RoomObjectsUI* ui = self.Get()) ui->EndEditKitchen();
    });
    return;
  }
  if (host && item && item->type == FurnitureType::ModularCupboard) {
    RoomObject* ro = roPlacer.Exists() ? roPlacer->CurrentRoomObject() : nullptr;
    // The cupboard editor starts from the lowest corner of the object's world bounds, or from the
    // controller's position when nothing is selected. The controller is not null here, because the
    // item was read from it.
    const engine::Vector3 corner = ro ? ro->WorldBoundsMin() : fc->GetTransform().GetPosition();
    host->ShowInPlanCupboard(item, &fc->GetSceneObject(), corner,
                             dynamic_cast<PlanManager*>(roPlacer.Exists() ? roPlacer->RoomMgr() : nullptr));
    return;
  }
  if (host) host->SetRoomCameraEnabled(true);
  SetEnabled(true);
}

void RoomObjectsUI::EndEditKitchen() {
  SetEnabled(true);
  if (ISplitEditorHost* host = Host()) host->SetRoomCameraEnabled(true);
}

void RoomObjectsUI::EndEditCupboard(bool save) {
  ISplitEditorHost* host = Host();
  engine::Vector3 position;
  const Furniture* item = host ? host->HideCupboardInPlan(save, position) : nullptr;
  // Control is given back before the check for an item, so ending the session without a result
  // still leaves the editor usable.
  SetEnabled(true);
  if (host) host->SetRoomCameraEnabled(true);
  RoomObjectsCreator* creator = roCreator.Get();
  if (!item || !creator) return;
  Furniture* target = const_cast<Furniture*>(item);  // catalog items are owned by the registry
  // An item that did not come from JSON is cloned through its JSON text, so the catalog entry
  // keeps its own type and name. The creator receives a raw pointer, and savedCopies_ keeps the
  // clone alive behind it.
  if (!item->loadFromJson) {
    auto copy = std::make_shared<Furniture>();
    engine::JsonUtility::FromJsonOverwrite(engine::JsonUtility::ToJson(*item), *copy);
    copy->loadFromJson = true;
    copy->type = FurnitureType::ModularCupboard;
    copy->SavedName(item->SavedName());
    copy->name = item->SavedName();
    savedCopies_.push_back(copy);
    target = copy.get();
  }
  creator->CreateSavedCupboard(target);
  // The returned position is treated as the lowest corner, so half the size is added to reach the
  // centre: corner (1, 0, 2) with size (2, 1, 0.6) gives (2, 0.5, 2.3).
  if (RoomObject* ro = roPlacer.Exists() ? roPlacer->CurrentRoomObject() : nullptr)
    ro->SetWorldPosition(position + ro->LocalBounds().size() * 0.5f);
}

void RoomObjectsUI::ViewCurrentFurniture() {
  HideContextManu(true);
  RoomObject* ro = roPlacer.Exists() ? roPlacer->CurrentRoomObject() : nullptr;
  // Only the object is told; the placer keeps it as the selection and no change event is raised,
  // so the controller read next is still its own.
  if (ro) ro->OnSelectionChange(false);
  FurnitureController* fc = roCreator.Exists() ? roCreator->CurrentFurnitureController() : nullptr;
  if (ISplitEditorHost* host = Host(); host && ro) host->ShowFurniture(&ro->GetSceneObject(), fc ? fc->furnitureModel : nullptr);
}

engine::TaskHandle RoomObjectsUI::ReplaceObject(Furniture* furniture) {
  return StartTask(ReplaceTask(engine::Handle<RoomObjectsUI>(this), furniture));
}

// Swaps the selected object for another furniture element, keeping its position, rotation and,
// where editable, its size. Anything that is not a FurnitureElement is ignored. The values are
// copied before the wait, because the old object may be gone after it.
engine::Task RoomObjectsUI::ReplaceTask(engine::Handle<RoomObjectsUI> self, Furniture* furniture) {
  if (!dynamic_cast<FurnitureElement*>(furniture)) co_return;
  RoomObjectsPlacer* placer = self->roPlacer.Get();
  RoomObjectsCreator* creator = self->roCreator.Get();
  RoomObject* old = placer ? placer->CurrentRoomObject() : nullptr;
  if (!old || !creator) co_return;
  const engine::Handle<RoomObject> replaced(old);
  const engine::Vector3 position = old->CurrentPostion();
  const engine::Vector3 rotation = old->currentRotation;
  const engine::Vector3 size = old->LocalBounds().size();
  co_await creator->CreateAttachedObject(furniture);
  if (!self.Exists() || !self->roCreator.Exists() || !self->roPlacer.Exists()) co_return;
  RoomObject* fresh = self->roPlacer->CurrentRoomObject();
  FurnitureController* fc = self->roCreator->CurrentFurnitureController();
  // If creation left the selection empty or unchanged, there is no replacement and the old object
  // stays. It is removed only at the very end for the same reason.
  if (!fresh || fresh == replaced.Get()) co_return;
  if (fc) fc->SetRotation(rotation);
  fresh->SetWorldPosition(position);
  engine::Log::Info("Size type " + std::to_string(static_cast<int>(furniture->size.typeId)));
  // SetScale takes the y extent first: a size of (0.6, 0.72, 0.5) is passed as 0.72, 0.6, 0.5.
  if (furniture->size.IsEditable()) fresh->SetScale(size.y, size.x, size.z);
  if (RoomObject* r = replaced.Get()) {
    self->roCreator->RemoveFromRoomObjects(r->furnitureController.Get());
    DestroyUndoable(r->GetSceneObject());
  }
}

void RoomObjectsUI::SaveRoom(bool isAutoSave) {
  // The room saver is the plan manager's.
  auto* manager = dynamic_cast<PlanManager*>(roPlacer.Exists() ? roPlacer->RoomMgr() : nullptr);
  // The enabled check blocks saving while a kitchen or cupboard is being edited or a switch to a
  // kit is under way.
  if (!manager || !manager->Room() || !IsEnabled()) return;
  const IProjectTitle* title = Provider<IProjectTitle>::Get();
  const std::string name = title ? title->GetName() : std::string();
  if (!manager->SaveCurrentRoomToPlayersPrefs(name, true, isAutoSave, 256, 256))
    engine::Log::Error("The project " + name + " was not saved");
}

/* TEMPORARY PLACEMENT OBJECT */

RoomObject* RoomObjectsUI::CreateTemporaryPlacementRoomObject(float width, float height, float length,
                                                              RoomObject::ObjectPlacement placement) {
  // At most one temporary object is kept, so the earlier one goes first, even if no new one can be
  // made afterwards.
  DestroyTemporaryPlacementRoomObject();
  auto* plan = dynamic_cast<PlanManager*>(roPlacer.Exists() ? roPlacer->RoomMgr() : nullptr);
  PlanArea* area = plan ? plan->Area() : nullptr;
  if (!area) return nullptr;
  // The area takes height, length, width, while this method receives width, height, length; keep
  // the reordering when changing either. A non-null area also proves that the placer used below
  // exists.
  RoomObject* ro = area->InstantiateNewRoomObject(height, length, width, nullptr, placement, plan->ObjectsLayer());
  temporaryPlacementRoomObject = ro;
  roPlacer->ChangeCurrentSelection(ro);
  return ro;
}

void RoomObjectsUI::DestroyTemporaryPlacementRoomObject() {
  // Destroyed directly, without an entry in the undo stack, unlike the objects removed through
  // DestroyUndoable.
  if (RoomObject* ro = temporaryPlacementRoomObject.Get()) engine::Object::DestroyImmediate(&ro->GetSceneObject());
  temporaryPlacementRoomObject.Reset();
}

}  // namespace DuduverudIzeriv::RoomConstructor::UIWork
