#include "core/projects/ProjectsInstaller.h"

#include "core/projects/CupboardSaver.h"
#include "core/projects/JSImageUploadReceiver.h"
#include "core/projects/ProjectsManager.h"
#include "core/projects/RoomSaver.h"
#include "editor/RoomTestGUI.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

ProjectSaver::RoomSaver& InstallProjects(StartScene& scene, RoomTestGUI& editor) {
  auto* saver = scene.Managers().AddComponent<ProjectSaver::RoomSaver>();
  saver->roomController = &editor;
  scene.Managers().AddComponent<ProjectsManager>();
  // The wardrobe mode's saver, made current when that mode shows.
  scene.Managers().AddComponent<CupboardSaver>();
  // Pictures and files read from an address (the substrate's picture among them).
  scene.Managers().AddComponent<JSImageUploadReceiver>();
  return *saver;
}

}  // namespace DuduverudIzeriv
