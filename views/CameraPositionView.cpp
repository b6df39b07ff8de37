/*
 * The list clones its template for each view, and each clone reports its controls through the list
 * to the owner's callbacks. Entries and list refer to each other by handles, so either may
 * disappear first. An entry holds its own copy of the view's data. Pressing delete or save only
 * notifies the owner; an entry leaves the list through RemoveItem, Clear or its own destruction.
 */
#include "views/CameraPositionView.h"

#include <algorithm>

#include "core/utils/UtilsUI.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace DuduverudIzeriv {

/* ENTRY */

void CameraPositionItemView::OnCloned(const engine::CloneMap& map) {
  // The copied handles are remapped from the template's parts to the matching parts of the clone.
  // Without this, Init would write its title and attach its listeners to the template. A new
  // control handle in the entry needs a line here too.
  title = map.Remap(title);
  includeInEstimateToggle = map.Remap(includeInEstimateToggle);
  saveButton = map.Remap(saveButton);
  deleteButton = map.Remap(deleteButton);
}

// CreateItem calls this on a fresh clone. Each listener set is emptied before one is added, so a
// repeated call does not make a click report twice.
void CameraPositionItemView::Init(const CameraPosition& camPos, CameraPositionView* view) {
  _camPos = camPos;
  _cameraPositionView = view;
  if (engine::ui::Text* text = title.Get()) {
    text->supportRichText = false;  // names come from project files: shown as written
    text->SetText(camPos.Name());
  }
  // Setting the value silently keeps the filling of the list from reaching the owner as if the
  // user had switched the toggle.
  if (engine::ui::Toggle* toggle = includeInEstimateToggle.Get()) toggle->SetIsOnWithoutNotify(camPos.showInEstimate);
  // The controls report to this entry; a copy of a template never reports to the template.
  const engine::Handle<CameraPositionItemView> self(this);
  if (auto* row = GetComponent<engine::ui::Button>()) {
    row->onClick.RemoveAllListeners();
    row->onClick.AddListener([self] {
      if (CameraPositionItemView* e = self.Get()) e->OnClick();
    });
  }
  // Unlike the delete button, the save button is held as a scene object, so its Button component
  // has to be looked up first.
  if (engine::SceneObject* save = saveButton.Get())
    if (auto* button = save->GetComponent<engine::ui::Button>()) {
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([self] {
        if (CameraPositionItemView* e = self.Get()) e->OnSave();
      });
    }
  if (engine::ui::Button* button = deleteButton.Get()) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self] {
      if (CameraPositionItemView* e = self.Get()) e->OnDelete();
    });
  }
  if (engine::ui::Toggle* toggle = includeInEstimateToggle.Get()) {
    toggle->onValueChanged.RemoveAllListeners();
    toggle->onValueChanged.AddListener([self](bool on) {
      if (CameraPositionItemView* e = self.Get()) e->OnToggle(on);
    });
  }
}

void CameraPositionItemView::OnClick() {
  if (CameraPositionView* list = _cameraPositionView.Get()) list->OnSelect(this);
}

void CameraPositionItemView::OnDelete() {
  if (CameraPositionView* list = _cameraPositionView.Get()) list->OnDelete(this);
}

void CameraPositionItemView::OnSave() {
  if (CameraPositionView* list = _cameraPositionView.Get()) list->OnSave(this);
}

void CameraPositionItemView::OnToggle(bool value) {
  // The own copy is updated before the list is told, so a callback that reads GetCameraPosition
  // already sees the new switch.
  _camPos.showInEstimate = value;
  if (CameraPositionView* list = _cameraPositionView.Get()) list->OnToggle(this, value);
}

void CameraPositionItemView::OnDestroy() {
  // This covers entries destroyed from outside the list. After RemoveItem or Clear the entry is no
  // longer listed, and the call changes nothing for it.
  if (CameraPositionView* list = _cameraPositionView.Get()) list->Forget(this);
}

/* LIST */

void CameraPositionView::OnStart() { RebuildLayout(); }

// Select, delete and save share one type, so swapped arguments would still compile; the toggle
// callback stands third, before save. An empty callback is allowed and simply not called.
void CameraPositionView::InitCallbacks(EntryCallback onSelect, EntryCallback onDelete, ToggleCallback onToggle,
                                       EntryCallback onSave) {
  onSelect_ = std::move(onSelect);
  onDelete_ = std::move(onDelete);
  onToggle_ = std::move(onToggle);
  onSave_ = std::move(onSave);
}

// Entries are added behind those already listed, so refilling needs a Clear first. The layout is
// rebuilt once at the end instead of once per entry.
void CameraPositionView::FillItems(const std::vector<CameraPosition>& items) {
  for (const CameraPosition& item : items) CreateItem(item, false);
  RebuildLayout();
}

CameraPositionItemView* CameraPositionView::CreateItem(const CameraPosition& item, bool updateLayout) {
  const engine::SceneObject* prefab = itemViewPrefab.Get();
  if (!prefab) return nullptr;
  engine::SceneObject* parent = container.Exists() ? container.Get() : &GetSceneObject();
  // Instantiate keeps the template's local placement under the new parent.
  engine::SceneObject* copy = engine::SceneObject::Instantiate(*prefab, &parent->GetTransform());
  // A clone of the inactive template is inactive as well and has to be switched on.
  copy->SetActive(true);
  auto* entry = copy->GetComponent<CameraPositionItemView>();
  // A template without an item view would leave a stray row under the parent, so the clone is
  // removed before returning null.
  if (!entry) {
    engine::Object::DestroyImmediate(copy);
    return nullptr;
  }
  entry->Init(item, this);
  _items.emplace_back(entry);
  if (updateLayout) RebuildLayout();
  return entry;
}

void CameraPositionView::RemoveItem(CameraPositionItemView* entry) {
  if (!entry) return;
  // Forgetting comes first, so Items and FindItem stop showing the entry at once, even while its
  // object still awaits destruction.
  Forget(entry);
  engine::Object::Destroy(&entry->GetSceneObject());
  RebuildLayout();  // closes the gap, a frame later when the entry is gone
}

void CameraPositionView::Clear() {
  // The loop runs over a copy with the member already emptied, because a destroyed entry calls
  // Forget, which erases from _items and would upset a loop over it.
  const auto items = _items;
  _items.clear();
  for (const auto& handle : items)
    if (CameraPositionItemView* e = handle.Get()) engine::Object::Destroy(&e->GetSceneObject());
}

CameraPositionItemView* CameraPositionView::FindItem(int id) const {
  // Dead handles and entries already marked as destroyed are skipped. Ids are not checked for
  // uniqueness when entries are created; with duplicates the earliest listed one is found.
  for (const auto& handle : _items)
    if (CameraPositionItemView* e = handle.Get(); e && !e->IsDestroyed() && e->GetCameraPosition().id == id) return e;
  return nullptr;
}

void CameraPositionView::Forget(const CameraPositionItemView* entry) {
  // Handles whose entry no longer exists are swept out in the same pass. An entry that is not
  // listed is no error.
  std::erase_if(_items, [entry](const engine::Handle<CameraPositionItemView>& h) { return !h.Exists() || h.Get() == entry; });
}

void CameraPositionView::RebuildLayout() {
  // The rebuild runs as a task of this component and is requested only while the panel is active;
  // changes made to an inactive panel do not queue one.
  if (layout.Exists() && GetSceneObject().ActiveInHierarchy()) StartTask(UtilsUI::RebuildLayout(layout));
}

void CameraPositionView::OnSelect(CameraPositionItemView* entry) {
  if (onSelect_) onSelect_(entry);
}
void CameraPositionView::OnDelete(CameraPositionItemView* entry) {
  if (onDelete_) onDelete_(entry);
}
void CameraPositionView::OnSave(CameraPositionItemView* entry) {
  if (onSave_) onSave_(entry);
}
void CameraPositionView::OnToggle(CameraPositionItemView* entry, bool value) {
  if (onToggle_) onToggle_(entry, value);
}

/* TEMPLATE */

namespace {

// Anchors and pivot sit at the middle of the left edge, so at.x is the gap from the parent's left
// side to the element's left side and at.y the shift from the vertical centre. The title at 8 with
// width 110 thus ends at 118, just before the toggle at 120.
engine::SceneObject& Element(const char* name, engine::SceneObject& parent, engine::Vector2 at, engine::Vector2 size) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin({0, 0.5f});
  rect->SetAnchorMax({0, 0.5f});
  rect->SetPivot({0, 0.5f});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return o;
}

engine::ui::Text* Label(engine::SceneObject& o, const char* text, int size) {
  auto* label = o.AddComponent<engine::ui::Text>();
  label->fontSize = size;
  label->alignment = engine::ui::TextAnchor::MiddleLeft;
  label->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
  // Text takes no pointer hits, so a click on a caption reaches the button or row beneath it.
  label->SetRaycastTarget(false);
  label->SetText(text);
  return label;
}

engine::ui::Button& TextButton(const char* name, const char* text, engine::SceneObject& parent, engine::Vector2 at) {
  engine::SceneObject& o = Element(name, parent, at, {80, 24});
  o.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.9f, 0.9f, 0.9f, 1));
  engine::SceneObject& caption = Element("text", o, {6, 0}, {70, 24});
  Label(caption, text, 12);
  return *o.AddComponent<engine::ui::Button>();
}

}  // namespace

// Only the parts and the handles to them are set up here. The listeners are attached by Init on
// each clone, and the title stays empty until then.
engine::SceneObject* CameraPositionView::CreateItemTemplate(engine::SceneObject& parent) {
  engine::SceneObject& row = Element("CameraPositionItem", parent, {0, 0}, {340, 30});
  row.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  row.AddComponent<engine::ui::Button>();
  auto* item = row.AddComponent<CameraPositionItemView>();
  item->title = Label(Element("title", row, {8, 0}, {110, 30}), "", 14);

  engine::SceneObject& toggleObject = Element("includeInEstimate", row, {120, 0}, {20, 20});
  toggleObject.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.85f, 0.85f, 0.85f, 1));
  engine::SceneObject& mark = Element("checkmark", toggleObject, {3, 0}, {14, 14});
  auto* markImage = mark.AddComponent<engine::ui::Image>();
  markImage->SetColor(engine::Color(0.2f, 0.5f, 0.9f, 1));
  // The mark covers most of the toggle's box, so it must let clicks through to the box.
  markImage->SetRaycastTarget(false);
  auto* toggle = toggleObject.AddComponent<engine::ui::Toggle>();
  toggle->graphic = markImage;
  item->includeInEstimateToggle = toggle;
  Label(Element("estimate", row, {144, 0}, {40, 30}), "В смету", 11);

  engine::ui::Button& save = TextButton("save", "Сохранить", row, {186, 0});
  item->saveButton = &save.GetSceneObject();
  item->deleteButton = &TextButton("delete", "Удалить", row, {270, 0});
  // Switched off, the template does not show up as a row of its own; CreateItem activates the
  // clones.
  row.SetActive(false);
  return &row;
}

}  // namespace DuduverudIzeriv
