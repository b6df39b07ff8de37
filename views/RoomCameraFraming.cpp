// The room camera's framing of boxes and objects, views of the editor's current object, poses
// taken and applied, and the pose saved with the project.

#include <array>
#include <cmath>

#include "core/utils/UtilsObjectBounds.h"
#include "editor/RoomTestGUI.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/room/ComplexObject.h"
#include "views/RoomCamera.h"

namespace DuduverudIzeriv {

namespace {

using engine::Bounds;
using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

// The tangent of the half angle scales with the aspect, not the angle itself: 60 degrees at 16:9
// gives 2 * atan(0.577 * 1.778), about 91.5 degrees. At aspect 1 the angle comes back unchanged.
float HorizontalFov(float verticalFov, float aspect) {
  return 2 * std::atan(std::tan(verticalFov * Mathf::kDeg2Rad / 2) * aspect) * Mathf::kRad2Deg;
}

}  // namespace

// Measures the box in a frame centred on it and looking along the direction, then sets either the
// orthographic size or the wanted distance. The orthographic branch moves the rig itself at once,
// while the perspective branch sets the turn, the distance and the target.
void RoomCamera::LookAtBounds(const Bounds& worldBounds, const Vector3& lookDirection, float posOffset,
                              float frustumHOffset) {
  engine::Camera* c = cam_.Get();
  if (!c) return;
  const Vector3 dir = lookDirection.Normalized();
  // A zero vector gives no view direction. It occurs when the rig stands exactly on the object
  // that LookAtObjectFromaCameraPosition is given.
  if (dir.SqrMagnitude() == 0) return;
  const Quaternion q = Quaternion::LookRotation(dir);
  const engine::Matrix4x4 m = engine::Matrix4x4::TRS(worldBounds.center, q, Vector3::One());
  const engine::Matrix4x4 inv = m.Inverse();
  const Vector3 mn = worldBounds.min(), mx = worldBounds.max();
  Bounds local(inv.MultiplyPoint3x4(mn), Vector3::Zero());
  for (int i = 0; i < 8; ++i) {
    // The low three bits of i choose the minimum or maximum per axis, so i = 5 is (max x, min y,
    // max z). All eight corners are needed because after the turn another corner may be the
    // outermost.
    const Vector3 corner((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z);
    local.Encapsulate(inv.MultiplyPoint3x4(corner));
  }
  // The frame's origin is the box centre, so the maxima are half sizes. A 2 x 1 x 4 box seen along
  // world X gives x = 2 and y = 0.5.
  const float x = std::fabs(local.max().x), y = std::fabs(local.max().y);
  engine::Transform& t = GetTransform();
  if (c->GetOrthographic()) {
    t.SetRotation(q);
    // The near plane ends up posOffset before the box centre. In an orthographic view this
    // distance does not change how large the box appears.
    const Vector3 position = worldBounds.center - dir * (c->GetNearClipPlane() + posOffset);
    t.SetPosition(position);
    target2dPosition = position;
    const float aspect = c->GetAspect();
    // The orthographic size is half the view's height, so the half width is divided by the aspect:
    // x = 2, y = 0.5 at aspect 2 gives max(0.5, 1) = 1. An aspect of 0 skips the division.
    const float size = std::max(y, aspect > 0 ? x / aspect : x);
    c->SetOrthographicSize(size);
    Clamp2dPosition();
    targetOrthographicSize = size;
    UiCameraFollows();
    SetRotation(q);
    // The orthographic 3D form shares this branch but is not the plan view, so it raises no 2D
    // event.
    if (!m_bOrtho3dMode && !on2dCameraUpdate.Empty()) on2dCameraUpdate.Invoke();
    return;
  }
  const float vertical = c->GetFieldOfView();
  const float horizontal = HorizontalFov(vertical, c->GetAspect());
  const float byWidth = x / std::tan(horizontal * Mathf::kDeg2Rad / 2);
  // Narrowing the angle moves the camera back and leaves a margin: y = 1 at 60 degrees needs 1.73,
  // but 2.14 with an offset of 10. The offset must stay below the vertical field of view, or the
  // tangent is no longer positive.
  const float byHeight = y / std::tan((vertical - frustumHOffset) * Mathf::kDeg2Rad / 2);
  // The larger distance fits both width and height. It counts from the near face, where the target
  // is put below, so the parts of the box behind that face fit as well.
  desiredDistance = std::max(byWidth, byHeight);
  SetRotation(q);
  // The middle of the box face that looks towards the camera.
  MoveTargetToObject(m.MultiplyPoint3x4(Vector3(local.center.x, local.center.y, local.min().z)), 0);
}

void RoomCamera::LookAtGameObject(const engine::SceneObject* go, const Vector3& lookDirection, float desiredH) {
  if (!go) return;
  LookAtBounds(UtilsObjectBounds::CalculateGlobalBoundsOfObject(go), lookDirection, 5, desiredH);
}

void RoomCamera::LookAtObjectFromaCameraPosition(const engine::SceneObject* go) {
  if (!go) return;
  // Attention: the camera's height in metres is passed as the frustum offset in degrees.
  LookAtGameObject(go, go->GetTransform().GetPosition() - GetTransform().GetPosition(), GetCameraHeight());
}

// The direction is given in the object's own facing frame and turned into world space here, so
// "front" follows the object as it is rotated. A kit supplies its own bounds and forward
// direction, and nothing moves if it reports none; other objects are framed by their skin.
void RoomCamera::ConsiderCurrentRoomObject(const Vector3& localDirection) {
  RoomTestGUI* editor = roomController.Get();
  if (!editor) editor = RoomTestGUI::Instance();
  RoomObject* ro = editor ? editor->CurrentRoomObject.Get() : nullptr;
  if (!ro) return;
  if (auto* kit = dynamic_cast<ComplexObject*>(ro)) {
    Bounds bounds;
    Vector3 forward;
    if (kit->GetMostForwardDirection(bounds, forward))
      LookAtBounds(bounds, Quaternion::LookRotation(forward) * localDirection, 5, 10);
    return;
  }
  const engine::Transform* skin = ro->SkinTrs();
  if (!skin) return;
  LookAtGameObject(&skin->GetSceneObject(), ro->GetWorldRotationByFacialDirection() * localDirection, 10);
}

void RoomCamera::ConsiderCurrentRoomObjectFwd() {
  if (IsCam3D()) ConsiderCurrentRoomObject(-Vector3::Forward());
}
void RoomCamera::ConsiderCurrentRoomObjectBack() {
  if (IsCam3D()) ConsiderCurrentRoomObject(Vector3::Forward());
}
void RoomCamera::ConsiderCurrentRoomObjectLeft() {
  if (IsCam3D()) ConsiderCurrentRoomObject(-Vector3::Right());
}
void RoomCamera::ConsiderCurrentRoomObjectRight() {
  if (IsCam3D()) ConsiderCurrentRoomObject(Vector3::Right());
}
// Not limited to the 3D forms: looking straight down also suits the plan, whereas a side view
// would tilt the plan camera to the horizontal.
void RoomCamera::ConsiderCurrentRoomObjectUp() { ConsiderCurrentRoomObject(-Vector3::Up()); }

// The target goes one unit ahead of pos and the wanted distance is also 1, so the two cancel out:
// pos (0, 1, 0) with dir (0, 0, 4) puts the target at (0, 1, 1).
void RoomCamera::SetPositionAndDirection(const Vector3& pos, const Vector3& dir) {
  const engine::Camera* c = cam_.Get();
  if (!c || c->GetOrthographic()) return;
  const Vector3 d = dir.Normalized();
  desiredDistance = 1;
  SetRotation(Quaternion::LookRotation(d));
  MoveTargetToObject(pos + d, 0);
}

CameraPosition RoomCamera::GetCachedCameraPosition() const {
  CameraPosition p;
  const engine::Transform& t = GetTransform();
  p.cameraPosition = t.GetPosition();
  p.cameraRotation = t.GetRotation();
  p.targetPosition = target.Exists() ? target->GetPosition() : m_targetPosition;
  p.mouseRotation = {xRot, yRot};
  p.orthoSize = cam_.Exists() ? cam_->GetOrthographicSize() : targetOrthographicSize;
  p.desiredDistance = desiredDistance;
  return p;
}

// Writes the live pose together with the wanted values, since a wanted value left as it was would
// pull the rig away again. It does not switch the camera's form.
void RoomCamera::SetCameraPositionFromCachedPosition(const CameraPosition& p) {
  engine::Transform& t = GetTransform();
  target2dPosition = p.cameraPosition;
  t.SetPosition(p.cameraPosition);
  t.SetRotation(p.cameraRotation);
  if (target.Exists()) target->SetPosition(p.targetPosition);
  m_targetPosition = p.targetPosition;
  desiredDistance = p.desiredDistance;
  targetOrthographicSize = p.orthoSize;
  if (cam_.Exists()) cam_->SetOrthographicSize(p.orthoSize);
  xRot = p.mouseRotation.x;
  yRot = p.mouseRotation.y;
}

// The wanted pitch and yaw are not stored; Deserialize derives them again from the rotation.
std::shared_ptr<Serialization::CameraData> RoomCamera::Serialize() const {
  if (!started_) return nullptr;
  auto data = std::make_shared<Serialization::CameraData>();
  const engine::Transform& t = GetTransform();
  data->isOrthographic = cam_.Exists() && cam_->GetOrthographic();
  data->desiredDistance = desiredDistance;
  data->rotation = t.GetRotation();
  data->targetPos = m_targetPosition;
  data->position = t.GetPosition();
  data->target2dPos = target2dPosition;
  data->orthographicSize = cam_.Exists() ? cam_->GetOrthographicSize() : 0;
  return data;
}

// The camera's present form, not the record's isOrthographic, decides which pose is applied at
// once. The other form's pose is only kept in the last-pose fields.
bool RoomCamera::Deserialize(const Serialization::CameraData* data) {
  if (!data) return false;
  // The plan is seen from above it: a record that put the 2D view lower (one saved before the
  // plan's view was ever shown kept the rig's start on the floor) keeps the form's usual height.
  engine::Vector3 over = data->target2dPos;
  // Written as a negated comparison so that a NaN height also falls back to the default. With the
  // default of 10, a height of 0 becomes 10 and 12 stays.
  if (!(over.y >= camera2dDefaultPosition.y)) over.y = camera2dDefaultPosition.y;
  target2dPosition = camera2dLastPosition = over;
  // A record with zero distance, zero position and no rotation counts as holding no 3D pose, so
  // the last 3D pose kept so far is not overwritten.
  const bool has3dPose = data->desiredDistance != 0 || data->position != Vector3::Zero() ||
                         !(data->rotation == Quaternion::Identity());
  if (has3dPose) {
    desiredDistance = currentDesiredDistance = data->desiredDistance;
    camera3dLastPosition = data->position;
    camera3dLastRotation = data->rotation;
    is3dModeInited_ = true;
  }
  engine::Camera* c = cam_.Get();
  engine::Transform& t = GetTransform();
  if (c && c->GetOrthographic()) {
    // The size on screen is kept: the wanted size takes the camera's current one, and the record's
    // size is not applied.
    targetOrthographicSize = c->GetOrthographicSize();
    t.SetPosition(camera2dLastPosition);
    return true;
  }
  desiredDistance = currentDesiredDistance = data->desiredDistance;
  t.SetRotation(data->rotation);
  camera3dLastRotation = data->rotation;
  const Vector3 euler = data->rotation.EulerAngles();
  // Euler angles read back as 0..360, so a pitch of -10 arrives as 350, which is above the default
  // limit of 70, while 30 passes.
  xRot = euler.x;
  yRot = euler.y;
  MoveTargetToObject(data->targetPos, 0);
  t.SetPosition(data->position);
  camera3dLastPosition = data->position;
  // Attention: the pitch is compared as read back (0..360), so any upward view freezes the turn.
  if (xRot < xMinLimit || xRot > xMaxLimit) xRot = -10000;
  return true;
}

}  // namespace DuduverudIzeriv
