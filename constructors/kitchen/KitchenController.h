#pragma once
// KitchenController: the editor of the kitchen mode, a room editor. It builds the kitchen set of a
// catalog kitchen (or of a saved one) in the kitchen room, fills the kitchen menu and panel, makes
// the chosen elements as members of the set, saves the kitchen into the kitchens store and leaves
// the mode, handing a saved kitchen to the mode the user came from.
// It is reached through `inst` (shared), not through the room editor's singleton: the scene's room
// editor stays the plan's. Enabled only while the kitchen mode is shown. Main thread only.

#include <cstddef>
#include <memory>
#include <string>

#include "catalog/model/Furniture.h"
#include "editor/RoomTestGUI.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

struct BundleContainer;
struct FurnitureElement;
class KitchenArea;
class KitchenManager;
class KitchenMenu;
class KitchenPanel;

class KitchenController : public RoomTestGUI {
 public:
  engine::Handle<KitchenPanel> kitchenMenu;
  std::string kitchenObject;  // a model address for the parameterless CreateKitchen
  engine::Handle<KitchenManager> kitchen;
  engine::Handle<KitchenArea> ka;
  engine::Handle<ComplexObject> co;
  std::string kitchenName;
  const Furniture* furniture = nullptr;
  const Furniture* kitchenToCreate = nullptr;
  engine::Handle<KitchenMenu> menu;

  static inline engine::Handle<KitchenController> instance;
  static KitchenController* inst() { return instance.Get(); }

  // Builds the kitchen of `fur` in a kitchen room of that size (an existing room keeps its size).
  virtual void CreateKitchen(const Furniture* fur, float height, float length, float width);
  void CreateKitchen();
  // Destroys the room's objects and the set with its scene object.
  void ClearKitchen();
  void OnObjectLoaded(const BundleContainer& bundleContainer);
  // Makes the chosen element a member of the set; its model is asked for at once. It stands at its
  // catalog size (an element without one takes its model's size), flush beside the last module,
  // and then follows the pointer over the kitchen room until a press there lets it go. None for an
  // element with neither a size nor a model.
  RoomObject* CreateObject(const FurnitureElement* fe);
  // The module that follows the pointer, or none.
  RoomObject* CarriedModule() const { return carried_.Get(); }
  // The kitchen room's manager: the editor's moves and new objects work on the kitchen room.
  RoomManager* PlacementManager() const override;
  // Under the right panel's title, with a 256 × 256 icon; false when the store refused it.
  bool SaveKitchen();
  void CloseAndSave();
  void CloseKitchenAndCreateInRoom();
  void CloseKitchen();
  void SetContextMenu() override;
  // Delete; with a selection also Settings, Animation, FreeMovement and Rotation as the item allows.
  CircleButtons KitchenContextButtons() const;
  void ShowSettings() override;
  void ShowMetrics(bool show);
  void ResetDescriptionMenu();
  // The right panel's title.
  static std::string CurrentName();
  // Called each frame while the mode is shown: once the set's model and its modules' models are in
  // (or failed) and nothing is being moved, the camera is aimed again when what is seen of the set
  // changed its size (a model came in, a module was added or removed).
  void FollowSetWithCamera();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  engine::Task InitMenu();
  // The camera aimed at what is seen of the set (its models' box, the set's box while none is in).
  void AimCamera();
  engine::Vector3 aimedSize_;
  // Beside the last module of the run, carcasses flush.
  void StandBeside(RoomObject& module, RoomObject* last);
  // Each frame: the carried module under the pointer over the kitchen room; a press there lets it go.
  void CarryChosenModule();
  engine::Handle<RoomObject> carried_;
  // The carried module has been under the pointer over the room (it left its place in the run).
  bool carriedMoved_ = false;
  // Each frame: the set's dimension lines stay hidden in the mode, also those of the modules
  // added to it since (a module is made with its own lines shown); they are hidden again whenever
  // the set's number of modules changes.
  void KeepSetMetricsHidden();
  std::size_t metricsHiddenFor_ = 0;
};

}  // namespace DuduverudIzeriv
