#pragma once
// KitchenPanel: the right-hand panel of the kitchen mode with the kitchen's materials (the
// upholstery presets of the kitchen model) and the buttons that save and close the mode.
// KitchenMenu: the left-hand menu of the kitchen mode: the elements of the kitchen being edited,
// titled "Кухня", with a button back to the room.
// TabletopPanel: the tabletop, plinth, cornice and apron settings of one kitchen module.
// Singletons reached statically; built by the Create* functions below. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "constructors/kitchen/CompositeGarnitureObject.h"
#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
namespace ui {
class RectTransform;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

struct Furniture;
struct FurnitureElement;
class SizeValueInput;
namespace Presets {
class UpholsteryPreset;
}

class KitchenPanel : public Singleton<KitchenPanel> {
 public:
  engine::Handle<engine::SceneObject> materials;  // the list of material presets
  std::function<void()> onSave, onClose;

  // In the right panel slot, the title the kitchen's name (editable).
  void ShowKitchenMenu(const Furniture* fur);
  void ShowKitchenMenu();
  // Hides the panel when shown, else shows it in the right panel slot.
  void ShowMenu();
  // Hides the list for no presets; else one button per preset calling `onSelectMaterial`.
  void SetMaterialsPanel(const std::vector<Presets::UpholsteryPreset>* mats,
                         std::function<void(const Presets::UpholsteryPreset&)> onSelectMaterial);
  // The preset names listed, in order.
  std::vector<std::string> MaterialNames() const;
  void Show();
  void Hide();
  void ShowHide();
  bool IsShown() const;
  // The panel interface's name: the empty text.
  std::string GetPanelName() const { return {}; }
  engine::ui::RectTransform* GetRectTransform() const;
};

class KitchenMenu : public Singleton<KitchenMenu> {
 public:
  engine::Handle<engine::ui::Text> title;
  engine::Handle<engine::SceneObject> itemsPanel;
  engine::Handle<engine::SceneObject> returnToRoomButton;
  std::function<void()> onReturnToRoom;

  void SetItems(const std::vector<FurnitureElement*>& items, std::function<void(FurnitureElement*)> onSelect);
  void CloseKitchendMenu();
  bool IsOpen() const;
  // The element buttons, in order.
  std::vector<engine::SceneObject*> Items() const;
};

class TabletopPanel : public engine::Component {
 public:
  // Two number fields shown as one group: x and y (the third value is always 0).
  struct TransformParamsValues {
    engine::Handle<engine::SceneObject> group;
    engine::Handle<SizeValueInput> x, y;
  };
  TransformParamsValues tabletopTransformX;  // right overhang, left overhang
  TransformParamsValues tabletopTransformY;  // forward overhang, back overhang
  engine::Handle<engine::ui::Toggle> tabletopSwitch;
  engine::Handle<SizeValueInput> tabletopHeght;
  engine::Handle<engine::ui::Toggle> tabletopPlinthSwitch;
  engine::Handle<engine::ui::Toggle> centerTopBaguetSwitch, leftTopBaguetSwitch, rightTopBaguetSwitch;
  engine::Handle<engine::ui::Toggle> appronSwitch;
  engine::Handle<SizeValueInput> apronHeght;
  CompositeGarnitureObject::TabletopBase* _tabletop = nullptr;
  engine::Handle<CompositeGarnitureObject> _compositeGarnitureObject;

  void SetTabletop(CompositeGarnitureObject::TabletopBase* tabletop, CompositeGarnitureObject* module);
  void SetTabletop(CompositeGarnitureObject::TabletopBase* tabletop);
  void SetActiveTabletopSettings(bool active);
  void SetCompositeGarnitureObject(CompositeGarnitureObject* module);
  void SetBaguets(bool haveBaguets, engine::SceneObject* center, engine::SceneObject* left, engine::SceneObject* right);
  void SetApron();
  void SetActiveTabletop(bool active);
  void SetActiveApron(bool active);
  void SetActiveTabletopPlinth(bool active);
  void SetActiveCenterTopBaguete(bool active);
  void SetActiveLeftTopBaguete(bool active);
  void SetActiveRightTopBaguete(bool active);
  void SetTabletopHeight(float value);
  void SetApronHeight(float height);
  void Show();
  void Hide();

 private:
  engine::Subscription overhangs_[4];
};

KitchenPanel& CreateKitchenPanel(engine::SceneObject& canvas);
// The tabletop section, for the selected furniture's settings panel.
TabletopPanel& CreateTabletopPanel(engine::SceneObject& parent);
KitchenMenu& CreateKitchenMenu(engine::SceneObject& canvas);

}  // namespace DuduverudIzeriv
