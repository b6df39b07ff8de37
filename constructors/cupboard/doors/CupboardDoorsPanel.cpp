/*
 * Builds the page for editing a wardrobe's sliding doors and connects it to the door set and the
 * furniture's list of sliding systems. Data flows down as doors, ranges and materials from
 * CupboardDoorsController through the panel to one editor per door and one per door panel. Edits
 * travel back up through stored callbacks: heights and panel counts reach the door objects from
 * the editors, while door count, sliding system and shared textures pass through the controller.
 * Editors are bound to particular door objects, so whatever rebuilds doors or panels has to
 * rebuild their editors afterwards. Callbacks hold handles and do nothing once their target is
 * destroyed.
 */
#include "constructors/cupboard/doors/CupboardDoorsPanel.h"

#include <algorithm>
#include <cmath>

#include "catalog/model/Furniture.h"
#include "constructors/cupboard/CupboardUi.h"
#include "constructors/cupboard/doors/CDCDoorObject.h"
#include "constructors/cupboard/doors/CDCDoorSegment.h"
#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/editor/ColorPickerPanel.h"
#include "materials/editor/CustomMaterialItem.h"
#include "materials/editor/CustomMaterialsPanel.h"
#include "ui/toolkit/SizeValueInput.h"

namespace DuduverudIzeriv::Cupboard::Doors {

namespace {

// Drops the fraction towards zero, so a control value of 3.9 counts as 3 and never rounds up to
// one more door or panel.
int Truncate(float amount) { return static_cast<int>(std::trunc(amount)); }

// A panel editor: its title, its height and its texture, one row each; a door editor: its
// title, its panel count and its same-texture switch above its panel editors.
constexpr float kSegmentHeight = 3 * Ui::kRowHeight;
// Fixed part of a door editor's height. With two panels the whole editor is 3 + 2 × 3 = 9 rows
// tall.
constexpr float kDoorHead = 3 * Ui::kRowHeight;
// The rows of the doors page above the door editors.
constexpr int kPanelRows = 6;

// Changes the height and keeps the width; an object without a RectTransform is left as it is.
void SetHeight(engine::Transform& t, float height) {
  if (auto* rect = engine::ui::RectTransform::Of(t.GetSceneObject()))
    rect->SetSizeDelta({rect->GetSizeDelta().x, height});
}

// Callers measure y downwards from the top, while the anchored position grows upwards, hence the
// sign change: y = 40 is stored as -40. The horizontal position is kept.
void SetTop(engine::Transform& t, float y) {
  if (auto* rect = engine::ui::RectTransform::Of(t.GetSceneObject()))
    rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, -y});
}

// The scale is reset after the reparenting, so the editor ends with local scale one whatever the
// move did to it. A null root leaves the parent unchanged.
void Park(engine::Transform& child, engine::Transform* root) {
  if (root) child.SetParent(root, false);
  child.SetLocalScale(engine::Vector3::One());
}

}  // namespace

/* PANEL EDITOR */

void SegmentView::SetSegmentView(std::function<void(float, SegmentView*)> heightChange, float currentSize,
                                 engine::Vector2 sizeRestriction, MaterialContainer* container,
                                 ColorPickerPanel* colorPicker, TexturesItemsPanel* textures,
                                 const std::string& titleText) {
  onHeightChange = std::move(heightChange);
  // The callbacks below may outlive this editor, because changing a panel count destroys and
  // recreates the editors. They capture a handle instead of this and check it on each call.
  const engine::Handle<SegmentView> self(this);
  if (CustomMaterialItem* item = customMaterialItem.Get()) {
    item->colorPicker = colorPicker;
    item->SetCustomMaterial(container, textures);
    item->onTextureContainerChange = [self](TextureContainer* texture) {
      if (self.Exists()) self->OnTextureChange(texture);
    };
  }
  if (SizeValueInput* input = sizeInput.Get()) {
    input->SetInput(currentSize, sizeRestriction);
    // Dropping earlier listeners first keeps a single handler when the same editor is bound again;
    // otherwise one edit would be applied several times.
    input->onValueChangeEvent.RemoveAllListeners();
    input->onValueChangeEvent.AddListener([self](float value) {
      if (self.Exists()) self->OnChangeHeight(value);
    });
  }
  if (title.Exists()) title->SetText(titleText);
}

// DoorView::UpdateSegments reaches this from inside the height callback, so the setter used here
// must not raise onValueChangeEvent, or the edit would feed back into itself.
void SegmentView::UpdateCurrentSize(float currentSize) {
  if (sizeInput.Exists()) sizeInput->SetInputValue(currentSize);
}

void SegmentView::OnChangeHeight(float val) {
  if (onHeightChange) onHeightChange(val, this);
}

void SegmentView::OnTextureChange(TextureContainer* texture) {
  if (onTextureChange) onTextureChange(texture, this);
}

/* DOOR EDITOR */

void DoorView::Init(CDCDoorObject* door, ColorPickerPanel* colors, TexturesItemsPanel* textures,
                    const std::string& titleText, CupboardDoorsView* parent) {
  doorObject = door;
  colorPicker = colors;
  texturePicker = textures;
  parentDoorsView = parent;
  if (title.Exists()) title->SetText(titleText);
  // The number input takes precedence: the slider gets a listener only when there is no input. The
  // other count methods test the two controls in the same order, so reads and writes meet at the
  // same control.
  if (segmentsAmountInput.Exists()) {
    const engine::Handle<DoorView> self(this);
    segmentsAmountInput->onValueChangeEvent.RemoveAllListeners();
    segmentsAmountInput->onValueChangeEvent.AddListener([self](float value) {
      if (self.Exists()) self->ChangeSegmentsAmount(value);
    });
  } else if (segmentsAmount.Exists()) {
    const engine::Handle<DoorView> self(this);
    segmentsAmount->onValueChanged.RemoveAllListeners();
    segmentsAmount->onValueChanged.AddListener([self](float value) {
      if (self.Exists()) self->ChangeSegmentsAmount(value);
    });
  }
}

// Reads the control before the door, so the result is what the user sees. The door's own count
// serves only when neither control exists, and without a door it is 0.
int DoorView::CurrentCount() const {
  if (segmentsAmountInput.Exists()) return Truncate(segmentsAmountInput->GetCurrentVal());
  if (segmentsAmount.Exists()) return Truncate(segmentsAmount->GetValue());
  return doorObject.Exists() ? doorObject->SegmentsCount() : 0;
}

void DoorView::SetSegmentsSlider(int minValue, int maxValue) {
  // Fits the present count into a new range: 5 panels under a range of 1 to 3 become 3. std::clamp
  // requires an upper bound not below the lower one, so std::max guards against a reversed range;
  // 3 to 1 is treated as 3 to 3.
  const int value = std::clamp(CurrentCount(), minValue, std::max(minValue, maxValue));
  if (SizeValueInput* input = segmentsAmountInput.Get()) {
    input->inputRange = {static_cast<float>(minValue), static_cast<float>(maxValue)};
    // Goes through the changing setter, unlike the four-argument overload, because a count that
    // was clamped must also reach the door and not just the display.
    input->SetInputValueAndChange(static_cast<float>(value));
  } else if (engine::ui::Slider* slider = segmentsAmount.Get()) {
    slider->SetRange(static_cast<float>(minValue), static_cast<float>(maxValue));
    slider->SetValue(static_cast<float>(value));
    slider->GetSceneObject().SetActive(true);
  }
}

// First binding of a new editor: shows the door's existing count and does not ask for a change.
void DoorView::SetSegmentsSlider(int minValue, int currentValue, int maxValue,
                                 std::function<void(int, CDCDoorObject*)> onChange) {
  if (SizeValueInput* input = segmentsAmountInput.Get()) {
    input->SetInput(static_cast<float>(currentValue), {static_cast<float>(minValue), static_cast<float>(maxValue)});
  } else if (engine::ui::Slider* slider = segmentsAmount.Get()) {
    slider->SetRange(static_cast<float>(minValue), static_cast<float>(maxValue));
    slider->SetValueWithoutNotify(static_cast<float>(currentValue));
    slider->GetSceneObject().SetActive(true);
  }
  // Stored last, so setting the control above cannot reach the new callback and modify the door
  // while the editor is still being filled.
  onChangeSegmentsAmaunt = std::move(onChange);
}

void DoorView::SetSegmentsSliderAmount(int segments) {
  SizeValueInput* input = segmentsAmountInput.Get();
  // The equality test ends the mutual calls in single template mode. With three doors at 2 panels,
  // setting the first to 4 sets the second, whose handler walks all editors again, finds the first
  // two at 4 and sets the third; after that nothing differs. This relies on the input already
  // reporting its new value when its change event runs.
  if (!input || Truncate(input->GetCurrentVal()) == segments) return;
  input->SetInputValueAndChange(static_cast<float>(segments));
}

void DoorView::ChangeSegmentsAmount(float amount) {
  // The callback changes the door first, and only then are its panels read. In the reverse order
  // the new editors would be bound to the panels from before the change.
  if (onChangeSegmentsAmaunt) onChangeSegmentsAmaunt(Truncate(amount), doorObject.Get());
  if (doorObject.Exists()) CreateSegments(doorObject->Segments());
}

// Replaces all panel editors. The list is cleared before new ones are added, since positions in it
// serve as panel indices. The parent is laid out at the end because a different number of panels
// moves every door editor below this one.
void DoorView::CreateSegments(const std::vector<CDCDoorSegment*>& doorSegments) {
  for (const engine::Handle<SegmentView>& s : segments)
    if (s.Exists()) engine::Object::Destroy(&s->GetSceneObject());
  segments.clear();
  int number = 1;
  for (CDCDoorSegment* segment : doorSegments) CreateSegment(segment, number++);
  LayoutSegments();
  if (parentDoorsView.Exists()) parentDoorsView->LayoutDoors();
}

void DoorView::LayoutSegments() {
  float y = 0;
  for (const engine::Handle<SegmentView>& s : segments)
    if (s.Exists()) {
      SetTop(s->GetTransform(), y);
      y += kSegmentHeight;
    }
  // Only a separate container is moved below the head rows and resized. If the editors hang
  // directly on the door editor, its own transform must not be shifted as if it were the list.
  if (segmentsRoot.Exists() && segmentsRoot.Get() != &GetTransform()) {
    SetTop(*segmentsRoot, kDoorHead);
    SetHeight(*segmentsRoot, y);
  }
  SetHeight(GetTransform(), kDoorHead + y);
}

// Counts the live panel editors instead of reading the rectangle back. It has to agree with the
// height LayoutSegments sets, because LayoutDoors stacks the door editors by this value.
float DoorView::Height() const {
  float shown = 0;
  for (const engine::Handle<SegmentView>& s : segments)
    if (s.Exists()) shown += kSegmentHeight;
  return kDoorHead + shown;
}

void DoorView::CreateSegment(CDCDoorSegment* segment, int number) {
  if (!segment || !segmentPrefab) return;
  engine::Transform* root = segmentsRoot.Exists() ? segmentsRoot.Get() : &GetTransform();
  SegmentView* view = segmentPrefab(*root);
  if (!view) return;
  const engine::Handle<DoorView> self(this);
  // The panel can vanish before its editor does, for instance when the door is rebuilt, so it is
  // held by handle and a late height edit is dropped.
  const engine::Handle<CDCDoorSegment> bound(segment);
  view->SetSegmentView(
      [self, bound](float value, SegmentView* editor) {
        if (!self.Exists() || !bound.Exists()) return;
        // The position is looked up when the edit happens, not captured at creation. It counts
        // from 0, whereas the number in the title counts from 1: the editor titled 2 has index 1.
        int index = 0;
        for (std::size_t i = 0; i < self->segments.size(); ++i)
          if (self->segments[i].Get() == editor) index = static_cast<int>(i);
        // The switch is read at the moment of the edit, so turning the single template on or off
        // affects existing editors without binding them again.
        const bool toAll = self->parentDoorsView.Exists() && self->parentDoorsView->SingleTamplate();
        bound->SetHeight(value, index, toAll);
        // Reads all heights of the door back, so the editors show what the door really holds after
        // SetHeight and not merely the typed number.
        self->UpdateSegments();
      },
      segment->Height(), {}, segment->MatContainer(), colorPicker.Get(), texturePicker.Get(),
      "Секция " + std::to_string(number));
  view->SetOnTextureChangeCallback([self](TextureContainer* texture, SegmentView* editor) {
    if (self.Exists()) self->ChangeSegmentTexture(texture, editor);
  });
  Park(view->GetTransform(), root);
  segments.emplace_back(view);
}

// Pairs editors and panels by position and stops at the shorter list, so a door whose panel count
// has just changed cannot be read past its end.
void DoorView::UpdateSegments() {
  if (!doorObject.Exists()) return;
  const std::vector<CDCDoorSegment*> doorSegments = doorObject->Segments();
  for (std::size_t i = 0; i < segments.size() && i < doorSegments.size(); ++i)
    if (segments[i].Exists()) segments[i]->UpdateCurrentSize(doorSegments[i]->Height());
}

// Turns the editor pointer into its panel index and adds the same-texture switch, which tells the
// receiver whether the texture is meant for all panels of this door.
void DoorView::ChangeSegmentTexture(TextureContainer* texture, SegmentView* segment) {
  int index = 0;
  for (std::size_t i = 0; i < segments.size(); ++i)
    if (segments[i].Get() == segment) index = static_cast<int>(i);
  if (onChangeSegmentTexture) onChangeSegmentTexture(texture, this, index, SameTemplate());
}

bool DoorView::SameTemplate() const { return sameTemplate.Exists() && sameTemplate->GetIsOn(); }

/* DOOR EDITORS */

void CupboardDoorsView::ShowDoors(const std::vector<CDCDoorObject*>& doorObjects,
                                  std::function<void(CDCDoorObject*, int, bool)> onChanged, int minSegments,
                                  int maxSegments) {
  for (const engine::Handle<DoorView>& d : doors)
    if (d.Exists()) engine::Object::Destroy(&d->GetSceneObject());
  doors.clear();
  engine::Transform* root = doorsRoot.Exists() ? doorsRoot.Get() : &GetTransform();
  const engine::Handle<CupboardDoorsView> self(this);
  int k = 1;
  for (CDCDoorObject* door : doorObjects) {
    if (!doorPrefab) break;
    DoorView* view = doorPrefab(*root);
    if (!view) break;
    view->GetSceneObject().SetActive(true);
    view->Init(door, colorPicker.Get(), texturePicker.Get(), "Дверь " + std::to_string(k++), this);
    // Comes after Init, which supplies the pickers. This view is not in the list yet, so the
    // layout triggered here covers only the earlier editors; the call at the end of ShowDoors lays
    // out the full set.
    if (door) view->CreateSegments(door->Segments());
    // An editor for a null door starts at the minimum count and has no panel editors.
    view->SetSegmentsSlider(minSegments, door ? door->SegmentsCount() : minSegments, maxSegments,
                            [self](int segments, CDCDoorObject* d) {
                              if (self.Exists()) self->ChangeSegmentsAmount(segments, d);
                            });
    view->SetTextureChangeCallback([self](TextureContainer* texture, DoorView* d, int segment, bool all) {
      if (self.Exists()) self->OnChangeSegmentTexture(texture, d, segment, all);
    });
    Park(view->GetTransform(), root);
    doors.emplace_back(view);
  }
  onSegmetnsChanged = std::move(onChanged);
  // Applies the switch's current state to the new editors, which were all created active, and
  // performs the final layout.
  SetSingleTamplate(SingleTamplate());
}

// Stacks the active door editors; hidden ones take no space. Two visible doors with two panels
// each occupy 2 × 9 = 18 rows plus two gaps, and the page adds its six fixed rows above them.
void CupboardDoorsView::LayoutDoors() {
  float y = 0;
  for (DoorView* d : DoorViews()) {
    if (!d->GetSceneObject().ActiveSelf()) continue;
    SetTop(d->GetTransform(), y);
    y += d->Height() + Ui::kGap;
  }
  engine::Transform* root = doorsRoot.Exists() ? doorsRoot.Get() : nullptr;
  // Without a container of its own the list has no separate height to set, so the page keeps its
  // size.
  if (!root || root == &GetTransform()) return;
  SetHeight(*root, y);
  // The page is as tall as its rows and the door editors, so the wardrobe panel scrolls it whole.
  SetHeight(GetTransform(), kPanelRows * Ui::kRowHeight + y);
}

void CupboardDoorsView::SetDoorsSegments(int segmentsMin, int segmentsMax) {
  for (DoorView* d : DoorViews()) d->SetSegmentsSlider(segmentsMin, segmentsMax);
}

// With the switch on, only the first door's editor stays visible and stands for all of them.
// Visibility is set before LayoutDoors, which skips inactive editors.
void CupboardDoorsView::SetSingleTamplate(bool single) {
  for (DoorView* d : DoorViews()) d->GetSceneObject().SetActive(!single);
  if (!doors.empty() && doors.front().Exists()) doors.front()->GetSceneObject().SetActive(true);
  LayoutDoors();
}

bool CupboardDoorsView::SingleTamplate() const { return singleTamplate.Exists() && singleTamplate->GetIsOn(); }

void CupboardDoorsView::ChangeSegmentsAmount(int segments, CDCDoorObject* door) {
  // The editor passes its handle's current target, so null arrives here when the door was
  // destroyed after the editor was bound.
  if (!door) {
    engine::Log::Error("Try Call Null Door Object");
    return;
  }
  door->SetSegmentsCountAndUpdateMaterial(segments);
  if (SingleTamplate())
    for (DoorView* d : DoorViews()) d->SetSegmentsSliderAmount(segments);
}

void CupboardDoorsView::OnChangeSegmentTexture(TextureContainer* texture, DoorView* door, int segment,
                                               bool allSegments) {
  int doorIndex = 0;
  for (std::size_t i = 0; i < doors.size(); ++i)
    if (doors[i].Get() == door) doorIndex = static_cast<int>(i);
  // In single template mode the change is addressed to all doors. The index counts positions in
  // the full list, including entries whose editor is gone, so it keeps matching the order in which
  // the doors were shown.
  doorInfo = DoorInfo{SingleTamplate(), allSegments, segment, doorIndex};
  if (onChangeSegmentTexture) onChangeSegmentTexture(texture, doorInfo);
}

// Returns the live editors only. After a loss, positions in this list can differ from those in
// doors, so it must not be used to work out a door index.
std::vector<DoorView*> CupboardDoorsView::DoorViews() const {
  std::vector<DoorView*> views;
  for (const engine::Handle<DoorView>& d : doors)
    if (d.Exists()) views.push_back(d.Get());
  return views;
}

/* PANEL */

void CupboardDoorsPanel::SetDoorsAmount(int value, int maxAmount, std::function<void(float)> onValueChange) {
  // One handler at a time: a panel bound again rebuilds only the current door set.
  amountHandler_ = std::move(onValueChange);
  const engine::Handle<CupboardDoorsPanel> self(this);
  if (SizeValueInput* input = doorsAmountInput.Get()) {
    // The lower limit of 2 matches the smallest set CupboardDoorsConstuctor makes.
    input->SetInput(static_cast<float>(value), {2.0f, static_cast<float>(maxAmount)});
    input->onValueChangeEvent.RemoveAllListeners();
    input->onValueChangeEvent.AddListener([self](float amount) {
      if (self.Exists() && self->amountHandler_) self->amountHandler_(amount);
    });
  } else if (engine::ui::Slider* slider = doorsAmount.Get()) {
    slider->SetRange(2.0f, static_cast<float>(maxAmount));
    slider->SetValueWithoutNotify(static_cast<float>(value));
    slider->onValueChanged.RemoveAllListeners();
    slider->onValueChanged.AddListener([self](float amount) {
      if (self.Exists() && self->amountHandler_) self->amountHandler_(amount);
    });
  }
}

void CupboardDoorsPanel::SetDoors(const std::vector<CDCDoorObject*>& cupboardDoors,
                                  std::function<void(CDCDoorObject*, int, bool)> onChanged, int minSegments,
                                  int maxSegments) {
  if (doors.Exists()) doors->ShowDoors(cupboardDoors, std::move(onChanged), minSegments, maxSegments);
}

// The index passed to the handler is a position in names. The controller uses it directly on the
// furniture's slidingSystem, so both must be in the same order.
void CupboardDoorsPanel::SetSlindingTypeDropdown(const std::vector<std::string>& names,
                                                 std::function<void(int)> setSlidingType) {
  engine::ui::Dropdown* dropdown = slidingType.Get();
  if (!dropdown) return;
  dropdown->ClearOptions();
  dropdown->AddOptions(names);
  dropdown->onValueChanged.RemoveAllListeners();
  slidingHandler_ = std::move(setSlidingType);
  const engine::Handle<CupboardDoorsPanel> self(this);
  dropdown->onValueChanged.AddListener([self](int index) {
    if (self.Exists() && self->slidingHandler_) self->slidingHandler_(index);
  });
}

void CupboardDoorsPanel::SetDoorsMaterial(MaterialContainer* material, std::function<void()>, std::function<void()>) {
  // The row's own pickers are passed back in, so binding another door set exchanges the material
  // container and keeps the pickers.
  if (doorsMaterial.Exists()) doorsMaterial->InitMaterialPanel({material}, doorsMaterial->colorPicker.Get(), doorsMaterial->texturePicker.Get());
}

void CupboardDoorsPanel::SetDoorsBorderMaterial(MaterialContainer* material, std::function<void()>,
                                                std::function<void()>) {
  if (borderMaterial.Exists()) borderMaterial->InitMaterialPanel({material}, borderMaterial->colorPicker.Get(), borderMaterial->texturePicker.Get());
}

void CupboardDoorsPanel::ShowDoorsMaterial(bool show) {
  if (doorsMaterial.Exists()) doorsMaterial->GetSceneObject().SetActive(show);
}

bool CupboardDoorsPanel::DoorsMaterialShown() const {
  // Reports the row's own flag, so it can be true while the page around it is hidden.
  return doorsMaterial.Exists() && doorsMaterial->GetSceneObject().ActiveSelf();
}

void CupboardDoorsPanel::SetQaudSize(float height) {
  // A hidden panel has no frame to wait for: the slider takes the height at once.
  if (!GetSceneObject().ActiveInHierarchy()) {
    if (quadHeight.Exists()) quadHeight->SetValue(height);
    return;
  }
  StartTask(SetQuadSize(height));
}

engine::Task CupboardDoorsPanel::SetQuadSize(float height) {
  // The panel may be destroyed while the task waits for the next frame. The handle is taken before
  // the suspension, and after it only the handle is used, never this.
  const engine::Handle<CupboardDoorsPanel> self(this);
  co_await engine::NextFrame();
  if (self.Exists() && self->quadHeight.Exists()) self->quadHeight->SetValue(height);
}

/* CONTROLLER */

std::pair<int, int> SlidingSystemRange(Furniture* furniture) {
  if (!furniture) return {1, 5};
  const CupboardSlidingSystem* system = furniture->GetCurrentSlidingSystem();
  if (!system) return {1, 5};
  return {system->minSegmentsAmount, system->maxSegmentsAmount};
}

// Spreads one texture edit according to the two flags: all panels of all doors, one panel position
// across all doors, or all panels of one door. With both flags off no texture is assigned here and
// only the regrouping at the end runs.
void ApplyDoorsSegmentsTexture(CupboardDoorsConstuctor& cdc, TextureContainer* texture, const DoorInfo& doorInfo) {
  const std::vector<CDCDoorObject*> doorObjects = cdc.Doors();
  if (doorInfo.allDoors && doorInfo.allSegments) {
    for (CDCDoorObject* d : doorObjects) d->SetSegmentsTexture(texture);
  } else if (doorInfo.allDoors) {
    for (CDCDoorObject* d : doorObjects) {
      const std::vector<CDCDoorSegment*> segments = d->Segments();
      // Doors may have different panel counts, so each is checked by itself: index 3 is applied to
      // a door with four panels and skipped on one with two.
      if (doorInfo.segmentIndex >= 0 && doorInfo.segmentIndex < static_cast<int>(segments.size()))
        segments[static_cast<std::size_t>(doorInfo.segmentIndex)]->SetTexutre(texture, false);
    }
  } else if (doorInfo.allSegments) {
    if (doorInfo.doorIndex >= 0 && doorInfo.doorIndex < static_cast<int>(doorObjects.size()))
      doorObjects[static_cast<std::size_t>(doorInfo.doorIndex)]->SetSegmentsTexture(texture);
  }
  // Needed after every edit: a panel with a new texture leaves one group and joins another, and
  // both pictures have to be stretched over their new areas.
  cdc.UpdateAllDoorSegmentsTextures();
}

// The furniture is kept as a plain pointer, unlike the door set, so it must stay alive until this
// is called again with another one or with null.
void CupboardDoorsController::InitDoorsConstructor(CupboardDoorsConstuctor* cdc, Furniture* furniture) {
  cupboardDoorsConstuctor = cdc;
  currentFurniture = furniture;
  InitPanel();
}

void CupboardDoorsController::InitPanel() {
  CupboardDoorsPanel* panel = cupboardDoorsPanel.Get();
  CupboardDoorsConstuctor* cdc = cupboardDoorsConstuctor.Get();
  // Both the panel and the door set are needed; if either is gone, nothing is bound.
  if (!panel || !cdc) return;
  const engine::Handle<CupboardDoorsController> self(this);
  if (panel->doors.Exists())
    panel->doors->SetChangeTextureCallback([self](TextureContainer* texture, const DoorInfo& info) {
      if (self.Exists()) self->SetDoorsSegmentsTexture(texture, info);
    });
  // A set that has its doors already shows their count; the configured start value is a new one's.
  const std::size_t doorsNow = cdc->Doors().size();
  // A set with four doors shows 4; DoorsCount is used only when no door exists yet.
  const int shownCount = doorsNow == 0 ? DoorsCount : static_cast<int>(doorsNow);
  panel->SetDoorsAmount(shownCount, MaxDoorsAmount, [self](float amount) {
    if (self.Exists()) self->SetDoorsCount(amount);
  });
  const auto [minSegments, maxSegments] = SlidingSystemRange(currentFurniture);
  panel->SetDoors(
      cdc->Doors(),
      [self](CDCDoorObject* door, int segments, bool allDoors) {
        if (self.Exists()) self->ChangeSegmentsAmount(door, segments, allDoors);
      },
      minSegments, maxSegments);
  std::vector<std::string> names;
  if (currentFurniture)
    for (const CupboardSlidingSystem& s : currentFurniture->slidingSystem) names.push_back(s.name);
  panel->SetSlindingTypeDropdown(names, [self](int index) {
    if (self.Exists()) self->SetSlidingSystem(index);
  });
  panel->SetDoorsMaterial(cdc->DoorMaterial());
  panel->SetDoorsBorderMaterial(cdc->DoorBorderMaterial());
}

void CupboardDoorsController::SetDoorsCount(float amount) {
  CupboardDoorsConstuctor* cdc = cupboardDoorsConstuctor.Get();
  CupboardDoorsPanel* panel = cupboardDoorsPanel.Get();
  if (!cdc) return;
  // A fractional amount is cut, so 3.8 asks for 3 doors. A changed count rebuilds every door,
  // which leaves the old editors bound to destroyed objects, so SetDoors below must follow and
  // fetch the doors anew.
  cdc->SetDoorsCount(Truncate(amount));
  if (!panel) return;
  const engine::Handle<CupboardDoorsController> self(this);
  const auto [minSegments, maxSegments] = SlidingSystemRange(currentFurniture);
  panel->SetDoors(
      cdc->Doors(),
      [self](CDCDoorObject* door, int segments, bool allDoors) {
        if (self.Exists()) self->ChangeSegmentsAmount(door, segments, allDoors);
      },
      minSegments, maxSegments);
}

void CupboardDoorsController::SetSlidingSystem(int number) {
  if (!currentFurniture || number < 0 || number >= static_cast<int>(currentFurniture->slidingSystem.size())) return;
  const CupboardSlidingSystem system = currentFurniture->slidingSystem[static_cast<std::size_t>(number)];
  // Choosing the current system again does nothing, which spares the panel counts and the profile
  // from being applied a second time.
  if (system.name == currentFurniture->currentSlydingSystemName) return;
  currentFurniture->currentSlydingSystemName = system.name;
  CupboardDoorsPanel* panel = cupboardDoorsPanel.Get();
  // The counts are fitted to the new range before the profile is switched, so the profile is
  // applied to the doors' final panels. For a system of 2 to 4 panels, a door with 5 goes to 4 and
  // one with 1 goes to 2.
  if (panel && panel->doors.Exists()) panel->doors->SetDoorsSegments(system.minSegmentsAmount, system.maxSegmentsAmount);
  if (CupboardDoorsConstuctor* cdc = cupboardDoorsConstuctor.Get()) {
    // A system allowing just one panel per door takes the Korvet profile with borders and shows
    // the door material row; any other takes the Dalva profile and hides that row.
    if (system.maxSegmentsAmount == 1)
      cdc->SetKorvetSystem(true);
    else
      cdc->SetDalvaSystem();
  }
  if (panel) panel->ShowDoorsMaterial(system.maxSegmentsAmount == 1);
}

void CupboardDoorsController::SetDoorsSegmentsTexture(TextureContainer* texture, const DoorInfo& doorInfo) {
  if (CupboardDoorsConstuctor* cdc = cupboardDoorsConstuctor.Get()) ApplyDoorsSegmentsTexture(*cdc, texture, doorInfo);
}

void CupboardDoorsController::ChangeSegmentsAmount(CDCDoorObject* door, int segments, bool allDoors) {
  CupboardDoorsConstuctor* cdc = cupboardDoorsConstuctor.Get();
  // The all-doors request wins over the given door. If the door set is gone, the change falls back
  // to that single door.
  if (allDoors && cdc) {
    for (CDCDoorObject* d : cdc->Doors()) d->SetSegmentsCountAndUpdateMaterial(segments);
  } else if (door) {
    door->SetSegmentsCountAndUpdateMaterial(segments);
  }
}

/* BUILDING */

namespace {

// Fills three rows, at 0, 1 and 2 row heights. Their number must agree with kSegmentHeight, or the
// stacked editors would overlap or leave gaps.
SegmentView* MakeSegmentView(engine::Transform& parent, TexturesItemsPanel* textures, ColorPickerPanel* colors) {
  constexpr float width = 320;
  engine::SceneObject& row = Ui::Block(parent.GetSceneObject(), "Segment", 0, width, kSegmentHeight);
  auto* view = row.AddComponent<SegmentView>();
  view->title = &Ui::Label(row, "", Ui::kPad, 0, width);
  view->sizeInput = &Ui::NumberRow(row, "Высота", Ui::kRowHeight, width, false);
  CustomMaterialsPanel& material = Ui::MaterialRow(row, "Текстура", 2 * Ui::kRowHeight, width, textures, colors);
  view->customMaterialItem = material.materialItem.Get();
  return view;
}

DoorView* MakeDoorView(engine::Transform& parent, TexturesItemsPanel* textures, ColorPickerPanel* colors) {
  constexpr float width = 320;
  engine::SceneObject& row = Ui::Block(parent.GetSceneObject(), "Door", 0, width, kDoorHead);
  auto* view = row.AddComponent<DoorView>();
  view->title = &Ui::Label(row, "", Ui::kPad, 0, width, 16);
  view->segmentsAmountInput = &Ui::NumberRow(row, "Секций", Ui::kRowHeight, width, true);
  view->sameTemplate = &Ui::ToggleRow(row, "Одна текстура", 2 * Ui::kRowHeight, width);
  // Starts with no height directly below the three head rows; LayoutSegments gives it its size
  // once panel editors exist.
  engine::SceneObject& segments = Ui::Block(row, "Segments", kDoorHead, width, 0);
  view->segmentsRoot = &segments.GetTransform();
  // The factory keeps the two picker pointers and runs again whenever the panel count changes, so
  // the pickers must live as long as the editor.
  view->segmentPrefab = [textures, colors](engine::Transform& under) {
    return MakeSegmentView(under, textures, colors);
  };
  return view;
}

}  // namespace

CupboardDoorsPanel& CreateCupboardDoorsPanel(engine::SceneObject& parent, TexturesItemsPanel* textures,
                                             ColorPickerPanel* colors) {
  constexpr float width = 340;
  engine::SceneObject& root = Ui::Block(parent, "CupboardDoorsPanel", 0, width, 900);
  auto* panel = root.AddComponent<CupboardDoorsPanel>();
  float y = 0;
  panel->doorsAmountInput = &Ui::NumberRow(root, "Дверей", y, width, true);
  y += Ui::kRowHeight;
  panel->slidingType = &Ui::DropdownRow(root, "Система", y, width);
  y += Ui::kRowHeight;
  panel->quadHeight = &Ui::SliderRow(root, "Высота вставок", y, width);
  y += Ui::kRowHeight;
  panel->borderMaterial = &Ui::MaterialRow(root, "Профиль", y, width, textures, colors);
  y += Ui::kRowHeight;
  panel->doorsMaterial = &Ui::MaterialRow(root, "Двери", y, width, textures, colors);
  y += Ui::kRowHeight;
  engine::ui::Toggle& single = Ui::ToggleRow(root, "Один шаблон", y, width);
  y += Ui::kRowHeight;
  // By now y equals six row heights, the same number as kPanelRows. Adding or removing a row above
  // means changing that constant too, or LayoutDoors gives the page the wrong height.
  engine::SceneObject& doorsRoot = Ui::Block(root, "Doors", y, width, 0);
  // The view sits on the page itself while the door editors go into a child. This lets LayoutDoors
  // size both, replacing the initial page height of 900 once it runs.
  auto* view = root.AddComponent<CupboardDoorsView>();
  view->doorsRoot = &doorsRoot.GetTransform();
  view->singleTamplate = &single;
  view->texturePicker = textures;
  view->colorPicker = colors;
  view->doorPrefab = [textures, colors](engine::Transform& under) { return MakeDoorView(under, textures, colors); };
  const engine::Handle<CupboardDoorsView> bound(view);
  single.onValueChanged.AddPersistentListener([bound](bool on) {
    if (bound.Exists()) bound->SetSingleTamplate(on);
  });
  panel->doors = view;
  return *panel;
}

}  // namespace DuduverudIzeriv::Cupboard::Doors
