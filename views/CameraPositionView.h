#pragma once
// CameraPositionView: the list panel of the saved views, one entry per view made from the entry
// template under `container`; the entries' clicks, delete and save buttons and estimate toggles
// are passed to the four callbacks the owner hands. Lifecycle: OnStart rebuilds the layout once.
// CameraPositionItemView: one entry: its title is the view's Name, its toggle shows whether the
// view goes into the estimate. Lifecycle: OnCloned remaps its parts; OnDestroy leaves the list.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "views/CameraPosition.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class RectTransform;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class CameraPositionView;

class CameraPositionItemView : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> title;
  engine::Handle<engine::ui::Toggle> includeInEstimateToggle;
  engine::Handle<engine::SceneObject> saveButton;
  engine::Handle<engine::ui::Button> deleteButton;

  // Title = the view's Name; the toggle shows its estimate switch without reporting it; the
  // entry's own button, the save and delete buttons and the toggle report to this entry.
  void Init(const CameraPosition& camPos, CameraPositionView* view);
  void SetCameraPosition(const CameraPosition& camPos) { _camPos = camPos; }
  const CameraPosition& GetCameraPosition() const { return _camPos; }
  CameraPositionView* List() const { return _cameraPositionView.Get(); }

  void OnClick();
  void OnDelete();
  void OnSave();
  void OnToggle(bool value);

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  void OnDestroy() override;

 private:
  engine::Handle<CameraPositionView> _cameraPositionView;
  CameraPosition _camPos;
};

class CameraPositionView : public engine::Component {
 public:
  using EntryCallback = std::function<void(CameraPositionItemView*)>;
  using ToggleCallback = std::function<void(CameraPositionItemView*, bool)>;

  engine::Handle<engine::SceneObject> itemViewPrefab;  // the entry template, with its item view
  engine::Handle<engine::SceneObject> container;       // the entries' parent; the own object when empty
  engine::Handle<engine::ui::RectTransform> layout;    // rebuilt after changes; may be absent

  void InitCallbacks(EntryCallback onSelect, EntryCallback onDelete, ToggleCallback onToggle, EntryCallback onSave);
  // An entry for each view, then one layout rebuild.
  void FillItems(const std::vector<CameraPosition>& items);
  // An entry from the template; null without a template holding an item view.
  CameraPositionItemView* CreateItem(const CameraPosition& item, bool updateLayout);
  void RemoveItem(CameraPositionItemView* entry);
  // Every entry goes.
  void Clear();
  const std::vector<engine::Handle<CameraPositionItemView>>& Items() const { return _items; }
  // The entry of the view with this id, or null.
  CameraPositionItemView* FindItem(int id) const;

  void OnSelect(CameraPositionItemView* entry);
  void OnDelete(CameraPositionItemView* entry);
  void OnSave(CameraPositionItemView* entry);
  void OnToggle(CameraPositionItemView* entry, bool value);

  // Builds an inactive entry template under `parent`: a clickable row with the title, the
  // estimate toggle, the save and the delete buttons, all bound to the entry's operations.
  static engine::SceneObject* CreateItemTemplate(engine::SceneObject& parent);

 protected:
  void OnStart() override;

 private:
  friend class CameraPositionItemView;
  void Forget(const CameraPositionItemView* entry);
  void RebuildLayout();

  std::vector<engine::Handle<CameraPositionItemView>> _items;
  EntryCallback onSelect_, onDelete_, onSave_;
  ToggleCallback onToggle_;
};

}  // namespace DuduverudIzeriv
