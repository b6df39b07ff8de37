#include "projects/ProjectsWindowCotroller.h"

namespace DuduverudIzeriv {

void ProjectsWindowCotroller::ShowAsStartWindow() {
  if (view.Exists()) view->SetActive(true);
  if (closeButton.Exists()) closeButton->SetActive(false);
}

void ProjectsWindowCotroller::CloseWindow() {
  if (view.Exists()) view->SetActive(false);
}

void ProjectsWindowCotroller::ShowProjectsPanel() {
  if (view.Exists()) view->SetActive(true);
  if (closeButton.Exists()) closeButton->SetActive(true);
}

}  // namespace DuduverudIzeriv
