/*
 * OnUpdate opens a random page once the view is closed and `timer` seconds have passed since
 * lastShowen, and ShowRandomTip then draws the next interval. DictionarySwitching opens the page
 * for a topic without touching the interval. The user's switch, isShow, holds back both.
 */
#include "ui/toolkit/TipsController.h"

#include <cmath>

#include "engine/core/Settings.h"
#include "engine/scene/Time.h"

namespace DuduverudIzeriv {

void TipsController::OnStart() {
  // showTips has to be set before this runs; otherwise isShow stays false and count stays 0, and
  // no tip opens by itself.
  if (!showTips) return;
  isShowPrefs = engine::Settings::GetInt(kSettingsKey, 1);
  isShow = isShowPrefs == 1;
  TipsView* view = tipsView.Get();
  count = view ? static_cast<int>(view->items.size()) : 0;
  if (view) {
    closeSubscription_ = view->onCloseTips.Subscribe([self = engine::Handle<TipsController>(this)] {
      // Restarts the wait at closing, so time spent reading a tip does not count towards the next
      // one.
      if (TipsController* c = self.Get()) c->lastShowen = engine::Time::GetTime();
    });
  }
}

void TipsController::ShowTips(bool show) {
  isShow = show;
  isShowPrefs = show ? 1 : 0;
  engine::Settings::SetInt(kSettingsKey, isShowPrefs);
}

void TipsController::InitView() {
  TipsView* view = tipsView.Get();
  if (!view) return;
  view->Init();
  view->Show();
  view->SelectItem(0);
}

void TipsController::OnUpdate() {
  TipsView* view = tipsView.Get();
  if (!showTips || !showRandomTips || !isShow || !view || view->IsShown()) return;
  if (engine::Time::GetTime() > lastShowen + timer) ShowRandomTip();
}

void TipsController::ShowRandomTip() {
  TipsView* view = tipsView.Get();
  if (!view) return;
  view->Show();
  lastShowen = engine::Time::GetTime();
  // Both ends of the range included.
  timer = std::uniform_real_distribution<float>(rangeTimer.x, std::nextafter(rangeTimer.y, rangeTimer.y + 1))(random);
  RandomSwitching();
}

void TipsController::RandomSwitching() {
  TipsView* view = tipsView.Get();
  if (!view || !view->IsShown() || count <= 0) return;
  int page = 0;
  if (count >= 2) {
    // Another page than the previous one, drawn directly so the pick always ends.
    page = std::uniform_int_distribution<int>(0, count - 2)(random);
    // Skips the previous page while keeping the others equally likely. With count 7 and prevNumber
    // 2 the draw is 0 to 5: 0 and 1 stay, 2 to 5 become 3 to 6. As prevNumber starts at 0, the
    // first random tip is never page 0.
    if (page >= prevNumber) ++page;
  }
  view->SelectItem(page);
  prevNumber = page;
}

void TipsController::DictionarySwitching(const std::string& key) {
  if (key.empty() || !isShow) return;
  const auto it = tipsDictionary.find(key);
  if (it == tipsDictionary.end()) return;
  TipsView* view = tipsView.Get();
  if (!view) return;
  view->Show();
  number = it->second;
  view->SelectItem(number);
}

}  // namespace DuduverudIzeriv
