#pragma once
// CupboardTestGUI: the wardrobe editor. Opens a wardrobe (a new one for a catalog item, a saved
// one by name, or one standing in a plan), binds the wardrobe panel to the body through the
// manager, to the sliding doors and to the base, keeps the price label current, saves the
// wardrobe and returns to the previous mode. The filling side: creation from the filling catalog
// (by click or drag), selection, moving on the middle plane, the Delete key, the highlight.
// Uses the Singleton creation step. Lifecycle: OnStart (camera, manager, panel), OnEnable and
// OnDisable (drag subscriptions), OnUpdate (price, pointer input). Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/model/CupboardElement.h"
#include "constructors/cupboard/CupboardInnerObject.h"
#include "catalog/model/Furniture.h"
#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

struct BundleContainer;
struct DraggedItem;
class CupboardManager;
class CupboardPanel;
class FurnitureController;
class PlanManager;
class TextureContainer;
namespace Cupboard {
class CupboardInnerObject;
}
namespace Cupboard::Doors {
struct DoorInfo;
class CDCDoorObject;
}

class CupboardTestGUI : public Singleton<CupboardTestGUI> {
 public:
  using WallsConfiguration = int;

  engine::Handle<engine::Camera> cam;
  engine::Handle<CupboardManager> cpbManager;
  engine::Handle<CupboardPanel> cupboardPanel;
  engine::Handle<Cupboard::CupboardInnerObject> currentPlankObject;
  engine::Handle<FurnitureController> currentFurnitureController;
  float height = 0.03f;
  float cWidth = 1, cHeight = 1, cLength = 1;
  const Furniture* currentFurniture = nullptr;  // the edited item (the registry's record)
  const Furniture* furnitureToCreate = nullptr;
  const FurnitureElement* furnitureElement = nullptr;
  std::vector<engine::Handle<Cupboard::CupboardInnerObject>> boxObjects;
  std::string saveName;
  bool moving = false;

  // The option texts of the walls configurations and of the base types, in order.
  static const std::vector<std::string>& WallsConfigurationNames();
  static const std::vector<std::string>& ScoleTypesNames();

  /* OPENING */
  void Init(const Furniture* furniture, bool loadFromJson, const std::string& loadName, bool cupboardInPlan);
  virtual engine::Task InitCoroutine(const Furniture* furniture, bool loadFromJson, std::string loadName,
                                     bool cupboardInPlan);
  void ReInit();
  // Replaces the baked wardrobe by "EditCupboard" at `position` and opens it there.
  virtual engine::SceneObject* CreateCupboardInPlan(engine::Transform* bakedCpb, const Furniture* furniture,
                                                    const engine::Vector3& position, PlanManager* plan);
  const Furniture* CurrentFurniture() const { return currentFurniture; }
  const std::string& SaveName() const { return saveName; }
  std::string GetSlidingSystem() const;
  std::vector<FurnitureController*> FurnitureObjects() const;

  /* SAVING AND CLOSING */
  virtual void SaveCupboard();
  // The estimate tables of the wardrobe as it stands (the panel's estimate button).
  void ShowEstimate();
  void CloseCupboardMenu();
  void CloseCupboard();
  void CloseCupboardAndCreateInRoom();
  // The panel's save and close buttons: in a plan they end the editing there (saving or not); in
  // the wardrobe mode "save" stores the wardrobe and "close" asks the saver's question.
  void FinishEditing(bool save);
  bool InPlan() const { return inPlan_; }
  // Shows the filling catalog of the open wardrobe.
  virtual void SetCupboardCatalogMenu();

  /* BODY AND DOORS */
  void SetWallsConfiguration(int index);
  void SetScole(int type);
  int CurrentScoleIndex() const;
  void SetActiveSocle(bool active);
  void SetActiveLegs(bool active);
  void SetActiveSocleAndLegs(bool active);
  void SetLeftBoxSize(float size);
  void SetRightBoxSize(float size);
  void SetActiveLeftAndRightBoxes(bool active);
  void SetDoorsCount(float amount);
  void SetDoorSegments(float amount);
  void ChangeSegmentsAmount(Cupboard::Doors::CDCDoorObject* door, int segments, bool allDoors);
  void SetDoorsSegmentsTexture(TextureContainer* texture, const Cupboard::Doors::DoorInfo& info);
  void SetSlidingSystem(int index);
  void ShowDoors() { SetDoorsActive(true); }
  void HideDoors() { SetDoorsActive(false); }
  void SetDoorsActive(bool active);
  // The fillings' prices and the body's cached price, shown on the price label; the sum.
  float CalculatePrice();
  float LastPrice() const { return lastPrice_; }

  /* FILLINGS */
  void CreateObject(const FurnitureElement* element, bool move);
  void CreateObject(const FurnitureElement* element) { CreateObject(element, true); }
  engine::Task CreateObjectCoroutine(const FurnitureElement* element, bool move);
  // A skin made without a bundle for the names of the primitive fillings; else a packed template's
  // copy without colliders; null when neither exists.
  engine::SceneObject* CreateResourcesGO(const std::string& name);
  engine::SceneObject* CreateResourcesGO(const engine::SceneObject& loaded);
  // False (and the alert "Объект не найден") for a failed bundle without a main asset.
  bool HandleObjectCreationError(const BundleContainer& container);
  void InitCurrentPlankObject(Cupboard::CupboardInnerObject* filling, const Furniture* item);
  void ShowSettings();
  void HideSettings();
  void HideAnimationButton();
  Cupboard::CupboardInnerObject* GetObjectByRaycast() const;
  bool RaycastInsideCupboard() const;
  bool MoveCurrentObject();
  void MoveCurrentObject(const engine::Vector3& screenPosition);
  void DestroyCutrrentPlankObject();
  void DestroyCutrrentPlankObject(Cupboard::CupboardInnerObject* filling);
  void ResetCurrentPlankObject();
  bool CurrentObjectIsMoving() const { return moving; }
  void OnDraggingObjectToCreate(const DraggedItem& item);
  void OnCancelDraggingObject(const DraggedItem& item);
  void OnSetObjectToScene(const DraggedItem& item);
  void OnCreateNewPlankObject(Cupboard::CupboardInnerObject* filling);
  void OnCreateNewPlankObjects(const std::vector<Cupboard::CupboardInnerObject*>& fillings);
  // The selection overlaps others or sticks out (drawn red, else blue).
  bool CurrentObjectCollides() const;
  bool Creating() const { return creating_; }

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  using Creation = engine::Task (CupboardTestGUI::*)(Cupboard::ObjectAligment, const FurnitureElement*);
  engine::Task CreatePlankObject(Cupboard::ObjectAligment aligment, const FurnitureElement* item);
  engine::Task CreateBoxObject(Cupboard::ObjectAligment aligment, const FurnitureElement* item);
  engine::Task CreatePipeObject(Cupboard::ObjectAligment aligment, const FurnitureElement* item);
  engine::Task CreateAttachedObject(Cupboard::ObjectAligment aligment, const FurnitureElement* item);
  engine::Task CreateHangerObject(Cupboard::ObjectAligment aligment, const FurnitureElement* item);
  // The skin of the element's bundle: null when it failed (alerted) or the editor went away.
  engine::Task LoadSkin(const FurnitureElement* item, engine::SceneObject*& skin);
  // LoadSkin, then the edited area to put it in: both set, or both null (the skin destroyed when
  // the area is gone, nothing touched when this editor is).
  engine::Task LoadSkinForArea(const FurnitureElement* item, engine::SceneObject*& skin,
                               Cupboard::CupboardArea*& area);
  void AfterCreation(Cupboard::CupboardInnerObject* filling, const FurnitureElement* item, bool joinsBoxObjects);
  void InitCreateMethods();
  void BindPanel();
  void BindRoomCover();
  void ShowDoorsList();
  void ShowPriceLabel(float price);
  void PointerInput();
  void SelectFilling(Cupboard::CupboardInnerObject* filling);
  void DrawHighlight(engine::Camera* camera);
  Furniture* Item() const { return const_cast<Furniture*>(currentFurniture); }  // the registry's record
  void Subscribe();
  void Unsubscribe();

  std::map<ElementType, Creation> createMethods_;
  std::map<std::string, std::function<engine::SceneObject*()>> innerObjectsCreateMethods_;
  std::shared_ptr<BundleContainer> failedBundle_;
  engine::Vector3 lastMouse_;
  float lastPrice_ = 0;
  bool creating_ = false;
  bool inPlan_ = false;
  bool subscribed_ = false;
  bool beginDragSubscribed_ = false;
  engine::Subscription render_;
};

}  // namespace DuduverudIzeriv
