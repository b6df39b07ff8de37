#pragma once
// RoomCamera: the camera rig of the plan and the furnished rooms, one per scene (Singleton). It
// sits on the rig's root object; the rendering camera is a child and the orbit target a separate
// object. Three forms: the 3D orbit (perspective), the orthographic 3D orbit and the 2D plan
// (orthographic, straight down). Each frame it reads the input unless the pointer is over the UI,
// a UI element holds the focus, the editor's selection is moved or held (for the whole press that
// moved it, or that began on a piece) or a gizmo is dragged;
// after all updates it smooths the 3D pose towards the wanted one and keeps it in the clamp box
// around the room area. The static `dragging` flag tells click handlers that the user is turning
// or panning; it stays set until 0.1 s after the release.
//
// Input in this build: the touch mapping is in force (the phone profile) and the mouse feeds it:
// the left button is the single finger (pan), a right-button drag is the two-finger drag (turn),
// the wheel zooms; real fingers pinch and twist as usual (see RoomCameraGestures).
//
// Lifecycle: OnCreate registers the instance and the touch mapping; OnStart takes the rig, the
// child camera, the start values and the plan's floor events; OnUpdate reads the input;
// OnLateUpdate smooths and clamps; OnEnable/OnDisable raise onCameraEnabled/onCameraDisabled and
// switch the hiding of the walls in front of the camera on and off;
// OnDestroy drops the plan subscriptions.

#include <memory>
#include <optional>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "plan/ICameraTarget.h"
#include "plan/PlanArea.h"
#include "plan/PlanManager.h"
#include "scene/ProjectRecordServices.h"
#include "scene/records/ProjectRecords.h"
#include "views/CameraPosition.h"
#include "views/SceneViewGizmo.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class RoomTestGUI;

// One frame of pointer gestures as the camera reads them (pixels, degrees, ratio).
struct RoomCameraGestures {
  engine::Vector2 singleDrag;  // one finger, or the mouse when no finger touches
  engine::Vector2 multiDrag;   // two or more fingers, or the mouse dragged with the right button
  float pinchScale = 1;        // 1: no pinch
  float twist = 0;             // degrees
  // Reads the current world's input.
  static RoomCameraGestures Read();
};

class RoomCamera : public Singleton<RoomCamera>, public IRoomCameraRecord, public ICameraTarget {
 public:
  enum class TargetCaching { None = 0, Enabled = 1, Moving = 2 };
  // The room area's bounds in the plan manager's frame, and that frame.
  struct PlanFrame {
    engine::Bounds roomBounds;
    engine::Matrix4x4 localToWorld;
    engine::Matrix4x4 worldToLocal;
  };

  /* SETTINGS (metres, degrees, rates per second) */
  engine::Handle<engine::Transform> target;  // the orbit target
  engine::Handle<PlanManager> roomManager;   // found at start when not set
  engine::Handle<RoomTestGUI> roomController;
  float xMaxLimit = 70, xMinLimit = -70;
  float rotateSpeed = 1;
  float moveSpeed = 1;
  float zoomSpeed = 100;
  float rotateStep = 10;
  float moveStep = 10;
  float zoomStep = 0.5f;
  float move2dSpeed = 5;
  float move2dStep = 10;
  float zoom2dSpeed = 10;
  float zoom2dStep = 1;
  float cameraOffsetX = -3;  // subtracted from each size of the clamp box
  float cameraOffsetY = 5;   // raises the clamp box's top; the 2D camera's height above the target
  engine::Vector2 cam2dZoomMinMax{2, 5};
  engine::Handle<engine::Camera> uiCamera;
  float desiredDistance = 10;
  float currentDesiredDistance = 10;
  float maxDistance = 20;
  float moveStepSizeByUIButtons = 0.75f;
  float moveStepSizeByUIButtonsKoef = 2;
  const char* rotateButton = "Fire1";
  const char* moveButton = "Fire2";

  /* SHARED FLAGS */
  static inline bool dragging = false;   // turning or panning, until 0.1 s after the release
  static inline bool dragging2 = false;  // panning

  /* EVENTS (raised only with listeners) */
  engine::Event<> on2dCameraUpdate;
  engine::Event<> onCameraEnabled;
  engine::Event<> onCameraDisabled;
  void AddOnUpdate2dListener(const engine::Event<>::Handler& d) { on2dCameraUpdate.Add(d); }
  void RemoveOnUpdate2dListener(const engine::Event<>::Handler& d) { on2dCameraUpdate.Remove(d); }

  /* STATE THE OTHER VIEWS READ (private in spirit; public for the poses and tests) */
  float xRot = 0, yRot = 0;  // wanted pitch and yaw; xRot -10000 freezes the rotation
  float targetOrthographicSize = 5;
  engine::Vector3 target2dPosition;
  engine::Vector3 m_targetPosition;
  bool firstPersonMode = false;
  bool enableDumping = false;
  float dumpingFromDistance = 1, dumpingFromFloor = 1, rotationDumping = 5;
  float dumpingFactor = 5;
  float heightFromFloor = 0.5f;
  float floorPosY = 0, floorLevel = 0, floorHeight = 0;
  float maxHeightFactor = 1.5f;
  float currentAreaExtension = 0;
  bool _useMobileInput = false;  // the touch mapping; set on creation in the phone profile
  bool _is2dCameraUpdated = true;
  bool m_bEnableTargetCaching = false;
  TargetCaching m_cachingType = TargetCaching::None;
  engine::Vector3 m_cachedTargetPosition1, m_cachedCamPosition;
  engine::Vector3 _cachedTargetPosition;
  bool m_bOrtho3dMode = false;
  float magnitude = 0.1f, mobileMagnitude = 3;

  /* PROPERTIES */
  bool IsCam3D() const;
  bool EnableDumping() const { return enableDumping; }
  void SetEnableDumping(bool on) { enableDumping = on; }
  float DumpingFactor() const { return dumpingFactor; }
  void SetDumpingFactor(float f) { dumpingFactor = f; }
  engine::Camera* Cam() const { return cam_.Get(); }
  engine::Transform* Trs() const { return trs_.Get(); }

  /* FORMS */
  void Set3dCamera();
  void Set2dCamera();
  void SetOrtho3dCamera();
  void SetPersp3dCamera();
  void TurnOnFirstPersonMode();
  void TurnOffFirstPersonMode();
  // Unless first-person mode is on: enables or disables the component.
  void SetEnable(bool enable);
  void ActivateMobileInput() { _useMobileInput = true; }
  // Raises on2dCameraUpdate after the end of this frame (with listeners).
  void OnUpdate2dCameraNextFrame();
  // The start pose (nothing in first-person mode).
  virtual void ResetCamera();

  /* POSES AND TARGET */
  // Puts the camera at `position`, turned to the centre of the room area (world space).
  virtual void SetPosition(const engine::Vector3& position);
  void SetRotation(const engine::Quaternion& rot);
  // Stops a running target move; a time of 0 or less sets the target at once.
  void MoveTargetToObject(const engine::Vector3& worldPosition, float maxMoveTime);
  void MoveTargetToFloor(const PlanArea::PlanFloor* floor, float maxMoveTime);
  // The floor rule with a floor's world centre height and height.
  void MoveTargetToFloorLevel(float centerY, float height, float maxMoveTime);
  engine::Vector3 GetDesiredCameraPosition() const;
  float GetCameraHeight() const;
  void SetCameraY(float value);

  /* TARGET HEIGHT AND THE PIECE IN THE MIDDLE (views/RoomCameraTarget.cpp) */
  // The target's height above the floor's base: the target goes there at once.
  void SetDistanceFromFloor(float value);
  void SetDefaultDistanceFromFloor();
  // Aims at the room object in the middle of the view (a cast from the screen centre against the
  // room objects' layer and "Default"), keeping the target it had; nothing when none is there.
  void MoveTargetToRaycastObject();
  // Back to the target kept by the last aim.
  void ResetTargetToCachedPosition();
  void SetEnableCacheTargetPosition(bool enable) { m_bEnableTargetCaching = enable; }
  // The orbit target's place, for the hiding of the walls in front of the camera.
  std::optional<engine::Vector3> TargetPosition() const override;

  /* FRAMING AND SAVED POSES (views/RoomCameraFraming.cpp) */
  // Frames the world box seen along `lookDirection`: the orthographic size max(Y, X / aspect), or
  // the perspective distance from both fields of view (the vertical one less `frustumHOffset`
  // degrees) with the target on the face turned to the camera.
  void LookAtBounds(const engine::Bounds& worldBounds, const engine::Vector3& lookDirection, float posOffset,
                    float frustumHOffset);
  // The object's renderers' world bounds, offset 5.
  void LookAtGameObject(const engine::SceneObject* go, const engine::Vector3& lookDirection, float desiredH);
  void LookAtObjectFromaCameraPosition(const engine::SceneObject* go);
  // The editor's current object seen along minus forward, forward, minus right, right (3D forms)
  // and minus up (every form) of the object.
  void ConsiderCurrentRoomObjectFwd();
  void ConsiderCurrentRoomObjectBack();
  void ConsiderCurrentRoomObjectLeft();
  void ConsiderCurrentRoomObjectRight();
  void ConsiderCurrentRoomObjectUp();
  void ConsiderCurrentRoomObject(const engine::Vector3& localDirection);
  // Perspective only: one metre before `pos` looking along `dir`.
  void SetPositionAndDirection(const engine::Vector3& pos, const engine::Vector3& dir);
  CameraPosition GetCachedCameraPosition() const;
  void SetCameraPositionFromCachedPosition(const CameraPosition& position);
  // The project's camera pose; none before the rig has started.
  std::shared_ptr<Serialization::CameraData> Serialize() const;
  // False for none. An upward view (pitch outside the limits as read back in 0..360) freezes the
  // turn with xRot -10000 until the user turns.
  bool Deserialize(const Serialization::CameraData* data);
  // The project's camera record through the rig in force (handed at creation).
  std::optional<Serialization::CameraData> SerializeCamera() override;
  void DeserializeCamera(const Serialization::CameraData& data) override { Deserialize(&data); }

  /* THE CORNER VIEW GIZMO (views/RoomCameraGizmo.cpp) */
  // The world axis a clicked part looks along (none for the cube).
  static std::optional<engine::Vector3> GizmoLookDirection(SceneViewGizmo::GizmoComponent component);
  // Outside the 2D form: turns the wanted pitch and yaw to that axis over `duration` seconds
  // (a running turn stops).
  void OnSceneGizmoClicked(SceneViewGizmo::GizmoComponent component, float duration);

  /* CLAMPING */
  void ClampPosition(engine::Transform& t);
  void Clamp2dPosition();
  // The clamp box in the plan manager's frame; none without a plan with a room.
  std::optional<engine::Bounds> ClampBox() const;

  /* ON-SCREEN CONTROLS */
  void MoveLeft();
  void MoveRight();
  void MoveUp();
  void MoveDown();
  void RotateUp() { xRot += 0.5f * rotateSpeed; }
  void RotateDown() { xRot -= 0.5f * rotateSpeed; }
  void RotateLeft() { yRot += 0.5f * rotateSpeed; }
  void RotateRight() { yRot -= 0.5f * rotateSpeed; }
  void ZoomIn();
  void ZoomOut();
  void ZoomOnSlider(float input);
  void MoveUp2d();
  void MoveDown2d();
  void MoveLeft2d();
  void MoveRight2d();
  void ZoomIn2d() { Zoom2d(0.25f); }
  void ZoomOut2d() { Zoom2d(-0.25f); }
  void RotateLeft2d();
  void RotateRight2d();
  void Zoom2d(float input);

  // The default start values a reset goes back to.
  engine::Vector3 camera3dDefaultPosition{0.5f, 2, 0};
  engine::Quaternion camera3dDefaultRotation = engine::Quaternion::Euler(30, 0, 0);
  engine::Vector3 camera2dDefaultPosition{0, 10, 0};
  float cam2dDefaultZoom = 5;
  engine::Vector3 camera3dLastPosition{0.5f, 2, 0};
  engine::Quaternion camera3dLastRotation = engine::Quaternion::Euler(30, 0, 0);
  engine::Vector3 camera2dLastPosition{0, 10, 0};

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  // The plan as the clamp sees it; the defaults read roomManager (views/RoomCameraPlan.cpp).
  virtual std::optional<PlanFrame> GetPlanFrame() const;
  // The size of the rooms' bounds of the plan's selected floor; none without one.
  virtual std::optional<engine::Vector3> SelectedFloorRoomsSize() const;

 private:
  void ReadInput();
  void Orbit3dInput(const RoomCameraGestures& g);
  // Wheel notches (positive in) move the wanted distance to the target.
  void WheelZoom3d(float notches);
  void Ortho3dInput(const RoomCameraGestures& g);
  void Input2d(const RoomCameraGestures& g);
  void OrthoWheelZoom();
  void ZoomToPointer();
  bool TurnByTouch(const RoomCameraGestures& g);
  void TurnByPointer(const RoomCameraGestures& g);
  void TargetPan(float x, float z);
  void PlanePan(float x, float z);
  void Pan2d(float x, float z);
  void RestartDraggingReset();
  void UiCameraFollows();
  bool EditorBlocksTurn() const;
  bool EditorHasSelectionFrame() const;
  void Mark2dChanged() { _is2dCameraUpdated = true; }
  void ApplyAreaLimits();
  void FindPlanManager();
  void SubscribePlan();
  void UnsubscribePlan();
  void OnPlanFloorSelected(const PlanArea::PlanFloor* floor);
  void SubscribeSceneGizmo();

  engine::Handle<engine::Transform> trs_;
  engine::Handle<engine::Camera> cam_;
  engine::Vector3 defaultTargetPosition_;
  float defaultDesiredDistance_ = 10;
  float defaultMaxDistance_ = 20, defaultOffsetY_ = 5, default2dMaxY_ = 5, defaultHeightFromFloor_ = 0.5f;
  bool is3dModeInited_ = false;
  bool started_ = false;
  bool pressBeganOverUi_ = false;  // a press that began over the interface, until released
  bool pressHeldByEditor_ = false;  // a press on a piece or one the editor dragged the selection with, until released
  float tempInput_ = 0;
  engine::TaskHandle resetDragging_, moveToTargetRoutine_, alignRoutine_;
  engine::Subscription floorSubscription_, areaSubscription_, restoreSubscription_, gizmoSubscription_;
  engine::Handle<PlanManager> subscribedPlan_;
};

}  // namespace DuduverudIzeriv
