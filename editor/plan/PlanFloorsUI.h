#pragma once
// PlanFloorsUI: the list of the plan's floors, one entry per floor, the top floor first, with the
// selected floor marked. It selects a floor, adds one (a copy of the top floor's walls), removes
// the selected one and shows all floors at once, and rebuilds itself when a plan is made or loaded
// and whenever floors are added, removed or selected by any means.
// Lifecycle: OnCreate (plan manager events), OnStart (container, first build), OnDestroy.
// PlanFloorEntryUI: one entry; its press selects its floor. Lifecycle: OnDestroy (leaves the list).

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "plan/PlanArea.h"

namespace engine {
class SceneObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class PlanManager;
class PlanFloorsUI;

class PlanFloorEntryUI : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> m_nameText;
  engine::Color selectedColor{0.8f, 0.9f, 1, 1};
  engine::Handle<engine::ui::Image> background;
  engine::Color nonSelectedColor{1, 1, 1, 1};

  void Init(PlanArea::PlanFloor* floor, PlanFloorsUI* list);
  // "Этаж " and the floor's index, counted from 0.
  void UpdateData();
  void OnPress();
  void OnSelect();
  void OnDeselect();
  PlanFloorsUI* ParentUI() const { return parent_.Get(); }
  PlanArea::PlanFloor* Floor() const { return floor_.lock().get(); }
  const std::string& Label() const { return label_; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  void OnDestroy() override;

 private:
  engine::Handle<PlanFloorsUI> parent_;
  std::weak_ptr<PlanArea::PlanFloor> floor_;
  std::string label_;
};

class PlanFloorsUI : public engine::Component {
 public:
  engine::Handle<PlanManager> planManager;  // the plan manager of the scene when empty
  engine::Handle<engine::SceneObject> m_entryPrefab;
  engine::Handle<engine::SceneObject> m_florListParent;  // the own object when empty
  bool m_bShowAllFloors = false;

  void SelectFloorAt(int index);
  void AddNewFloor();
  void RemoveSelectedFloor();
  void ShowAllFloors(bool show);
  bool RemoveEntry(PlanFloorEntryUI* entry);
  PlanFloorEntryUI* GetEntry(const PlanArea::PlanFloor* floor) const;
  // The entries in the container's order (the top floor first).
  std::vector<PlanFloorEntryUI*> Entries() const;
  PlanFloorEntryUI* SelectedEntry() const { return m_selectedEntry.Get(); }

  void OnAreaChanged(PlanArea* area);
  void OnFloorModified(PlanArea::PlanFloor* floor, int index, FloorModifyAction action);
  void OnFloorSelected(PlanArea::PlanFloor* floor);
  void RebuildFloors(PlanArea* area);
  void Clear();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void CreateNewEntry(PlanArea::PlanFloor* floor);
  void SortFloorEntries();

  std::vector<engine::Handle<PlanFloorEntryUI>> m_entriesSet;
  engine::Handle<PlanFloorEntryUI> m_selectedEntry;
  engine::Handle<PlanArea> m_currentArea;
  engine::Subscription areaChanged_, deserializeEnd_, floorModified_;
};

}  // namespace DuduverudIzeriv
