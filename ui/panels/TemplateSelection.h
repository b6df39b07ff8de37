#pragma once
// TemplateSelection: the popup to choose a plan template for a new project.

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class TemplateSelection : public engine::Component {
 public:
  // Called with the template number when the user picks one.
  engine::Delegate<void(int)> onSelectTemplate;

  virtual void Show() { GetSceneObject().SetActive(true); }
  virtual void Hide() { GetSceneObject().SetActive(false); }
};

}  // namespace DuduverudIzeriv
