#pragma once
// NavDrawerPanel: the side navigation drawer.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class NavDrawerPanel : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> drawer;  // the drawer's view

  // Closes the drawer when it is open; otherwise nothing.
  virtual void Close() {
    if (drawer.Exists() && drawer->ActiveSelf()) drawer->SetActive(false);
  }
};

}  // namespace DuduverudIzeriv
