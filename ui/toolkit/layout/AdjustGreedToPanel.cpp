/*
 * Gives a grid square cells of half the panel's width less the spacing, either directly through
 * Adjust or one frame after the start.
 */
#include "ui/toolkit/layout/AdjustGreedToPanel.h"

#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

namespace {

engine::Task AdjustNextFrame(engine::Handle<AdjustGreedToPanel> self) {
  co_await engine::NextFrame();
  // The component may have been destroyed during the wait.
  if (self.Exists()) self->Adjust();
}

}  // namespace

void AdjustGreedToPanel::OnStart() {
  if (adjustAtStart) StartTask(AdjustNextFrame(this));
}

void AdjustGreedToPanel::Adjust() {
  engine::ui::RectTransform* p = panel.Get();
  engine::ui::GridLayoutGroup* g = grid.Get();
  if (!p || !g) return;
  // Whole numbers are used throughout: width 405 with spacing 10 gives 405 / 2 - 10 = 192, so two
  // cells and their gap take 394.
  const int c = static_cast<int>(p->GetRect().width) / 2 - spacing;
  g->cellSize = {static_cast<float>(c), static_cast<float>(c)};
  g->spacing = {static_cast<float>(spacing), static_cast<float>(spacing)};
}

}  // namespace DuduverudIzeriv
