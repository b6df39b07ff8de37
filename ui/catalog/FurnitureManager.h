#pragma once
// FurnitureManager: the single-furniture view's stage. It shows one piece alone in the showroom
// (`furnitureInviroment`) on its floor spot (`furniturePosition`), with the orbit camera aimed at
// it. A borrowed room object (the editor's "view" action) is moved in and put back, unchanged in
// place, rotation and parent, when the view closes; a catalog item chosen in the view is built
// from its model bundle and destroyed when the view closes or another item is shown. While a
// piece is shown its top centre is kept in `furnitureTopPosition` for the menu's pointer, and its
// upholstery variants are listed in `matPanel` (shown only for a piece that has some); a variant
// chosen there goes onto the piece.

#include <functional>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "core/base/Singleton.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "furniture/FurnitureControllerFwd.h"

namespace DuduverudIzeriv {

class CameraController;
class MaterialsPanel;
class ComplexObject;
class RoomObject;

class FurnitureManager : public Singleton<FurnitureManager> {
 public:
  engine::Handle<CameraController> cam;            // the view's orbit camera
  engine::Handle<engine::Transform> furniturePosition;  // the showroom's floor spot
  engine::Handle<engine::SceneObject> currentFurniture;
  engine::Vector3 furnitureTopPosition;
  engine::Handle<engine::SceneObject> furnitureInviroment;  // active only while the view is open
  engine::Handle<RoomObject> roomObject;
  engine::Handle<FurnitureController> furController;  // the piece shown
  engine::Handle<ComplexObject> complexObject;
  engine::Handle<MaterialsPanel> matPanel;  // the view's upholstery list; optional
  // The settings panel of a created piece (the program's settings panel); optional.
  std::function<void(const Furniture&, FurnitureController*)> describeFurniture;

  FurnitureController* CurrentFurnitureController() const { return furController.Get(); }
  RoomObject* currentRoomObject() const { return roomObject.Get(); }
  // Whether the piece shown is a borrowed room object.
  bool IsBorrowed() const { return cachedTransform_.Exists() || cachedRoot_; }

  // Opens the showroom.
  virtual void ShowFurniture();
  // Shows a borrowed room object.
  virtual void ShowFurniture(engine::SceneObject* go, const Furniture* furniture);
  // Builds a catalog item from its loaded model.
  void ShowFurniture(const Furniture* furniture, const engine::SceneObject& model);
  // Loads the item's model bundle over the next frames, then shows it; a failed bundle leaves the
  // view as it was.
  virtual engine::Task ShowFurnitureCoroutine(const Furniture* furniture);
  // A saved wardrobe, its geometry baked from the record stored under its name and wrapped in a
  // room object of its own, so that it stands on the floor spot and the camera aims at it. Without
  // a record, or with one that does not read, the view stays as it was.
  void CreateCupboard(const Furniture* furniture);
  // Stands the shown object on the floor spot and aims the camera at it.
  void SetFurnitureToTheFloor();
  void SetFurnitureAnimation();
  // Puts a borrowed object back or destroys a created one, and closes the showroom.
  virtual void HideFuniture();
  void CalculateTopPoint();

 protected:
  void OnUpdate() override;

 private:
  // A borrowed object back in its place, or a created one destroyed.
  void ReleaseCurrent();
  void AimCamera();
  // The shown piece's upholstery variants into matPanel.
  void FillUpholsteries();
  void WatchSize();

  engine::Vector3 cachedPosition_, cachedRotation_;
  engine::Handle<engine::Transform> cachedTransform_;
  bool cachedRoot_ = false;  // borrowed from the scene's root (no parent)
};

// FurnitureModel: a name and colours of a piece, set on the scene.
class FurnitureModel : public engine::Component {
 public:
  std::string name;
  std::vector<engine::Color> colors;
};

}  // namespace DuduverudIzeriv
