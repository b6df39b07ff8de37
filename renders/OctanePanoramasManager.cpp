/*
 * Forwards the panorama viewer's switch to the IPanoramaModeSwitch that Provider finds, and does
 * nothing when there is none.
 */
#include "renders/OctanePanoramasManager.h"

#include "core/base/Provider.h"
#include "renders/IPanoramaModeSwitch.h"

namespace DuduverudIzeriv {

void OctanePanoramasManager::SetActivePanoramaViewerMode(bool active) {
  IPanoramaModeSwitch* switcher = Provider<IPanoramaModeSwitch>::Get();
  if (!switcher) return;
  if (active)
    switcher->ShowPanoramaMode();
  else
    switcher->HidePanoramaMode();
}

}  // namespace DuduverudIzeriv
