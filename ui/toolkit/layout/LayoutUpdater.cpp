/*
 * Spreads the rebuild over several frames in one task, testing its handles again after the waits
 * because the objects may be destroyed meanwhile.
 */
#include "ui/toolkit/layout/LayoutUpdater.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace DuduverudIzeriv {

namespace {

engine::Task Restart(engine::Handle<LayoutUpdater> self) {
  co_await engine::NextFrame();
  if (!self.Exists()) co_return;
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::EnsureRectTransform(self->GetSceneObject()));
  engine::Handle<engine::ui::ContentSizeFitter> fitter = self->GetComponent<engine::ui::ContentSizeFitter>();
  // Without a fitter the task ends here, so the scrollbar keeps its value.
  if (!fitter.Exists()) co_return;
  fitter->SetEnabled(false);
  co_await engine::EndOfFrame();
  if (!fitter.Exists()) co_return;
  fitter->SetEnabled(true);
  co_await engine::EndOfFrame();
  co_await engine::EndOfFrame();
  if (!self.Exists()) co_return;
  if (engine::ui::Scrollbar* bar = self->scrollbar.Get()) bar->SetValue(0);
}

}  // namespace

void LayoutUpdater::UpdateLayout() { StartTask(Restart(this)); }

}  // namespace DuduverudIzeriv
