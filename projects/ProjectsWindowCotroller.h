#pragma once
// ProjectsWindowCotroller: the projects window (its view and close button).

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class ProjectsWindowCotroller : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> view;
  engine::Handle<engine::SceneObject> closeButton;

  bool IsViewShowen() const { return view.Exists() && view->ActiveInHierarchy(); }
  // Opens the window on its room list with the close button hidden.
  virtual void ShowAsStartWindow();
  virtual void CloseWindow();
  virtual void ShowProjectsPanel();
};

}  // namespace DuduverudIzeriv
