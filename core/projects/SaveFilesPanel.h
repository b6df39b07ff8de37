#pragma once
// SaveFilesPanel: the file buttons of the project menu (save to and load from a file, uploads of
// the plan as templates or a VR project). Lifecycle: OnStart hides the two disk buttons.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class SaveFilesPanel : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> loadFromDisk;
  engine::Handle<engine::SceneObject> saveToDiskButton;
  engine::Handle<engine::SceneObject> uploadVrButton;
  engine::Handle<engine::SceneObject> uploadCompanyTemplateButton;

  void OnSaveProjectToFile();
  void OnLoadFromFile();
  void UploadVrTemplate();
  void UploadCompanyTemplate();
  void UploadVR();
  void SetActiveUploadVrProjectesButton(bool active);

 protected:
  void OnStart() override;
};

}  // namespace DuduverudIzeriv
