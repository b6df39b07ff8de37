#include "editor/plan/EditSubstarteMode.h"

#include "editor/plan/PlanUIManager.h"
#include "editor/plan/SubstrateSegmentUI.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

void EditSubstarteMode::OnEnterMode() {
  if (!Area()) return;
  if (SubstrateSegmentUI* segment = uiManager->SubstrateUI()) segment->Show();
  if (engine::SceneObject* button = uiManager->substrateLoadButton.Get()) button->SetActive(true);
}

void EditSubstarteMode::OnExitMode() {
  if (SubstrateSegmentUI* segment = uiManager->SubstrateUI()) segment->Hide();
  if (engine::SceneObject* button = uiManager->substrateLoadButton.Get()) button->SetActive(false);
}

void EditSubstarteMode::DeleteSubstrateTexture() {
  if (engine::Texture2D* picture = loadedLexture.Get()) engine::Object::Destroy(picture);
  loadedLexture.Reset();
}

void EditSubstarteMode::OnLoadedCustomTexture(engine::Texture2D* picture, const std::string& name) {
  (void)name;
  if (engine::Texture2D* old = loadedLexture.Get(); old && old != picture) engine::Object::Destroy(old);
  loadedLexture = picture;
}

}  // namespace DuduverudIzeriv
