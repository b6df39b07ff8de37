/*
 * Wires three small editor views to the objects that do their work. The composition panel holds
 * callbacks that are bound to one loader at a time, and its On... methods read the drop-down and
 * pass the chosen name through those callbacks. The hot key list is built once by cloning a
 * template for each entry the manager reports. The save panel only forwards the typed name to the
 * editor. Optional parts are held in handles and tested before use, so a screen may leave them
 * out.
 */
#include "ui/panels/SmallViews.h"

#include "editor/RoomTestGUI.h"
#include "editor/tools/HotKeysManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "scene/room/CompositionLoader.h"

namespace DuduverudIzeriv {

/* COMPOSITIONS */

void CompositionLoaderPanel::SetCompositionLoader(CompositionLoader* loader) {
  _compositionLoaderRef = loader;
  if (!loader) {
    Hide();
    return;
  }
  // The callbacks are stored and may run after the loader is gone, so they capture a handle and
  // test it on each call instead of keeping the raw pointer.
  const engine::Handle<CompositionLoader> ref(loader);
  const engine::Handle<CompositionLoaderPanel> self(this);
  onSelectComposition = [ref](const std::string& name) {
    if (ref.Exists()) ref->LoadCompasition(name);
  };
  onSaveCompositionToFile = [ref] {
    if (ref.Exists()) ref->SaveToFileComposition();
  };
  onSaveCompositionToPlayerPrefs = [ref] {
    if (ref.Exists()) ref->SaveToPlayersPrefsComposition();
  };
  onDeleteComposition = [ref](const std::string& name) {
    if (ref.Exists()) ref->DeleteCompоsition(name);
  };
  // This callback also writes to the panel, hence the second handle. Either object being gone
  // turns the refresh into a no-op.
  onUpdateCompositionsList = [ref, self] {
    if (ref.Exists() && self.Exists()) self->FillCompsotionsDropdown(ref->GetNames());
  };
  FillCompsotionsDropdown(loader->GetNames());
  Show();
}

void CompositionLoaderPanel::Show() {
  GetSceneObject().SetActive(true);
  // Hides the save-to-file button each time the panel is shown, so enabling it elsewhere lasts
  // only until the next Show().
  if (saveCompositionToFile.Exists()) saveCompositionToFile->GetSceneObject().SetActive(false);
}

void CompositionLoaderPanel::Hide() { GetSceneObject().SetActive(false); }

bool CompositionLoaderPanel::ChosenName(std::string& name) const {
  if (!compositionsDropdown.Exists() || compositionsDropdown->options.empty()) return false;
  const int value = compositionsDropdown->GetValue();
  // Guards the index into options: with three options only 0 to 2 pass, while -1 or 3 returns
  // false and leaves name untouched.
  if (value < 0 || value >= static_cast<int>(compositionsDropdown->options.size())) return false;
  name = compositionsDropdown->options[static_cast<std::size_t>(value)].text;
  return true;
}

void CompositionLoaderPanel::OnSelectComposition() {
  std::string name;
  if (ChosenName(name) && onSelectComposition) onSelectComposition(name);
}

void CompositionLoaderPanel::OnDeleteComposition() {
  std::string name;
  if (ChosenName(name) && onDeleteComposition) onDeleteComposition(name);
}

void CompositionLoaderPanel::OnSaveCompositionToPlayerPrefs() {
  if (onSaveCompositionToPlayerPrefs) onSaveCompositionToPlayerPrefs();
  // Runs after the save so that the names read back from the loader already reflect it.
  if (onUpdateCompositionsList) onUpdateCompositionsList();
}

void CompositionLoaderPanel::OnSaveCompositionToFile() {
  if (onSaveCompositionToFile) onSaveCompositionToFile();
}

void CompositionLoaderPanel::OnUpdateCompositionList() {
  if (onUpdateCompositionsList) onUpdateCompositionsList();
}

void CompositionLoaderPanel::FillCompsotionsDropdown(const std::vector<std::string>& names) {
  if (!compositionsDropdown.Exists()) return;
  // Clearing first makes a refill replace the list; otherwise each refresh would append the same
  // names again.
  compositionsDropdown->ClearOptions();
  compositionsDropdown->AddOptions(names);
  compositionsDropdown->RefreshShownValue();
}

/* HOT KEYS */

void HotKeyItem::Init(const std::string& title, const std::string& description) {
  if (_title.Exists()) _title->SetText(title);
  if (_description.Exists()) _description->SetText("-" + description);
}

// A clone starts with handles to the template's own texts. Remapping them to the copies keeps
// Init() from writing into the template.
void HotKeyItem::OnCloned(const engine::CloneMap& map) {
  _title = map.Remap(_title);
  _description = map.Remap(_description);
}

void HotKeysPanel::FillItems(const std::vector<HotKeyEvent>& hotKeys) {
  if (!_hotKeyItemPrefab.Exists()) return;
  engine::Transform* parent = _container.Exists() ? &_container->GetTransform() : &GetTransform();
  for (const HotKeyEvent& key : hotKeys) {
    engine::SceneObject* o = engine::SceneObject::Instantiate(*_hotKeyItemPrefab, parent);
    if (!o) continue;
    // The template is inactive, so its clone has to be switched on explicitly.
    o->SetActive(true);
    HotKeyItem* item = o->GetComponent<HotKeyItem>();
    if (!item) continue;
    item->Init(key.name, key.description);
    // Only clones with a HotKeyItem are recorded, and Fill() relies on this list to know whether
    // the panel is populated.
    _items.emplace_back(item);
  }
}

void HotKeysController::OnStart() { Fill(); }

void HotKeysController::Fill() {
  // A non-empty list means the rows exist, so repeated calls add no duplicates. If the manager had
  // no entries yet, the list stays empty and a later call tries again.
  if (!hotKeysPanel.Exists() || !hotKeysManager.Exists() || !hotKeysPanel->_items.empty()) return;
  hotKeysPanel->FillItems(hotKeysManager->HotKeysEvents());
}

/* SAVE OBJECT */

bool SaveObjectPanel::OnSaveCurrentComplexObject() {
  RoomTestGUI* editor = RoomTestGUI::inst();
  if (!editor) return false;
  // An empty name lets the editor take the object's furniture name.
  return editor->SaveComplexObject(inputName.Exists() ? inputName->GetText() : std::string());
}

}  // namespace DuduverudIzeriv
