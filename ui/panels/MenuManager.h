#pragma once
// MenuManager: owns the main 2D canvas.

#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class MenuManager : public Singleton<MenuManager> {
 public:
  engine::Handle<engine::SceneObject> Canvas2D;

  void SetActive2dCanvas(bool active) {
    if (Canvas2D.Exists()) Canvas2D->SetActive(active);
  }
  void Toggle2DCanvas() {
    if (Canvas2D.Exists()) Canvas2D->SetActive(!Canvas2D->ActiveSelf());
  }
};

}  // namespace DuduverudIzeriv
