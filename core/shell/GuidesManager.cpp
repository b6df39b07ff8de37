/*
 * Shows the guides in list order, one per call of ShowGuides. A switch to the 3D view starts the
 * chain, and the hide event of a listed guide continues it. The handlers are kept as members
 * because OnDestroy has to remove the same ones that OnStart added.
 */
#include "core/shell/GuidesManager.h"

#include "engine/scene/World.h"

namespace DuduverudIzeriv {

namespace {

IGuide* GuideOn(const engine::Handle<engine::SceneObject>& object) {
  if (!object.Exists()) return nullptr;
  for (engine::Component* component : object->GetComponents<engine::Component>())
    if (auto* guide = dynamic_cast<IGuide*>(component)) return guide;
  return nullptr;
}

}  // namespace

IGuide* GuidesManager::PriceGuide() const { return GuideOn(priceGuide); }

void GuidesManager::OnCreate() { SetActivePriceGuide(false); }

void GuidesManager::OnStart() {
  if (!planManager.Exists()) planManager = engine::World::Current().FindObjectOfType<PlanManager>();
  // The handlers hold a handle instead of a bare pointer, so a late event finds out that the
  // manager is gone.
  engine::Handle<GuidesManager> self(this);
  viewModeHandler_ = engine::Delegate<void(MetricsManger::ViewMode)>([self](MetricsManger::ViewMode mode) {
    if (self.Exists()) self->OnSwitchViewMode(mode);
  });
  if (planManager.Exists()) planManager->onSwitchViewMode.Add(viewModeHandler_);
  hideHandler_ = engine::Delegate<void()>([self] {
    if (self.Exists()) self->ShowGuides();
  });
  for (const auto& object : guides) {
    if (IGuide* guide = GuideOn(object)) {
      guide->onHide().Add(hideHandler_);
      // Recorded separately because the public guide list may change before OnDestroy.
      subscribedGuides_.push_back(object);
    }
  }
}

void GuidesManager::OnDestroy() {
  if (planManager.Exists()) planManager->onSwitchViewMode.Remove(viewModeHandler_);
  for (const auto& object : subscribedGuides_)
    if (IGuide* guide = GuideOn(object)) guide->onHide().Remove(hideHandler_);
  subscribedGuides_.clear();
}

void GuidesManager::SetActivePriceGuide(bool active) {
  if (IGuide* guide = PriceGuide()) guide->SetNotShowByDefault(!active);
}

void GuidesManager::HidePriceGuide() {
  if (IGuide* guide = PriceGuide()) {
    // The flag goes first: if Hide raises the hide event, ShowGuides already skips this guide.
    guide->SetNotShowByDefault(true);
    guide->Hide();
  }
}

void GuidesManager::ShowGuides() {
  for (const auto& object : guides) {
    IGuide* guide = GuideOn(object);
    if (!guide || guide->NotShowByDefault() || guide->IsShowen()) continue;
    guide->Show();
    return;
  }
}

void GuidesManager::OnSwitchViewMode(MetricsManger::ViewMode mode) {
  if (mode == MetricsManger::ViewMode::_3D) ShowGuides();
}

}  // namespace DuduverudIzeriv
