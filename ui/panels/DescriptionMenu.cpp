/*
 * Fills the side panel for one selected controller and keeps the panel's controls working on it.
 * SetDescription is the central path: it takes the right slot, stores the controller in
 * currentFurnitureController, then resets, shows and rebinds one section after another. Helpers
 * such as ShowAttachedObjects and SetWallMenu read that field, so it has to be set before they
 * run. Callbacks given to sections capture engine handles and look the object up again when they
 * fire, so they do nothing once it is gone. Toggles are filled without notification, so showing a
 * piece does not change it.
 */
#include "ui/panels/DescriptionMenu.h"

#include <algorithm>
#include <cmath>

#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "constructors/cupboard/doors/CupboardDoorsPanel.h"
#include "constructors/kitchen/KitchenOptions.h"
#include "furniture/animation/AnimationController.h"
#include "materials/MaterialsPanel.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/editor/ColorPickerPanel.h"
#include "materials/editor/CustomMaterialsPanel.h"
#include "scene/materials/FurnitureMaterialContainers.h"
#include "scene/materials/MaterialContainer.h"
#include "ui/catalog/AdditionalPartsViews.h"
#include "ui/catalog/FurnitureMaterialsPanel.h"
#include "ui/catalog/ObjectIcon.h"
#include "ui/catalog/PanelObjectsGroups.h"

#include "catalog/model/BaseFurniture.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "furniture/parts/FlipTool.h"
#include "plan/PlanManager.h"
#include "prices/estimates/FurnitureItemDescription.h"
#include "prices/estimates/RoomFurnituresListView.h"
#include "editor/RoomTestGUI.h"
#include "plan/surfaces/FloorController.h"
#include "scene/objects/AttachedRoomObject.h"
#include "scene/objects/ConstructorRoomObject.h"
#include "scene/objects/PartitionRoomObject.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/CompositionLoader.h"
#include "scene/room/RoomObject.h"
#include "scene/room/WallController.h"
#include "ui/panels/ISensorHubPanel.h"
#include "ui/panels/ISensorMenu.h"
#include "ui/panels/RightPanelManager.h"
#include "ui/panels/SmallViews.h"

namespace DuduverudIzeriv {

namespace {

// Does nothing for an empty handle, so callers can pass sections the scene does not have. A scene
// object handle also matches the template below with C as SceneObject, but the non-template
// overload wins, which keeps GetSceneObject from being asked of a scene object.
void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

// For component handles: the whole scene object that carries the component is switched, not the
// component alone.
template <class C>
void SetActive(const engine::Handle<C>& component, bool active) {
  if (C* c = component.Get()) c->GetSceneObject().SetActive(active);
}

// The toggle's row (its parent) shows or hides.
void SetRowActive(const engine::Handle<engine::ui::Toggle>& toggle, bool active) {
  if (engine::ui::Toggle* t = toggle.Get()) {
    // A toggle with no parent has no row, so its own object is switched instead.
    engine::Transform* parent = t->GetTransform().GetParent();
    (parent ? parent->GetSceneObject() : t->GetSceneObject()).SetActive(active);
  }
}

bool RowActive(const engine::Handle<engine::ui::Toggle>& toggle) {
  return toggle.Exists() && toggle->GetSceneObject().ActiveSelf();
}

// Binds the action to a Button found at or under the holder; a missing holder or button is
// skipped. The listener is added, not replaced, so binding the same holder twice would run both
// actions on one click.
void ClickOf(const engine::Handle<engine::SceneObject>& holder, std::function<void()> action) {
  engine::SceneObject* o = holder.Get();
  if (!o) return;
  if (auto* button = o->GetComponentInChildren<engine::ui::Button>(true))
    button->onClick.AddListener([action = std::move(action)] {
      // Calling an empty std::function throws std::bad_function_call, hence the test.
      if (action) action();
    });
}

}  // namespace

void DescriptionMenu::OnStart() {
  const engine::Handle<DescriptionMenu> self(this);
  // Takes a pointer to the std::function member and reads that member at click time. The editor
  // can therefore assign or replace alignObjects, groupObjects and the others after OnStart has
  // run, and a member still empty makes the click do nothing.
  auto call = [self](std::function<void()> DescriptionMenu::*action) {
    return [self, action] {
      if (self.Exists() && (self.Get()->*action)) (self.Get()->*action)();
    };
  };
  ClickOf(aliginButton, call(&DescriptionMenu::alignObjects));
  ClickOf(closeComplexObjectMenu, call(&DescriptionMenu::closeComplexObject));
  ClickOf(goToOrderPanel, call(&DescriptionMenu::showOrderPanel));
  ClickOf(selectComplexObject, call(&DescriptionMenu::selectComplex));
  ClickOf(groupObjectsButton, call(&DescriptionMenu::groupObjects));
  ClickOf(openAnimation, [self] {
    if (self.Exists()) self->AnimationOpen();
  });
  ClickOf(closeAnimation, [self] {
    if (self.Exists()) self->AnimationClose();
  });
  ClickOf(destroyButton, [self] {
    if (self.Exists()) self->OnDelete();
  });
  // The filling code sets these four toggles with SetIsOnWithoutNotify, so these listeners answer
  // a change made at the toggle and not a new piece being shown. Writing the state with a
  // notifying setter would feed the shown values back into the piece or the shared price flags.
  if (engine::ui::Toggle* t = useTabletopInPrice.Get()) t->onValueChanged.AddListener({this, &DescriptionMenu::UseTabletopInPrice});
  if (engine::ui::Toggle* t = useSingleTabletopInPrice.Get())
    t->onValueChanged.AddListener({this, &DescriptionMenu::UseSingleTabletopInPrice});
  if (engine::ui::Toggle* t = dragStatic.Get()) t->onValueChanged.AddListener({this, &DescriptionMenu::SetFurnitureStatic});
  if (engine::ui::Toggle* t = showInEstimate.Get())
    t->onValueChanged.AddListener({this, &DescriptionMenu::SetFurnitureEstimate});
}

void DescriptionMenu::OnEnable() {}

/* FILLING */

void DescriptionMenu::SetOrderInformation(const std::string& price, const std::string& seller, const std::string& url,
                                          bool isEditablePrice) {
  // Kept even when there is no block, because ShowCurrentPrice later repeats the call with a new
  // price and these same three values.
  shownSeller_ = seller;
  shownUrl_ = url;
  shownEditablePrice_ = isEditablePrice;
  if (OrderInformation* block = orderInformation.Get()) block->SetOrderInformation(price, seller, url, isEditablePrice);
}

// Asks the shown controller for its price; the answer comes back through the handler, which
// ignores the number it is given and has ShowCurrentPrice read the controller's formatted text.
void DescriptionMenu::UpdateShownPrice() {
  FurnitureController* fc = currentFurnitureController.Get();
  if (!fc || !orderInformation.Exists()) return;
  // Built once and stored, since SetDescription passes this same delegate to the previous
  // controller's onPriceUpdated.Remove. A fresh lambda for each request would leave nothing to
  // remove it by.
  if (!shownPriceHandler_) {
    const engine::Handle<DescriptionMenu> self(this);
    shownPriceHandler_ = engine::Delegate<void(float)>([self](float) {
      if (DescriptionMenu* menu = self.Get()) menu->ShowCurrentPrice();
    });
  }
  fc->UpdatePrice(shownPriceHandler_);
}

void DescriptionMenu::ShowCurrentPrice() {
  // A wall or a floor keeps its block as it is.
  FurnitureController* fc = currentFurnitureController.Get();
  if (!fc || !shownPriced_) return;
  SetOrderInformation(fc->CurrentPriceText(), shownSeller_, shownUrl_, shownEditablePrice_);
}

// The catalog form of the call: texts come from the item and the price text from the controller,
// or stays empty without one. Delete is enabled. A null item leaves the panel exactly as it was,
// neither opened nor refilled.
void DescriptionMenu::SetDescription(const Furniture* furniture, FurnitureController* furC) {
  if (!furniture) return;
  SetDescription(furniture->name, furniture->NameWithoutSubcatatlogName(), furniture->description,
                 furniture->orderInformation, furC ? furC->CurrentPriceText() : std::string(), furniture->url, furC, true,
                 furniture->canEditablePrice);
}

// Resets first and fills second: each section is put in a known state before the steps that may
// show it. The step numbers in the comments do not follow the running order, so move a step by
// what it depends on and not by its number.
void DescriptionMenu::SetDescription(const std::string& name, const std::string& titleValue,
                                     const std::string& descriptionValue, const std::string& orderInformationText,
                                     const std::string& price, const std::string& url, FurnitureController* furC,
                                     bool enableDestroy, bool canEditPrice) {
  // 1. Into the right slot, scrolled back.
  if (RightPanelManager* slot = RightPanelManager::inst())
    slot->ShowCurrentPanel(this);
  else
    Show();
  if (engine::ui::ScrollRect* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(0);
  if (engine::ui::RectTransform* c = contentPanel.Get()) {
    const engine::Vector2 at = c->GetAnchoredPosition();
    c->SetAnchoredPosition({at.x, 0});
  }
  // ShowCurrentFurniture with the two names switches all these children off for the placeholder.
  // They are switched on again here, and the steps below then hide the ones that do not apply.
  if (engine::ui::RectTransform* all = content.Get())
    for (engine::Transform* child : all->GetTransform().Children())
      if (child) child->GetSceneObject().SetActive(true);
  // 2. Buttons the editor shows again itself.
  SetActive(aliginButton, false);
  SetActive(closeComplexObjectMenu, false);
  SetActive(goToOrderPanel, false);
  SetActive(selectComplexObject, false);
  SetActive(position, false);
  SetActive(doorsSection, false);
  // 3. Name and description.
  objectName = name;
  if (engine::ui::Text* t = title.Get()) t->SetText(titleValue);
  SetActive(descriptionSection, !descriptionValue.empty());
  if (engine::ui::Text* d = description.Get()) d->SetText(descriptionValue);
  // Comes after both the section's active flag and the text are set, because the fitted height
  // depends on the two.
  FitDescription();
  // 4. The shown controller.
  if (FurnitureController* previous = currentFurnitureController.Get(); previous && previous != furC) {
    // Only a different controller is released. Reopening the same one keeps its texture callback
    // and price handler. This has to happen before the handle is overwritten below, as the
    // previous controller is not reachable from here afterwards.
    previous->onUpdateTexturePresset = nullptr;
    // Its later prices are no longer the shown piece's.
    if (shownPriceHandler_) previous->onPriceUpdated.Remove(shownPriceHandler_);
  }
  // Stored even when null, so that the panel stops acting on the piece shown before. The calls
  // that take no controller, such as ShowAttachedObjects and SetActiveAddSensorButton, work on
  // this value.
  currentFurnitureController = furC;
  ShowSensorHubPanel(furC ? furC->ownSensorController.Get() : nullptr,
                     furC ? furC->notOwnSensorController.Get() : nullptr);
  ShowSensorMenu(furC ? furC->ownSensorController.Get() : nullptr, furC ? furC->notOwnSensorController.Get() : nullptr);
  ShowCharacterMenu();
  ShowKitchenOptionsPanel(furC ? furC->GetSceneObject().GetComponent<KitchenOptions>() : nullptr);
  // 28. Compositions: the room object's loader; none without controller or room object.
  if (CompositionLoaderPanel* compositions = compositionLoaderPanel.Get()) {
    RoomObject* owner = furC ? furC->roomObject.Get() : nullptr;
    if (owner)
      compositions->SetCompositionLoader(owner->GetSceneObject().GetComponent<CompositionLoader>());
    else
      compositions->Hide();
  }
  // 13. Child objects.
  ShowAttachedObjects();
  // The rest needs a controller. Without one the filling ends here, with the sensor, kitchen,
  // composition and attached object sections already hidden by the null values passed or read
  // above.
  if (!furC) return;
  SetActiveAddSensorButton();
  // Remembers the last piece that was not a complex one, so ShowLastSimpleFurniture can go back to
  // it after a set has been shown.
  if (!furC->IsComplex()) currentSimpleFurnitureController = furC;
  RoomObject* ro = furC->roomObject.Get();
  auto* complex = dynamic_cast<ComplexObject*>(ro);
  // False only for a set that holds no objects. A single piece has a null complex and counts as
  // true. With false, the size and flip section is not refilled and the distances are hidden.
  const bool hasObjects = !complex || complex->HaveObjects();
  const bool attached = dynamic_cast<AttachedRoomObject*>(ro) != nullptr;
  // Decided by the class of the controller, not by its room object. It leads to the wall sections,
  // hides the distances and picks the second settings group by default.
  const bool surface = dynamic_cast<FloorController*>(furC) || dynamic_cast<WallController*>(furC);
  // 5. Size and flip buttons.
  if (hasObjects) SetSizeSection(*furC, hasObjects);
  // 6. Upholstery presets; a choice goes to the piece.
  if (MaterialsPanel* presets = materials.Get()) {
    const std::vector<Presets::UpholsteryPreset>& list = furC->upholsteryPresets;
    presets->GetSceneObject().SetActive(!list.empty());
    if (!list.empty()) {
      // The presets panel can outlive the piece, so the choice callback holds a handle and not the
      // pointer.
      const engine::Handle<FurnitureController> piece(furC);
      presets->InitMaterialPanel(list, [piece](const Presets::UpholsteryPreset& preset) {
        if (FurnitureController* f = piece.Get()) f->ChangeTexture(preset);
      }, furC);
    }
  }
  SetCustomMaterials(*furC);
  // 7. Delete, and the price block.
  SetActive(destroyButton, enableDestroy);
  // The order information text goes in as the seller argument, so it is what shownSeller_ holds
  // for later price updates.
  SetOrderInformation(price, orderInformationText, url, canEditPrice);
  shownPriced_ = true;
  // 8. Wall sections off.
  SetActive(plinths, false);
  // For walls and floors SetWallMenu, called further down, switches the sections it needs back on.
  // These two resets, and those of the room and wall sections below, must therefore stay ahead of
  // that call; after it they would hide what it has just shown.
  SetActive(wallPanel, false);
  // 14. The icon.
  if (ObjectIcon* icon = objectIcon.Get()) {
    const bool shown = icon->InitButton(furC->furnitureModel, furC);
    icon->GetSceneObject().SetActive(shown);
    // Its delete button deletes what the panel's own would.
    if (icon->deleteButton.Exists()) icon->deleteButton->GetSceneObject().SetActive(enableDestroy);
  }
  // The additional parts of a piece that is not one itself, and its material presets.
  SetAdditionalParts(*furC);
  ShowFurnitureMaterials(*furC);
  // 15. Switches.
  SetSwitches(*furC, attached);
  // 16. Room and wall sections.
  SetActive(roomPanel, false);
  SetActive(wallMenu, false);
  // 17. Partitions.
  if (PrimitivePanel* primitive = primitivePanel.Get()) {
    if (auto* partition = dynamic_cast<PartitionRoomObject*>(ro))
      primitive->Show(partition);
    else
      primitive->Hide();
  }
  // 19. Upper modules height.
  SetUpperModules(*furC);
  // 20. A sliding-door set: its doors section, bound to this set (another set may have been
  // shown since this one was made).
  if (furC->furnitureModel && furC->furnitureModel->type == FurnitureType::DoubleDoor) {
    // The room object has to be a constructor and its own constructor has to be the sliding door
    // one. If either cast fails, cdc stays null and the doors section remains hidden from step 2.
    auto* holder = dynamic_cast<ConstructorRoomObject*>(ro);
    auto* cdc = holder ? dynamic_cast<Cupboard::Doors::CupboardDoorsConstuctor*>(holder->CDConstructor()) : nullptr;
    if (cdc) ShowDoorsPanel(cdc, furC->furnitureModel);
  }
  // 22. Inside a composite.
  SetActive(selectComplexObject, ro && ro->parentComplexObj.Exists());
  // 23. The placeholder goes.
  if (DummySelectedObjetPanel* dummy = dummySelectedObjetPanel.Get()) dummy->Hide();
  SetActive(dummyText, false);
  // 26. Walls and floors.
  if (surface) SetWallMenu();
  // 27. Distances.
  if (RelativeTransformPanel* distances = relativeTransformPanel.Get()) {
    // Distances are offered only for a piece standing in the room by itself: it has a room object,
    // is not attached to another one, is not a wall or floor and, if it is a set, is not empty.
    if (hasObjects && ro && !attached && !surface)
      distances->SetFurnitureController(furC);
    else
      distances->Hide();
  }
  // 29. Tabletop switches, group button, facade side.
  SetTabletopSwitches(*furC, complex != nullptr);
  // Grouping is offered for a catalog piece that is placed in the room and is not already a
  // complex one.
  if (engine::SceneObject* group = groupObjectsButton.Get())
    group->SetActive(furC->furnitureModel && ro && !furC->furnitureModel->IsComplex());
  if (FacadeSidePanel* side = facadeSidePanel.Get()) {
    const engine::Handle<FurnitureController> piece(furC);
    side->SetCallbacks([piece](FacadeSidePanel::Side s) {
      if (FurnitureController* f = piece.Get()) f->SetFacadeSide(s);
    });
    side->SetCurrentSide(furC->CheckFacadeSide());
  }
  // The animation section, for a piece with moving parts (which also makes them the player's).
  SetActive(animationPanel, furC->IsSetAnimation(true));
  // The transformation section, for a piece whose moving parts are set between closed and open.
  ShowObjectTransformation();
  // 30. The settings tabs: the named group, else the second for walls and floors, the first for
  // the rest; 31. a frame later the header only with more than one group.
  if (PanelObjectsGroups* groups = panelObjectsGroups.Get()) {
    if (!_defaultSettingsGroupName.empty())
      groups->FilterObjects(_defaultSettingsGroupName);
    else
      groups->FilterObjects(surface ? 1 : 0, true);
    const engine::Handle<PanelObjectsGroups> handle(groups);
    // The handle is a parameter and not a capture for a reason. A coroutine copies its parameters
    // into its own frame, while captures stay in the lambda object, which is a temporary here and
    // is gone once this statement ends. After the two waits the panel may have been destroyed, so
    // the handle is tested before use.
    groups->StartTask([](engine::Handle<PanelObjectsGroups> g) -> engine::Task {
      co_await engine::NextFrame();
      co_await engine::NextFrame();
      if (g.Exists()) g->CheckActiveTabsAmount();
    }(handle));
  }
}

void DescriptionMenu::ShowDoorsPanel(Cupboard::Doors::CupboardDoorsConstuctor* cdc, Furniture* furniture) {
  Cupboard::Doors::CupboardDoorsController* controller = doorsController.Get();
  if (!controller) return;
  // Initialises only when the constructor or the item differs from what the controller already
  // holds, so showing the same door set again does not set the section up anew. Both are compared,
  // since either can change alone.
  if (cdc != controller->cupboardDoorsConstuctor.Get() || furniture != controller->currentFurniture)
    controller->InitDoorsConstructor(cdc, furniture);
  SetActive(doorsSection, true);
}

void DescriptionMenu::AnimationOpen() {
  // No piece is passed: the player works on the parts it was given by IsSetAnimation(true) while
  // the panel was filled.
  if (AnimationController* player = AnimationController::inst()) player->PlayAnimation();
}

void DescriptionMenu::AnimationClose() {
  if (AnimationController* player = AnimationController::inst()) player->ReverceAnimation();
}

// Stretches the description section to its text and moves the other children of content by the
// same amount. With a built height of 100 and a text needing 139.2, needed is 140 and shift is 40,
// so the others go down by 40. A short text next gives needed 100 and shift -40, and they come
// back up. No check is made of where a child stands, so this suits a layout with the description
// above the rest.
void DescriptionMenu::FitDescription() {
  engine::ui::Text* text = description.Get();
  engine::SceneObject* section = descriptionSection.Get();
  engine::ui::RectTransform* all = content.Get();
  if (!text || !section || !all) return;
  engine::ui::RectTransform* sectionRect = engine::ui::RectTransform::Of(*section);
  engine::ui::RectTransform* textRect = engine::ui::RectTransform::Of(text->GetSceneObject());
  if (!sectionRect || !textRect) return;
  const engine::Vector2 now = sectionRect->GetSizeDelta();
  // Taken on the first call that gets this far, while the section still has its designed height.
  // Later the current height may already be a stretched one, so reading it again would let the
  // minimum grow from piece to piece. Zero or less means not yet taken.
  if (descriptionBuiltHeight_ <= 0) descriptionBuiltHeight_ = now.y;
  // A hidden section goes back to the built height, so the children below it do not keep the
  // offset of an earlier long text. The text height is rounded up so that a fraction of a unit
  // does not cut the last line.
  const float needed =
      section->ActiveSelf() ? std::max(descriptionBuiltHeight_, std::ceil(text->PreferredHeight())) : descriptionBuiltHeight_;
  // Measured from the present height and not from the built one, because the children already
  // stand where the last fit left them. Measuring from the built height would add the offset again
  // on each call.
  const float shift = needed - now.y;
  if (shift == 0) return;
  sectionRect->SetSizeDelta({now.x, needed});
  textRect->SetSizeDelta({textRect->GetSizeDelta().x, needed});
  for (engine::Transform* child : all->GetTransform().Children()) {
    if (!child || &child->GetSceneObject() == section) continue;
    if (engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(child->GetSceneObject())) {
      const engine::Vector2 at = rect->GetAnchoredPosition();
      // A smaller y is lower on the panel: with shift 40 a child at -200 moves to -240.
      rect->SetAnchoredPosition({at.x, at.y - shift});
    }
  }
}

void DescriptionMenu::HideObjectIcon() {
  if (ObjectIcon* icon = objectIcon.Get()) icon->GetSceneObject().SetActive(false);
}

void DescriptionMenu::SetSizeSection(FurnitureController& fc, bool hasObjects) {
  (void)hasObjects;
  const bool surface = dynamic_cast<FloorController*>(&fc) || dynamic_cast<WallController*>(&fc);
  if (TransformParamsValues* group = size.Get()) {
    group->GetSceneObject().SetActive(!surface);
    // Starts from the item's Size and overwrites only the three dimensions with the controller's
    // current ones, so whatever else Size carries stays as the catalog gives it. A piece without
    // an item starts from a default Size.
    Size shown = fc.furnitureModel ? fc.furnitureModel->size : Size();
    const Size& current = fc.GetSize();
    shown.width = current.width;
    shown.height = current.height;
    shown.length = current.length;
    group->SetSize(shown, MetricsUnits::currentActiveUnits);
    const engine::Handle<FurnitureController> piece(&fc);
    // Turns a one-axis setter into a callback that looks the piece up on each call, so a value
    // entered after the piece was deleted is dropped.
    auto axis = [piece](void (FurnitureController::*op)(float)) {
      return std::function<void(float)>([piece, op](float v) {
        if (FurnitureController* f = piece.Get()) (f->*op)(v);
      });
    };
    group->SetCallbacks(axis(&FurnitureController::SetSizeX), axis(&FurnitureController::SetSizeY),
                        axis(&FurnitureController::SetSizeZ), [piece](const BaseSize& variant) {
                          if (FurnitureController* f = piece.Get()) f->SetSize(variant);
                        });
  }
  if (FlipPanel* flip = flipPanel.Get()) {
    // By the item's size, or by the model's own mirror (a FlipTool it carries), which then does it.
    const bool x = !surface && fc.IsFlipXEnabled();
    // Walls and floors get neither flip, whatever the controller reports. A flip that is not
    // available has an empty callback as well as an inactive button.
    const bool y = !surface && fc.IsFlipYEnabled();
    const engine::Handle<FurnitureController> piece(&fc);
    // Called inside the click callbacks and not during filling, so a FlipTool that joins the model
    // after the panel was filled is still found.
    const auto modelFlip = [](FurnitureController& f) -> FlipTool* {
      RoomObject* ro = f.roomObject.Get();
      return ro ? ro->GetSceneObject().GetComponentInChildren<FlipTool>(true) : nullptr;
    };
    flip->SetFlipXCallback(x ? std::function<void()>([piece, modelFlip] {
      FurnitureController* f = piece.Get();
      if (!f) return;
      if (FlipTool* own = modelFlip(*f))
        own->FlipX();
      else
        f->ReflectByX();
    })
                             : std::function<void()>());
    // The second flip runs FlipZ on either path: on the model's own tool if it has one, else on
    // the room object. The first flip falls back to the controller instead, so only this one needs
    // the room object for its fallback.
    flip->SetFlipYCallback(y ? std::function<void()>([piece, modelFlip] {
      FurnitureController* f = piece.Get();
      if (!f) return;
      if (FlipTool* own = modelFlip(*f))
        own->FlipZ();
      else if (RoomObject* ro = f->roomObject.Get())
        ro->FlipZ();
    })
                             : std::function<void()>());
    flip->SetActiveButtonX(x);
    flip->SetActiveButtonY(y);
  }
}

void DescriptionMenu::SetSwitches(FurnitureController& fc, bool attached) {
  SetRowActive(dragStatic, true);
  if (engine::ui::Toggle* t = dragStatic.Get()) t->SetIsOnWithoutNotify(fc.IsDragStatic());
  // Two separate questions: IsNeedToBeEstimate decides whether the row is offered, IsEstimate
  // whether it is ticked.
  SetRowActive(showInEstimate, fc.IsNeedToBeEstimate());
  if (engine::ui::Toggle* t = showInEstimate.Get()) t->SetIsOnWithoutNotify(fc.IsEstimate());
  SetActive(commonSettingsPanel, !attached && (RowActive(dragStatic) || RowActive(showInEstimate)));
}

void DescriptionMenu::SetTabletopSwitches(FurnitureController& fc, bool complex) {
  // Without a tabletop name there is nothing to price, so both rows go. The two flags themselves
  // are left alone and still hold for other pieces.
  if (fc.GetTabletopName().empty()) {
    SetRowActive(useTabletopInPrice, false);
    SetRowActive(useSingleTabletopInPrice, false);
    return;
  }
  SetRowActive(useTabletopInPrice, true);
  // The flags are static members shared by all controllers, so the toggles show the common pricing
  // mode and not a setting of this piece.
  if (engine::ui::Toggle* t = useTabletopInPrice.Get()) t->SetIsOnWithoutNotify(FurnitureController::useTabletopInPrice);
  // The single tabletop choice is offered only when the room object is a set.
  SetRowActive(useSingleTabletopInPrice, complex);
  if (engine::ui::Toggle* t = useSingleTabletopInPrice.Get())
    t->SetIsOnWithoutNotify(FurnitureController::useSingleTabletopInPrice);
}

void DescriptionMenu::SetUpperModules(FurnitureController& fc) {
  SizeValueInput* input = topModulesHeight.Get();
  if (!input) return;
  auto* complex = dynamic_cast<ComplexObject*>(fc.roomObject.Get());
  const Furniture* item = fc.furnitureModel;
  // The piece must be a set with a catalog item, and one of three signs is enough. A set with 51
  // elements qualifies by count alone; one with 50 needs the modular kitchen type or a floor
  // distance above zero in its item.
  const bool qualifies = complex && item &&
                         (item->ElementsCount() > 50 || item->type == FurnitureType::ModularKitchen ||
                          item->bindDistanceFromFloor > 0);
  input->GetSceneObject().SetActive(qualifies);
  if (!qualifies) return;
  // The value shown is the one of the set in the room, while the test above looks at the catalog
  // item, so an earlier edit of this set is what appears.
  input->SetInput(complex->bindDistanceFromFloor, engine::Vector2{0, 10});
  // The one input serves each set in turn. Without clearing, a new height would also be written
  // into the sets shown before, as their callbacks would still be attached.
  input->onChangeValue.Clear();
  const engine::Handle<ComplexObject> kit(complex);
  input->onChangeValue.Add([kit](float value) {
    if (ComplexObject* k = kit.Get()) k->bindDistanceFromFloor = value;
  });
}

// Uses the common filling with an empty price, no delete and no price editing, then corrects what
// differs for a surface. A controller without an item gets empty texts but is still shown.
void DescriptionMenu::SetWallDescription(FurnitureController* wallC) {
  if (!wallC) return;
  const Furniture* item = wallC->furnitureModel;
  SetDescription(item ? item->name : std::string(), item ? item->name : std::string(),
                 item ? item->description : std::string(), item ? item->orderInformation : std::string(), {},
                 item ? item->url : std::string(), wallC, false, false);
  // SetDescription has just set this to true, so it is cleared after that call and not before.
  // While it is false, ShowCurrentPrice returns early and a late price answer does not overwrite
  // the block.
  shownPriced_ = false;
  SetActive(size, false);
  if (dynamic_cast<FloorController*>(wallC)) HideStaticToggles();
}

// Works on currentFurnitureController and runs from SetDescription after its resets and after
// SetSwitches; running earlier, the rows hidden here would be shown again.
void DescriptionMenu::SetWallMenu() {
  SetActive(size, false);
  SetRowActive(showInEstimate, false);
  FurnitureController* fc = currentFurnitureController.Get();
  if (!fc) return;
  auto* floor = dynamic_cast<FloorController*>(fc);
  if (floor) {
    HideStaticToggles();
    SetActive(wallMenu, false);
  }
  if (auto* wall = dynamic_cast<WallController*>(fc)) {
    if (WallDescriptionPanel* section = wallMenu.Get()) {
      section->GetSceneObject().SetActive(true);
      section->SetWallController(wall);
    }
    // The switches keep these callbacks after the wall may be gone, so each holds a handle and
    // tests it when used.
    const engine::Handle<WallController> w(wall);
    // A wall without plinths or an extra panel shows no switches left from the wall before.
    if (PlinthTogglesView* view = plinths.Get()) view->GetSceneObject().SetActive(false);
    if (WallAdditionalPanelMenu* extra = wallPanel.Get()) extra->GetSceneObject().SetActive(false);
    if (wall->IsPlinthsSetted())
      ShowPlinthsToggls(
          [w](bool on) {
            if (w.Exists()) w->ShowTopPlinth(on);
          },
          [w](bool on) {
            if (w.Exists()) w->ShowBottomPlinth(on);
          },
          wall->IsTopPlinthShown(), wall->IsBottomPlinthShown());
    if (wall->IsPanelSetted())
      ShowAdditionalWallPanel(
          [w](bool on) {
            if (w.Exists()) w->ShowAdditionalPanel(on);
          },
          [w] {
            if (w.Exists()) w->HidePanelHandles();
          },
          wall->IsPanelActive());
  }
  if (RoomPanel* room = roomPanel.Get()) {
    // Set in both directions: a floor shows the room section, a wall hides it.
    room->GetSceneObject().SetActive(floor != nullptr);
    if (floor) BindRoom(*floor);
  }
}

void DescriptionMenu::BindRoom(FloorController& floor) {
  if (RoomPanel* room = roomPanel.Get()) room->BindFloor(floor);
}

// SetSwitches turns the lock row on for whatever piece is shown, so for a floor this has to run
// after it.
void DescriptionMenu::HideStaticToggles() {
  SetRowActive(dragStatic, false);
  SetRowActive(showInEstimate, false);
  SetActive(commonSettingsPanel, true);
}

void DescriptionMenu::ShowPlinthsToggls(std::function<void(bool)> toggleTop, std::function<void(bool)> toggleBottom,
                                        bool top, bool bottom) {
  PlinthTogglesView* view = plinths.Get();
  if (!view) return;
  // Assigned and not added, so the switches drive only the wall shown last.
  view->onShowTopPlinth = std::move(toggleTop);
  view->onShowBottomPlinth = std::move(toggleBottom);
  view->GetSceneObject().SetActive(true);
  // The callbacks are already the new wall's at this point. Setting the states with notification
  // would call them and switch plinths merely because the wall was shown.
  if (engine::ui::Toggle* t = view->topPlinth.Get()) t->SetIsOnWithoutNotify(top);
  if (engine::ui::Toggle* t = view->bottomPlinth.Get()) t->SetIsOnWithoutNotify(bottom);
}

void DescriptionMenu::ShowAdditionalWallPanel(std::function<void(bool)> toggle, std::function<void()> onHidePanel,
                                              bool active) {
  WallAdditionalPanelMenu* menu = wallPanel.Get();
  if (!menu) return;
  menu->GetSceneObject().SetActive(true);
  menu->Set(std::move(toggle), active, std::move(onHidePanel));
}

/* SHOWING AND HIDING */

void DescriptionMenu::ShowSensorHubPanel(engine::Component* sensorController,
                                         engine::Component* sensorParamController) {
  // The handle is reached through an interface. An empty handle or a component that does not
  // implement it both give null here, and the section is then skipped.
  auto* panel = dynamic_cast<ISensorHubPanel*>(sensorHubPanel.Get());
  if (!panel) return;
  // Either sensor is enough to show the panel, the piece's own or one that belongs elsewhere; only
  // when both are missing is it hidden.
  if (!sensorController && !sensorParamController) {
    panel->Hide();
    return;
  }
  panel->Show();
  panel->InitHubPanel(sensorController, sensorParamController);
}

void DescriptionMenu::ShowSensorMenu(engine::Component* sensorController, engine::Component* sensorParamController) {
  auto* menu = dynamic_cast<ISensorMenu*>(sensorMenu.Get());
  if (!menu) return;
  if (!sensorController && !sensorParamController) {
    menu->Hide();
    return;
  }
  menu->Show();
  menu->InitMenu(sensorController, sensorParamController);
}

void DescriptionMenu::InitFurnitureSensorMenu(bool enable) {
  // Dropped before the search, so that disabling the menu, or finding none, leaves no old one
  // behind; SetActiveAddSensorButton then does nothing.
  furnitureSensorMenu_.Reset();
  if (!enable) return;
  // Goes through all components because the target is recognised only by its interface. The first
  // live match is kept and the search stops, so a second sensor menu under the panel would not be
  // used.
  for (engine::Component* c : GetSceneObject().GetComponentsInChildren<engine::Component>(true))
    if (c && !c->IsDestroyed() && dynamic_cast<IFurnitureSensorMenu*>(c)) {
      furnitureSensorMenu_ = c;
      return;
    }
}

void DescriptionMenu::SetActiveAddSensorButton() {
  if (auto* menu = dynamic_cast<IFurnitureSensorMenu*>(furnitureSensorMenu_.Get()))
    menu->SetActiveAddSensorButton(currentFurnitureController.Get());
}

void DescriptionMenu::Show() {
  if (ShowHideAnimation* animation = showHideAnimation.Get()) {
    // A hide still in progress ends by switching the panel's object off, so the running tween is
    // stopped before the new one starts.
    animation->StopCurrentTween();
    animation->Show();
  } else {
    GetSceneObject().SetActive(true);
  }
}

void DescriptionMenu::SetAdditionalParts(FurnitureController& furC) {
  AdditionalPartsGroupView* parts = additionalPartsGroupView.Get();
  if (!parts) return;
  std::vector<AditionalPartsGroup*> groups = furC.GetAditionalParts();
  // A piece that is itself an additional part gets no list of its own, even if it reports groups.
  // The old items are cleared as well as hidden, since their callbacks belong to the piece before.
  if (groups.empty() || (furC.furnitureModel && furC.furnitureModel->type == FurnitureType::AdditionalPart)) {
    parts->ClearAllItems();
    parts->Hide();
    return;
  }
  const engine::Handle<FurnitureController> fc(&furC);
  parts->Show(
      std::move(groups),
      [fc](const AdditionalParts& part) {
        if (FurnitureController* f = fc.Get()) f->SelectAdditionalPartsCommand(part);
      },
      [fc](const std::string& group) {
        const FurnitureController* f = fc.Get();
        // An empty string stands for no selected part when the piece no longer exists.
        return f ? f->GetSelectedAdditionalPart(group) : std::string();
      },
      &furC);
  const engine::Handle<AdditionalPartsGroupView> view(parts);
  // This callback is stored by the piece, which may outlive the view, so here the view is the one
  // held by handle.
  furC.SetRelatedAddtionalPartsChangedCallback([view] {
    if (view.Exists()) view->RefreshItems();
  });
}

void DescriptionMenu::SetCustomMaterials(FurnitureController& fc) {
  CustomMaterialsPanel* custom = customMaterialsPanel.Get();
  if (!custom) return;
  const std::vector<MaterialContainer*> list = FurnitureMaterialContainers::Of(fc).GetCustomMaterials();
  // With no materials of its own the section is only hidden; the editor is not initialised with an
  // empty list.
  custom->GetSceneObject().SetActive(!list.empty());
  if (list.empty()) return;
  // The pickers the editor opens: the scene's own when none was set on the section.
  ColorPickerPanel* colors = custom->colorPicker.Exists() ? custom->colorPicker.Get() : ColorPickerPanel::inst();
  TexturesItemsPanel* textures = custom->texturePicker.Exists() ? custom->texturePicker.Get() : TexturesItemsPanel::inst();
  custom->InitMaterialPanel(list, colors, textures);
}

void DescriptionMenu::ShowFurnitureMaterials(FurnitureController& furC, bool resetMaterials) {
  FurnitureMaterialsPanel* materials = furnitureMaterialsPanel.Get();
  if (!materials) return;
  engine::SceneObject& section = materials->GetSceneObject();
  // Hidden while it is rebuilt, and left so by the early return below when the piece has neither
  // presets nor milling. A piece with milling alone still gets the section, holding only the
  // milling entry.
  section.SetActive(false);
  // The cache is dropped only on request, and before the presets are set, so that SetMaterials
  // starts without it.
  if (resetMaterials) materials->ClearCachedMaterials();
  const std::vector<Presets::MaterialPreset*> presets = furC.GetMaterialsPresets();
  const engine::Handle<FurnitureController> fc(&furC);
  const bool milled = furC.FurnitureMilling().HaveMilling();
  if (presets.empty()) {
    materials->ClearMaterials();
    materials->ClearMillingItem();
    if (!milled) return;
  } else {
    materials->SetMaterials(
        presets,
        [fc](Presets::MaterialPreset* preset) {
          if (FurnitureController* f = fc.Get()) f->ChangeTextureCommand(preset);
        },
        true);
  }
  section.SetActive(true);
  // The milling after the presets: building them drops the milling entry.
  if (milled)
    materials->CreateMilling(&furC.FurnitureMilling(), [fc](Presets::MillingPreset* milling) {
      if (FurnitureController* f = fc.Get()) f->ChangeMilling(milling);
    });
}

void DescriptionMenu::SelectAdditionalPartsGroup(const std::string& groupName) {
  if (AdditionalPartsGroupView* parts = additionalPartsGroupView.Get()) parts->SelectGroup(groupName);
}

// Null means there is nothing to show. The panel is a shared instance found through Instance(), so
// Hide is called on it only if it is open.
void DescriptionMenu::ShowKitchenOptionsPanel(KitchenOptions* options) {
  KitchenOptionsPanel* panel = KitchenOptionsPanel::Instance();
  if (!panel) return;
  if (options)
    panel->Show(options);
  else if (panel->IsShown())
    panel->Hide();
}

void DescriptionMenu::ShowAttachedObjects() {
  FurnitureController* shown = currentFurnitureController.Get();
  // The way up to the set the piece is in (it may have joined one since the fill).
  RoomObject* piece = shown ? shown->roomObject.Get() : nullptr;
  SetActive(selectComplexObject, piece && piece->parentComplexObj.Exists());
  RoomFurnituresListView* list = attachedObjects.Get();
  if (!list) return;
  std::vector<FurnitureController*> children;
  // A static composition is shown as one thing: its list stays empty even when it has children.
  if (shown && !(shown->furnitureModel && shown->furnitureModel->IsStaticComposition())) {
    children = shown->Childs();
    // A set's modules are the objects of its composite.
    if (auto* set = dynamic_cast<ComplexObject*>(shown->roomObject.Get()))
      for (RoomObject* member : set->AllObjects()) {
        FurnitureController* fc = member ? member->furnitureController.Get() : nullptr;
        // The shown piece can be among its own members and a member can also be a child, so both
        // cases are filtered. A module found in Childs() and in AllObjects() gets one line.
        if (fc && fc != shown && std::find(children.begin(), children.end(), fc) == children.end()) children.push_back(fc);
      }
  }
  // Only catalog pieces: the set's own helpers (its box) have no item to name them by.
  std::erase_if(children, [](FurnitureController* c) {
    // Pieces switched off in the room, directly or through a parent, get no line either.
    return !c || !c->furnitureModel || !c->GetSceneObject().ActiveInHierarchy();
  });
  list->GetSceneObject().SetActive(!children.empty());
  list->SetRoomsFurnitures(children);
  // A line shows its child (a module of the set) in the panel, which then selects it in the room
  // and brings the camera's target to it.
  const engine::Handle<DescriptionMenu> self(this);
  // Runs after SetRoomsFurnitures, as that call supplies the lines being bound here. Bound
  // earlier, the new lines would have no action.
  for (const engine::Handle<FurnitureItemDescription>& h : list->itemsDesc) {
    FurnitureItemDescription* line = h.Get();
    if (!line) continue;
    const engine::Handle<FurnitureController> child(line->furC);
    line->onSelect = [self, child] {
      // Both are resolved into locals first. SetDescription below runs ShowAttachedObjects again,
      // which rebinds the lines while this callback is still executing, so nothing captured should
      // be used after that call.
      FurnitureController* c = child.Get();
      DescriptionMenu* menu = self.Get();
      if (!c || !menu || !c->roomObject.Exists()) return;
      menu->SetDescription(c->furnitureModel, c);
      menu->SelectAndFocusModule();
    };
  }
}

// Clears the sections tied to the piece, then tells the listeners, then starts closing.
// currentFurnitureController is kept on purpose of use: the listeners receive it, and ReopenMenu
// can show the same piece again. It therefore does not tell whether the panel is open.
void DescriptionMenu::Hide() {
  ShowKitchenOptionsPanel(nullptr);
  // The compositions' panel belongs to the shown piece.
  if (CompositionLoaderPanel* compositions = compositionLoaderPanel.Get()) compositions->Hide();
  if (AdditionalPartsGroupView* parts = additionalPartsGroupView.Get()) parts->ClearAllItems();
  if (onHideControllerDescription) onHideControllerDescription(currentFurnitureController.Get());
  onHide.Invoke();
  if (ShowHideAnimation* animation = showHideAnimation.Get()) {
    animation->StopCurrentTween();
    const engine::Handle<DescriptionMenu> self(this);
    // The object stays active while the animation plays and is switched off at its end, so
    // ActiveSelf is still true during closing.
    animation->Hide([self] {
      if (self.Exists()) self->GetSceneObject().SetActive(false);
    });
  } else {
    GetSceneObject().SetActive(false);
  }
}

void DescriptionMenu::ShowHide() {
  if (IsShown())
    Hide();
  else
    Show();
}

void DescriptionMenu::ShowMenu() {
  // Goes by the object's active flag and not by IsShown, so a panel that is still animating out
  // counts as open here. Opening prefers the right slot, which also deals with the panel that
  // occupies it.
  if (GetSceneObject().ActiveSelf()) {
    Hide();
  } else if (RightPanelManager* slot = RightPanelManager::inst()) {
    slot->ShowCurrentPanel(this);
  } else {
    Show();
  }
}

void DescriptionMenu::HideByButton() {
  // Listeners are for one use: they are called and then dropped. The clearing comes before Hide,
  // so one added by an onHide listener is kept for the next press.
  onHideByButton.Invoke();
  onHideByButton.Clear();
  Hide();
}

bool DescriptionMenu::IsShown() const {
  // With an animation its own state decides, because the object's active flag lags behind while
  // the panel closes.
  if (const ShowHideAnimation* animation = showHideAnimation.Get()) return animation->IsShown();
  return GetSceneObject().ActiveSelf();
}

bool DescriptionMenu::IsMenuShowenForThisObject(const FurnitureController* furC) const {
  // Both tests are needed, since the controller handle survives Hide.
  return IsShown() && furC && currentFurnitureController.Get() == furC;
}

void DescriptionMenu::ShowCurrentFurniture(const std::string& lastComplexObjectName, const std::string& lastSimpleName) {
  if (engine::ui::Text* t = title.Get()) t->SetText(titleText);
  // Leaves nothing of the last piece visible behind the placeholder. It must precede the lines
  // that switch the placeholder on, which could otherwise be undone here if it is one of these
  // children.
  if (engine::ui::RectTransform* all = content.Get())
    for (engine::Transform* child : all->GetTransform().Children())
      if (child) child->GetSceneObject().SetActive(false);
  // ShowMenu is a toggle, so calling this while the panel's object is active closes it.
  ShowMenu();
  if (DummySelectedObjetPanel* dummy = dummySelectedObjetPanel.Get()) {
    dummy->GetSceneObject().SetActive(true);
    dummy->Show(lastComplexObjectName, lastSimpleName);
  }
  SetActive(dummyText, true);
}

void DescriptionMenu::ShowCurrentFurniture(const Furniture* furniture, FurnitureController* furC) {
  // Acts as a toggle for one piece: a second call with the shown controller closes the panel,
  // another controller refills it. A null controller equals an empty current one, so repeating a
  // call without a controller closes it too.
  if (furC != currentFurnitureController.Get() || !IsShown())
    SetDescription(furniture, furC);
  else
    Hide();
}

void DescriptionMenu::ShowLastSimpleFurniture() {
  if (FurnitureController* fc = currentSimpleFurnitureController.Get()) SetDescription(fc->furnitureModel, fc);
}

void DescriptionMenu::ReopenMenu() {
  // Refills everything from the item and the controller, also after Hide. The default delete and
  // price settings of the short SetDescription apply, not those of the call that first opened the
  // panel.
  if (FurnitureController* fc = currentFurnitureController.Get()) SetDescription(fc->furnitureModel, fc);
}

void DescriptionMenu::HideCurrentFurniture(const FurnitureController* fc) {
  // Other pieces are ignored, so one being removed does not close the panel of another. Whether
  // the panel is open is not checked, so onHide is also invoked when it was already closed.
  if (fc && currentFurnitureController.Get() == fc) Hide();
}

/* FOR THE EDITOR AND CONSTRUCTORS */

void DescriptionMenu::ShowPositionPanel(float x, float y, float z, std::function<void(const engine::Vector3&)> callback) {
  // SetDescription hides this group on each filling, so the call has to come after it. The
  // callback replaces the one before, and the values are in place before the group appears.
  if (TransformParamsValues* group = position.Get()) {
    group->SetVector(x, y, z);
    group->SetCallback(std::move(callback));
    group->GetSceneObject().SetActive(true);
  }
}

void DescriptionMenu::ShowRotationPanel(float x, float y, float z, std::function<void(const engine::Vector3&)> callback) {
  if (TransformParamsValues* group = rotation.Get()) {
    group->SetVector(x, y, z);
    group->SetCallback(std::move(callback));
    group->GetSceneObject().SetActive(true);
  }
}

void DescriptionMenu::SetPositionAndRotation(float px, float py, float pz, float rx, float ry, float rz) {
  if (TransformParamsValues* group = position.Get()) {
    group->SetVector(px, py, pz);
    group->GetSceneObject().SetActive(false);
  }
  if (TransformParamsValues* group = rotation.Get()) {
    group->SetVector(rx, ry, rz);
    group->GetSceneObject().SetActive(false);
  }
}

void DescriptionMenu::UpdateSizePanel(float x, float y, float z, Units units) {
  // While the user is typing in the group, updates from the room are skipped so that they do not
  // overwrite the half-entered number.
  if (TransformParamsValues* group = size.Get(); group && !group->IsFocused()) group->SetVector(x, y, z, units);
}

void DescriptionMenu::UpdatePositionPanel(float x, float y, float z, Units units) {
  if (TransformParamsValues* group = position.Get(); group && !group->IsFocused()) group->SetVector(x, y, z, units);
}

void DescriptionMenu::UpdateRotationPanel(float x, float y, float z) {
  if (TransformParamsValues* group = rotation.Get()) group->SetVector(x, y, z);
}

void DescriptionMenu::ShowAlliginButton(bool show) {
  // The two buttons go together, and SetDescription hides both, so a caller that wants them shows
  // them after filling.
  SetActive(aliginButton, show);
  SetActive(closeComplexObjectMenu, show);
}

void DescriptionMenu::ShowStickAlignButtons(bool show) { SetActive(stickAliginPanel, show); }

void DescriptionMenu::UpdateFacadeSide() {
  FacadeSidePanel* side = facadeSidePanel.Get();
  FurnitureController* fc = currentFurnitureController.Get();
  if (side && fc && side->IsShowen()) side->SetCurrentSide(fc->CheckFacadeSide());
}

/* THE PANEL'S OWN CONTROLS */

void DescriptionMenu::SetFurnitureStatic(bool locked) {
  // Applies to whichever piece is shown at the moment of the change, as the listener is bound once
  // in OnStart.
  if (FurnitureController* fc = currentFurnitureController.Get()) fc->LockMovement(locked);
}

void DescriptionMenu::SetFurnitureEstimate(bool estimate) {
  if (FurnitureController* fc = currentFurnitureController.Get()) fc->EnableEstimate(estimate);
}

void DescriptionMenu::UseTabletopInPrice(bool value) {
  FurnitureController::useTabletopInPrice = value;
  // The two modes exclude each other, but both may be off. With the single mode on, ticking this
  // one gives true here and false there; unticking it leaves both false. The other toggle is
  // changed silently, or its listener would run the price update a second time.
  if (value) {
    FurnitureController::useSingleTabletopInPrice = false;
    if (engine::ui::Toggle* t = useSingleTabletopInPrice.Get()) t->SetIsOnWithoutNotify(false);
  }
  // The outside recalculation goes first and the shown piece's price is requested after it, both
  // with the flags already settled.
  if (updatePrice) updatePrice();
  UpdateShownPrice();
}

void DescriptionMenu::UseSingleTabletopInPrice(bool value) {
  FurnitureController::useSingleTabletopInPrice = value;
  // The mirror of UseTabletopInPrice: switching this mode on clears the other flag and its toggle
  // without notification.
  if (value) {
    FurnitureController::useTabletopInPrice = false;
    if (engine::ui::Toggle* t = useTabletopInPrice.Get()) t->SetIsOnWithoutNotify(false);
  }
  if (updatePrice) updatePrice();
  UpdateShownPrice();
}

void DescriptionMenu::OnDelete() {
  // The callback is taken out before it runs, so it works once and a second press finds nothing. A
  // callback that sets a new onDestroy keeps it, which clearing afterwards would erase. The
  // explicit null is needed because a moved-from std::function is in an unspecified state.
  std::function<void()> action = std::move(onDestroy);
  onDestroy = nullptr;
  if (action) action();
}

}  // namespace DuduverudIzeriv
