#pragma once
// MenuManager: holds the main 2D canvas. Uses the Singleton creation step.

#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class MenuManager : public Singleton<MenuManager> {
 public:
  engine::Handle<engine::SceneObject> _2dCanvas;

  engine::SceneObject* Canvas2D() const { return _2dCanvas.Get(); }
  // Nothing without a canvas.
  void SetActive2dCanvas(bool active) {
    if (_2dCanvas.Exists()) _2dCanvas->SetActive(active);
  }
  void Toggle2DCanvas() {
    if (_2dCanvas.Exists()) _2dCanvas->SetActive(!_2dCanvas->ActiveSelf());
  }
};

}  // namespace DuduverudIzeriv
