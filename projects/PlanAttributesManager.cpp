/*
 * Loads the choosable plan attributes and shows them as blocks of checkboxes, both for editing the
 * open plan and for filtering the list of rooms. The configuration gives the available names and
 * values; an editor controller or a browser filter adds the current selection and hands both to a
 * menu. A switched row reports to its block, the block sends its title with the full list of
 * active values to the menu, and the menu passes them to the controller or filter. The controller
 * writes to the plan at once, while the filter collects a selection that reaches the list when
 * applied. Menus can be initialised repeatedly: blocks are found again by name and rows by title.
 */
#include "projects/PlanAttributesManager.h"

#include "engine/core/Json.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "plan/PlanManager.h"
#include "projects/RoomsListPanel.h"

namespace DuduverudIzeriv {

namespace {

struct AttributesConfig : engine::JsonRecord {
  std::vector<Serialization::PlanAttribute> attributes;
  void Fields(engine::JsonFields& f) override { f("attributes", attributes); }
};

AttributeValues ToMap(const std::vector<Serialization::PlanAttribute>& list) {
  AttributeValues out;
  // Assignment by name, so when two entries share a name the values of the later one replace those
  // of the earlier.
  for (const auto& a : list) out[a.name] = a.attributes;
  return out;
}

// The pointer leads into the current plan's own data, so callers fetch it anew for each use and
// don't keep it; null means there is no plan manager or no plan area.
Serialization::PlanAttributes* CurrentPlanAttributes() {
  PlanManager* plan = PlanManager::Inst.Get();
  if (!plan || !plan->planArea.Exists()) return nullptr;
  return &plan->planArea->PlanAttributes;
}

}  // namespace

/* CONFIGURATION */

void PlanAttributesManager::ParceFromJson(const std::string& text) {
  if (text.empty()) {
    engine::Log::Error("PlanAttributesManager: the attributes configuration is empty");
    return;
  }
  // Parsed into a temporary and moved over at the end, so text that is empty or unreadable leaves
  // the earlier attributes in force.
  AttributesConfig config;
  try {
    engine::JsonUtility::FromJsonOverwrite(text, config);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("PlanAttributesManager: the attributes configuration is unreadable: ") + e.what());
    return;
  }
  attributes = std::move(config.attributes);
}

void PlanAttributesManager::ToJson() {
  AttributesConfig config;
  config.attributes = attributes;
  // The text is left in the `json` member, not returned, and is a snapshot: later changes to
  // `attributes` need another call.
  json = engine::JsonUtility::ToJson(config);
}

AttributeValues PlanAttributesManager::Available() const { return ToMap(attributes); }

/* ROWS, BLOCKS, MENU */

void PlanAttributeItem::Init(const std::string& name, bool isOn, std::function<void(bool)> onSwitch) {
  if (label.Exists()) label->SetText(name);
  if (materialCheckbox.Exists()) {
    // Set without notifying, so that filling the menu is not reported as a change of the
    // selection.
    materialCheckbox->SetIsOnWithoutNotify(isOn);
    // Init runs again when the row is reused. Without bound_ each run would add another listener,
    // and one click would call OnSwitch several times.
    if (!bound_) {
      engine::Handle<PlanAttributeItem> self(this);
      materialCheckbox->onValueChanged.AddListener([self](bool on) {
        if (self.Exists()) self->OnSwitch(on);
      });
      bound_ = true;
    }
  }
  onSwitchAction = std::move(onSwitch);
}

void PlanAttributeView::Init(const std::string& name, const std::vector<std::string>& items,
                             const std::vector<std::string>* currentItems, AttributesCallback onUpdate) {
  if (title.Exists()) title->SetText(name);
  // The object's name is the key by which PlanAttributesMenu::CreateAttribute finds this block
  // again, and OnUpdateItems falls back to it when there is no title label.
  GetSceneObject().SetName(name);
  for (const std::string& value : items) {
    // A null currentItems means the attribute has no stored selection, so its rows start switched
    // off.
    const bool on = currentItems && std::find(currentItems->begin(), currentItems->end(), value) != currentItems->end();
    CreatePai(value, on);
  }
  onUpdateAttributes = std::move(onUpdate);
}

PlanAttributeItem* PlanAttributeView::CreatePai(const std::string& item, bool isOn) {
  PlanAttributeItem* row = nullptr;
  // A row with this title is reused, so showing the menu again updates its state and callback and
  // adds no second row; a value listed twice also ends up as one row.
  for (const auto& pai : pais)
    if (pai.Exists() && pai->GetTitle() == item) row = pai.Get();
  if (!row) {
    if (!paiPrefab.Exists()) return nullptr;
    engine::SceneObject* object = engine::SceneObject::Instantiate(*paiPrefab, paiContainer.Get());
    object->SetActive(true);
    row = object->GetComponent<PlanAttributeItem>();
    if (!row) return nullptr;
    pais.emplace_back(row);
  }
  engine::Handle<PlanAttributeView> self(this);
  row->Init(item, isOn, [self](bool on) {
    if (self.Exists()) self->OnUpdateItems(on);
  });
  return row;
}

void PlanAttributeView::OnUpdateItems(bool isOn) {
  (void)isOn;
  // Sends the whole selection and not the single change, which is why isOn is unused: with rows A,
  // B and C of which A and C are on, the callback gets {A, C}, in row order. With none on it gets
  // an empty list.
  if (onUpdateAttributes) onUpdateAttributes(title.Exists() ? title->GetText() : GetSceneObject().GetName(), GetActiveItems());
}

std::vector<std::string> PlanAttributeView::GetActiveItems() const {
  std::vector<std::string> out;
  for (const auto& pai : pais)
    if (pai.Exists() && pai->GetStatus()) out.push_back(pai->GetTitle());
  return out;
}

void PlanAttributesMenu::Init(const AttributeValues& available, const AttributeValues& current,
                              AttributesCallback onUpdate) {
  // Driven by the available attributes: a name that occurs in `current` alone gets no block here.
  for (const auto& [name, values] : available) {
    const auto at = current.find(name);
    CreateAttribute(name, values, at == current.end() ? nullptr : &at->second);
  }
  onUpdateAtrributes = std::move(onUpdate);
  RefreshLayout();
}

void PlanAttributesMenu::RefreshLayout() {
  if (!container.Exists()) return;
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(container->GetSceneObject());
  if (!rect) return;
  // An active container is laid out at once, so the new rows have their places straight away; an
  // inactive one is just marked for a later rebuild.
  if (container->GetSceneObject().ActiveInHierarchy())
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  else
    engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

PlanAttributeView* PlanAttributesMenu::CreateAttribute(const std::string& title, const std::vector<std::string>& values,
                                                       const std::vector<std::string>* currentValues) {
  PlanAttributeView* block = nullptr;
  for (const auto& item : items)
    if (item.Exists() && item->GetSceneObject().GetName() == title) block = item.Get();
  if (!block) {
    if (!planAttributeViewPrefab.Exists()) return nullptr;
    engine::SceneObject* object = engine::SceneObject::Instantiate(*planAttributeViewPrefab, container.Get());
    object->SetActive(true);
    object->GetTransform().SetLocalScale({1, 1, 1});
    block = object->GetComponent<PlanAttributeView>();
    if (!block) return nullptr;
    items.emplace_back(block);
  }
  engine::Handle<PlanAttributesMenu> self(this);
  // The block outlives this call and keeps the callback, so it holds a handle to the menu and
  // checks it before use.
  block->Init(title, values, currentValues, [self](const std::string& t, const std::vector<std::string>& v) {
    if (self.Exists()) self->OnUpdateItems(t, v);
  });
  return block;
}

/* EDITOR SIDE */

void PlanAttributesController::OnStart() {
  if (!planAttributesMenu.Exists())
    if (engine::World* world = engine::World::CurrentOrNull()) planAttributesMenu = world->FindObjectOfType<PlanAttributesMenu>(true);
  if (planAttributesMenu.Exists()) planAttributesMenu->onShow.Add({this, &PlanAttributesController::InitAttributes});
}

// onShow was given a bare `this`, so the same object and method pair has to be removed before the
// controller goes.
void PlanAttributesController::OnDestroy() {
  if (planAttributesMenu.Exists()) planAttributesMenu->onShow.Remove({this, &PlanAttributesController::InitAttributes});
}

void PlanAttributesController::InitAttributes() {
  if (!planAttributesMenu.Exists()) return;
  AttributeValues current;
  // Read on each showing, so the switches follow the plan that is open at that moment; without a
  // plan `current` stays empty and the switches start off.
  if (Serialization::PlanAttributes* plan = CurrentPlanAttributes()) current = plan->ToDictionary();
  const PlanAttributesManager* manager = PlanAttributesManager::Instance();
  engine::Handle<PlanAttributesController> self(this);
  planAttributesMenu->Init(manager ? manager->Available() : AttributeValues{}, current,
                           [self](const std::string& t, const std::vector<std::string>& v) {
                             if (self.Exists()) self->OnUpdateAttributes(t, v);
                           });
}

void PlanAttributesController::OnUpdateAttributes(const std::string& title, const std::vector<std::string>& values) {
  try {
    // The plan is looked up at the moment of the switch, so the change goes to the plan that is
    // current then and is dropped when there is none. An exception ends in the log and does not
    // travel back into the checkbox's event.
    if (Serialization::PlanAttributes* plan = CurrentPlanAttributes()) plan->SetAttributes(title, values);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[PlanAttributesController] ") + e.what());
  }
}

void PlanAttributesController::TestSetAttributes1() {
  // Takes the same path as a switch in the menu, with a fixed list of values.
  OnUpdateAttributes("Стиль", {"Хай-тек", "Неоклассика", "Скандинавский", "Модерн"});
}

void PlanAttributesController::TestSetAttributes2() { OnUpdateAttributes("Тип планировки", {"тип 1", "тип 2", "тип 3"}); }

/* BROWSER SIDE */

void PlanAttributesFilter::OnStart() {
  if (!roomsListPanel.Exists()) roomsListPanel = RoomsListPanel::Instance();
}

void PlanAttributesFilter::Show() {
  // Activated before the menu is filled, because RefreshLayout rebuilds at once just for a
  // container that is active.
  if (filterPanel.Exists()) filterPanel->SetActive(true);
  InitFilter();
}

void PlanAttributesFilter::InitFilter() {
  if (!attributesMenu.Exists()) return;
  const PlanAttributesManager* manager = PlanAttributesManager::Instance();
  engine::Handle<PlanAttributesFilter> self(this);
  // The selection comes from the filter's own m_planAttributes and not from the open plan, so it
  // is still there when the panel is hidden and shown again.
  attributesMenu->Init(manager ? manager->Available() : AttributeValues{}, m_planAttributes.ToDictionary(),
                       [self](const std::string& t, const std::vector<std::string>& v) {
                         if (self.Exists()) self->OnUpdateAttributes(t, v);
                       });
}

void PlanAttributesFilter::Hide() {
  if (filterPanel.Exists()) filterPanel->SetActive(false);
}

void PlanAttributesFilter::OnUpdateAttributes(const std::string& title, const std::vector<std::string>& values) {
  try {
    // Records the choice alone; the list of rooms stays as it is until ApplyFilter.
    m_planAttributes.SetAttributes(title, values);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[PlanAttributeFilter] ") + e.what());
  }
}

void PlanAttributesFilter::ApplyFilter() {
  if (!roomsListPanel.Exists()) return;
  const AttributeValues selection = m_planAttributes.ToDictionary();
  // The pointer refers to a local copy and is valid for the duration of this call.
  roomsListPanel->Filter(&selection);
}

void PlanAttributesFilter::ClearFilter() {
  if (roomsListPanel.Exists()) roomsListPanel->ResetFilter();
  m_planAttributes.ClearAttributes();
  // Has to follow ClearAttributes, since InitFilter sets the switches from m_planAttributes;
  // called earlier it would show the old selection.
  InitFilter();
}

}  // namespace DuduverudIzeriv
