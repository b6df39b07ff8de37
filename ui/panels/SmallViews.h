#pragma once
// Small views of the editor screen: the panel that picks, saves and deletes the compositions of the
// selected complex object (CompositionLoaderPanel), the read-only list of the editor's hot keys
// (HotKeysController, HotKeysPanel, HotKeyItem) and the panel that saves the selected object as a
// kit under a typed name (SaveObjectPanel).

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace engine::ui {
class Button;
class Dropdown;
class InputField;
class Text;
}  // namespace engine::ui

namespace DuduverudIzeriv {

class CompositionLoader;
class HotKeysManager;
struct HotKeyEvent;

class CompositionLoaderPanel : public engine::Component {
 public:
  engine::Handle<engine::ui::Button> selectComposition, deleteComposition, saveCompositionToPlayerPrefs,
      saveCompositionToFile;
  engine::Handle<engine::ui::Dropdown> compositionsDropdown;
  std::function<void(const std::string&)> onSelectComposition, onDeleteComposition;
  std::function<void()> onSaveCompositionToPlayerPrefs, onSaveCompositionToFile, onUpdateCompositionsList;

  // Without a loader the panel hides; otherwise its actions address `loader` and it shows.
  void SetCompositionLoader(CompositionLoader* loader);
  CompositionLoader* Loader() const { return _compositionLoaderRef.Get(); }
  void Show();
  void Hide();
  void OnSelectComposition();
  void OnDeleteComposition();
  void OnSaveCompositionToPlayerPrefs();
  void OnSaveCompositionToFile();
  void OnUpdateCompositionList();
  void FillCompsotionsDropdown(const std::vector<std::string>& names);

 private:
  // The text of the chosen option; none when the drop-down has no options.
  bool ChosenName(std::string& name) const;
  engine::Handle<CompositionLoader> _compositionLoaderRef;
};

class HotKeyItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> _title, _description;
  void Init(const std::string& title, const std::string& description);

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

class HotKeysPanel : public engine::Component {
 public:
  // An inactive template carrying a HotKeyItem.
  engine::Handle<engine::SceneObject> _hotKeyItemPrefab;
  engine::Handle<engine::SceneObject> _container;
  std::vector<engine::Handle<HotKeyItem>> _items;
  void FillItems(const std::vector<HotKeyEvent>& hotKeys);
};

class HotKeysController : public engine::Component {
 public:
  engine::Handle<DuduverudIzeriv::HotKeysManager> hotKeysManager;
  engine::Handle<DuduverudIzeriv::HotKeysPanel> hotKeysPanel;
  // Fills the list when it is still empty (the bindings are made on the manager's first frame).
  void Fill();

 protected:
  void OnStart() override;
};

class SaveObjectPanel : public engine::Component {
 public:
  engine::Handle<engine::ui::InputField> inputName;
  // True when the editor stored the selection.
  bool OnSaveCurrentComplexObject();
};

}  // namespace DuduverudIzeriv
