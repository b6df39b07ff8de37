#include "scene/room/SubstrateRoomObject.h"

#include <cmath>

#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

engine::Vector3 SubstrateRoomObject::WorldSegmentPoint1() const {
  return GetTransform().TransformPoint({segmentPoint1.x, 0, segmentPoint1.y});
}

engine::Vector3 SubstrateRoomObject::WorldSegmentPoint2() const {
  return GetTransform().TransformPoint({segmentPoint2.x, 0, segmentPoint2.y});
}

void SubstrateRoomObject::SetTexturePreserveAspect(engine::Texture2D* picture, float length) {
  texture_ = picture;
  if (picture && picture->GetHeight() > 0) {
    const float aspect = static_cast<float>(picture->GetWidth()) / static_cast<float>(picture->GetHeight());
    SetScale(kThickness, length, length * aspect);
  }
  GetSceneObject().SetActive(true);
}

void SubstrateRoomObject::DeleteTexture() {
  texture_.Reset();
  textureUrl.clear();
  GetSceneObject().SetActive(false);
}

void SubstrateRoomObject::AdaptSizeBySegment(float length) {
  const float size = SegmentSize();
  if (length == 0 || size == 0 || std::abs(size - length) < 1e-6f) return;
  const float r = size / length;
  const engine::Vector3 box = CurrentScale() / r;
  SetScale(box.y, box.z, box.x);
  segmentPoint1 = segmentPoint1 / r;
  segmentPoint2 = segmentPoint2 / r;
}

}  // namespace DuduverudIzeriv
