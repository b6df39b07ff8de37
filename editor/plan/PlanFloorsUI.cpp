/*
 * Keeps a list of entries matching the floors of the current plan area. Manager events report a
 * changed or loaded area, and the area's own event reports added, removed and selected floors;
 * RebuildFloors then matches entries to floors, and OnFloorSelected moves the highlight. Presses
 * run the other way: the entry asks the list, and the list asks the manager to select by index.
 * Entries hold their floors weakly and take themselves out of the list when destroyed, so loops
 * that destroy entries work on a copy of the set.
 */
#include "editor/plan/PlanFloorsUI.h"


#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"

namespace DuduverudIzeriv {

/* ENTRY */

void PlanFloorEntryUI::OnCloned(const engine::CloneMap& map) {
  m_nameText = map.Remap(m_nameText);
  background = map.Remap(background);
}

void PlanFloorEntryUI::Init(PlanArea::PlanFloor* floor, PlanFloorsUI* list) {
  // A weak reference, so an entry never keeps a removed floor alive; RebuildFloors drops entries
  // whose floor is gone.
  floor_ = floor ? floor->weak_from_this() : std::weak_ptr<PlanArea::PlanFloor>();
  parent_ = list;
  UpdateData();
}

void PlanFloorEntryUI::UpdateData() {
  const PlanArea::PlanFloor* floor = Floor();
  if (!floor) return;
  label_ = "Этаж " + std::to_string(floor->Index());
  if (engine::ui::Text* text = m_nameText.Get()) text->SetText(label_);
}

void PlanFloorEntryUI::OnPress() {
  const PlanArea::PlanFloor* floor = Floor();
  // The index is asked of the floor at the press, not remembered from Init, so the entry still
  // selects its own floor after a renumbering.
  if (PlanFloorsUI* list = parent_.Get(); list && floor) list->SelectFloorAt(floor->Index());
}

void PlanFloorEntryUI::OnSelect() {
  if (engine::ui::Image* image = background.Get()) {
    // The present colour is saved for OnDeselect. Two selects in a row would save the highlight
    // itself as the normal colour, which is why OnFloorSelected deselects first.
    nonSelectedColor = image->GetColor();
    image->SetColor(selectedColor);
  }
}

void PlanFloorEntryUI::OnDeselect() {
  if (engine::ui::Image* image = background.Get()) image->SetColor(nonSelectedColor);
}

void PlanFloorEntryUI::OnDestroy() {
  // Covers an entry destroyed by other means than the list. During Clear the set is already empty,
  // and this call finds nothing.
  if (PlanFloorsUI* list = parent_.Get()) list->RemoveEntry(this);
}

/* LIST */

void PlanFloorsUI::OnCreate() {
  if (!planManager.Exists()) planManager = PlanManager::Inst.Get();
  if (!planManager.Exists())
    if (engine::World* world = engine::World::CurrentOrNull()) planManager = world->FindObjectOfType<PlanManager>(true);
  if (PlanManager* plan = planManager.Get()) {
    // The callbacks capture this, so the subscriptions are members and OnDestroy resets them.
    areaChanged_ = plan->onAreaChanged.Subscribe([this](PlanArea* area) { OnAreaChanged(area); });
    // The event reports a general room area. One that is not a PlanArea becomes null here, which
    // empties the list.
    deserializeEnd_ = plan->onDeserializeEnd.Subscribe(
        [this](RoomArea* area, Serialization::RoomAreaData*) { OnAreaChanged(dynamic_cast<PlanArea*>(area)); });
  }
}

void PlanFloorsUI::OnStart() {
  if (!m_florListParent.Exists()) m_florListParent = &GetSceneObject();
  // Catches up with an area that was set before the subscriptions existed.
  OnAreaChanged(planManager.Exists() ? planManager->Area() : nullptr);
}

void PlanFloorsUI::OnDestroy() {
  areaChanged_.Reset();
  deserializeEnd_.Reset();
  floorModified_.Reset();
}

void PlanFloorsUI::OnAreaChanged(PlanArea* area) {
  // The same area can be reported again, for instance after loading. Its subscription and entries
  // are then kept, and only the rebuild below runs.
  if (area != m_currentArea.Get()) {
    floorModified_.Reset();
    if (area)
      floorModified_ = area->onFloorModified.Subscribe(
          [this](PlanArea::PlanFloor* floor, int index, FloorModifyAction action) { OnFloorModified(floor, index, action); });
    Clear();
    m_currentArea = area;
  }
  RebuildFloors(area);
  if (area) OnFloorSelected(area->SelectedFloor());
}

void PlanFloorsUI::Clear() {
  // The set is emptied before anything is destroyed, because each dying entry calls RemoveEntry,
  // which would otherwise erase from the vector being walked.
  const auto entries = m_entriesSet;
  m_entriesSet.clear();
  m_selectedEntry.Reset();
  for (const auto& entry : entries)
    if (PlanFloorEntryUI* e = entry.Get()) engine::Object::DestroyImmediate(&e->GetSceneObject());
}

void PlanFloorsUI::RebuildFloors(PlanArea* area) {
  if (!area) return;
  std::vector<PlanArea::PlanFloor*> left;
  for (const auto& floor : area->Floors()) left.push_back(floor.get());
  // Entries that still have a floor are relabelled and kept, the others destroyed; what remains in
  // left needs a new entry. With entries for floors A and B and an area now holding B and C, A's
  // entry goes, B's stays and C gets one. The loop walks a copy since destroying an entry changes
  // the set.
  for (const auto& handle : std::vector(m_entriesSet)) {
    PlanFloorEntryUI* entry = handle.Get();
    if (!entry) continue;
    const auto it = std::find(left.begin(), left.end(), entry->Floor());
    if (it != left.end()) {
      entry->UpdateData();
      left.erase(it);
    } else {
      engine::Object::DestroyImmediate(&entry->GetSceneObject());
    }
  }
  for (PlanArea::PlanFloor* floor : left) CreateNewEntry(floor);
  SortFloorEntries();
  // Runs after the entries are created, as the selected floor may have had none until now.
  OnFloorSelected(area->SelectedFloor());
}

void PlanFloorsUI::CreateNewEntry(PlanArea::PlanFloor* floor) {
  const engine::SceneObject* prefab = m_entryPrefab.Get();
  engine::SceneObject* parent = m_florListParent.Exists() ? m_florListParent.Get() : &GetSceneObject();
  if (!prefab) return;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(*prefab, &parent->GetTransform());
  copy->SetActive(true);
  auto* entry = copy->GetComponent<PlanFloorEntryUI>();
  if (!entry) {
    // A template without the entry component would leave a dead row in the list, so the copy is
    // discarded.
    engine::Object::DestroyImmediate(copy);
    return;
  }
  m_entriesSet.emplace_back(entry);
  entry->Init(floor, this);
  // The copy's button presses its own entry (the template's listeners are not the copy's).
  if (auto* button = copy->GetComponent<engine::ui::Button>()) {
    button->onClick.RemoveAllListeners();
    // The handle makes a click that arrives after the entry's destruction do nothing.
    button->onClick.AddListener([e = engine::Handle<PlanFloorEntryUI>(entry)] {
      if (e.Exists()) e->OnPress();
    });
  }
}

void PlanFloorsUI::SortFloorEntries() {
  std::vector<PlanFloorEntryUI*> entries;
  for (const auto& handle : m_entriesSet)
    if (PlanFloorEntryUI* e = handle.Get(); e && e->Floor()) entries.push_back(e);
  // Highest index first. Each entry is then sent to the end in turn, so indices 1, 2, 3 end up as
  // 3, 2, 1 from the top, and children outside the set, such as the template, stand before them.
  std::stable_sort(entries.begin(), entries.end(),
                   [](PlanFloorEntryUI* a, PlanFloorEntryUI* b) { return a->Floor()->Index() > b->Floor()->Index(); });
  for (PlanFloorEntryUI* e : entries) e->GetTransform().SetAsLastSibling();
  // The container lays the entries out in their new order now, not at some later pass.
  const engine::SceneObject* container = m_florListParent.Exists() ? m_florListParent.Get() : &GetSceneObject();
  if (auto* rect = engine::ui::RectTransform::Of(*container)) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

std::vector<PlanFloorEntryUI*> PlanFloorsUI::Entries() const {
  std::vector<PlanFloorEntryUI*> result;
  const engine::SceneObject* parent = m_florListParent.Exists() ? m_florListParent.Get() : &GetSceneObject();
  const engine::Transform& t = parent->GetTransform();
  // Reads the parent's children, so the result follows the order on screen, while m_entriesSet
  // keeps the order of creation.
  for (std::size_t i = 0; i < t.GetChildCount(); ++i)
    if (auto* e = t.GetChild(i)->GetSceneObject().GetComponent<PlanFloorEntryUI>(); e && !e->IsDestroyed())
      result.push_back(e);
  return result;
}

void PlanFloorsUI::OnFloorModified(PlanArea::PlanFloor* floor, int index, FloorModifyAction action) {
  (void)index;
  switch (action) {
    case FloorModifyAction::Added:
      RebuildFloors(floor ? floor->parentArea.Get() : nullptr);
      break;
    case FloorModifyAction::Removed:
      RebuildFloors(m_currentArea.Get());
      break;
    case FloorModifyAction::SelectedChanged:
      OnFloorSelected(floor);
      break;
    default:
      break;
  }
}

void PlanFloorsUI::OnFloorSelected(PlanArea::PlanFloor* floor) {
  // The old entry gets its colour back before the new one saves its own; this matters when both
  // are the same entry, as after a rebuild. A null floor just leaves nothing selected.
  if (PlanFloorEntryUI* old = m_selectedEntry.Get()) old->OnDeselect();
  m_selectedEntry.Reset();
  if (PlanFloorEntryUI* entry = GetEntry(floor)) {
    m_selectedEntry = entry;
    entry->OnSelect();
  }
}

PlanFloorEntryUI* PlanFloorsUI::GetEntry(const PlanArea::PlanFloor* floor) const {
  if (!floor) return nullptr;
  for (const auto& handle : m_entriesSet)
    if (PlanFloorEntryUI* e = handle.Get(); e && e->Floor() == floor) return e;
  return nullptr;
}

bool PlanFloorsUI::RemoveEntry(PlanFloorEntryUI* entry) {
  // An entry in the middle of its destruction may already read as missing through its handle, so a
  // dead handle matches as well. One handle is erased per call.
  const auto it = std::find_if(m_entriesSet.begin(), m_entriesSet.end(),
                               [entry](const engine::Handle<PlanFloorEntryUI>& h) { return h.Get() == entry || !h.Exists(); });
  if (it == m_entriesSet.end()) return false;
  m_entriesSet.erase(it);
  return true;
}

void PlanFloorsUI::SelectFloorAt(int index) {
  // The other selecting methods come through here too, so that the show-all choice goes along with
  // each request.
  if (PlanManager* plan = planManager.Get()) plan->SelectFloor(index, !m_bShowAllFloors);
}

void PlanFloorsUI::AddNewFloor() {
  PlanArea* area = m_currentArea.Get();
  if (!area) return;
  if (!area->AddNewFloor_CopyLast()) return;
  // The count is taken after the addition: two floors become three, and index 3 is requested.
  SelectFloorAt(area->FloorsCount());
}

void PlanFloorsUI::RemoveSelectedFloor() {
  const PlanFloorEntryUI* entry = m_selectedEntry.Get();
  const PlanArea::PlanFloor* floor = entry ? entry->Floor() : nullptr;
  // No entry is touched here; the list follows when the area reports the removal.
  if (PlanManager* plan = planManager.Get(); plan && floor) plan->RemoveFloorAt(floor->Index());
}

void PlanFloorsUI::ShowAllFloors(bool show) {
  // Set before the area check, so a choice made without an area still holds for later selections,
  // and before SelectFloorAt, which reads it.
  m_bShowAllFloors = show;
  const PlanArea* area = m_currentArea.Get();
  if (!area) return;
  if (show) {
    // Floors are shown below the selected one, so showing all means selecting the top floor.
    // Switching off requests the selected floor again, only to pass on the new flag.
    SelectFloorAt(area->FloorsCount());
  } else {
    const PlanArea::PlanFloor* selected = area->SelectedFloor();
    SelectFloorAt(selected ? selected->Index() : 0);
  }
}

}  // namespace DuduverudIzeriv
