#pragma once
// StartPanel: the start popup (continue, open, templates) shown when the scene has no projects window.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class StartPanel : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> continueProjectButton;
  engine::Handle<engine::SceneObject> openProjectButton;
  engine::Handle<engine::SceneObject> showTemplatesButton;
  engine::Handle<engine::SceneObject> openProjectFromDiskButton;  // may be absent
  engine::Handle<engine::SceneObject> closeButton;                // may be absent

  virtual void Show() { GetSceneObject().SetActive(true); }
  virtual void Hide() { GetSceneObject().SetActive(false); }
  // Activates each of the first three buttons whose flag is true (false leaves it as it is) and
  // deactivates the open-from-disk and close buttons.
  void SetActiveButtons(bool continueProject, bool openProject, bool showTemplates);
};

}  // namespace DuduverudIzeriv
