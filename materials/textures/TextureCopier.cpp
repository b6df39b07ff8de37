/*
 * Waits for a click on a scene surface and carries its colour, texture or material into the armed
 * editor item, beside a buffer for plain copy and paste. Start stores the target and the mode;
 * once `active` is up, OnUpdate sends a release of the primary button through Copy and CopyFrom to
 * the function of that mode. Whole materials pass through Take first: PasteMaterial is called
 * without a source, so the buffer has to be filled before it.
 */
#include "materials/textures/TextureCopier.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "materials/editor/CustomMaterialItem.h"
#include "scene/materials/IMaterialSurface.h"
#include "scene/materials/MaterialContainer.h"

namespace DuduverudIzeriv {

namespace {

// The material extractor of `o` or of its nearest parent that has one.
IMaterialExtractor* ExtractorOf(engine::SceneObject& o) {
  // The object's own components are looked at before its parent's, so the extractor closest to the
  // hit part wins.
  for (engine::Transform* t = &o.GetTransform(); t; t = t->GetParent())
    for (engine::Component* c : t->GetSceneObject().GetComponents<engine::Component>())
      if (auto* extractor = dynamic_cast<IMaterialExtractor*>(c)) return extractor;
  return nullptr;
}

}  // namespace

void TextureCopier::Start(CustomMaterialItem* item, CopyMode mode) {
  target_ = item;
  copyMode = mode;
  SetActive(item != nullptr);
}

void TextureCopier::SetActive(bool enable) { StartTask(SetActiveAtEndOfFrame(enable)); }

engine::Task TextureCopier::SetActiveAtEndOfFrame(bool enable) {
  co_await engine::EndOfFrame();
  active = enable;
}

// An arming still waiting for the end of the frame can raise `active` after this; OnUpdate then
// finds no target and lowers it again.
void TextureCopier::Reset() {
  target_ = nullptr;
  active = false;
}

void TextureCopier::Take(MaterialContainer& source) {
  bufferSource_ = &source;
  // The cast copies the data part of the container by value, so Buffer has something to return
  // once the source no longer exists.
  buffer_ = static_cast<const Serialization::MaterialContainerData&>(source);
  bufferEntry_ = source.GetTextureContainer();
  hasBuffer_ = true;
}

const Serialization::MaterialContainerData& TextureCopier::Buffer() const {
  if (const MaterialContainer* source = bufferSource_.Get()) return *source;
  return buffer_;
}

TextureContainer* TextureCopier::BufferEntry() const {
  if (const MaterialContainer* source = bufferSource_.Get()) return source->GetTextureContainer();
  return bufferEntry_.Get();
}

bool TextureCopier::CopyMaterailToBuffer(CustomMaterialItem* item) {
  MaterialContainer* mc = item ? item->currentMaterial.Get() : nullptr;
  if (!mc) return false;
  Take(*mc);
  return true;
}

bool TextureCopier::PasteMaterialFromBuffer(CustomMaterialItem* item) {
  if (!hasBuffer_ || !item || !item->currentMaterial.Exists()) return false;
  item->PasteMaterial();
  return true;
}

void TextureCopier::Reset(CustomMaterialItem* item) {
  if (!item || target_.Get() != item) return;
  target_ = nullptr;
  active = false;
}

void TextureCopier::CopyColor(IMaterialExtractor& me) {
  const engine::Color c = me.ExtractColor();
  // Four zero channels count as no colour: (0, 0, 0, 0) leaves the item as it is, while opaque
  // black (0, 0, 0, 1) is copied.
  if (c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0) return;
  if (CustomMaterialItem* item = target_.Get()) item->UpdateColor(c);
}

void TextureCopier::CopyTexture(IMaterialExtractor& me) {
  if (TextureContainer* tc = me.ExtractTextureContainer())
    if (CustomMaterialItem* item = target_.Get()) item->UpdateTexture(tc);
}

void TextureCopier::CopyMaterial(IMaterialExtractor& me) {
  MaterialContainer* source = me.ExtractMaterialContainer();
  CustomMaterialItem* item = target_.Get();
  if (!source || !item) return;
  Take(*source);
  // A click on a surface that wears the item's own material refreshes the buffer but skips pasting
  // the material onto itself.
  if (item->currentMaterial.Get() != source) item->PasteMaterial();
}

bool TextureCopier::CopyFrom(engine::SceneObject* clicked) {
  IMaterialExtractor* extractor = clicked ? ExtractorOf(*clicked) : nullptr;
  const bool copied = extractor && target_.Exists();
  if (copied) switch (copyMode) {
      case CopyMode::Material: CopyMaterial(*extractor); break;
      case CopyMode::Texture: CopyTexture(*extractor); break;
      case CopyMode::Color: CopyColor(*extractor); break;
    }
  target_ = nullptr;
  active = false;
  SetActive(false);
  return copied;
}

void TextureCopier::Copy() {
  if (!target_.Exists()) return;
  engine::SceneObject* hitObject = nullptr;
  if (engine::Camera* camera = engine::Camera::GetMain()) {
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()), hit))
      if (engine::Transform* t = hit.GetTransform()) hitObject = &t->GetSceneObject();
  }
  // A miss passes null, which copies nothing but still ends the tool.
  CopyFrom(hitObject);
}

void TextureCopier::OnUpdate() {
  if (!active) return;
  if (!target_.Exists()) {
    active = false;
    return;
  }
  if (!engine::Input::GetMouseButtonUp(0)) return;
  // A release over the interface is ignored and leaves the tool armed.
  if (engine::ui::EventSystem* events = engine::ui::EventSystem::Current(); events && events->IsPointerOverGameObject())
    return;
  Copy();
}

}  // namespace DuduverudIzeriv
