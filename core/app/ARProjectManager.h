#pragma once
// ARProjectManager: the phone AR mode. Hands the selected object to the AR back end chosen by
// curreantArMode and switches the graphics to AR settings while shown.
// Lifecycle: OnCreate (back end, replacing the Singleton step: the instance is found lazily),
// OnDestroy (subscription).

#include <cstdint>
#include <map>

#include "core/base/IProjectManager.h"
#include "core/base/Singleton.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "materials/LightSerializationData.h"

namespace DuduverudIzeriv {

class ARMenu;
class IARManager;
class RoomObject;
class ComplexObject;

// Values kept: chosen on the scene.
enum class CurrentArMode : std::int32_t { Wikitude = 1, Vuforia = 2, Arcore = 3 };

class ARProjectManager : public Singleton<ARProjectManager>, public IProjectManager {
 public:
  engine::Handle<ARMenu> arMenu;
  CurrentArMode curreantArMode{};  // names no back end until set on the scene
  engine::Handle<engine::SceneObject> vuforia;
  engine::Handle<engine::SceneObject> wikitude;
  engine::Handle<engine::SceneObject> arcore;
  engine::Handle<engine::SceneObject> MainCamera;
  engine::Color ambientColor{0.9f, 0.9f, 0.9f, 1.0f};

  /* IProjectManager; Show(fur) throws NotImplementedException */
  void Show() override;
  void Show(const Furniture* fur) override;
  void Hide() override;
  void SelectFurniture(const Furniture*, bool) override {}
  void ReplaceFurniture(const Furniture*) override {}
  void ShowMenu() override {}
  void SetActive() override {}

  // Gives the back end the object's scene object; a composite object is held together meanwhile
  // and a piece of furniture gets the materials panel.
  void SetARObject(RoomObject* ro, const engine::Vector3& positionOffset);
  // The back end failed to launch: back to the previous mode one frame later.
  void OnErrorLaunchAR();
  engine::Task HideArModeNextFrame();
  void SeArGraphicSettings();
  void ResetArGraphicSettings();

  // The back end in use, or null.
  IARManager* CurrentManager() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::Component> _currentManager;
  std::map<CurrentArMode, engine::Handle<engine::SceneObject>> arModes;
  engine::Handle<ComplexObject> _currentComplex;
  std::int32_t antialising = 0;
  std::int32_t graphicQulaity = 0;
  LightSerializationData lightSerializationData;
  bool graphicsChanged_ = false;  // the AR settings are in force (between Show and Hide)
};

}  // namespace DuduverudIzeriv
