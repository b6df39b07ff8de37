/*
 * Connects the baked plan scene to the application's panels and global events through a provider.
 * Showing the controls swaps the toolbar's catalog button for the baked plan button, closes the
 * catalog view and changes the quick buttons; hiding them restores the buttons but does not reopen
 * the catalog view. Each panel is optional, and a missing one is skipped.
 */
#include "core/app/BakedPlanHost.h"

#include "core/app/GlobalEventsDispatcher.h"
#include "core/base/Provider.h"
#include "engine/scene/Handle.h"
#include "engine/scene/World.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/panels/PlanPanel.h"
#include "ui/panels/QuickButtonsPanel.h"
#include "ui/panels/TopPanelButtonsManager.h"

namespace DuduverudIzeriv {

namespace {

// The plan panel's load and unload buttons follow the baked plan also while the panel stays open.
void RefreshPlanPanel() {
  if (engine::World* world = engine::World::CurrentOrNull())
    if (PlanPanel* panel = world->FindObjectOfType<PlanPanel>(true)) panel->CheckLoadBakedPlanButton();
}

}  // namespace

void BakedPlanHost::OnCreate() {
  engine::Handle<BakedPlanHost> self(this);
  // The provider holds a handle instead of a raw pointer and resolves it at each request.
  Provider<IBakedPlanHost>::Set([self]() -> IBakedPlanHost* { return self.Get(); });
}

void BakedPlanHost::OnDestroy() {
  // Clears the provider only while it still gives this host, so a later host's registration
  // survives.
  if (Provider<IBakedPlanHost>::Get() == this) Provider<IBakedPlanHost>::Set({});
}

void BakedPlanHost::ShowBakedPlanControls(std::function<void()> unload) {
  if (TopPanelButtonsManager* toolbar = TopPanelButtonsManager::inst()) {
    toolbar->SetActiveCatalogButton(false);
    toolbar->SetActiveBakedPlanButton(true, [unload = std::move(unload)] {
      // The unload runs first, so that the plan panel's buttons are checked against the state
      // after it.
      if (unload) unload();
      RefreshPlanPanel();
    });
  }
  if (CatalogMenuManager* catalogs = CatalogMenuManager::inst()) catalogs->HideCatalogView();
  if (QuickButtonsPanel* quick = QuickButtonsPanel::inst()) quick->SetBakedPlanButtons();
  RefreshPlanPanel();
}

void BakedPlanHost::HideBakedPlanControls() {
  if (TopPanelButtonsManager* toolbar = TopPanelButtonsManager::inst()) {
    toolbar->SetActiveBakedPlanButton(false);
    toolbar->SetActiveCatalogButton(true);
  }
  if (QuickButtonsPanel* quick = QuickButtonsPanel::inst()) quick->SetMainPlanButtons();
}

void BakedPlanHost::DispatchBakedPlanLoaded() { GlobalEventsDispatcher::DispatchBakedPlanLoadedEvent(); }

engine::Event<>& BakedPlanHost::ProjectLoadedEvent() { return GlobalEventsDispatcher::onProjectLoaded; }

}  // namespace DuduverudIzeriv
