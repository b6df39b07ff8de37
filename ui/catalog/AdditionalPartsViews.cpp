/*
 * Shows groups of interchangeable furniture parts and passes the user's choice back to the
 * furniture. AdditionalPartsGroupView sorts the groups and clones one entry for each that offers a
 * real choice; the entry clones a drop-down or a picture chooser and sets up the inputs for
 * transforms, anchors and amount. A choice travels the other way, from the chooser through the
 * entry to the callback given to Show. The picture chooser has its list drawn by the shared
 * AdditionalPartsPanel. Views keep plain pointers to parts owned by the groups, so those lists
 * must outlive the entries, while callbacks hold handles and do nothing once their target is gone.
 */
#include "ui/catalog/AdditionalPartsViews.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TextCase.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/LayoutRebuilder.h"
#include "furniture/FurnitureChangeblePart.h"
#include "furniture/FurnitureController.h"
#include "ui/toolkit/SizeValueInput.h"

namespace DuduverudIzeriv {

namespace {

// The pointers lead into the group's own list and are good only while that list is not rebuilt.
std::vector<AdditionalParts*> PartsOf(AditionalPartsGroup& g) {
  std::vector<AdditionalParts*> out;
  for (AdditionalParts& p : g.Parts()) out.push_back(&p);
  return out;
}

}  // namespace

/* DROP-DOWN CHOOSER */

void AdditionalPartsDropdownView::OnCloned(const engine::CloneMap& map) {
  title = map.Remap(title);
  partsDropdown = map.Remap(partsDropdown);
  // The clone has a dropdown of its own with no listeners yet; a flag copied as true would make
  // OnStart return early and leave it deaf.
  listening_ = false;
}

void AdditionalPartsDropdownView::OnStart() {
  CustomizeDropdown* dropdown = partsDropdown.Get();
  // The flag keeps a second start from adding the listeners twice, which would report each choice
  // twice.
  if (!dropdown || listening_) return;
  listening_ = true;
  const engine::Handle<AdditionalPartsDropdownView> self(this);
  dropdown->onValueChanged.AddListener([self](int index) {
    if (self.Exists()) self->OnSelectItem(index);
  });
  dropdown->onAllItemsCreated.Add([self](const std::vector<CustomizeDropdown::DropdownCustomItem>& entries) {
    if (self.Exists()) self->UpdateItems(entries);
  });
}

// The empty part and parts that ignore conditions never fail; for the rest CheckCondintion
// decides, and it is asked anew on each call.
bool AdditionalPartsDropdownView::Fails(const AdditionalParts& part) {
  return !part.Empty && !part.IgnoreConditions && !part.CheckCondintion();
}

void AdditionalPartsDropdownView::SetParts(std::vector<AdditionalParts*> groupParts, const std::string& name,
                                           const std::string& currentPart, PartChoice selectPart) {
  parts = std::move(groupParts);
  partsNames.clear();
  int selected = -1;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // A null part still gets an option with an empty name, so option i stays part i. OnSelectItem
    // and UpdateItems index by that.
    partsNames.push_back(parts[i] ? parts[i]->name : std::string());
    // No break here: among parts of the same name the last one is shown.
    if (parts[i] && parts[i]->name == currentPart) selected = static_cast<int>(i);
  }
  if (CustomizeDropdown* dropdown = partsDropdown.Get()) {
    dropdown->ClearOptions();
    dropdown->AddOptions(partsNames);
    // None of that name: the last option.
    if (selected < 0) selected = static_cast<int>(partsNames.size()) - 1;
    // Set without notifying, because showing the current part is not a choice by the user. With
    // four parts and no match option 3 is shown; with no parts the -1 is raised to 0.
    dropdown->SetValueWithoutNotify(std::max(selected, 0));
  }
  if (title.Exists()) title->SetText(name);
  onSelectItem = std::move(selectPart);
}

void AdditionalPartsDropdownView::OnSelectItem(int index) {
  if (index < 0 || index >= static_cast<int>(parts.size()) || !parts[static_cast<std::size_t>(index)]) return;
  const AdditionalParts& part = *parts[static_cast<std::size_t>(index)];
  // The list's own refusal: a part whose conditions fail is not taken.
  if (Fails(part)) {
    RefreshParts();
    return;
  }
  // Must be set before the callback, as the choice may itself lead to RefreshParts. The next such
  // call finds the flag, clears it and leaves the dropdown on what the user picked.
  lockRefresh = true;
  if (onSelectItem) onSelectItem(part);
}

void AdditionalPartsDropdownView::RefreshParts() {
  if (lockRefresh) {
    lockRefresh = false;
    return;
  }
  CustomizeDropdown* dropdown = partsDropdown.Get();
  if (!dropdown) return;
  // Starts from the shown value, so the dropdown stays put when no part reports itself selected.
  // If several do, the last one wins.
  int selected = dropdown->GetValue();
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (parts[i] && parts[i]->IsSelected()) selected = static_cast<int>(i);
  dropdown->SetValueWithoutNotify(selected);
}

void AdditionalPartsDropdownView::UpdateItems(const std::vector<CustomizeDropdown::DropdownCustomItem>& entries) {
  // Entries and parts are matched by index, and the shorter list ends the loop. A failing part is
  // greyed and cannot be clicked; OnSelectItem checks again, since conditions may change while the
  // list is open.
  for (std::size_t i = 0; i < entries.size() && i < parts.size(); ++i) {
    if (!parts[i] || !Fails(*parts[i])) continue;
    if (engine::ui::Text* text = entries[i].text.Get()) text->SetColor(disabledColor);
    if (engine::ui::Toggle* toggle = entries[i].toggle.Get()) toggle->SetInteractable(false);
  }
}

/* PICTURE CHOOSER */

void AdditionalPartsImageView::OnCloned(const engine::CloneMap& map) {
  title = map.Remap(title);
  icon = map.Remap(icon);
}

// Gives the first part of that name, or null when there is none; null parts are passed over.
AdditionalParts* AdditionalPartsImageView::Find(const std::string& name) const {
  for (AdditionalParts* p : parts)
    if (p && p->name == name) return p;
  return nullptr;
}

void AdditionalPartsImageView::SetParts(std::vector<AdditionalParts*> groupParts, const std::string& name,
                                        const std::string& currentPart, PartChoice callback) {
  parts = std::move(groupParts);
  selectPart = std::move(callback);
  groupName_ = name;
  if (title.Exists()) title->SetText(name);
  items.clear();
  // Has to come after parts and groupName_ are set, which it reads, and before the loop, so that
  // the added empty choice gets a card too.
  AddEmptyItemIfNeeded();
  for (AdditionalParts* p : parts) {
    if (!p) continue;
    // The last value marks the card as disabled, by the same rule as the drop-down's Fails.
    // UpdateItems works it out again each time the panel is opened.
    items.push_back({p->name, p->GetIconUrl(), p->Empty, !p->Empty && !p->IgnoreConditions && !p->CheckCondintion()});
  }
  SetCurrent(currentPart);
}

void AdditionalPartsImageView::AddEmptyItemIfNeeded() {
  // A group that brings its own empty part keeps it, so the choice does not appear twice.
  if (Find(kEmptyPart)) return;
  // The group's own list is left as it is (others hold pointers into it): the empty choice is
  // this view's.
  emptyPart_ = AdditionalParts();
  emptyPart_.name = kEmptyPart;
  emptyPart_.Empty = true;
  const AdditionalParts* first = parts.empty() ? nullptr : parts.front();
  emptyPart_.groupName = first ? first->groupName : groupName_;
  // This pointer leads into the view itself, so it is good for as long as the view lives.
  parts.push_back(&emptyPart_);
}

void AdditionalPartsImageView::SetCurrent(const std::string& currentPart) {
  BaseItemView* view = icon.Get();
  if (!view) return;
  const AdditionalParts* part = Find(currentPart);
  // The empty part and a name not found in the list get no picture, only the name.
  const std::string url = part && !part->Empty ? part->GetIconUrl() : std::string();
  const engine::Handle<AdditionalPartsImageView> self(this);
  // A click on the picture does not change the part; it goes to OnSelect, which opens the list.
  view->SetItem(currentPart, url, nullptr, [self](const std::string& name) {
    if (self.Exists()) self->OnSelect(name);
  });
}

void AdditionalPartsImageView::UpdateItems() {
  for (ItemInfo& item : items)
    if (const AdditionalParts* p = Find(item.name)) item.disabled = !p->Empty && !p->IgnoreConditions && !p->CheckCondintion();
}

// Opens the parts panel with this group's cards. The name passed in is not used, as the whole list
// is shown whichever part is current.
void AdditionalPartsImageView::OnSelect(const std::string&) {
  UpdateItems();
  AdditionalPartsPanel* panel = AdditionalPartsPanel::inst();
  if (!panel) return;
  const engine::Handle<AdditionalPartsImageView> self(this);
  // The panel is shared and may still show these cards after this view is destroyed, hence the
  // handle in the callback.
  panel->FillItems(items, [self](const std::string& name) {
    if (self.Exists()) self->ChangePart(name);
  });
  panel->SetName(groupName_);
  panel->ShowInRightSlot();
}

// Called from the panel with the name on the clicked card. The choice is reported first and the
// picture is changed afterwards; a name the list does not hold changes nothing.
void AdditionalPartsImageView::ChangePart(const std::string& part) {
  const AdditionalParts* chosen = Find(part);
  if (!chosen) return;
  if (selectPart) selectPart(*chosen);
  SetCurrent(part);
}

/* GROUP ENTRY */

void AdditionalPartsItemView::OnCloned(const engine::CloneMap& map) {
  dropdownTemplate = map.Remap(dropdownTemplate);
  imageTemplate = map.Remap(imageTemplate);
  position = map.Remap(position);
  scale = map.Remap(scale);
  rotation = map.Remap(rotation);
  anchorsPanel = map.Remap(anchorsPanel);
  anchorsDropdown = map.Remap(anchorsDropdown);
  anchorsTitle = map.Remap(anchorsTitle);
  amountInput = map.Remap(amountInput);
  // A clone starts with no choosers of its own; handles copied from the source would let Clear
  // destroy the source's objects.
  dropdowns.clear();
  iamges.clear();
  // Lets SetAmountInput add the listener to the clone's own input.
  amountInited = false;
}

// Ties the entry to one group. The amount comes last, because it needs the controller found here
// and the name of the part in use.
void AdditionalPartsItemView::Init(AditionalPartsGroup& apg, PartChoice callback, const std::string& selected) {
  groupName_ = apg.name;
  // The amounts belong to the furniture that chose the group's part, else to the group's owner.
  FurnitureController* controller = nullptr;
  // The part's root furniture is tried first; when the group's controller is no changeable part,
  // or its root is no FurnitureController, the group's rootController is used. Both may fail, and
  // SetAmountInput then returns without touching the input.
  if (auto* part = dynamic_cast<FurnitureChangeblePart*>(apg.controller.Get()))
    controller = dynamic_cast<FurnitureController*>(part->rootFurnitureController.Get());
  if (!controller) controller = dynamic_cast<FurnitureController*>(apg.rootController.Get());
  amountController_ = controller;
  onSelectPart = std::move(callback);
  CreateSelectionItem(apg, selected);
  SetTransforms(apg);
  SetAnchorsDropdown(apg);
  std::string partName = selected;
  // The same order as in CreateSelectionItem: the name passed in, then the group's selected part,
  // then its currentPart. If the two differed, the chooser and the amount could speak of different
  // parts.
  if (partName.empty()) partName = !apg.SelectedPart().empty() ? apg.SelectedPart() : apg.currentPart;
  SetAmountInput(controller, apg.name, partName);
}

void AdditionalPartsItemView::OnSelectPart(const AdditionalParts& part) {
  // The owner hears of the choice first, so the amount record read next is the one the choice left
  // behind.
  if (onSelectPart) onSelectPart(part);
  SetAmountInput(amountController_.Get(), groupName_, part.name);
}

void AdditionalPartsItemView::CreateSelectionItem(AditionalPartsGroup& parts, const std::string& selected) {
  std::string current = selected;
  if (current.empty()) current = !parts.SelectedPart().empty() ? parts.SelectedPart() : parts.currentPart;
  const engine::Handle<AdditionalPartsItemView> self(this);
  const PartChoice choose = [self](const AdditionalParts& part) {
    if (self.Exists()) self->OnSelectPart(part);
  };
  engine::SceneObject* made = nullptr;
  // A group with icons still gets the drop-down when there is no picture template. With neither
  // template no chooser is made and the rest of the entry works without one.
  if (parts.HaveIcon() && imageTemplate.Exists()) {
    made = engine::SceneObject::Instantiate(imageTemplate->GetSceneObject(), &GetTransform());
    auto* view = made->GetComponent<AdditionalPartsImageView>();
    view->SetParts(PartsOf(parts), parts.name, current, choose);
    iamges.emplace_back(view);
  } else if (dropdownTemplate.Exists()) {
    made = engine::SceneObject::Instantiate(dropdownTemplate->GetSceneObject(), &GetTransform());
    auto* view = made->GetComponent<AdditionalPartsDropdownView>();
    view->SetParts(PartsOf(parts), parts.name, current, choose);
    dropdowns.emplace_back(view);
  }
  if (!made) return;
  made->SetActive(true);
  // The name is a key here: SelectGroup finds the chooser by comparing it with the group's name.
  made->SetName(parts.name);
  // Puts the chooser above the transform, anchor and amount rows that were in the template from
  // the start.
  made->GetTransform().SetSiblingIndex(0);
}

void AdditionalPartsItemView::SetTransforms(AditionalPartsGroup& apg) {
  auto* part = dynamic_cast<FurnitureChangeblePart*>(apg.controller.Get());
  // Groups not driven by a changeable part have no model to move; the inputs stay hidden as the
  // template left them.
  if (!part) return;
  using Apply = void (FurnitureChangeblePart::*)(const engine::Vector3&);
  struct Row {
    ITransformParamsInput* input;
    const Size* record;
    Apply apply;
  };
  // Each row ties an input to the size record it shows and the setter it drives, so the loop below
  // treats offset, scale and rotation alike.
  const Row rows[3] = {{position.Get(), &apg.position, &FurnitureChangeblePart::SetModelOffset},
                       {scale.Get(), &apg.scale, &FurnitureChangeblePart::SetModelScale},
                       {rotation.Get(), &apg.rotation, &FurnitureChangeblePart::SetModelRotation}};
  const engine::Handle<FurnitureChangeblePart> target(part);
  ITransformParamsInput* last = nullptr;
  for (const Row& row : rows) {
    // The plain entry template has none of these inputs, so all three rows are skipped for it.
    if (!row.input) continue;
    if (!row.record->IsEnable()) {
      row.input->GetSceneObject().SetActive(false);
      continue;
    }
    row.input->GetSceneObject().SetActive(true);
    row.input->SetSize(*row.record);
    row.input->SetContraintsFlags(static_cast<int>(row.record->constraints));
    const Apply apply = row.apply;
    // The member pointer is captured by value, as rows is gone when the callback runs. A part
    // destroyed in the meantime is left alone.
    row.input->SetCallback([target, apply](const engine::Vector3& value) {
      if (FurnitureChangeblePart* p = target.Get()) (p->*apply)(value);
    });
    row.input->SetChangeVariantCallback([target, apply](const BaseSize& variant) {
      // A variant's width, height and length become x, y and z: 40, 50 and 60 call the setter with
      // (40, 50, 60).
      if (FurnitureChangeblePart* p = target.Get()) (p->*apply)(engine::Vector3(variant.width, variant.height, variant.length));
    });
    row.input->SetActiveBottomDivider(false);
    last = row.input;
  }
  // Only the lowest input shown has a divider. With position and rotation enabled and scale not,
  // position loses its divider and rotation gets one.
  if (last) last->SetActiveBottomDivider(true);
}

void AdditionalPartsItemView::SetAnchorsDropdown(AditionalPartsGroup& apg) {
  // Hidden first, so the early return below leaves no panel of an earlier group in view.
  if (anchorsPanel.Exists()) anchorsPanel->SetActive(false);
  auto* part = dynamic_cast<FurnitureChangeblePart*>(apg.controller.Get());
  engine::ui::Dropdown* dropdown = anchorsDropdown.Get();
  if (!part || !dropdown) return;
  dropdown->ClearOptions();
  // The previous listener goes before a new one is added; otherwise a second Init would move the
  // earlier part as well.
  dropdown->onValueChanged.RemoveAllListeners();
  std::vector<std::string> options;
  // Labels count from 1 while the index handed to SelectAnchor counts from 0: three anchors read 1
  // to 3, and the second one selects anchor 1.
  for (int i = 0; i < part->GetAnchorsAmount(); ++i) options.push_back("Положение " + std::to_string(i + 1));
  dropdown->AddOptions(options);
  // A negative currentAnchor is shown as the first position.
  dropdown->SetValueWithoutNotify(std::max(part->currentAnchor, 0));
  const engine::Handle<FurnitureChangeblePart> partHandle(part);
  dropdown->onValueChanged.AddListener([partHandle](int index) {
    if (FurnitureChangeblePart* p = partHandle.Get()) p->SelectAnchor(index);
  });
  if (anchorsPanel.Exists()) anchorsPanel->SetActive(!options.empty());
  if (anchorsTitle.Exists()) anchorsTitle->SetText("Положение для " + apg.name);
}

void AdditionalPartsItemView::SetAmountInput(FurnitureController* controller, const std::string& groupName,
                                             const std::string& partName) {
  SizeValueInput* input = amountInput.Get();
  if (!input || !controller) return;
  // Compared in lower case, so the names that stand for no part are known in any spelling of
  // capitals. Such a part, like an empty name, has no amount to set.
  const std::string lower = engine::TextCase::ToLower(partName);
  AdditionalPartForPrice* record =
      partName.empty() || lower == "отсутствует" || lower == "empty" ? nullptr : controller->GetAdditionalPartsForPrice(groupName);
  input->GetSceneObject().SetActive(record != nullptr);
  if (!record) return;
  input->SetInputValue(static_cast<float>(record->amount));
  // This method runs again on every choice of a part. The value above is renewed each time, but a
  // second listener would store each amount twice.
  if (amountInited) return;
  amountInited = true;
  const engine::Handle<FurnitureController> fc(controller);
  input->onValueChangeEvent.AddListener([fc, groupName](float value) {
    // Whole pieces: 2.7 counts 2; what is not a number is not taken.
    if (!std::isfinite(value)) return;
    if (FurnitureController* f = fc.Get()) f->SetAdditionalPartsForPriceAmount(groupName, static_cast<int>(value));
  });
}

void AdditionalPartsItemView::SelectGroup(const std::string& name) {
  // Only picture choosers answer, by opening the parts panel; a group shown as a drop-down is left
  // as it is.
  for (const auto& h : iamges)
    if (AdditionalPartsImageView* view = h.Get(); view && view->GetSceneObject().GetName() == name) view->OnSelect(name);
}

void AdditionalPartsItemView::RefreshItems() {
  // Picture choosers need no refresh here, as they check their conditions when they are opened.
  for (const auto& h : dropdowns)
    if (AdditionalPartsDropdownView* view = h.Get()) view->RefreshParts();
}

void AdditionalPartsItemView::Clear() {
  // A handle whose view is already gone gives null and is skipped.
  for (const auto& h : dropdowns)
    if (AdditionalPartsDropdownView* view = h.Get()) engine::Object::DestroyImmediate(&view->GetSceneObject());
  for (const auto& h : iamges)
    if (AdditionalPartsImageView* view = h.Get()) engine::Object::DestroyImmediate(&view->GetSceneObject());
  dropdowns.clear();
  iamges.clear();
}

/* GROUP LIST */

int AdditionalPartsGroupView::GroupKey(AditionalPartsGroup* g) {
  // A higher key stands higher in the list. A group without parts gets 0, and a sortId other than
  // 0 overrides the names. Otherwise known names rank from 1000 for worktops down to 996 for
  // handles, and the rest rank by their number of parts: a group of 5 gets 5 and comes after all
  // of those.
  if (!g || g->Parts().empty()) return 0;
  if (g->sortId != 0) return g->sortId;
  const std::string name = engine::TextCase::ToLower(g->name);
  if (name == "столешницы") return 1000;
  if (name.find("духовые") != std::string::npos) return 997;
  if (name.find("варочные") != std::string::npos) return 998;
  if (name.find("мойки") != std::string::npos) return 999;
  if (name.find("ручки") != std::string::npos) return 996;
  return static_cast<int>(g->Parts().size());
}

void AdditionalPartsGroupView::Show(std::vector<AditionalPartsGroup*> groups, PartChoice selectPart,
                                    OnGetSelectedPart getSelected, FurnitureController* furnitureController) {
  // Entries of other furniture are destroyed at once, since their parts and callbacks belong to
  // it. For the same furniture the entries are kept.
  if (currentFC.Get() != furnitureController) {
    group.clear();
    Clear();
  }
  currentFC = furnitureController;
  // Read before anything is shown, as it decides who fills the list: OnEnable for a hidden
  // section, the last line of this method for one already in view.
  const bool wasActive = GetSceneObject().ActiveSelf();
  group = std::move(groups);
  onSelectPart = std::move(selectPart);
  onGetCurrentSelectedPart = std::move(getSelected);
  if (!wasActive) {
    // Fills itself when enabled without entries.
    Show();
    return;
  }
  if (items.empty()) FillItems();
}

void AdditionalPartsGroupView::OnEnable() {
  // FillItems calls Show itself; the check on items keeps that from starting another fill.
  if (!group.empty() && items.empty()) FillItems();
}

void AdditionalPartsGroupView::FillItems() {
  Clear();
  // A copy is sorted, so group keeps the order the caller gave.
  std::vector<AditionalPartsGroup*> ordered = group;
  // Every group is initialised before the sort, because GroupKey reads its parts.
  for (AditionalPartsGroup* g : ordered)
    if (g) g->Init();
  // Highest key first. The sort is stable, so groups with equal keys, such as two unnamed ones of
  // 4 parts, keep the caller's order.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](AditionalPartsGroup* a, AditionalPartsGroup* b) { return GroupKey(a) > GroupKey(b); });
  const engine::Handle<AdditionalPartsGroupView> self(this);
  for (AditionalPartsGroup* g : ordered) {
    // A group with a single part offers nothing to choose and gets no entry.
    if (!g || g->Parts().size() < 2 || !additionalPartsItemView.Exists()) continue;
    engine::Transform* parent = content.Exists() ? &content->GetTransform() : &GetTransform();
    const AdditionalPartsItemView* made =
        g->IsTransformEnabled() && additionalPartsItemViewWithTransform.Exists() ? additionalPartsItemViewWithTransform.Get()
                                                                                 : additionalPartsItemView.Get();
    engine::SceneObject* o = engine::SceneObject::Instantiate(made->GetSceneObject(), parent);
    o->SetActive(true);
    auto* entry = o->GetComponent<AdditionalPartsItemView>();
    if (!entry) continue;
    // May be empty, in which case Init falls back on what the group itself reports.
    const std::string selected = onGetCurrentSelectedPart ? onGetCurrentSelectedPart(g->name) : std::string();
    entry->Init(*g, [self](const AdditionalParts& part) {
      if (self.Exists()) self->OnSelectPart(part);
    }, selected);
    items.emplace_back(entry);
    // SelectGroup looks entries up by this name.
    o->SetName(g->name);
    // The entry of a hidden group is still kept in items, so the section counts as filled even
    // when it holds nothing else.
    if (g->hideInUI) o->SetActive(false);
  }
  if (items.empty()) {
    Hide();
    return;
  }
  Show();
  // Laid out at once: the entries stand where they are pointed at.
  if (engine::ui::RectTransform* column = content.Get()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*column);
}

void AdditionalPartsGroupView::SelectGroup(const std::string& name) {
  // The name is matched twice, here on the entry and then on the chooser inside it; both were
  // named after the group.
  for (const auto& h : items)
    if (AdditionalPartsItemView* entry = h.Get(); entry && entry->GetSceneObject().GetName() == name) entry->SelectGroup(name);
}

void AdditionalPartsGroupView::RefreshItems() {
  for (const auto& h : items)
    if (AdditionalPartsItemView* entry = h.Get()) entry->RefreshItems();
}

void AdditionalPartsGroupView::Clear() {
  // Destroying the entry's object takes its chooser along, since that is a child of it.
  for (const auto& h : items)
    if (AdditionalPartsItemView* entry = h.Get()) engine::Object::DestroyImmediate(&entry->GetSceneObject());
  items.clear();
}

void AdditionalPartsGroupView::ClearAllItems() {
  // With group emptied as well, enabling the section again does not bring the old entries back.
  group.clear();
  if (!items.empty()) Clear();
}

void AdditionalPartsGroupView::OnSelectPart(const AdditionalParts& part) {
  if (onSelectPart) onSelectPart(part);
}

/* PARTS PANEL */

AdditionalPartsPanel* AdditionalPartsPanel::inst() {
  // The handle is tested each time, so a destroyed panel is looked up afresh instead of being
  // returned. The search may find nothing, and callers have to expect null.
  if (instance_.Exists()) return instance_.Get();
  if (engine::World* world = engine::World::CurrentOrNull())
    if (auto* found = world->FindObjectOfType<AdditionalPartsPanel>(true)) instance_ = found;
  return instance_.Get();
}

void AdditionalPartsPanel::OnCreate() { instance_ = this; }

void AdditionalPartsPanel::OnDestroy() {
  // Cleared only by the panel that is registered; an older one destroyed later must not wipe out
  // its successor.
  if (instance_.Get() == this) instance_.Reset();
}

void AdditionalPartsPanel::ShowHide() {
  engine::Log::Info("ShowHide");
  GetSceneObject().SetActive(!GetSceneObject().ActiveSelf());
}

void AdditionalPartsPanel::ShowPreviousPanel() {
  // The hook, when set, decides what replaces this panel; without one the panel just closes.
  if (showPreviousPanel)
    showPreviousPanel();
  else
    Hide();
}

void AdditionalPartsPanel::FillItemsWithAdditionalParts(AditionalPartsGroup& aditionalPartsGroup, PartChoice onSelectPart) {
  // Comes before the parts are read, for the cards as well as for the copy.
  aditionalPartsGroup.Init();
  std::vector<ItemInfo> cards;
  // No card is disabled here; conditions are not checked on this path, unlike in
  // AdditionalPartsImageView.
  for (const AdditionalParts& part : aditionalPartsGroup.Parts()) cards.push_back({part.name, part.GetIconUrl(), part.Empty, false});
  // The cards keep their own copy of the parts: they may outlive the group's list.
  const std::vector<AdditionalParts> parts = aditionalPartsGroup.Parts();
  const std::string groupName = aditionalPartsGroup.name;
  // The clicked name is looked up in the copied parts, and the first match is reported. The part
  // passed on is the copy, so it does not reflect later changes to the group's list.
  FillItems(cards, [parts, onSelectPart = std::move(onSelectPart)](const std::string& name) {
    if (!onSelectPart) return;
    for (const AdditionalParts& part : parts)
      if (part.name == name) {
        onSelectPart(part);
        return;
      }
  });
  SetName(groupName);
  ShowInRightSlot();
}

void AdditionalPartsPanel::ShowInRightSlot() {
  // The hook lets the owner of the right slot place the panel; without one it is shown where it
  // stands.
  if (showInRightSlot)
    showInRightSlot(*this);
  else
    Show();
}

}  // namespace DuduverudIzeriv
