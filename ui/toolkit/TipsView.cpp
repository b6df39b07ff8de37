/*
 * Pages through a list of tips with wraparound and closes the view on a timeout. Stepping and
 * selecting by item both end in SelectItem(int), which hides the old page, shows the new one and
 * restarts the clock that OnUpdate reads. An index out of range changes nothing, not even the
 * clock.
 */
#include "ui/toolkit/TipsView.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

void TipsView::Init() {
  for (auto& item : items)
    if (TipItem* page = item.Get()) page->Hide();
}

void TipsView::Show() {
  if (PopupPanel::IsPanelShowen()) return;
  GetSceneObject().SetActive(true);
  lastShow = engine::Time::GetTime();
}

void TipsView::SelectItem(int pageIndex) {
  if (pageIndex < 0 || pageIndex >= static_cast<int>(items.size())) return;
  if (TipItem* current = currentItem.Get()) current->Hide();
  index = pageIndex;
  currentItem = items[static_cast<std::size_t>(pageIndex)];
  ShowCurrentItem();
  lastShow = engine::Time::GetTime();
}

void TipsView::SelectItem(TipItem* item) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].Get() == item && item) return SelectItem(static_cast<int>(i));
}

void TipsView::ShowCurrentItem() {
  if (TipItem* page = currentItem.Get()) page->Show();
}

void TipsView::NextTip() {
  if (items.empty()) return;
  // Wraps past the end: with 7 items, index 6 gives 7 >= 7 and so page 0.
  SelectItem(index + 1 >= static_cast<int>(items.size()) ? 0 : index + 1);
}

void TipsView::PreviousTip() {
  if (items.empty()) return;
  SelectItem(index - 1 < 0 ? static_cast<int>(items.size()) - 1 : index - 1);
}

void TipsView::ClosePanel() {
  GetSceneObject().SetActive(false);
  onCloseTips.Invoke();
}

void TipsView::OnUpdate() {
  if (engine::Time::GetTime() > lastShow + duration) ClosePanel();
}

}  // namespace DuduverudIzeriv
