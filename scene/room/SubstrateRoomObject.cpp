/*
 * Shows a picture on a thin box and keeps the collider, the model and a reference segment to one
 * scale. The picture comes as a ready texture, from a content address or from stored Base64 text,
 * and each way ends in SetTexture, which gives it to the material and remembers it for
 * DeleteTexture. Reading by address answers through a callback, so that path holds the object by
 * handle. The object's active flag serves as the drawing's visibility.
 */
#include "scene/room/SubstrateRoomObject.h"

#include <cmath>
#include <span>
#include <vector>

#include "core/base/Provider.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/objects/ITextureUrlReader.h"
#include "scene/records/ContentAddress.h"
#include "scene/records/RoomObjectKindsData.h"

namespace DuduverudIzeriv {

using engine::Vector2;
using engine::Vector3;

namespace {

// The picture's renderer: the first one of the skin (the quad), not of the metrics and other
// helpers the room object made before it got its skin.
engine::Renderer* FirstRenderer(const SubstrateRoomObject& substrate) {
  if (const engine::Transform* skin = substrate.SkinTrs())
    if (auto* r = skin->GetSceneObject().GetComponentInChildren<engine::Renderer>(true)) return r;
  // Reached without a skin, or when the skin has no renderer.
  return substrate.GetSceneObject().GetComponentInChildren<engine::Renderer>(true);
}

}  // namespace

void SubstrateRoomObject::OnCreate() {
  RoomObject::OnCreate();
  RoomObject::ShowMetrics(false);
}

bool SubstrateRoomObject::SetOrCreateEntityID(const std::string& sReservedId) {
  (void)sReservedId;
  return false;
}

void SubstrateRoomObject::ShowMetrics(bool show) {
  (void)show;
  RoomObject::ShowMetrics(false);
}

void SubstrateRoomObject::SetScale(float height, float length, float width) {
  // The arguments come as height, length, width but the vector is x, y, z: SetScale(0.1, 9, 12)
  // gives (12, 0.1, 9).
  const Vector3 size(width, height, length);
  if (engine::BoxCollider* box = GetBoxCollider()) box->SetSize(size);
  if (engine::Transform* skin = SkinTrs()) skin->SetLocalScale(size);
}

void SubstrateRoomObject::SetTexturePreserveAspect(engine::Texture2D* tex, float height) {
  GetSceneObject().SetActive(tex != nullptr);
  // The height test keeps the division below from dividing by zero.
  if (!tex || tex->GetHeight() <= 0) return;
  // Both sides are cast first, as integer division would drop the fraction. A 1600 by 1200 picture
  // with height 9 has aspect 1.333 and becomes 12 wide and 9 deep.
  const float aspect = static_cast<float>(tex->GetWidth()) / static_cast<float>(tex->GetHeight());
  SetScale(0.1f, height, aspect * height);
  SetTexture(tex);
}

// Null only hides the object; the material and the remembered texture stay. A real texture does
// not activate the object, which is left to the caller.
void SubstrateRoomObject::SetTexture(engine::Texture2D* tex) {
  if (!tex) {
    if (GetSceneObject().ActiveSelf()) GetSceneObject().SetActive(false);
    return;
  }
  if (engine::Renderer* r = FirstRenderer(*this))
    if (engine::Material* m = r->GetMaterial()) m->SetMainTexture(tex);
  m_currentTexture = tex;
}

void SubstrateRoomObject::ReadTexture(const std::string& url) {
  if (url.empty()) return;
  m_currentTextureUrl = url;
  // The address comes from a project file: only a relative content path is read.
  if (!ContentAddress::CheckProjectAddress(url, "substrate picture")) return;
  ITextureUrlReader* reader = Provider<ITextureUrlReader>::Get();
  if (!reader) return;
  // The substrate may be destroyed before the picture arrives; the handle then gives null and the
  // answer is dropped.
  reader->ReadTextureFromUrl(url, [self = engine::Handle<SubstrateRoomObject>(this)](engine::Texture2D* tex) {
    if (SubstrateRoomObject* s = self.Get()) s->SetTexture(tex);
  });
}

// The material lets go of the texture before it is destroyed, so it never points at a dead one.
// The current texture is destroyed whoever made it, so a texture given to SetTexture must not be
// relied on elsewhere after this call.
void SubstrateRoomObject::DeleteTexture() {
  if (engine::Renderer* r = FirstRenderer(*this))
    if (engine::Material* m = r->GetMaterial()) m->SetMainTexture(nullptr);
  if (engine::Texture2D* tex = m_currentTexture.Get()) engine::Object::DestroyImmediate(tex);
  m_currentTexture.Reset();
  m_currentTextureUrl.clear();
  GetSceneObject().SetActive(false);
}

Vector3 SubstrateRoomObject::WorldSegmentPoint1() const {
  return GetTransform().TransformPoint(Vector3(segmentPoint1.x, 0, segmentPoint1.y));
}

Vector3 SubstrateRoomObject::WorldSegmentPoint2() const {
  return GetTransform().TransformPoint(Vector3(segmentPoint2.x, 0, segmentPoint2.y));
}

void SubstrateRoomObject::AdaptSizeBySegment(float targetSize) {
  const float m = SegmentSize();
  // Either zero would lead to a division by zero below, and an equal size needs no change.
  if (m == targetSize || m == 0 || targetSize == 0) return;
  // Dividing by k multiplies by targetSize / m. The default segment measures 2; for a target of 4,
  // k is 0.5, the box doubles and the ends move to (0, 2) and (0, -2).
  const float k = m / targetSize;
  BoxObject::SetScale(Size() / k);
  // The ends are plain numbers that do not follow the box size, so they are scaled by the same
  // factor to stay on the same spots of the drawing.
  segmentPoint1 = segmentPoint1 / k;
  segmentPoint2 = segmentPoint2 / k;
}

std::shared_ptr<Serialization::BoxObjectData> SubstrateRoomObject::Serialize() { return nullptr; }

void SubstrateRoomObject::Deserialize(const Serialization::BoxObjectData& data) {
  const auto* sd = dynamic_cast<const Serialization::SubstrateRoomObjectData*>(&data);
  // Data of another type leaves the object untouched.
  if (!sd) return;
  bool failed = false;
  if (sd->textureData.empty()) {
    ReadTexture(sd->textureUrl);
  } else if (sd->textureData.size() > kMaxTextureDataLength) {
    engine::Log::Error("Substrate: the stored picture is " + std::to_string(sd->textureData.size()) +
                       " characters long, more than allowed; it is not read");
    failed = true;
  } else {
    const auto bytes = UtilsFiles::FromBase64(sd->textureData);
    if (!bytes || bytes->empty()) {
      engine::Log::Error("Substrate: the stored picture is not Base64 image data");
      failed = true;
    } else {
      engine::Texture2D* tex = engine::Texture2D::Create(1, 1, engine::TextureFormat::ARGB32, false);
      if (tex->LoadImage(std::span<const std::uint8_t>(*bytes))) {
        SetTexture(tex);
      } else {
        // Nothing else refers to this texture yet, so it has to be destroyed here.
        engine::Object::DestroyImmediate(tex);
        failed = true;
      }
    }
  }
  // Pose, size and segment are restored even when the picture failed.
  engine::Transform& t = GetTransform();
  t.SetLocalRotation(sd->localRotation);
  t.SetLocalPosition(sd->localPosition);
  BoxObject::SetScale(sd->boxScale);
  segmentPoint1 = sd->sp1;
  segmentPoint2 = sd->sp2;
  // Set last, so it overrides the visibility left by the steps above. Only stored picture text can
  // raise failed; a picture read by address may still be on its way.
  GetSceneObject().SetActive(sd->active && !failed);
}

}  // namespace DuduverudIzeriv
