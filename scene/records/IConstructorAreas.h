#pragma once
// ICupboardInnerObjectsArea, IFurnitureModuleInnerObjectsArea: the creation operations of the
// wardrobe's and the furniture module's areas, as their inner-object records call them. The
// constructors' areas implement them; in any other area those records make nothing.

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class BoxObject;

class ICupboardInnerObjectsArea {
 public:
  virtual ~ICupboardInnerObjectsArea() = default;
  // `aligment` is Serialization::ObjectAligment.
  virtual BoxObject* CreateNewPlankObject(float height, float width, engine::SceneObject* skinGO, int aligment,
                                          int layer) = 0;
  virtual BoxObject* CreateNewMultiPlanksObject(engine::SceneObject* skinGO, int aligment, int layer) = 0;
  virtual BoxObject* CreateNewPipeObject(float diameter, engine::SceneObject* skinGO, int aligment, int layer) = 0;
  virtual BoxObject* CreateNewAttachedObject(float height, float width, float length, engine::SceneObject* skinGO,
                                             int aligment, int layer) = 0;
  virtual BoxObject* CreateHangerObject(engine::SceneObject* skinGO, int layer) = 0;
};

class IFurnitureModuleInnerObjectsArea {
 public:
  virtual ~IFurnitureModuleInnerObjectsArea() = default;
  virtual BoxObject* CreateNewPlankObject(float thickness, engine::SceneObject* skinGO, int aligment) = 0;
  virtual BoxObject* CreateNewMultiPlanksObject(engine::SceneObject* skinGO, int aligment) = 0;
  virtual BoxObject* CreateNewAttachedObject(float height, float width, float length, engine::SceneObject* skinGO,
                                             int aligment) = 0;
  virtual BoxObject* CreateNewBackPlankObject(float thickness, float width, float height, int layer) = 0;
  virtual BoxObject* CreateNewDoorPlankObject(float thickness, float width, float height) = 0;
  // `facadeType` is Serialization::FacadeType.
  virtual BoxObject* CreateNewFacadeObject(float thickness, float width, float height, engine::SceneObject* facadePrefab,
                                           int facadeType) = 0;
  virtual BoxObject* CreateNewHandleObject(float thickness, float width, float height, engine::SceneObject* handleGo,
                                           bool boxHandle) = 0;
};

}  // namespace DuduverudIzeriv
