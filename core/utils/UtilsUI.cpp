// Utils: frame-driven tasks that finish UI layout work.
#include "core/utils/Utils.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace DuduverudIzeriv {

// The container is taken as a handle and looked up after the wait, because it may be destroyed
// during the frame that passes.
engine::Task UtilsUI::RebuildLayout(engine::Handle<engine::ui::RectTransform> container) {
  co_await engine::NextFrame();
  engine::ui::RectTransform* rect = container.Get();
  if (!rect) co_return;
  auto* fitter = rect->GetComponent<engine::ui::ContentSizeFitter>();
  if (!fitter) co_return;
  // The fitter gets its own handle, since the raw pointer must not be used after the second wait.
  engine::Handle<engine::ui::ContentSizeFitter> fitterHandle(fitter);
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  fitter->SetLayoutVertical();
  fitter->SetEnabled(false);
  co_await engine::NextFrame();
  if (auto* f = fitterHandle.Get()) f->SetEnabled(true);
}

// The wait lets a frame pass before the position is set; 1 is the end of the normalized 0 to 1
// range.
engine::Task UtilsUI::ScrollToEnd(engine::Handle<engine::ui::ScrollRect> scrollRect) {
  co_await engine::NextFrame();
  if (auto* scroll = scrollRect.Get()) scroll->SetHorizontalNormalizedPosition(1);
}

}  // namespace DuduverudIzeriv
