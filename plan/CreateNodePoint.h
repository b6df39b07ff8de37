#pragma once
// CreateNodePoint: a UI marker that stays under the mouse pointer on its canvas.
// Lifecycle: OnStart (the first frame) takes its own rectangle, OnUpdate moves it.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace DuduverudIzeriv {

class CreateNodePoint : public engine::Component {
 public:
  engine::Handle<engine::ui::Canvas> canvas;  // set on the scene object

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Handle<engine::ui::RectTransform> rectTrasform;
};

}  // namespace DuduverudIzeriv
