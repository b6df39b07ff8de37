/*
 * Connects two first-run guides to their views and to the stored do-not-show-again choice. For the
 * price guide, the view's finished hide is passed on as the guide's own hide event, through a
 * subscription made on creation and removed on destruction. The graphics guide turns the selected
 * option into a quality level or an automatic measurement.
 */
#include "core/shell/PriceGuideController.h"

#include "engine/core/Settings.h"
#include "engine/scene/World.h"

namespace DuduverudIzeriv {

void PriceGuideController::OnCreate() {
  if (!priceGuideView.Exists()) return;
  engine::Handle<PriceGuideController> self(this);
  hideHandler_ = engine::Delegate<void()>([self] {
    if (self.Exists()) self->OnHide();
  });
  priceGuideView->onHideComplete.Add(hideHandler_);
  // Remembered separately because priceGuideView is a public field: OnDestroy then unsubscribes
  // from the view that was really subscribed to, even if the field has changed.
  subscribedView_ = priceGuideView;
}

void PriceGuideController::OnDestroy() {
  if (subscribedView_.Exists()) subscribedView_->onHideComplete.Remove(hideHandler_);
}

void PriceGuideController::Init() {
  // Only a stored 1 changes the flag; 0 or a missing key leaves the value given through
  // SetNotShowByDefault.
  if (engine::Settings::GetInt(kKey, -1) == 1) _notShowByDefault = true;
}

bool PriceGuideController::NotShowByDefault() {
  Init();
  return _notShowByDefault;
}

void PriceGuideController::Show() {
  if (priceGuideView.Exists()) {
    // The online page is chosen before the view appears, so the offline one is not seen first.
    priceGuideView->SetActiveOnlineGuide();
    priceGuideView->Show();
  }
  isShowen = true;
}

void PriceGuideController::Hide() {
  if (priceGuideView.Exists()) priceGuideView->Hide();
}

void PriceGuideController::DoNotShowAgain(bool value) {
  _notShowByDefault = value;
  engine::Settings::SetInt(kKey, value ? 1 : 0);
}

void PriceGuideController::ResetStoredChoice() { engine::Settings::DeleteKey(kKey); }

void GraphicsGuideController::OnStart() {
  if (!graphicQualityManager.Exists())
    graphicQualityManager = engine::World::Current().FindObjectOfType<GraphicQualityManager>();
}

void GraphicsGuideController::Init() {
  if (engine::Settings::GetInt(kKey, -1) == 1) _notShowByDefault = true;
}

bool GraphicsGuideController::NotShowByDefault() {
  Init();
  return _notShowByDefault;
}

void GraphicsGuideController::Show() { lastLiteVersionAnswer = GraphicQualityManager::IsLiteVersion(); }

void GraphicsGuideController::Hide() {
  if (graphicsGuideView.Exists()) graphicsGuideView->Hide();
}

void GraphicsGuideController::Apply() {
  // Hiding comes first, so the view closes even without a quality manager or a chosen option.
  Hide();
  GraphicQualityManager* quality = graphicQualityManager.Get();
  if (!quality) return;
  switch (selectedGraphicsOption) {
    case 0: quality->SetQualityLevel(6); break;
    case 1: quality->SetQualityLevel(3); break;
    case 2: quality->SetQualityLevel(0); break;
    case 3:
      // Set before the counter is launched, so that the launch finds the new value.
      quality->timeComputation = 2;
      quality->LaucnchFpsCounter();
      break;
    default: break;
  }
}

void GraphicsGuideController::DoNotShowAgain(bool value) {
  _notShowByDefault = value;
  engine::Settings::SetInt(kKey, value ? 1 : 0);
}

void GraphicsGuideController::ResetStoredChoice() { engine::Settings::DeleteKey(kKey); }

}  // namespace DuduverudIzeriv
