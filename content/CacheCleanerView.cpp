/*
 * OnClean reads the toggles when called and invokes onClean in the event's order: bundles,
 * configurations, textures, icons.
 */
#include "content/CacheCleanerView.h"

#include "engine/ui/Toggle.h"

namespace DuduverudIzeriv {

namespace {
bool On(const engine::Handle<engine::ui::Toggle>& toggle) { return toggle.Exists() && toggle->GetIsOn(); }
}  // namespace

void CacheCleanerView::OnClean() {
  onClean.Invoke(On(cleanBundles), On(cleanConfigs), On(cleanTextures), On(cleanIcons));
}

}  // namespace DuduverudIzeriv
