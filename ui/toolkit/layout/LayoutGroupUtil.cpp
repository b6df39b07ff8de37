#include "ui/toolkit/layout/LayoutGroupUtil.h"

namespace DuduverudIzeriv {

namespace {

engine::Task OnOff(engine::Handle<engine::ui::HorizontalOrVerticalLayoutGroup> layout, float delay) {
  if (!layout.Exists()) co_return;
  layout->SetEnabled(true);
  co_await engine::WaitForSeconds(delay);
  if (layout.Exists()) layout->SetEnabled(false);
}

}  // namespace

void LayoutGroupUtil::OnStart() {
  if (!layout.Exists()) layout = GetComponent<engine::ui::HorizontalOrVerticalLayoutGroup>();
  UpdateLayout();
}

void LayoutGroupUtil::UpdateLayout() {
  // A restart replaces a waiting run, so the group is not switched off early.
  task_.Stop();
  task_ = StartTask(OnOff(layout, delay));
}

}  // namespace DuduverudIzeriv
