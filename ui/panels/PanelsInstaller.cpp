#include "ui/panels/PanelsInstaller.h"

#include "engine/scene/SceneObject.h"
#include "ui/panels/RightPanelTitle.h"

namespace DuduverudIzeriv {

RightPanelTitle& InstallPanels(StartScene&) {
  return *engine::SceneObject::Create("RightPanelTitle")->AddComponent<RightPanelTitle>();
}

}  // namespace DuduverudIzeriv
