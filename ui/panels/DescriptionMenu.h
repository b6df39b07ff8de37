#pragma once
// DescriptionMenu: the side panel of the selected object.

#include "core/app/Singleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class DescriptionMenu : public Singleton<DescriptionMenu> {
 public:
  engine::Handle<engine::SceneObject> sensorMenu;  // the furniture sensor menu, a child panel

  // Called when the menu hides.
  engine::Event<> onHide;

  virtual void Hide() {}
  virtual void ShowMenu() {}
  virtual bool IsShown() const { return false; }
  // Takes the child sensor menu when `enable`, drops it otherwise.
  virtual void InitFurnitureSensorMenu(bool enable) { sensorMenuEnabled_ = enable; }
  bool SensorMenuEnabled() const { return sensorMenuEnabled_; }

 private:
  bool sensorMenuEnabled_ = false;
};

}  // namespace DuduverudIzeriv
