// The buttons of the selection's context menu, by the kind of selection and its catalog item.

#include "core/base/Provider.h"
#include "editor/GroupMembers.h"
#include "editor/IRoomEditorHost.h"
#include "editor/RoomTestGUI.h"
#include "engine/render/Light.h"
#include "furniture/FurnitureController.h"
#include "materials/lighting/LightAnimation.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/SelectionComplexObject.h"

namespace DuduverudIzeriv {

namespace {

using B = CircleButtons;

// The piece's lamp: the first light of its model (lights on inactive objects are not found).
engine::Light* LampOf(const FurnitureController* fc) { return fc ? fc->GetComponentInChildren<engine::Light>() : nullptr; }

// The additional-part groups of the kitchen appliances.
const char* const kSinks = "Мойки";
const char* const kOvens = "Духовые шкафы";
const char* const kHobs = "Варочные панели";

// Adds up the parts of every group, so two groups with one part each count 2 and pass the "more
// than one" test in ContextMenuButtons, while a single group with one part does not. An item
// without groups counts 0.
std::size_t AdditionalPartsCount(const Furniture& item) {
  std::size_t count = 0;
  for (const AditionalPartsGroup& group : item.additionalParts) count += group.parts.size();
  return count;
}

}  // namespace

// Builds the mask from the current selection without changing the editor. Flags are only ever
// added to a mask that starts with Delete, so B::None comes from the early return alone, and
// SetContextMenu takes it as "no menu".
CircleButtons RoomTestGUI::ContextMenuButtons() const {
  RoomObject* ro = CurrentRoomObject.Get();
  FurnitureController* fc = currentFurnitureController.Get();
  // The test also holds when the kit has no furniture component and none is current, since both
  // sides are then null. A kit with members or renders goes on to the normal rules.
  if (auto* kit = dynamic_cast<ComplexObject*>(currentComplexObject.Get()))
    if (kit->furnitureController.Get() == fc && kit->HaveNoObjects() && !kit->HaveRenders) return B::None;
  const Furniture* m = fc ? fc->furnitureModel : nullptr;
  const bool isSelectionContainer = ro && dynamic_cast<SelectionComplexObject*>(ro) != nullptr;
  B flags = B::Delete;
  // Without a furniture component only a group gets the free movement and rotation.
  bool freeMovement = fc != nullptr, rotation = fc != nullptr;
  if (fc) {
    // A component without a catalog item gives false here, so it still gets Settings.
    const bool fromRecordOrFixed =
        m && (m->loadFromJson || m->type == FurnitureType::ModularCupboard || m->type == FurnitureType::AdditionalPart);
    if (!fromRecordOrFixed) flags |= B::Settings;
    if (fc->IsSetAnimation(true)) flags |= B::Animation;
    if (m) {
      if (m->IsCustomSize()) flags |= B::Scale;
      // A kitchen set of the catalog is edited in the kitchen mode, as a stored one is.
      if (m->loadFromJson || m->type == FurnitureType::ModularCupboard || m->type == FurnitureType::CustomCupboard ||
          m->type == FurnitureType::ModularKitchen)
        flags |= B::Edit;
      const bool primitive = m->type == FurnitureType::WallPartition || m->type == FurnitureType::RoofPrimitive ||
                             m->type == FurnitureType::CustomPrimitive || m->type == FurnitureType::AdditionalPart;
      if (!primitive && !isSelectionContainer) flags |= B::View;
      if (!m->loadFromJson && !m->IsComplex() && m->type != FurnitureType::AdditionalPart) flags |= B::Copy;
      if (ro && m->size.enableFlipX) flags |= B::FlipX;
      if (ro && m->size.enableFlipZ) flags |= B::FlipZ;
      // The item's own switches replace the defaults set above. A component without an item keeps
      // both free movement and rotation.
      freeMovement = !m->disableFreeMovement;
      rotation = !m->disableFreeRotation;
      if (AdditionalPartsCount(*m) > 1) flags |= B::AdditionalPartsButton;
      // The kitchen appliances, each by its group, for a piece that is not a kit.
      if (!m->IsComplex()) {
        if (fc->HasAdditionalParts(kSinks)) flags |= B::Sinks;
        if (fc->HasAdditionalParts(kOvens)) flags |= B::Ovens;
        if (fc->HasAdditionalParts(kHobs)) flags |= B::Hobs;
      }
    }
    if (fc->HaveEditableMaterials()) flags |= B::MaterialButton;
  }
  if (LampOf(fc)) flags |= B::Light;
  if (freeMovement) flags |= B::FreeMovement;
  if (rotation) flags |= B::Rotation;
  if (ro && ro->parentComplexObj.Exists()) {
    flags |= B::SelectComplexObject;
    const RoomObject* kit = ro->parentComplexObj.Get();
    // The set's own component is asked here, not the selected piece's: a piece without editable
    // materials can still offer those of its set.
    if (FurnitureController* kitFc = kit ? kit->furnitureController.Get() : nullptr; kitFc && kitFc->HaveEditableMaterials())
      flags |= B::EditComplexObjectMaterials;
  }
  if (isSelectionContainer) flags |= B::GroupObjects;
  // Added after the item's switches on purpose: a group whose item has disableFreeMovement set
  // left freeMovement false above, and gets the button back here.
  if (IsGroupObject(ro)) flags |= B::UngroupObjects | B::FreeMovement | B::Rotation;
  return flags | B::ARButton;
}

void RoomTestGUI::DeleteRoomObjectCallback() {
  if (FurnitureController* fc = currentFurnitureController.Get()) DeleteRoomObject(fc, false);
}

// Returns true when an action was found and called, which says nothing of what the action
// achieved. A button without an entry, or with an empty function, returns false.
bool RoomTestGUI::ClickContextMenuButton(CircleButtons button) {
  const auto it = contextMenuActions.find(button);
  if (it == contextMenuActions.end() || !it->second) return false;
  // A copy: the action may rebind the menu.
  const std::function<void()> action = it->second;
  action();
  return true;
}

bool RoomTestGUI::ClickStaticMenuButton(const std::string& name) {
  const auto it = staticMenuActions.find(name);
  if (it == staticMenuActions.end() || !it->second) return false;
  // Copied for the same reason as in ClickContextMenuButton: assigning to the map entry while its
  // function runs would destroy the closure being executed.
  const std::function<void()> action = it->second;
  action();
  return true;
}

// Assigns entries in both maps and removes none. The mask of buttons is worked out apart from
// this, in ContextMenuButtons, so a condition changed in one of the two usually has to change in
// the other.
void RoomTestGUI::BindContextMenuActions() {
  // The closures are handed to the host and can be called later, so they hold a handle and check
  // it instead of keeping a bare this.
  const engine::Handle<RoomTestGUI> self(this);
  // Each action acts on the editor as it is when the button is clicked.
  auto bind = [&](CircleButtons button, void (RoomTestGUI::*op)()) {
    // self and op are captured by value because the stored closure outlives this call; a reference
    // to op would dangle as soon as bind returns.
    contextMenuActions[button] = [self, op] {
      if (self.Exists()) (self.Get()->*op)();
    };
  };
  bind(B::Delete, &RoomTestGUI::DeleteRoomObjectCallback);
  contextMenuActions[B::Settings] = [self] {
    if (self.Exists()) self->ShowSettings();
  };
  RoomObject* ro = CurrentRoomObject.Get();
  FurnitureController* fc = currentFurnitureController.Get();
  const Furniture* m = fc ? fc->furnitureModel : nullptr;
  if (m) {
    // The same test as for the Edit flag. If only the flag's test were widened, the button would
    // be offered with no action bound for it here.
    if (m->loadFromJson || m->type == FurnitureType::ModularCupboard || m->type == FurnitureType::CustomCupboard ||
        m->type == FurnitureType::ModularKitchen)
      bind(B::Edit, &RoomTestGUI::EditCurrentFurniture);
    // View and Copy are bound for any catalog item, including those for which ContextMenuButtons
    // leaves the buttons out.
    bind(B::View, &RoomTestGUI::ViewCurrentFurniture);
    bind(B::Copy, &RoomTestGUI::CopyRoomObject);
    if (ro && m->size.enableFlipX)
      contextMenuActions[B::FlipX] = [h = engine::Handle<FurnitureController>(fc)] {
        // Unlike the actions made by bind, the flips act on the piece the menu was bound for, even
        // if another is selected by the time of the click. FlipX goes through the furniture
        // component, FlipZ through the room object.
        if (h.Exists()) h->ReflectByX();
      };
    if (ro && m->size.enableFlipZ)
      contextMenuActions[B::FlipZ] = [h = engine::Handle<RoomObject>(ro)] {
        if (h.Exists()) h->FlipZ();
      };
    staticMenuActions["ResetObject"] = [self] {
      if (self.Exists()) self->ResetCurrentSelection();
    };
    staticMenuActions["FocusObject"] = [self] {
      if (self.Exists()) self->FocusCurrentRoomObject();
    };
  }
  // A selection without a component or item passes too, because only an item can forbid free
  // movement.
  if (!m || !m->disableFreeMovement)
    contextMenuActions[B::FreeMovement] = [self] {
      if (self.Exists()) self->EnableCustomMoving(true);
    };
  if (ro && ro->parentComplexObj.Exists())
    contextMenuActions[B::SelectComplexObject] = [self, kit = engine::Handle<RoomObject>(ro->parentComplexObj.Get())] {
      if (self.Exists() && kit.Exists()) self->SelectComplexObject(kit.Get());
    };
  if (ro && dynamic_cast<SelectionComplexObject*>(ro))
    contextMenuActions[B::GroupObjects] = [self] {
      if (self.Exists()) self->CreateGroupObject();
    };
  if (IsGroupObject(ro)) {
    bind(B::UngroupObjects, &RoomTestGUI::UngroupObject);
    // Needed for a group whose item disables free movement: the binding above was skipped, yet the
    // mask offers the button.
    contextMenuActions[B::FreeMovement] = [self] {
      if (self.Exists()) self->EnableCustomMoving(true);
    };
  }
  // Looks for the switch on the component's own object, where SetContextMenu puts it just before
  // calling this. Binding first would leave a new lamp without its Light action.
  if (fc)
    if (auto* lamp = fc->GetComponent<LightAnimation>())
      contextMenuActions[B::Light] = [switcher = engine::Handle<LightAnimation>(lamp)] {
        if (switcher.Exists()) switcher->SwtichLight();
      };
  bind(B::MaterialButton, &RoomTestGUI::ShowMaterialSettings);
  bind(B::AdditionalPartsButton, &RoomTestGUI::ShowElemetsSettings);
  bind(B::Sinks, &RoomTestGUI::SelectSinks);
  bind(B::Ovens, &RoomTestGUI::SelectOvens);
  bind(B::Hobs, &RoomTestGUI::SelectHobs);
  staticMenuActions["EditComplexObjectMaterials"] = [self] {
    if (self.Exists()) self->SelectComplexObjectAndShowMaterials();
  };
  bind(B::ARButton, &RoomTestGUI::ShowARMode);
  bind(B::StickAlignLeft, &RoomTestGUI::StickAlignByLeft);
  bind(B::StickAlignRight, &RoomTestGUI::StickAlignByRight);
}

// The order matters: the mask first, then the lamp's switch, then the bindings that look for it,
// and last the host, which gets the actions before it is told to show the buttons.
void RoomTestGUI::SetContextMenu() {
  const CircleButtons buttons = ContextMenuButtons();
  if (buttons == B::None) return;
  // A lamp gets its switch the first time its menu is shown.
  if (FurnitureController* fc = currentFurnitureController.Get())
    if (engine::Light* lamp = LampOf(fc); lamp && !fc->GetComponent<LightAnimation>())
      fc->GetSceneObject().AddComponent<LightAnimation>()->light = lamp;
  BindContextMenuActions();
  if (IRoomEditorHost* host = Provider<IRoomEditorHost>::Get()) {
    host->SetContextMenuActions(contextMenuActions, staticMenuActions);
    host->ShowContextMenu(buttons, currentFurnitureController.Get());
  }
  // A group's menu lists its members beside it.
  if (RoomObject* ro = CurrentRoomObject.Get(); IsGroupObject(ro)) ShowGroupMembersMenu(*this, ro);
}

void RoomTestGUI::UpdateContextMenuPosition() {
  IRoomEditorHost* host = Provider<IRoomEditorHost>::Get();
  RoomObject* ro = CurrentRoomObject.Get();
  if (!host || !ro) return;
  // The menu sits at the centre of the bounds: corners (0, 0, 0) and (2, 1, 4) give (1, 0.5, 2).
  if (host->IsContextMenuShown()) host->SetContextMenuPosition((ro->WorldBoundsMin() + ro->WorldBoundMax()) * 0.5f);
  // The handle bar follows the piece as it moves.
  if (host->IsObjectHandleButtonsShown()) {
    bool below = false;
    const engine::Vector3 at = HandleButtonsPoint(below);
    host->SetObjectHandleButtonsPosition(at, below);
  }
}

// Sets below on every path, so the caller's earlier value never survives. Without a selection the
// result is a default point with below false.
engine::Vector3 RoomTestGUI::HandleButtonsPoint(bool& below) const {
  const RoomObject* ro = CurrentRoomObject.Get();
  below = false;
  if (!ro) return {};
  const engine::Vector3 min = ro->WorldBoundsMin(), max = ro->WorldBoundMax();
  // A piece carrying a sensor has the bar under the top of its bounds, any other above the
  // bounds' top-left corner.
  const FurnitureController* fc = currentFurnitureController.Get();
  if (fc && fc->HaveSensor()) {
    below = true;
    // For bounds from (0, 0, 0) to (2, 3, 4) this gives (1, 3, 2), the middle of the top face; the
    // other branch gives its corner (0, 3, 4).
    return {(min.x + max.x) * 0.5f, max.y, (min.z + max.z) * 0.5f};
  }
  return {min.x, max.y, max.z};
}

void RoomTestGUI::StopContextMenuAnimation() {
  if (IRoomEditorHost* host = Provider<IRoomEditorHost>::Get(); host && host->HasContextRing()) host->StopContextMenuTween();
}

void RoomTestGUI::HideContextMenuOnly() {
  IRoomEditorHost* host = Provider<IRoomEditorHost>::Get();
  if (host && host->HasContextRing() && host->IsContextMenuShown()) host->HideContextMenu();
}

// The argument is ignored: either value hides the context menu and leaves the transform panel
// alone.
void RoomTestGUI::HideContextManu(bool /*hideTransformPanel*/) { HideContextMenuOnly(); }

void RoomTestGUI::ShowContextMenuForCurrentObject() {
  if (!CurrentRoomObject.Exists()) return;
  IRoomEditorHost* host = Provider<IRoomEditorHost>::Get();
  // A menu already up for this component is left as it is, so nothing is bound again and a group's
  // member list is not reopened. Without a host the call goes on, and SetContextMenu still binds
  // the actions.
  if (host && host->IsContextMenuShownFor(currentFurnitureController.Get())) return;
  SetContextMenu();
}

}  // namespace DuduverudIzeriv
