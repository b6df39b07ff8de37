/*
 * Polls the shared drag flag every frame and sets the scroll area to its opposite, touching the
 * component only when the state differs.
 */
#include "ui/toolkit/layout/ScrollRectUtil.h"

#include "ui/toolkit/DragItemController.h"

namespace DuduverudIzeriv {

void ScrollRectUtil::OnStart() {
  if (!scrollRect.Exists()) scrollRect = GetComponent<engine::ui::ScrollRect>();
}

void ScrollRectUtil::OnUpdate() {
  engine::ui::ScrollRect* scroll = scrollRect.Get();
  if (!scroll) return;
  const bool enabled = !DragItemController::isDragging;
  if (scroll->IsEnabled() != enabled) scroll->SetEnabled(enabled);
}

}  // namespace DuduverudIzeriv
