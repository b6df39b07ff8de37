#pragma once
// DescriptionMenu: the side panel of the selected object.

#include <string>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/DummySelectedObjetPanel.h"

namespace DuduverudIzeriv {

class DescriptionMenu : public Singleton<DescriptionMenu> {
 public:
  engine::Handle<engine::SceneObject> sensorMenu;  // the furniture sensor menu, a child panel
  engine::Handle<DummySelectedObjetPanel> dummySelectedObjetPanel;  // may be absent

  // Called when the menu hides.
  engine::Event<> onHide;

  // Not built yet: the panel itself; Hide, ShowMenu and ShowCurrentFurniture do nothing, and it is
  // never shown.
  virtual void Hide() {}
  virtual void ShowMenu() {}
  virtual bool IsShown() const { return false; }
  // Meant to show the placeholder panel with the names of the last composite and simple objects.
  virtual void ShowCurrentFurniture(const std::string& lastComplexObjectName, const std::string& lastSimpleName) {
    (void)lastComplexObjectName, (void)lastSimpleName;
  }
  // Remembers whether the child sensor menu is taken (`enable`); the menu itself is not touched.
  virtual void InitFurnitureSensorMenu(bool enable) { sensorMenuEnabled_ = enable; }
  bool SensorMenuEnabled() const { return sensorMenuEnabled_; }

 private:
  bool sensorMenuEnabled_ = false;
};

}  // namespace DuduverudIzeriv
