/*
 * Turns mouse, touch, key and button input into the pose of a camera that orbits a target in 3D or
 * looks straight down on the plan in 2D. In the 3D forms OnUpdate mostly changes wanted values
 * (angles, distance, pending target), and OnLateUpdate then eases the real target and camera
 * towards them; in 2D the input step moves the camera itself. The camera's projection together
 * with m_bOrtho3dMode decides which form is active. OnStart has to run first, because it records
 * the defaults that the limits and the reset work from, and both per-frame methods return until it
 * has.
 */
#include "views/RoomCamera.h"

#include "views/CameraController.h"

#include "core/base/Provider.h"

#include <algorithm>
#include <cmath>

#include "core/utils/Utils.h"
#include "editor/RoomObjectsPositioningController.h"
#include "editor/RoomTestGUI.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "plan/PlanFloor.h"
#include "plan/PlanWallsRaycastDisabler.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "scene/GizmoDragState.h"
#include "ui/toolkit/CustomInput.h"
#include "ui/toolkit/DragItemController.h"

namespace DuduverudIzeriv {

namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// While xRot holds this value OnLateUpdate neither clamps nor turns the view, though the camera
// still follows the target.
constexpr float kFreezeRotation = -10000;
constexpr float kPendingTargetLead = 3;  // metres the pending target may run ahead
// It is compared with a squared diagonal, so the limits grow from about 44.7 units: rooms of 40 by
// 3 by 20 give 1600 + 9 + 400 = 2009 and pass.
constexpr float kAreaExtension = 2000;   // squared rooms' size above which the limits grow

// Reduces a wheel reading to one step per frame, however large the reading is.
float SignOrZero(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

// Euler pitch read back in [0, 360) as a signed angle, so that an upward view stays upward.
float SignedPitch(const Quaternion& q) {
  float pitch = q.EulerAngles().x;
  // A view 10 degrees upward reads as 350 and becomes -10. Without this the pitch limits would
  // treat it as a steep downward angle.
  if (pitch > 180 && pitch < 360) pitch -= 360;
  return pitch;
}

bool AnyMouseButtonDown() {
  return engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButtonDown(1) ||
         engine::Input::GetMouseButtonDown(2);
}

void ClearUiFocus() {
  if (engine::ui::EventSystem* events = engine::ui::EventSystem::Current())
    if (events->GetCurrentSelectedGameObject()) events->SetSelectedGameObject(nullptr);
}

// A focused field keeps the keys: the arrow and letter keys move the view only without one.
float KeyAxis(const char* axis) {
  return CustomInput::GetLastSelectedUIObject() ? 0.0f : engine::Input::GetAxis(axis);
}

// Pixels of a turning drag as turn input: a drag across the whole view is 36 units, so the
// default rotate step of 5 turns it half round, at any window size.
Vector2 TurnInput(Vector2 dragPixels) {
  // The lower bound of 1 avoids a division by zero. Both axes are scaled by the width, so a
  // slanting drag keeps its direction: in a view 1800 pixels wide, 900 pixels give 18 units, which
  // a rotate step of 5 makes 90 degrees.
  const float width = static_cast<float>(std::max(engine::Screen::Width(), 1));
  return dragPixels * (36.0f / width);
}

engine::Task ClearDraggingLater() {
  // The flags outlive the release of the button by a tenth of a second, unless ReadInput clears
  // them sooner.
  co_await engine::WaitForSeconds(0.1f);
  RoomCamera::dragging = false;
  RoomCamera::dragging2 = false;
}

engine::Task Raise2dUpdateAtEndOfFrame(engine::Handle<RoomCamera> self) {
  co_await engine::EndOfFrame();
  // The camera may have been destroyed during the wait, so the handle is tested again before it is
  // used.
  if (self.Exists() && !self->on2dCameraUpdate.Empty()) self->on2dCameraUpdate.Invoke();
}

}  // namespace

RoomCameraGestures RoomCameraGestures::Read() {
  RoomCameraGestures g;
  const engine::InputState& in = engine::Input::State();
  // One finger fills singleDrag and two or more fill multiDrag. With no finger the mouse fills
  // singleDrag, and multiDrag as well while the right button is held. Pinch and twist are copied
  // in every case.
  const int touches = in.TouchCount();
  if (touches == 1) {
    g.singleDrag = in.GetTouch(0).deltaPosition;
  } else if (touches == 0) {
    g.singleDrag = in.MouseDelta();
    // The mouse feeds the two-finger turn with its right button.
    if (in.GetMouseButton(1)) g.multiDrag = in.MouseDelta();
  } else {
    g.multiDrag = in.Gestures().dragDelta;
  }
  g.pinchScale = in.Gestures().pinchScale;
  g.twist = in.Gestures().twistAngle;
  return g;
}

/* LIFECYCLE */

void RoomCamera::OnCreate() {
  Singleton::OnCreate();
  const engine::Handle<RoomCamera> self(this);
  Provider<IRoomCameraRecord>::Set([self]() -> IRoomCameraRecord* { return self.Get(); });
  if (Utils::IsMobile()) _useMobileInput = true;
}

void RoomCamera::OnStart() {
  FindPlanManager();
  trs_ = &GetTransform();
  const Quaternion rot = trs_->GetRotation();
  xRot = SignedPitch(rot);
  yRot = rot.EulerAngles().y;
  cam_ = GetSceneObject().GetComponentInChildren<engine::Camera>(true);
  if (!cam_.Exists()) cam_ = engine::Camera::GetMain();
  if (cam_.Exists()) targetOrthographicSize = cam_->GetOrthographicSize();
  defaultTargetPosition_ = target.Exists() ? target->GetPosition() : Vector3();
  m_targetPosition = defaultTargetPosition_;
  // These defaults must be read before ApplyAreaLimits first runs. It overwrites the live values
  // with default times factor, and an enlarged value taken as the default would be enlarged again.
  defaultDesiredDistance_ = desiredDistance;
  defaultMaxDistance_ = maxDistance;
  defaultOffsetY_ = cameraOffsetY;
  default2dMaxY_ = cam2dZoomMinMax.y;
  defaultHeightFromFloor_ = heightFromFloor;
  // The plan's view starts where its form first shows it (the rig itself starts at the plan's
  // floor, where a top-down view would see nothing).
  target2dPosition = camera2dLastPosition;
  SubscribeSceneGizmo();
  started_ = true;
}

void RoomCamera::OnEnable() {
  if (PlanWallsRaycastDisabler* hider = PlanWallsRaycastDisabler::Instance()) hider->SetActive(true);
  if (!onCameraEnabled.Empty()) onCameraEnabled.Invoke();
}

void RoomCamera::OnDisable() {
  if (PlanWallsRaycastDisabler* hider = PlanWallsRaycastDisabler::Instance()) hider->SetActive(false);
  if (!onCameraDisabled.Empty()) onCameraDisabled.Invoke();
}

std::optional<engine::Vector3> RoomCamera::TargetPosition() const {
  if (const engine::Transform* t = target.Get()) return t->GetPosition();
  return std::nullopt;
}

void RoomCamera::OnDestroy() {
  // The registration is withdrawn only if it still leads to this camera, so that one made since by
  // another camera survives.
  if (Provider<IRoomCameraRecord>::Get() == this) Provider<IRoomCameraRecord>::Set({});
  UnsubscribePlan();
  gizmoSubscription_.Reset();
}

std::optional<Serialization::CameraData> RoomCamera::SerializeCamera() {
  const std::shared_ptr<Serialization::CameraData> data = Serialize();
  if (!data) return std::nullopt;
  return *data;
}

/* PROPERTIES AND FORMS */

bool RoomCamera::IsCam3D() const {
  // An orthographic camera still counts as 3D in the orthographic 3D form. Without a camera the
  // flag alone decides.
  const engine::Camera* c = cam_.Get();
  return (c && !c->GetOrthographic()) || m_bOrtho3dMode;
}

void RoomCamera::UiCameraFollows() {
  engine::Camera* ui = uiCamera.Get();
  engine::Camera* c = cam_.Get();
  // Only the projection and its size are copied; the interface camera keeps its own pose.
  if (!ui || !c) return;
  ui->SetOrthographic(c->GetOrthographic());
  ui->SetOrthographicSize(c->GetOrthographicSize());
}

void RoomCamera::Set3dCamera() {
  engine::Transform& t = GetTransform();
  // Saved before the pose is overwritten, since Set2dCamera returns to this position. The 3D pose
  // comes from the defaults the first time and from the last saved pose after that.
  camera2dLastPosition = t.GetPosition();
  if (cam_.Exists()) cam_->SetOrthographic(false);
  const Vector3 pos = is3dModeInited_ ? camera3dLastPosition : camera3dDefaultPosition;
  const Quaternion rot = is3dModeInited_ ? camera3dLastRotation : camera3dDefaultRotation;
  t.SetPosition(pos);
  t.SetRotation(rot);
  // The wanted angles must match the new rotation, or OnLateUpdate would turn the view back to the
  // old ones. For the same reason the pending target and the current distance are set below to
  // values that leave nothing to glide.
  xRot = SignedPitch(rot);
  yRot = rot.EulerAngles().y;
  UiCameraFollows();
  if (target.Exists()) m_targetPosition = target->GetPosition();
  currentDesiredDistance = desiredDistance;
  is3dModeInited_ = true;
  camera3dLastPosition = t.GetPosition();
  camera3dLastRotation = t.GetRotation();
}

void RoomCamera::Set2dCamera() {
  engine::Transform& t = GetTransform();
  // The 3D pose is kept first, because the lines below replace it with the view straight down.
  camera3dLastPosition = t.GetPosition();
  camera3dLastRotation = t.GetRotation();
  if (cam_.Exists()) {
    cam_->SetOrthographic(true);
    // Taking the present size as the wanted one stops a zoom left unfinished from running on in
    // the plan view.
    targetOrthographicSize = cam_->GetOrthographicSize();
  }
  // Left set, this flag would make IsCam3D true for the plan view, and OnLateUpdate would go on
  // orbiting the target.
  m_bOrtho3dMode = false;
  target2dPosition = camera2dLastPosition;
  t.SetRotation(Quaternion::Euler(90, 0, 0));
  t.SetPosition(camera2dLastPosition);
  UiCameraFollows();
}

void RoomCamera::SetOrtho3dCamera() {
  if (cam_.Exists()) cam_->SetOrthographic(true);
  // The pose is untouched; the flag is what tells this form from the 2D plan, as both use an
  // orthographic camera.
  m_bOrtho3dMode = true;
  UiCameraFollows();
}

void RoomCamera::SetPersp3dCamera() {
  if (cam_.Exists()) cam_->SetOrthographic(false);
  m_bOrtho3dMode = false;
  UiCameraFollows();
}

void RoomCamera::TurnOnFirstPersonMode() {
  if (cam_.Exists() && cam_->GetOrthographic()) return;
  firstPersonMode = true;
  // The pose left for the walk is the one that leaving it brings back.
  const engine::Transform& t = GetTransform();
  camera3dLastPosition = t.GetPosition();
  camera3dLastRotation = t.GetRotation();
  // Without this, a walk begun before the first Set3dCamera would end at the default pose instead
  // of the one just saved.
  is3dModeInited_ = true;
}

void RoomCamera::TurnOffFirstPersonMode() {
  if (cam_.Exists() && cam_->GetOrthographic()) return;
  firstPersonMode = false;
  Set3dCamera();
}

void RoomCamera::SetEnable(bool enable) {
  // During the walk requests to switch the camera on or off are ignored and not remembered.
  if (firstPersonMode) return;
  SetEnabled(enable);
}

void RoomCamera::OnUpdate2dCameraNextFrame() {
  StartTask(Raise2dUpdateAtEndOfFrame(engine::Handle<RoomCamera>(this)));
}

void RoomCamera::ResetCamera() {
  // A reset has no effect during the walk. Otherwise the branch below resets the form in use, and
  // the lines after it reset the stored 3D pose in either form, so that a reset in the plan view
  // also shows on the return to 3D.
  if (firstPersonMode) return;
  engine::Transform& t = GetTransform();
  engine::Camera* c = cam_.Get();
  if (c && c->GetOrthographic()) {
    t.SetPosition(camera2dDefaultPosition);
    camera2dLastPosition = camera2dDefaultPosition;
    targetOrthographicSize = cam2dDefaultZoom;
    c->SetOrthographicSize(cam2dDefaultZoom);
    target2dPosition = t.GetPosition();
    Clamp2dPosition();
    // Clamp2dPosition may have changed the size, so the wanted size is read back from the camera.
    // With a default zoom of 8 and an upper limit of 6 both end at 6, and no zoom is left to run.
    targetOrthographicSize = c->GetOrthographicSize();
    UiCameraFollows();
    if (!m_bOrtho3dMode && !on2dCameraUpdate.Empty()) on2dCameraUpdate.Invoke();
    t.SetRotation(Quaternion::Euler(90, 0, 0));
  } else {
    t.SetPosition(camera3dDefaultPosition);
    t.SetRotation(camera3dDefaultRotation);
  }
  camera3dLastPosition = camera3dDefaultPosition;
  camera3dLastRotation = camera3dDefaultRotation;
  // Target and pending target are moved together, as are both distances below, so the view jumps
  // to its start instead of gliding there.
  if (target.Exists()) target->SetPosition(defaultTargetPosition_);
  m_targetPosition = defaultTargetPosition_;
  xRot = SignedPitch(camera3dDefaultRotation);
  yRot = camera3dDefaultRotation.EulerAngles().y;
  desiredDistance = currentDesiredDistance = defaultDesiredDistance_;
}

/* POSES AND TARGET */

void RoomCamera::SetPosition(const Vector3& position) {
  FindPlanManager();
  engine::Transform& t = GetTransform();
  t.SetPosition(position);
  if (const std::optional<PlanFrame> frame = GetPlanFrame()) {
    const Vector3 centre = frame->localToWorld.MultiplyPoint3x4(frame->roomBounds.center);
    // A position practically at the rooms' centre gives no direction to look in, so the rotation
    // is then left as it is.
    if ((centre - position).SqrMagnitude() > 1e-10f) t.LookAt(centre);
  }
  // Read back from the transform so that OnLateUpdate holds the new direction instead of easing
  // back to the former angles.
  xRot = SignedPitch(t.GetRotation());
  yRot = t.GetRotation().EulerAngles().y;
}

void RoomCamera::SetRotation(const Quaternion& rot) {
  GetTransform().SetRotation(rot);
  xRot = SignedPitch(rot);
  yRot = rot.EulerAngles().y;
}

void RoomCamera::MoveTargetToObject(const Vector3& worldPosition, float maxMoveTime) {
  // An earlier slide has to end first, or two tasks would write the target in the same frames.
  moveToTargetRoutine_.Stop();
  if (maxMoveTime <= 0) {
    m_targetPosition = worldPosition;
    if (target.Exists()) target->SetPosition(worldPosition);
    return;
  }
  // The target slides linearly from where it is to the point over the time.
  moveToTargetRoutine_ = StartTask([](engine::Handle<RoomCamera> self, Vector3 end, float duration) -> engine::Task {
    // The handle, end point and time come in as parameters because a coroutine copies those into
    // its own frame. Captures would live in the lambda object, which is gone once the calling
    // statement ends.
    const Vector3 start = self->m_targetPosition;
    float elapsed = 0;
    while (elapsed <= duration) {
      const Vector3 p = Vector3::Lerp(start, end, Mathf::Clamp(elapsed / duration, 0.0f, 1.0f));
      // Target and pending target get the same point, so the easing in OnLateUpdate adds no lag.
      // After 0.5 of 2 seconds the point is a quarter of the way along.
      self->m_targetPosition = p;
      if (self->target.Exists()) self->target->SetPosition(p);
      co_await engine::NextFrame();
      if (!self.Exists()) co_return;
      elapsed += engine::Time::DeltaTime();
    }
    // The last step inside the loop usually falls short of the full time, so the end point is set
    // exactly here.
    self->m_targetPosition = end;
    if (self->target.Exists()) self->target->SetPosition(end);
  }(engine::Handle<RoomCamera>(this), worldPosition, maxMoveTime));
}

void RoomCamera::MoveTargetToFloor(const PlanArea::PlanFloor* floor, float maxMoveTime) {
  if (!floor) return;
  MoveTargetToFloorLevel(floor->WorldCenter().y, floor->Height(), maxMoveTime);
}

void RoomCamera::MoveTargetToFloorLevel(float centerY, float height, float maxMoveTime) {
  // Target caching is dropped because its Moving state would hold the target at the height of the
  // floor just left.
  m_cachingType = TargetCaching::None;
  floorPosY = centerY;
  // The level is the floor's underside plus the default height: a centre at 1.5, a height of 3 and
  // a default of 1 give 1.5 - 1.5 + 1 = 1. The target keeps its x and z and changes only its
  // height.
  floorLevel = floorPosY - height / 2 + defaultHeightFromFloor_;
  floorHeight = height;
  MoveTargetToObject(Vector3(m_targetPosition.x, floorLevel, m_targetPosition.z), maxMoveTime);
}

Vector3 RoomCamera::GetDesiredCameraPosition() const {
  // Uses the wanted angles, distance and pending target, so this is where the camera is heading,
  // not where the easing has brought it so far.
  return m_targetPosition - Quaternion::Euler(xRot, yRot, 0) * Vector3::Forward() * desiredDistance;
}

float RoomCamera::GetCameraHeight() const { return trs_.Exists() ? trs_->GetPosition().y : GetTransform().GetPosition().y; }

void RoomCamera::SetCameraY(float value) {
  // Starts from the wanted position, replaces its height, and derives angles and distance that
  // look at the target from there. If the target is 4 units ahead at height 0 and the value is 3,
  // the distance becomes 5.
  Vector3 p = GetDesiredCameraPosition();
  p.y = value;
  const Vector3 toTarget = m_targetPosition - p;
  // With the camera on the target there is no direction to look along.
  if (toTarget.SqrMagnitude() < 1e-10f) return;
  const Quaternion q = Quaternion::LookRotation(toTarget);
  xRot = Utils::ClampAngle(SignedPitch(q), xMinLimit, xMaxLimit);
  yRot = q.EulerAngles().y;
  engine::Transform& t = GetTransform();
  t.SetRotation(Quaternion::Euler(xRot, yRot, 0));
  desiredDistance = currentDesiredDistance = (m_targetPosition - p).Magnitude();
  // The position is rebuilt from the clamped angles, so the requested height is reached only while
  // the pitch is within its limits.
  t.SetPosition(m_targetPosition - t.GetForward() * currentDesiredDistance);
}

/* CLAMPING */

void RoomCamera::ApplyAreaLimits() {
  // Chooses between normal and enlarged limits by the size of the selected floor's rooms; no size
  // means the normal ones. The enlarged values are computed from the defaults and only on entering
  // that state, so repeated calls do not multiply them again.
  const std::optional<Vector3> size = SelectedFloorRoomsSize();
  if (size && size->SqrMagnitude() > kAreaExtension) {
    if (currentAreaExtension != kAreaExtension) {
      cameraOffsetY = defaultOffsetY_ * maxHeightFactor;
      maxDistance = defaultMaxDistance_ * maxHeightFactor;
      cam2dZoomMinMax.y = default2dMaxY_ * maxHeightFactor;
    }
    currentAreaExtension = kAreaExtension;
  } else {
    cameraOffsetY = defaultOffsetY_;
    maxDistance = defaultMaxDistance_;
    cam2dZoomMinMax.y = default2dMaxY_;
    currentAreaExtension = 0;
  }
}

std::optional<engine::Bounds> RoomCamera::ClampBox() const {
  const std::optional<PlanFrame> frame = GetPlanFrame();
  if (!frame) return std::nullopt;
  const engine::Bounds& b = frame->roomBounds;
  // A positive cameraOffsetX draws the box in and a negative one widens it. With an offset of 4 a
  // side from 0 to 10 becomes 2 to 8, and with -4 it becomes -2 to 12.
  const Vector3 grow(-cameraOffsetX / 2, -cameraOffsetX / 2, -cameraOffsetX / 2);
  Vector3 mn = b.min() - grow;
  Vector3 mx = b.max() + grow;
  mx.y += cameraOffsetY;
  engine::Bounds box;
  // Drawing in a small room can swap its sides: 0 to 3 with an offset of 4 becomes 2 and 1.
  // Sorting them again gives a valid box from 1 to 2.
  box.SetMinMax(Vector3::Min(mn, mx), Vector3::Max(mn, mx));
  return box;
}

void RoomCamera::ClampPosition(engine::Transform& t) {
  const std::optional<PlanFrame> frame = GetPlanFrame();
  if (!frame) return;
  // Must come before ClampBox, which reads the cameraOffsetY set here.
  ApplyAreaLimits();
  const std::optional<engine::Bounds> box = ClampBox();
  if (!box) return;
  // The box is in the plan's local space, so the point is taken there, clamped, and brought back
  // to the world. This keeps the limits right when the plan itself is moved or turned.
  const Vector3 local = frame->worldToLocal.MultiplyPoint3x4(t.GetPosition());
  if (!box->Contains(local)) t.SetPosition(frame->localToWorld.MultiplyPoint3x4(box->ClosestPoint(local)));
  engine::Camera* c = cam_.Get();
  if (c && c->GetOrthographic() && !m_bOrtho3dMode) {
    c->SetOrthographicSize(Mathf::Clamp(c->GetOrthographicSize(), cam2dZoomMinMax.x, cam2dZoomMinMax.y));
    Vector3 p = t.GetPosition();
    // In the plan view the height is fixed relative to the target, whatever the box allowed. An
    // orthographic scale does not depend on height, so this changes no sizes on screen.
    p.y = m_targetPosition.y + cameraOffsetY;
    t.SetPosition(p);
  }
}

void RoomCamera::Clamp2dPosition() {
  engine::Camera* c = cam_.Get();
  if (!c || !c->GetOrthographic() || m_bOrtho3dMode) return;
  // Only the zoom size is limited here; the position is left alone.
  c->SetOrthographicSize(Mathf::Clamp(c->GetOrthographicSize(), cam2dZoomMinMax.x, cam2dZoomMinMax.y));
}

/* ON-SCREEN CONTROLS */

void RoomCamera::MoveLeft() { PlanePan(-moveStepSizeByUIButtons * moveStepSizeByUIButtonsKoef, 0); }
void RoomCamera::MoveRight() { PlanePan(moveStepSizeByUIButtons * moveStepSizeByUIButtonsKoef, 0); }
void RoomCamera::MoveUp() { PlanePan(0, moveStepSizeByUIButtons * moveStepSizeByUIButtonsKoef); }
void RoomCamera::MoveDown() { PlanePan(0, -moveStepSizeByUIButtons * moveStepSizeByUIButtonsKoef); }

// The on-screen zoom stops at distance 0, whereas the wheel may go on to -heightFromFloor.
void RoomCamera::ZoomIn() { desiredDistance = Mathf::Clamp(desiredDistance - 0.25f, 0.0f, maxDistance); }
void RoomCamera::ZoomOut() { desiredDistance = Mathf::Clamp(desiredDistance + 0.25f, 0.0f, maxDistance); }

void RoomCamera::ZoomOnSlider(float input) {
  engine::Camera* c = cam_.Get();
  if (c && c->GetOrthographic()) {
    targetOrthographicSize = Mathf::Clamp(4 - input, cam2dZoomMinMax.x, cam2dZoomMinMax.y);
    c->SetOrthographicSize(targetOrthographicSize);
    return;
  }
  // The slider reports a level, not a change, so the share it added last time is taken off first.
  // From a distance of 10, a level of 1 gives 7.5, and a level of 2 then gives 7.5 + 2.5 - 5 = 5.
  desiredDistance = Mathf::Clamp(desiredDistance - tempInput_ + input * -2.5f, 0.0f, maxDistance);
  tempInput_ = input * -2.5f;
}

namespace {
float Step2d(const RoomCamera& c) { return c.moveStepSizeByUIButtons * 0.25f * c.moveStepSizeByUIButtonsKoef; }
}  // namespace

void RoomCamera::MoveUp2d() {
  // Pan2d takes its amounts as a drag, which moves the view the opposite way, hence the negative
  // step for moving up. The new position is applied at once and stored, so nothing is eased and a
  // return to 2D starts here.
  Pan2d(0, -Step2d(*this));
  camera2dLastPosition = target2dPosition;
  GetTransform().SetPosition(target2dPosition);
  Mark2dChanged();
}

void RoomCamera::MoveDown2d() {
  Pan2d(0, Step2d(*this));
  camera2dLastPosition = target2dPosition;
  GetTransform().SetPosition(target2dPosition);
  Mark2dChanged();
}

void RoomCamera::MoveLeft2d() {
  Pan2d(Step2d(*this), 0);
  camera2dLastPosition = target2dPosition;
  GetTransform().SetPosition(target2dPosition);
  Mark2dChanged();
}

void RoomCamera::MoveRight2d() {
  Pan2d(-Step2d(*this), 0);
  camera2dLastPosition = target2dPosition;
  GetTransform().SetPosition(target2dPosition);
  Mark2dChanged();
}

void RoomCamera::RotateLeft2d() {
  GetTransform().SetRotation(Quaternion::Euler(90, GetTransform().GetEulerAngles().y + 5, 0));
  Mark2dChanged();
}

void RoomCamera::RotateRight2d() {
  GetTransform().SetRotation(Quaternion::Euler(90, GetTransform().GetEulerAngles().y - 5, 0));
  Mark2dChanged();
}

void RoomCamera::Zoom2d(float input) {
  engine::Camera* c = cam_.Get();
  if (!c) return;
  // Only part of the change is made in this call. From size 5, a step of 0.5 and an input of 2
  // give a wanted size of 4; with a speed of 10 and a frame of 0.02 s the size goes to 4.8, and
  // ZoomToPointer carries on from there in later frames.
  targetOrthographicSize =
      Mathf::Clamp(c->GetOrthographicSize() - zoom2dStep * input, cam2dZoomMinMax.x, cam2dZoomMinMax.y);
  c->SetOrthographicSize(Mathf::MoveTowards(c->GetOrthographicSize(), targetOrthographicSize,
                                            engine::Time::DeltaTime() * zoom2dSpeed));
  if (!Mathf::Approximately(c->GetOrthographicSize(), targetOrthographicSize)) Mark2dChanged();
  UiCameraFollows();
}

/* PER-FRAME INPUT */

bool RoomCamera::EditorHasSelectionFrame() const { return RoomTestGUI::HasSelectionFrame(); }

bool RoomCamera::EditorBlocksTurn() const {
  return EditorHasSelectionFrame() || RoomObjectsPositioningController::multiSelectionMode;
}

void RoomCamera::RestartDraggingReset() {
  // A second release within the delay starts the wait afresh instead of letting the first one
  // clear the flags early.
  resetDragging_.Stop();
  resetDragging_ = StartTask(ClearDraggingLater());
}

void RoomCamera::OnUpdate() {
  if (!started_ || !cam_.Exists()) return;
  ReadInput();
  if (m_bEnableTargetCaching) {
    // In the 3D forms dragging without dragging2 means a turn, as the pans set both. PlanePan
    // moves the state from None to Enabled, and the first turn after it moves it to Moving, where
    // the target returns to its height from before the pan while the camera keeps its own height.
    if (dragging && !dragging2 && m_cachingType == TargetCaching::Enabled) {
      m_cachingType = TargetCaching::Moving;
      m_cachedCamPosition = GetTransform().GetPosition();
    }
    if (m_cachingType == TargetCaching::Moving) {
      m_targetPosition.y = m_cachedTargetPosition1.y;
      if (target.Exists() && Mathf::Abs(target->GetPosition().y - m_cachedTargetPosition1.y) <= 0.0001f)
        m_cachingType = TargetCaching::None;
    }
  }
}

void RoomCamera::ReadInput() {
  // Without an event system the camera takes no input at all.
  if (!engine::ui::EventSystem::Current()) {
    // The flags must not stay set, or a drag would seem to go on when an event system appears
    // again.
    dragging = dragging2 = false;
    return;
  }
  // The scene's editor when none was given: its selection's drag must hold the pointer.
  if (!roomController.Exists()) roomController = RoomTestGUI::inst();
  const RoomTestGUI* editor = roomController.Get();
  const bool overView = !CustomInput::IsPointerOverUI();
  // A press in the view ends the focus of a field, whichever button presses.
  if (overView && AnyMouseButtonDown()) ClearUiFocus();
  // A press that began over the interface (a card dragged out of the catalog, a slider) stays the
  // interface's until it is let go, wherever the pointer goes.
  if (AnyMouseButtonDown()) pressBeganOverUi_ = !overView;
  // A press in this same frame also counts below, so a flag that has just been set is not cleared
  // at once.
  const bool held = engine::Input::GetMouseButton(0) || engine::Input::GetMouseButton(1) ||
                    engine::Input::GetMouseButton(2);
  if (!held && !AnyMouseButtonDown()) pressBeganOverUi_ = false;
  // A press the editor took for a drag of the selection stays the editor's until it is let go,
  // even in a frame where the editor does not report the move (the pointer ahead of the piece).
  const bool editorMoves = editor && editor->IsCurrentSelectedGameObjectMoving();
  if (!held && !AnyMouseButtonDown())
    pressHeldByEditor_ = false;
  else if (editorMoves)
    pressHeldByEditor_ = true;
  // A primary press on a piece is the editor's whether or not the piece is selected yet: a drag
  // that starts on it moves it, however quickly the hand moves on from the press.
  if (overView && engine::Input::GetMouseButtonDown(0) && editor) {
    const RoomObjectsPositioningController* pointer = editor->roomObjectsPositioningController.Get();
    if (pointer && pointer->PressDragsPieceAtPointer()) pressHeldByEditor_ = true;
  }
  // The pointer belongs to the view whenever it is over it and nothing else holds it; a focused
  // field keeps only the keys (see KeysHeldByField).
  const bool free = !editorMoves && !pressHeldByEditor_ &&
                    !(CameraController::isEditorDragging && CameraController::isEditorDragging()) &&
                    !GizmoDragState::IsDragging() && !DragItemController::isDragging;
  // A drag already under way keeps the view in control when the pointer slides over the interface,
  // so it does not break off at the edge of a panel.
  const bool taken = (overView || dragging) && free && !pressBeganOverUi_;
  engine::Camera& c = *cam_;
  if (!taken) {
    dragging = dragging2 = false;
    // The selection's ring and menus float over the view: the wheel over them zooms it as over
    // the view itself, unless what lies under the pointer scrolls.
    const bool wheelThrough = !overView && free && !CustomInput::IsWheelOverUI();
    // The orthographic zoom runs even when the wheel is still, because it also carries an
    // unfinished zoom towards its wanted size.
    if (c.GetOrthographic() && (wheelThrough || !CustomInput::IsPointerOverUIObject("PlanUI"))) OrthoWheelZoom();
    else if (wheelThrough && !c.GetOrthographic()) WheelZoom3d(SignOrZero(engine::Input::GetAxis("Mouse ScrollWheel")));
    return;
  }
  const RoomCameraGestures g = RoomCameraGestures::Read();
  if (!c.GetOrthographic()) {
    Orbit3dInput(g);
  } else if (m_bOrtho3dMode) {
    Ortho3dInput(g);
    OrthoWheelZoom();
  } else {
    // Position and size are compared before and after, so listeners of the 2D view are not told of
    // frames in which nothing moved.
    const Vector3 position = GetTransform().GetPosition();
    const float size = c.GetOrthographicSize();
    Input2d(g);
    if (GetTransform().GetPosition() != position || c.GetOrthographicSize() != size) Mark2dChanged();
  }
}

bool RoomCamera::TurnByTouch(const RoomCameraGestures& g) {
  // A twist of more than 5 takes precedence over the two-finger drag. A twist of 10 with a rotate
  // step of 5 and rotationDumping at 1 turns the view by 10 / 5 * 5 = 10 degrees.
  if (Mathf::Abs(g.twist) > 5) {
    yRot += g.twist / 5 * rotateStep * rotationDumping;
    dragging = true;
    return true;
  }
  const Vector2 d = TurnInput(g.multiDrag);
  xRot -= d.y * rotateStep * rotationDumping;
  yRot += d.x * rotateStep * rotationDumping;
  if (d.SqrMagnitude() >= 1e-10f) dragging = true;
  return true;
}

void RoomCamera::TurnByPointer(const RoomCameraGestures& g) {
  if (EditorBlocksTurn()) return;
  if (!CustomInput::GetButton(rotateButton, true) || g.singleDrag.SqrMagnitude() <= 0.05f ||
      !CustomInput::IsMouseMoveEnough(0.05f))
    return;
  const Vector2 turn = TurnInput(g.singleDrag);
  float mx = turn.x;
  float my = turn.y;
  // Small movement on one axis is dropped so that a nearly level drag does not tilt the view. At a
  // width of 1800 pixels each pixel is 0.02 units: 2 pixels are ignored and 3 count.
  if (Mathf::Abs(mx) <= 0.05f) mx = 0;
  if (Mathf::Abs(my) <= 0.05f) my = 0;
  yRot += mx * rotateStep * rotationDumping;
  xRot -= my * rotateStep * rotationDumping;
  dragging = true;
}

void RoomCamera::Orbit3dInput(const RoomCameraGestures& g) {
  float w = SignOrZero(engine::Input::GetAxis("Mouse ScrollWheel"));
  if (_useMobileInput) {
    // A pinch outside this band zooms and otherwise the fingers turn the view, so the two never
    // mix in one frame. A scale of 1.2 gives (1 - 1.2) * -10 = 2 steps closer.
    if (g.pinchScale <= 0.95f || g.pinchScale >= 1.05f) {
      w = (1 - g.pinchScale) * -10;
    } else {
      TurnByTouch(g);
    }
    magnitude = mobileMagnitude;
  } else {
    TurnByPointer(g);
  }
  const Vector2 d = g.singleDrag;
  if (CustomInput::IsSingleTouch(moveButton, true) && d.Magnitude() > magnitude) {
    // The signs are reversed so that the scene follows the hand while the target moves the other
    // way.
    TargetPan(-d.x, -d.y);
    dragging = dragging2 = true;
  } else if (engine::Input::GetMouseButton(2)) {
    PlanePan(-d.x, -d.y);
  } else {
    TargetPan(KeyAxis("Horizontal"), KeyAxis("Vertical"));
  }
  WheelZoom3d(w);
  if (CustomInput::GetButtonUp(moveButton, true) || CustomInput::GetButtonUp(rotateButton, true)) RestartDraggingReset();
  if (enableDumping) {
    // Input weakens as the camera comes closer: a distance of 5, a factor of 1 and a maximum of 20
    // give 0.25. The lower bound of 0.2 keeps the controls from dying out. These values are set
    // after the input was applied, so they act from the next frame.
    dumpingFromDistance = Mathf::Clamp(currentDesiredDistance * dumpingFactor / maxDistance, 0.2f, 1.0f);
    dumpingFromFloor = Mathf::Clamp((GetCameraHeight() - floorLevel) * dumpingFactor / maxDistance, 0.2f, 1.0f);
    rotationDumping = dumpingFromDistance;
  } else {
    dumpingFromDistance = dumpingFromFloor = rotationDumping = 1;
  }
}

void RoomCamera::WheelZoom3d(float notches) {
  // The lower limit is negative for a positive heightFromFloor, which lets the camera pass through
  // the target: with 1.5 it can stand up to 1.5 units in front of it.
  desiredDistance = Mathf::Clamp(desiredDistance - notches * zoomStep * dumpingFromDistance, -heightFromFloor, maxDistance);
}

void RoomCamera::Ortho3dInput(const RoomCameraGestures& g) {
  if (_useMobileInput) {
    if (g.pinchScale > 0.95f && g.pinchScale < 1.05f) TurnByTouch(g);
  } else {
    TurnByPointer(g);
  }
  const Vector2 d = g.singleDrag;
  if (CustomInput::IsSingleTouch(moveButton, true) && d.Magnitude() > 0.1f) {
    // No distance is changed in this form, since an orthographic scale comes from the size alone;
    // ReadInput calls OrthoWheelZoom right after this for that.
    TargetPan(d.x / -20, d.y / -20);
    dragging = dragging2 = true;
  } else {
    TargetPan(KeyAxis("Horizontal"), KeyAxis("Vertical"));
  }
  if (CustomInput::GetButtonUp(moveButton, true) || CustomInput::GetButtonUp(rotateButton, true)) RestartDraggingReset();
}

void RoomCamera::OrthoWheelZoom() {
  engine::Camera* c = cam_.Get();
  if (!c) return;
  // When the wheel is still, the wanted size is kept and only the easing below continues.
  const float z = engine::Input::GetAxis("Mouse ScrollWheel") * 20;
  if (z != 0)
    targetOrthographicSize =
        Mathf::Clamp(c->GetOrthographicSize() - z * zoom2dStep, cam2dZoomMinMax.x, cam2dZoomMinMax.y);
  ZoomToPointer();
  if (!Mathf::Approximately(c->GetOrthographicSize(), targetOrthographicSize)) Mark2dChanged();
  UiCameraFollows();
}

void RoomCamera::ZoomToPointer() {
  engine::Camera& c = *cam_;
  // Tested before the size changes, because afterwards a zoom that has just finished would look as
  // if none had run, and its last shift would be lost.
  const bool wasEqual = Mathf::Approximately(c.GetOrthographicSize(), targetOrthographicSize);
  const Vector3 pointer = engine::Input::MousePosition();
  const engine::Ray before = c.ScreenPointToRay(pointer);
  c.SetOrthographicSize(
      Mathf::MoveTowards(c.GetOrthographicSize(), targetOrthographicSize, engine::Time::DeltaTime() * zoom2dSpeed));
  if (wasEqual || _useMobileInput) return;
  const engine::Ray after = c.ScreenPointToRay(pointer);
  // Shifts the camera so that the point under the pointer stays there. With the pointer halfway
  // from the centre to the top, going from size 5 to 4 brings its offset from 2.5 to 2, so the
  // camera moves 0.5 towards it.
  target2dPosition.x += before.origin.x - after.origin.x;
  target2dPosition.z += before.origin.z - after.origin.z;
  GetTransform().SetPosition(target2dPosition);
}

void RoomCamera::Input2d(const RoomCameraGestures& g) {
  // While a selection frame is open the plan neither pans nor zooms here, and any easing still
  // under way waits too.
  if (EditorHasSelectionFrame()) return;
  const Vector2 d = g.singleDrag / 15.0f;
  dumpingFromDistance = dumpingFromFloor = 1;
  float w = SignOrZero(engine::Input::GetAxis("Mouse ScrollWheel"));
  // The touch mapping zooms by pinch; without fingers pinching the wheel stands in for it.
  if (_useMobileInput && g.pinchScale != 1) w = (1 - g.pinchScale) * -10;
  const bool moved = d.SqrMagnitude() > 0;
  const bool panOnPhone = _useMobileInput && moved && CustomInput::IsSingleTouch(rotateButton, false) &&
                          CustomInput::GetButton(rotateButton, true);
  const bool panAny = moved && (CustomInput::IsSingleTouch(moveButton, false) ||
                                CustomInput::IsSingleTouch(rotateButton, false) || CustomInput::GetButton(moveButton, false));
  engine::Camera& c = *cam_;
  // A pan comes before a zoom and a zoom before the keys, so only one of them acts in a frame.
  if (panOnPhone || panAny) {
    Pan2d(d.x, d.y);
    dragging = true;
  } else if (w != 0) {
    targetOrthographicSize =
        Mathf::Clamp(c.GetOrthographicSize() - w * zoom2dStep, cam2dZoomMinMax.x, cam2dZoomMinMax.y);
    if (_useMobileInput) dragging = true;
  } else {
    // The keys are negated because Pan2d expects a drag, which moves the view against its
    // direction.
    Pan2d(-KeyAxis("Horizontal"), -KeyAxis("Vertical"));
  }
  ZoomToPointer();
  engine::Transform& t = GetTransform();
  // The share of the remaining way covered in this frame: 0.02 s at a speed of 10 covers a fifth.
  // The upper bound of 1 keeps a long frame from overshooting.
  const float k = Mathf::Clamp(engine::Time::DeltaTime() * move2dSpeed, 0.0f, 1.0f);
  t.SetPosition(t.GetPosition() + (target2dPosition - t.GetPosition()) * k);
  // Clamped after the move, so the frame is not drawn with the camera outside the limits.
  ClampPosition(t);
  UiCameraFollows();
  if (CustomInput::GetButtonUp(moveButton, false) || CustomInput::GetButtonUp(rotateButton, false))
    RestartDraggingReset();
}

void RoomCamera::TargetPan(float x, float z) {
  if (_useMobileInput && EditorBlocksTurn()) return;
  if (x == 0 && z == 0) return;
  const float k = moveStep * dumpingFromFloor * (1 - engine::Time::DeltaTime());
  // Only the yaw is used, so panning with a tilted view slides the target level and never lifts or
  // sinks it.
  const Quaternion yaw = Quaternion::Euler(0, GetTransform().GetEulerAngles().y, 0);
  const Vector3 f = yaw * Vector3::Forward();
  const Vector3 r = yaw * Vector3::Right();
  const float w = static_cast<float>(engine::Screen::Width());
  const float h = static_cast<float>(engine::Screen::Height());
  m_targetPosition = m_targetPosition + (f * (z / h) + r * (x / w)) * k;
  // Too long a lead is not cut to the limit: the whole pending move is dropped and the target
  // stays where it is.
  if (target.Exists() && (m_targetPosition - target->GetPosition()).Magnitude() > kPendingTargetLead)
    m_targetPosition = target->GetPosition();
}

void RoomCamera::PlanePan(float x, float z) {
  if (Mathf::Approximately(x, 0) && Mathf::Approximately(z, 0)) return;
  if (m_cachingType == TargetCaching::None) {
    // Remembers the target from before the first pan of a series; further pans leave it alone
    // until the state is None again.
    m_cachedTargetPosition1 = m_targetPosition;
    m_cachingType = TargetCaching::Enabled;
  }
  const float k = moveStep * (1 - engine::Time::DeltaTime());
  const engine::Transform& view = cam_.Exists() ? cam_->GetTransform() : GetTransform();
  const float w = static_cast<float>(engine::Screen::Width());
  const float h = static_cast<float>(engine::Screen::Height());
  // The pan follows the screen's own up and right, so unlike TargetPan it can change the target's
  // height.
  m_targetPosition = m_targetPosition + (view.GetUp() * (z / h) + view.GetRight() * (x / w)) * k;
  if (target.Exists() && (m_targetPosition - target->GetPosition()).Magnitude() > kPendingTargetLead)
    m_targetPosition = target->GetPosition();
  // Outside the clamp box the pending target is pulled back, except along the view direction.
  const std::optional<PlanFrame> frame = GetPlanFrame();
  const std::optional<engine::Bounds> box = ClampBox();
  if (!frame || !box) return;
  const Vector3 local = frame->worldToLocal.MultiplyPoint3x4(m_targetPosition);
  if (box->Contains(local)) return;
  const Vector3 closest = frame->localToWorld.MultiplyPoint3x4(box->ClosestPoint(local));
  // Up crossed with the camera's right gives a level line along the view's heading. Projecting on
  // the plane across it keeps the sideways and vertical parts of the correction and drops the part
  // along the heading, which leaves the pending target free to stay outside in that direction.
  const Vector3 normal = Vector3::Cross(Vector3::Up(), GetTransform().GetRight()).Normalized();
  const Vector3 c = Vector3::ProjectOnPlane(closest - m_targetPosition, normal);
  m_targetPosition = m_targetPosition + c;
}

void RoomCamera::Pan2d(float x, float z) {
  const engine::Transform& t = GetTransform();
  // In the plan view forward points straight down, and turning it by the rotation once more gives
  // a level direction opposite to the screen's up. A positive z therefore moves the view down the
  // screen, at any yaw.
  const Vector3 d = t.GetRotation() * t.GetForward();
  const Vector3 r = t.GetRight();
  target2dPosition.x += (d.x * z - r.x * x) * move2dStep;
  target2dPosition.z += (d.z * z - r.z * x) * move2dStep;
  if ((Mathf::Abs(x) > 0.1f || z != 0) && CustomInput::GetButton(moveButton, true) && CustomInput::IsMouseMove())
    dragging = dragging2 = true;
}

/* AFTER ALL UPDATES */

void RoomCamera::OnLateUpdate() {
  if (!started_) return;
  engine::Transform& t = GetTransform();
  const float dt = engine::Time::DeltaTime();
  if (IsCam3D()) {
    if (xRot != kFreezeRotation) {
      // The stored pitch itself is clamped, so turning past a limit does not pile up and have to
      // be undone on the way back.
      xRot = Utils::ClampAngle(xRot, xMinLimit, xMaxLimit);
      t.SetRotation(Quaternion::Slerp(t.GetRotation(), Quaternion::Euler(xRot, yRot, 0), dt * rotateSpeed));
    }
    if (engine::Transform* tgt = target.Get()) {
      // The order matters: the target is moved and clamped before the camera is placed, and the
      // camera uses the forward direction of the rotation set above, so the target stays in the
      // middle of the view at the current distance.
      tgt->SetPosition(tgt->GetPosition() + (m_targetPosition - tgt->GetPosition()) * Mathf::Clamp(dt * moveSpeed, 0.0f, 1.0f));
      ClampPosition(*tgt);
      currentDesiredDistance = Mathf::MoveTowards(currentDesiredDistance, desiredDistance, dt * zoomSpeed);
      t.SetPosition(tgt->GetPosition() - t.GetForward() * currentDesiredDistance);
    }
  } else if (_is2dCameraUpdated && !on2dCameraUpdate.Empty()) {
    // Several changes in one frame lead to a single call here. With no listener the flag stays
    // set, and the call is made once there is one.
    on2dCameraUpdate.Invoke();
    _is2dCameraUpdated = false;
  }
  // Runs last because it replaces the pose set above with one at the height held since the turn
  // began.
  if (m_bEnableTargetCaching && m_cachingType == TargetCaching::Moving) SetCameraY(m_cachedCamPosition.y);
}

/* PLAN */

void RoomCamera::FindPlanManager() {
  if (!roomManager.Exists()) {
    if (engine::World* world = engine::World::CurrentOrNull()) roomManager = world->FindObjectOfType<PlanManager>(true);
  }
  // Comparing the plan with the one already subscribed makes repeated calls harmless, while a
  // different plan still gets its subscription.
  if (roomManager.Exists() && subscribedPlan_ != roomManager) SubscribePlan();
}

// A time of 0 moves the target to the new floor at once, without a slide.
void RoomCamera::OnPlanFloorSelected(const PlanArea::PlanFloor* floor) { MoveTargetToFloor(floor, 0); }

}  // namespace DuduverudIzeriv
