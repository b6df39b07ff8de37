#pragma once
// RoomObjectsCreator: the split room editor's creation of room objects from catalog items (eleven
// furniture types, each with its create method), the dictionary of furniture placed in the scene
// with its list view, deletion through the undo stack, and the scene's estimate rows. Models come
// through the bundle loader; a creation task waits until the new object has its model or reports
// a load error. Selection and placement are the placer's.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/FurnitureExportData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "scene/room/RoomObjectFwd.h"

namespace DuduverudIzeriv {

class FurnitureController;
struct FurnitureElement;
class RoomManager;

namespace RoomConstructor::UIWork {

class RoomObjectsInput;
class RoomObjectsPlacer;
class RoomObjectsUI;

// The room object of a furniture component: its link, else the first room object from it upwards.
RoomObject* RoomObjectOf(const FurnitureController* fc);

// Where the split editor's saved wardrobes and kitchens are kept; the constructors implement it
// (Provider). An empty answer means there is no record under that name.
class ISplitEditorStores {
 public:
  virtual ~ISplitEditorStores() = default;
  virtual std::string CupboardRecord(const std::string& name) const = 0;
  virtual std::string KitchenRecord(const std::string& name) const = 0;
};

class RoomObjectsCreator : public engine::Component {
 public:
  bool showContextMenuAtStart = false;
  std::map<std::string, engine::Handle<FurnitureController>> furnitures;
  std::map<int, std::function<void(Furniture*)>> createMethods;
  bool moveCreatedObjectToMousePosition = false;
  engine::Handle<RoomObjectsPlacer> roPlacer;
  engine::Handle<RoomObjectsUI> roUI;
  engine::Handle<RoomObjectsInput> roInput;

  FurnitureController* CurrentFurnitureController() const { return currentFurnitureController.Get(); }
  void SetCurrentFurnitureController(FurnitureController* fc) { currentFurnitureController = fc; }
  RoomManager* RoomMgr() const;

  // The placement flags of a catalog layer: values up to 2 map to value + 1, Ceiling to Roof,
  // every other value to 7.
  static RoomObjectPlacement GetPlacementLayer(FurniturePlacementLayer layer);

  /* CREATION */
  // Runs the create method of the item's type; a type without one, or a failure in it, logs
  // "Furniture erro <type>\n<reason>" and creates nothing.
  void CreateSimpleOrComplexFurniture(Furniture* furniture, bool move);
  void CreateFurniture(Furniture* item);
  void CreateComplexFurniture(Furniture* item);
  void CreateDoorOrWindow(Furniture* item);
  void CreateCupboard(Furniture* item);
  // False when the wardrobe store has no record under the item's saved name (or name).
  bool CreateSavedCupboard(Furniture* item);
  void CreateEmptyCupboard(Furniture* item);
  void CreateKitchen(Furniture* item);
  void CreateWallPartition(Furniture* item);
  void CreateRoofPrimitive(Furniture* item);
  void CreateCustomPrimitive(Furniture* item);
  void CreateCharacter(Furniture* item);
  void CreateCompositeGarniture(Furniture* item);
  // Creates a module of a kit and attaches it to the kit it belongs to.
  engine::TaskHandle CreateAttachedObject(Furniture* element);
  void CopyRoomObject();
  // A failed load without a model: hides the loader, clears the selection, destroys `ro` at once
  // and shows "Объект не найден" titled "Ошибка"; false. Otherwise true.
  bool HandleObjectCreationError(bool error, bool hasModel, RoomObject* ro);

  /* THE FURNITURE DICTIONARY */
  void AddToRoomObjects(FurnitureController* fc);
  void RemoveFromRoomObjects(FurnitureController* fc);
  void RemoveCurrentRoomObect() { RemoveFromRoomObjects(CurrentFurnitureController()); }
  void ClearRoomObjects();
  std::vector<FurnitureController*> Furnitures() const;
  FurnitureController* FindParentForModule(const FurnitureElement* fur) const;
  FurnitureController* FindModularObjectInRoomObjects(const Furniture* fur) const;
  void SelectRoomObjectByName(const std::string& name);

  /* DELETION (one undoable destroy command each) */
  void DeleteRoomObject();
  void DeleteRoomObject(FurnitureController* fc);

  /* ESTIMATE */
  std::vector<FurnitureController*> GetFurnituresWithChilds(bool takeAll) const;
  // Rows keyed by FullName + " " + SizeDescription and the description; a repeated row counts one
  // more and adds that object's price to its total.
  std::vector<FurnitureExportData> GetFurnitureExportData(bool takeAll) const;

 protected:
  void OnCreate() override;
  void FindSiblings();
  // Siblings added after this component are found here.
  void OnStart() override;

 private:
  void FillCreateMethods();
  void PlaceNew(bool autoPlacement);
  void CreatePrimitive(Furniture* item, RoomObjectPlacement placement, float height, float length,
                       float width, const std::string& tag);
  void PushCreateCommand(engine::SceneObject* go);
  static engine::Task CreateFurnitureTask(engine::Handle<RoomObjectsCreator> self, Furniture* item,
                                          engine::Handle<RoomObject> ro, bool composite, std::shared_ptr<bool> loaded);
  static engine::Task CreateComplexTask(engine::Handle<RoomObjectsCreator> self, Furniture* item,
                                        engine::Handle<RoomObject> kit, std::shared_ptr<bool> loaded);
  static engine::Task CreateDoorTask(engine::Handle<RoomObjectsCreator> self, Furniture* item,
                                     engine::Handle<RoomObject> ro, std::shared_ptr<bool> loaded);
  static engine::Task AttachedObjectTask(engine::Handle<RoomObjectsCreator> self, Furniture* element);
  static engine::Task CopyTask(engine::Handle<RoomObjectsCreator> self, Furniture* item, engine::Vector3 rotation,
                               Size size);
  // Waits until the object has its model, reports a load error or is gone; false when gone.
  static engine::Task WaitForModel(engine::Handle<RoomObject> ro, std::string name, std::shared_ptr<bool> loaded);

  engine::Handle<FurnitureController> currentFurnitureController;
  engine::Handle<RoomObject> lastCreated_;
};

}  // namespace RoomConstructor::UIWork
}  // namespace DuduverudIzeriv
