#pragma once
// FurnitureModuleInput: pointer selection and dragging of the inner objects of the module being
// edited, beside the module manager (which enables it with itself and listens to its two events),
// and the outlines: the carcass in green, the selection in blue, or red where it overlaps or
// sticks out of the carcass. Test operations create objects directly.
// Lifecycle: OnStart (manager, camera), OnEnable / OnDisable (the render callback), OnUpdate
// (press, drag). Main thread only.

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
}

namespace DuduverudIzeriv {
namespace Facade {
class FacadeObject;
}
}  // namespace DuduverudIzeriv

namespace DuduverudIzeriv::Module {

class FMInnerObject;
class FMMultiPlanksObject;
class FMFacadeObject;
class FurnitureModuleArea;
class FurnitureModuleManager;

class FurnitureModuleInput : public engine::Component {
 public:
  engine::Handle<FurnitureModuleManager> manager;
  engine::Handle<engine::Camera> cam;
  engine::Handle<Facade::FacadeObject> facadePefab;
  int iBoxesCount = 3;
  engine::Handle<FMInnerObject> selectedObject;
  // Raised after a press chose an object (or none), and after the selection was moved by the pointer.
  engine::Event<FMInnerObject*> onSelectInnerObject;
  engine::Event<FMInnerObject*> onMoveInnerObject;

  // True while the pointer drags a selected inner object; the cameras ignore their input then.
  static inline bool Dragging = false;

  FMInnerObject* SelectedObject() const { return selectedObject.Get(); }
  void SelectedObject(FMInnerObject* value) { ChangeSelectedObject(value); }
  // Nothing for the selected one; otherwise the old one is deselected and the new one selected.
  void ChangeSelectedObject(FMInnerObject* object);
  // Up to 10000 m on the planks layer; a box's front gives its box.
  FMInnerObject* GetObjectByRaycast() const;
  void OnSelectObject();
  // Screen pixels: a handle slides on the front plane, anything else on the middle plane; a hidden
  // selection (one being dragged in from the catalog) stays where it is.
  void MoveCurrentObject(const engine::Vector3& screenPosition);
  void OnMoveCurrentObject();
  void MoveObject(FMInnerObject* object, const engine::Vector3& screenPosition);
  // The selection overlaps its own layer or the bounds, or is out of bound.
  bool SelectionCollides() const;

  /* TEST OPERATIONS */
  void CreateHorPlankTest();
  void CreateVertPlankTest();
  FMMultiPlanksObject* CreateHorMultiPlankTest();
  void CreateNewDoorPlankObject();
  FMFacadeObject* CreateNewFacadeObject();
  void CreateNewBoxWithFacade();
  void CreateNewVertAttachedTest();
  void CreateNewHorAttachedTest();
  void CreateBoxesCount();

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  FurnitureModuleArea* Area() const;
  engine::Camera* Camera() const;
  void Draw(engine::Camera* camera);

  engine::Subscription render_;
};

}  // namespace DuduverudIzeriv::Module
