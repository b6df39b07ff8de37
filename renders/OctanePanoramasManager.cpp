#include "renders/OctanePanoramasManager.h"

#include "core/app/ProjectManager.h"

namespace DuduverudIzeriv {

void OctanePanoramasManager::SetActivePanoramaViewerMode(bool active) {
  ProjectManager* switcher = ProjectManager::inst();
  if (!switcher) return;
  if (active)
    switcher->ShowPanoramaMode();
  else
    switcher->HidePanoramaMode();
}

}  // namespace DuduverudIzeriv
