#pragma once
// KitchenOptions: the options of a kitchen set (a complex object made from a catalog kitchen):
// aprons and tabletop plinths of its modules shown, the tabletop thickness and depth. They live on
// the scene object of the set's furniture component, are applied to every module of the set when
// changed and to every module attached later, are written into the set's record (`kitcheData`)
// and give the kitchen estimate the total tabletop size, area and material.
// KitchenOptionsPanel: the right-slot panel that edits them.
// KitchenOptionsBinder: the start scene's IKitchenOptionsBinder: it binds the options to a set
// restored from a project and sets up the options of a set just made from the catalog.
// Lifecycle: SetComplexObject subscribes to the set's events; destruction drops them. Main thread.

#include <functional>
#include <string>

#include "catalog/model/Size.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "scene/room/ComplexObject.h"

namespace engine::ui {
class Toggle;
}

namespace DuduverudIzeriv {

class FurnitureController;
class SizeValueInput;
struct Furniture;
namespace Serialization {
struct ComplexObjectData;
}

class KitchenOptions : public engine::Component {
 public:
  bool ApronActive = false;
  float TabletopHeight = 0.026f;
  bool TabletopPlintActive = false;
  float TabletopDepth = 0;
  bool EditableTabletop = false;
  engine::Handle<ComplexObject> _kitchen;
  engine::Handle<FurnitureController> _furnitureController;

  void SetComplexObject(ComplexObject* kitchen, FurnitureController* furnitureController);
  void Deserialize(const Serialization::ComplexObjectData* data) { OnDesrializeData(data); }
  // A record without kitchen data leaves the options and logs "Kitchen data is null".
  void OnDesrializeData(const Serialization::ComplexObjectData* data);
  void SerializeData(Serialization::ComplexObjectData& data) const;
  void SetTabletopHeight(float value);
  void SetTabletopDepth(float value);
  void SetActiveApron(bool active);
  void SetActiveTabletopPlinth(bool active);
  void ApplyKitcheOptionsToRoomOBject(RoomObject* ro) const;
  // Height the largest thickness, width the largest depth, length the sum of the lengths.
  Size GetTableTopSize() const;
  float GetTableTopSquare() const;
  std::string GetTabletopMaterialName() const;

 protected:
  void OnDestroy() override;

 private:
  void ApplyToModules(const std::function<void(class CompositeGarnitureObject&)>& apply);
  engine::Subscription serialization_, attached_;
};

class KitchenOptionsPanel : public engine::Component {
 public:
  engine::Handle<SizeValueInput> tabletopWidth, tabletopDepth;  // thickness, depth
  engine::Handle<engine::ui::Toggle> apronToggle, tabletopPlinth;
  engine::Handle<engine::SceneObject> saveButton, titleWithInput;
  engine::Handle<engine::SceneObject> TabletopPanel;
  std::function<void(bool)> onSetActiveApron, onSetActiveTabletopPlinth;
  engine::Handle<KitchenOptions> _options;

  static KitchenOptionsPanel* Instance() { return instance_.Get(); }
  void Show(KitchenOptions* options);
  void ResetCallbacks();
  void SetCallbacks(std::function<void(float)> onChangeTabletopWidth, std::function<void(float)> onChangeTabletopDepth,
                    std::function<void(bool)> onSetActiveApronCallback,
                    std::function<void(bool)> onSetActiveTabletopPlinthCallback);
  void Show();
  void Hide();
  bool IsShown() const;
  void OnSetActiveApron(bool active) {
    if (onSetActiveApron) onSetActiveApron(active);
  }
  void OnSetActiveTabletopPlinth(bool active) {
    if (onSetActiveTabletopPlinth) onSetActiveTabletopPlinth(active);
  }

 protected:
  void OnCreate() override { instance_ = this; }
  void OnUpdate() override;

 private:
  // The depth the field shows for `options`: their own, or the set's tabletops' while they have none.
  static float ShownDepth(const KitchenOptions& options);
  static inline engine::Handle<KitchenOptionsPanel> instance_;
  engine::Subscription widthChange_, depthChange_;
  float shownDepth_ = 0;
};

// The options panel in the right-hand slot of `canvas`.
KitchenOptionsPanel& CreateKitchenOptionsPanel(engine::SceneObject& canvas);

class KitchenOptionsBinder : public IKitchenOptionsBinder {
 public:
  // The options of a restored set (its record holds kitchen data).
  void BindKitchenOptions(ComplexObject& complexObject, FurnitureController& furniture) override;
  // A set just made from the catalog kitchen `item`: the options from its additional parts, then
  // shown in the options panel.
  void SetUpNewKitchen(ComplexObject& complexObject, FurnitureController& furniture, const Furniture* item) override;
};

}  // namespace DuduverudIzeriv
