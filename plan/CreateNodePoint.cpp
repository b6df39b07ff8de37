/*
 * Moves a marker each frame by converting the mouse's screen position into canvas coordinates for
 * its anchored position.
 */
#include "plan/CreateNodePoint.h"

#include "core/utils/UIExtensions.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

void CreateNodePoint::OnStart() { rectTrasform = GetComponent<engine::ui::RectTransform>(); }

void CreateNodePoint::OnUpdate() {
  engine::ui::RectTransform* rect = rectTrasform.Get();
  const engine::ui::Canvas* c = canvas.Get();
  // Without a canvas or its own rectangle the marker stays where it is.
  if (!rect || !c) return;
  const engine::Vector3 mouse = engine::Input::MousePosition();
  rect->SetAnchoredPosition(UIExtensions::MouseToCanvas(*c, engine::Vector2(mouse.x, mouse.y)));
}

}  // namespace DuduverudIzeriv
