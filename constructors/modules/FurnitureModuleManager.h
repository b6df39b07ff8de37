#pragma once
// FurnitureModuleManager: the furniture-module constructor, the editing mode of one module placed
// in a room (the area stays in its room object; every change is live there). It holds the part
// templates, opens and closes a module (Show, Save, ResetAnimation), creates inner objects from
// the module's catalog elements by their names (a click on a card or a drag into the carcass),
// keeps the selection's context ring and settings panel, carries the module menu's commands and
// stores modules in the local "Modules" store.
// Lifecycle: OnCreate (instance, templates, store), OnStart (stand-alone area when none, input
// events, menu, create table), OnEnable / OnDisable (catalog drags, edit mode), OnUpdate (the
// selection's position in the settings panel). Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/FurnitureElement.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "scene/box/BoxAreaManager.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace DuduverudIzeriv {
class ConstructorRoomObject;
class FMFacadeObjectMenu;
class FurnitureController;
class FurnitureModuleMenu;
class PlayersPrefsJSONSaver;
struct DraggedItem;
namespace Facade {
class FacadeObject;
}
}  // namespace DuduverudIzeriv

namespace DuduverudIzeriv::Module {

class FMFacadeObject;
class FMInnerObject;
class FMMultiPlanksObject;
class FurnitureModuleArea;
class FurnitureModuleInput;
class ModuleCirclePointer;
enum class BoxType : std::int32_t;

class FurnitureModuleManager : public BoxAreaManager {
 public:
  using CreateMethod = std::function<FMInnerObject*()>;

  // Templates and collaborators, set on the scene object.
  engine::Handle<Facade::FacadeObject> boxFacadePefab, topFacadePefab, bottomFacadePefab;
  engine::Handle<engine::SceneObject> legPrefab, handlePrefab, boxPrefab, metaboxPrefab, tabletopPrefab, plankObject;
  engine::Handle<FMFacadeObjectMenu> fmFacadeObjectMenu;  // the selected facade's block
  // The settings panel and the transform panel are the room editor's (IRoomEditorHost); without
  // a host their steps are skipped.
  engine::Handle<FurnitureModuleInput> furnitureModuleInput;
  engine::Handle<ModuleCirclePointer> circlePointer;
  engine::Handle<FurnitureModuleMenu> furnitureModuleMenu;
  engine::Handle<engine::Camera> cam;
  engine::Handle<FMInnerObject> currentObject;  // the selection, also the object being created
  // Metres.
  float defaultHorizontalThikness = 0.018f;
  float defaultVerticalThikness = 0.018f;
  float defaultFacadeThikness = 0.015f;
  float defaultBackWallThikness = 0.01f;
  std::map<std::string, CreateMethod> innerObjectsCreateMethods;
  const Furniture* moduleFurniture = nullptr;  // the room editor's copy of the item
  engine::Handle<FurnitureController> moduleFurnitureController;
  engine::Handle<FurnitureController> currentFurnitureController;
  const FurnitureElement* furnitureElement = nullptr;

  FurnitureModuleManager();
  ~FurnitureModuleManager() override;

  // The stored instance, else the first one in the scene (stored then).
  static FurnitureModuleManager* Inst();
  FurnitureModuleArea* ModuleArea() const;
  // Made on first use (the store reads its name list then).
  PlayersPrefsJSONSaver& ModulesSaver();

  /* TEMPLATES */
  // Fills the template table from the fields when it is empty.
  virtual void InitPrefabsHash();
  // The table's entry; a missing key logs "Prefab not found <key>" and gives none.
  static engine::SceneObject* GetPrefab(const std::string& key);
  // A new instance named exactly as the key, or none.
  static engine::SceneObject* GetAndInstantiatePrefab(const std::string& key);
  // "Metabox" for MetaBox, "Box" for Box, none for any other type.
  static engine::SceneObject* GetBoxPrefab(BoxType type);

  /* MODE */
  // Opens the module: its area, item and furniture; the catalog menu, the menu's values, the
  // animation closed and the module menu shown. The area's record is kept to undo the editing.
  virtual void Show(FurnitureModuleArea* area, const Furniture* fur, FurnitureController* controller);
  void SetModuleCatalogMenu();
  virtual void HideCatalogMenu();
  void EndEditModule();
  virtual void SetActiveFacades(bool active);
  virtual void ResetAnimation();
  // Keeps the edits (they are live in the room already), forgets the record taken at Show and
  // stores the module under its item's name in the "Modules" store.
  virtual void Save();
  // Puts the area back to the record taken at Show (the "do not save" way out).
  void RestoreShownState();
  void CreateArea();
  void ClearArea();

  /* CREATION */
  void CreateObject(const FurnitureElement* element) { CreateObject(element, true); }
  void CreateObject(const FurnitureElement* element, bool move);
  engine::Task CreateObjectCoroutine(const FurnitureElement* element, bool move);
  void InitCurrentPlankObject(FMInnerObject* object, const Furniture* item);
  FMInnerObject* CreateHorizontalPlank();
  FMInnerObject* CreateVerticalPlank();
  FMInnerObject* CreateTopFacade();
  FMInnerObject* CreateBottomFacade();
  FMInnerObject* CreateNewFacadeObject(Facade::FacadeObject* facade, int facadeType);
  FMInnerObject* CreateBox();
  FMInnerObject* CreateNewBoxWithFacade();
  FMInnerObject* CreateNewMetaboxWithFacade();
  FMInnerObject* CreateNewBoxWithFacade(engine::SceneObject* boxTemplate, BoxType type);
  FMInnerObject* CreateNewDoorPlankObject();
  static void InitFacadeOnBox(engine::SceneObject& go);
  // False while a creation runs (the small loader is up).
  bool Creating() const { return creating_; }

  /* DRAG CREATION (handlers of the catalog drag controllers) */
  void OnDraggingObjectToCreate(const DraggedItem& item);
  void OnCancelDraggingObject(const DraggedItem& item);
  void OnSetObjectToScene(const DraggedItem& item);
  // The pointer's ray meets the middle plane inside the whole module box (or misses the plane).
  bool RaycastInside() const;
  void ResetCurrentPlankObject();

  /* LOCAL MODULE STORE ("Modules") */
  bool SaveCurrentModuleToPlayerPrefs(const std::string& name, bool takeScreenshot);
  // Entry "<name>_<object id>"; false (nothing written) for none, no module or an empty name.
  bool SaveModuleToPlayerPrefs(ConstructorRoomObject* object, const std::string& name, bool takeScreenshot);
  // The module restored in the plan's room, or none (logged) for a missing or unreadable entry.
  ConstructorRoomObject* LoadModuleFromPlayersPrefs(const std::string& entryName);

  /* SELECTION AND CONTEXT */
  void OnSelectCurrentObject(FMInnerObject* object);
  void OnDeselectCurrentObject();
  void OnMoveCurrentObject(FMInnerObject* object);
  void ShowContextButtons();
  void SetContextButtons();
  void HideContextButtons();
  void HideSettings();
  void ShowSettings();
  void DestroyCutrrentPlankObject();
  void DestroyCutrrentPlankObject(FMInnerObject* object);
  void SetCurrentObjectPosition(const engine::Vector3& worldPoint);
  void ShowTransformPanel();
  // The ring's material button: the settings opened on "Настройки материалов".
  void ShowMaterialSettings();

  /* MODULE MENU COMMANDS */
  void InitFurnitureModuleMenu();
  void InitCurrentModuleMenu();
  virtual void UpdateMenuMaterialsPanel();
  void SetActiveTabletop(bool active);
  void SetActiveLegs(bool active);
  void SetActiveApron(bool active);
  void SetTabletopHeight(float value);
  void SetTabletopDepth(float value);
  void SetApronHeight(float value);
  void SetPlanksThikness(float value);
  void SetWallsThikness(float value);
  void SetBackWallThikness(float value);
  void SetActiveTopWall(bool active);
  void SetActiveBottomWall(bool active);
  void SetActiveLeftWall(bool active);
  void SetActiveRightWall(bool active);
  void SetActiveBackWall(bool active);
  // (width, height, length), metres; the parent's anchor keeps its place.
  void SetSize(const engine::Vector3& size);
  void SetTestSize();
  void SetName(const std::string& name);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void FillPrefabsTable();
  void InitCreateMethods();
  void Subscribe();
  void Unsubscribe();
  void SetShellPlankActive(FMInnerObject* plank, bool active);
  engine::Camera* Camera() const;
  // The menu shows the opened module's own toggles and thicknesses.
  void ShowModuleToggles();

  std::unique_ptr<PlayersPrefsJSONSaver> m_modulesSaver;
  engine::Handle<engine::Component> furnModuleArea_;
  std::vector<engine::Handle<engine::Component>> openedAreas_;  // areas shown before
  std::string shownRecord_;                                     // the area's record at Show; empty once saved
  float shownLegsHeight_ = 0;  // the base's height and apron at Show (not in the area's record)
  bool shownApron_ = true;
  bool creating_ = false;
  bool subscribed_ = false;
  bool inputSubscribed_ = false;
  bool menuBound_ = false;
};

}  // namespace DuduverudIzeriv::Module
