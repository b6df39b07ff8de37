#pragma once
// The object finder: ObjectsFinderController finds the candidate furniture of the scene for a
// purpose (objects that can listen to a device, devices, hubs nearest first) and a room object by
// its entity id; ObjectsFinderManager opens the list for a purpose in the right panel slot and
// turns the person's choices into sensors-manager calls; ObjectsFinderListView is that list, one
// ObjectsFinderCellItem per object (catalog icon, name, toggle, hover outline, click turning the
// camera to it). Destroyed furniture is left out of every list. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventData.h"
#include "ui/panels/IPanel.h"

namespace engine {
class SceneObject;
class Transform;
namespace ui {
class Image;
class Sprite;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class FurnitureController;
class HubSensorController;
class PlanManager;
class RoomObject;
class RoomTestGUI;
class SensorController;
class SensorsManager;
class ShowHideAnimation;

class ObjectsFinderController : public Singleton<ObjectsFinderController> {
 public:
  engine::Handle<DuduverudIzeriv::RoomTestGUI> RoomTestGUI;
  engine::Handle<DuduverudIzeriv::PlanManager> PlanManager;
  // The furniture searched, in the editor's order; by default the editor's list (every furniture
  // component of the world without an editor).
  std::function<std::vector<FurnitureController*>()> sceneFurniture;

  // Furniture that can listen to a device: an object-to-device listener on it or below, or a device.
  std::vector<FurnitureController*> GetObjects() const;
  // Furniture attached to a device or being one.
  std::vector<FurnitureController*> GetObjectsWithControlSensors() const;
  // The room object whose entity id (lower-case hyphenated text) equals `id` exactly, else an
  // object inside a composite with that id, else null.
  RoomObject* FindObjectById(const std::string& id) const;
  // The hubs among the placed furniture, nearest to the transform first (ties keep the editor's
  // order); the device does not narrow the list.
  std::vector<HubSensorController*> FindHubsForSensors(const engine::Transform* transform,
                                                       const SensorController* sensor) const;
  static std::vector<HubSensorController*> SortHubsByDistance(const std::vector<FurnitureController*>& furniture,
                                                              const engine::Vector3& from);
  // The live furniture searched; EditorFurniture: the list as the editor gives it.
  std::vector<FurnitureController*> Furniture() const;
  std::vector<FurnitureController*> EditorFurniture() const;
};

class ObjectsFinderCellItem : public engine::Component,
                              public engine::ui::IPointerClickHandler,
                              public engine::ui::IPointerEnterHandler,
                              public engine::ui::IPointerExitHandler {
 public:
  engine::Handle<engine::ui::Image> objectIcon;
  engine::Handle<engine::ui::Text> textForName;
  engine::Handle<engine::ui::Toggle> selected;
  engine::Event<> onClick;
  engine::Event<bool> onHover;
  engine::Event<bool> onSelect;
  static inline engine::Handle<ObjectsFinderCellItem> currentSelected;
  bool OnlyOneCanBeSelected = false;

  void Init(const std::shared_ptr<engine::ui::Sprite>& sprite, const std::string& name);
  // Sets the toggle without reporting it.
  void SetAsSelected(bool value);
  void OnSwitchSelected();
  void OnSwitchSelectedByButton();
  void OnSelect(bool value);
  void Deselect();
  void OnPointerClick(engine::ui::PointerEventData& data) override;
  void OnPointerEnter(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

class ObjectsFinderListView : public Singleton<ObjectsFinderListView>, public IPanel {
 public:
  using FurnitureAction = std::function<void(FurnitureController*)>;
  using FurnitureSwitch = std::function<void(FurnitureController*, bool)>;
  using FurnitureTest = std::function<bool(FurnitureController*)>;
  using HubSwitch = std::function<void(HubSensorController*, bool)>;
  using HubTest = std::function<bool(HubSensorController*)>;

  engine::Handle<DuduverudIzeriv::ObjectsFinderCellItem> ObjectsFinderCellItem;
  engine::Handle<engine::SceneObject> ObjectsFinderRowItem;
  engine::Handle<engine::Transform> Container;
  engine::Handle<ShowHideAnimation> showHideAnimation;
  std::vector<engine::Handle<engine::SceneObject>> _items;
  engine::Handle<DuduverudIzeriv::ObjectsFinderCellItem> currentItem;
  std::string currentObjectName;
  engine::Event<> onClose;

  void InitItems(const std::vector<FurnitureController*>& furniture, FurnitureAction onClick, FurnitureSwitch onSelect,
                 FurnitureSwitch onHover, FurnitureTest isSelected);
  void InitHubItems(const std::vector<HubSensorController*>& hubs, FurnitureAction onClick, HubSwitch onSelect,
                    FurnitureSwitch onHover, HubTest isSelected);
  void Close();
  void Show() override;
  void Hide() override;
  void ShowHide() override;
  std::string GetPanelName() override { return "ObjectsFinderListView"; }
  engine::ui::RectTransform* GetRectTransform() override;
  // The cells made by the last fill, in order.
  std::vector<DuduverudIzeriv::ObjectsFinderCellItem*> Cells() const;

 private:
  DuduverudIzeriv::ObjectsFinderCellItem* MakeCell(FurnitureController* furniture, const std::string& objectName,
                                                   const std::string& iconPath);
  void Clear();
};

class ObjectsFinderManager : public Singleton<ObjectsFinderManager> {
 public:
  engine::Handle<ObjectsFinderListView> objectsFinderListView;
  engine::Handle<ObjectsFinderController> objectsFinderController;
  engine::Handle<SensorsManager> sensorsManager;
  std::function<void()> onItemSelected;

  SensorController* CurrentSensorController() const;
  void CurrentSensorController(SensorController* sensor);

  void ShowObjectsFinder();
  void ShowObjectsFinder(SensorController* sensor, std::function<void()> itemSelected);
  void ShowAllSensors(std::function<void(FurnitureController*)> selected, std::function<void()> closed);
  void ShowAvailableHubs(SensorController* sensor);

  void OnItemSelected(FurnitureController* furniture, bool selected);
  void OnHubSelected(HubSensorController* hub, bool selected);
  void OnItemHover(FurnitureController* furniture, bool on);
  void OnItemClicked(FurnitureController* furniture);

 private:
  ObjectsFinderListView* List() const;
  ObjectsFinderController* Finder() const;
  SensorsManager* Manager() const;
  void ShowList(ObjectsFinderListView& list);
  engine::Handle<engine::Component> _currentSensorController;
};

// Builds the finder, its manager and the list (a right-slot panel on its own canvas), hidden.
ObjectsFinderManager& BuildObjectsFinder();

}  // namespace DuduverudIzeriv
