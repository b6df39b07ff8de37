/*
 * Runs the background picture's editing: entering prepares the substrate and shows its controls,
 * leaving hides them, and the input handlers change the substrate's picture, size and turn. The
 * default picture and a loaded one create the substrate on demand through the plan area, while the
 * other handlers do nothing until it exists.
 */
#include "editor/plan/EditSubstarteMode.h"

#include <algorithm>

#include "editor/plan/PlanUIManager.h"
#include "editor/plan/SubstrateSegmentUI.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "plan/PlanArea.h"
#include "scene/room/SubstrateRoomObject.h"

namespace DuduverudIzeriv {

SubstrateRoomObject* EditSubstarteMode::Substrate() const {
  const PlanArea* area = Area();
  return area ? dynamic_cast<SubstrateRoomObject*>(area->currentSubstrate.Get()) : nullptr;
}

void EditSubstarteMode::OnEnterMode() {
  if (!Area()) return;
  // Has to come before the Substrate lookup, as this call is what creates the object on a first
  // visit.
  TrySetDefaultTexture();
  SubstrateRoomObject* substrate = Substrate();
  if (SubstrateSegmentUI* segment = uiManager->SubstrateUI()) segment->SetSRO(substrate);
  if (engine::SceneObject* button = uiManager->substrateLoadButton.Get()) button->SetActive(true);
  if (s_showSubstratePanel && substrate) {
    const PanelValues values{substrate->SegmentSize(), substrate->GetTransform().GetLocalRotation().EulerAngles().y};
    // The callback gets a pointer to a local, so it must copy the values before it returns.
    s_showSubstratePanel(&values);
  }
}

void EditSubstarteMode::OnExitMode() {
  if (SubstrateSegmentUI* segment = uiManager->SubstrateUI()) segment->Hide();
  if (engine::SceneObject* button = uiManager->substrateLoadButton.Get()) button->SetActive(false);
  if (s_showSubstratePanel) s_showSubstratePanel(nullptr);
}

void EditSubstarteMode::TrySetDefaultTexture() {
  PlanArea* area = Area();
  if (!area) return;
  SubstrateRoomObject* substrate = area->CreateSubstrateMainObject();
  // A substrate that is already active or has a texture is left as it is, so entering the mode
  // again does not replace the user's picture.
  if (!substrate || substrate->GetSceneObject().ActiveSelf() || substrate->IsTextureSeted()) return;
  if (engine::Texture2D* picture = uiManager->defaultSubstrate.Get())
    substrate->SetTexturePreserveAspect(picture, SubstrateRoomObject::kPictureLength);
  else
    substrate->GetSceneObject().SetActive(false);
}

void EditSubstarteMode::DeleteSubstrateTexture() {
  if (engine::Texture2D* picture = loadedLexture.Get()) engine::Object::Destroy(picture);
  loadedLexture.Reset();
  if (SubstrateRoomObject* substrate = Substrate()) substrate->DeleteTexture();
}

void EditSubstarteMode::OnLoadedCustomTexture(engine::Texture2D* picture, const std::string& name) {
  (void)name;
  // The same picture delivered twice must not be destroyed, since it is about to be used again.
  if (engine::Texture2D* old = loadedLexture.Get(); old && old != picture) engine::Object::Destroy(old);
  loadedLexture = picture;
  PlanArea* area = Area();
  if (SubstrateRoomObject* substrate = area ? area->CreateSubstrateMainObject() : nullptr)
    substrate->SetTexturePreserveAspect(picture, SubstrateRoomObject::kPictureLength);
}

void EditSubstarteMode::OnLoadedCustomTexture(const std::string& address) {
  if (SubstrateRoomObject* substrate = Substrate()) substrate->SetTextureUrl(address);
}

void EditSubstarteMode::OnScaleInput(float length) {
  // Zero is passed on unchanged instead of being raised to the minimum; other lengths are clamped,
  // so 0.05 becomes 0.1 and 250 becomes 100.
  if (SubstrateRoomObject* substrate = Substrate()) substrate->AdaptSizeBySegment(length == 0 ? 0 : std::clamp(length, 0.1f, 100.0f));
}

void EditSubstarteMode::OnRotationInput(float degrees) {
  if (SubstrateRoomObject* substrate = Substrate())
    substrate->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, degrees, 0));
}

}  // namespace DuduverudIzeriv
