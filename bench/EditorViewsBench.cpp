// Speed of the room camera's after-frame step with its clamp, of the editor's all-hits pick with
// the walk's distance sort over a stack of colliders, and of the bounds drawing callback. Each
// reports its ratio to the bare operation it is built on.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/BenchTiming.h"
#include "editor/RoomObjectsPositioningController.h"
#include "editor/RoomTestGUI.h"
#include "engine/gfx/GL.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "plan/PlanManager.h"
#include "scene/room/RoomArea.h"
#include "views/RoomCamera.h"

using namespace DuduverudIzeriv;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

namespace {

// The camera with a fixed room, its after-frame step callable.
class BenchCamera : public RoomCamera {
 public:
  using RoomCamera::OnLateUpdate;
  // Both values are handed to the camera through the overrides below. Until they are set, the
  // overrides return an empty optional, so the benchmark fills them before the first world step.
  std::optional<PlanFrame> frame;
  std::optional<Vector3> rooms;

 protected:
  std::optional<PlanFrame> GetPlanFrame() const override { return frame; }
  std::optional<Vector3> SelectedFloorRoomsSize() const override { return rooms; }
};

void BM_RoomCameraAfterFrameStep(benchmark::State& state) {
  engine::World world;
  SceneObject* target = SceneObject::Create("Target");
  SceneObject* rig = SceneObject::Create("RoomCamera");
  SceneObject* camObject = SceneObject::Create("Main Camera");
  // The camera hangs under the rig, and false keeps its local transform instead of its world
  // position. Moving the rig therefore moves the camera.
  camObject->GetTransform().SetParent(&rig->GetTransform(), false);
  camObject->AddComponent<engine::Camera>();
  auto* camera = rig->AddComponent<BenchCamera>();
  camera->target = &target->GetTransform();
  // The room is 8 by 2.7 by 6 with its centre at half height, 1.35, so its floor lies at y 0. The
  // identity matrices leave these bounds untransformed, and the rooms size below matches them.
  camera->frame = RoomCamera::PlanFrame{engine::Bounds({0, 1.35f, 0}, {8, 2.7f, 6}), engine::Matrix4x4::Identity(),
                                        engine::Matrix4x4::Identity()};
  camera->rooms = Vector3(8, 2.7f, 6);
  world.Step(0.02f);
  float yaw = 0;
  for (auto _ : state) {
    // The yaw and target change on every pass, so the step always has a new goal to move towards.
    // A yaw of 1.5 gives a target x of sin(1.5) * 6, about 5.98.
    camera->yRot = (yaw += 0.5f);
    camera->m_targetPosition = {std::sin(yaw) * 6, 0.5f, 0};  // reaches past the clamp box
    camera->OnLateUpdate();
    benchmark::DoNotOptimize(rig->GetTransform().GetPosition());
  }
  // Bare: the same slerp, lerp, move-towards and closest box point on plain values.
  const engine::Bounds box({0, 1.35f, 0}, {11, 2.7f + 5, 9});
  // q and t carry over from one round to the next, as the camera's smoothed state does. The box
  // above is the room grown by 3, 5 and 3, so it ends 5.5 from the centre in x and 4.5 in z.
  Quaternion q = Quaternion::Identity();
  Vector3 t, p;
  const double bare = bench::BestMs([&] {
    for (int i = 0; i < 100000; ++i) {
      q = Quaternion::Slerp(q, Quaternion::Euler(30, i * 0.5f, 0), 0.02f);
      t = t + (Vector3(std::sin(i * 0.5f) * 6, 0.5f, 0) - t) * 0.02f;
      t = box.ClosestPoint(t);
      // The camera point lies 10 units behind the target along the view direction. It depends on q
      // and t, so keeping p alive keeps the whole chain of steps from being optimized away.
      p = t - q * Vector3::Forward() * 10.0f;
      benchmark::DoNotOptimize(p);
    }
  }) / 100000;
  // The time is per round in milliseconds, since the lambda runs 100000 rounds and the result is
  // divided by that.
  state.counters["bare_ns"] = bare * 1e6;
  state.counters["ratio_to_bare"] = benchmark::Counter(bare * 1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoomCameraAfterFrameStep);

// A stack of `n` boxes along the pointer's ray, each with a child collider on "Default".
struct PickScene {
  // Declared first so that it is built before the constructor body creates objects, and destroyed
  // after the other members.
  engine::World world;
  engine::InputDriver drive;
  RoomTestGUI* editor = nullptr;
  RoomObjectsPositioningController* input = nullptr;
  // Ordered from near to far, as z grows with the index and the camera stands at z -10. The
  // pointers do not own the objects.
  std::vector<RoomObject*> stack;

  explicit PickScene(int n) {
    engine::LayerMask::SetLayerName(16, "BoxObject");
    engine::Camera::SetScreenSize(1000, 800);
    drive.SetScreen(1000, 800);
    // The middle of the 1000 by 800 screen, so the pointer's ray runs straight ahead from the
    // camera at height 1, the height at which the boxes are placed.
    drive.MoveMouse({500, 400});
    SceneObject* camObject = SceneObject::Create("Main Camera");
    camObject->SetTag(engine::kMainCameraTag);
    camObject->GetTransform().SetPosition({0, 1, -10});
    camObject->AddComponent<engine::Camera>();
    SceneObject::Create("Plan")->AddComponent<PlanManager>();
    auto* room = SceneObject::Create("Room")->AddComponent<RoomArea>();
    room->Init(3, 200, 6, nullptr, false, 0.15f);
    SceneObject* managers = SceneObject::Create("Editor");
    editor = managers->AddComponent<RoomTestGUI>();
    input = managers->AddComponent<RoomObjectsPositioningController>();
    for (int i = 0; i < n; ++i) {
      // The third size grows by 0.01 per box, from 1 to 1.99 in a stack of 100, so no two boxes
      // are the same size. With a spacing of 1.5 the last one stands at z 148.5.
      RoomObject* ro = room->CreateNewRoomObject(1, 1, 1 + 0.01f * i, nullptr, RoomObject::ObjectPlacement::Floor, 16);
      ro->GetTransform().SetPosition({0, 1, 1.5f * i});
      stack.push_back(ro);
    }
    world.Step(0.02f);
  }
};

void BM_AllHitsPickAndSortOverAStack(benchmark::State& state) {
  PickScene scene(static_cast<int>(state.range(0)));
  // Selects the middle of the stack, index 5 of 10 or 50 of 100, so there are boxes both before
  // and behind the selected one.
  scene.editor->SelectRoomObject(scene.stack[scene.stack.size() / 2]);
  // The mask is taken once and used for both the pick and the bare raycast, so both query the same
  // layers.
  const int mask = scene.input->PickMask();
  for (auto _ : state) benchmark::DoNotOptimize(scene.input->GetInsideRoomObjectByRaycast(mask, false, true));
  const engine::Ray ray = scene.input->PointerRay();
  const double bare = bench::BestMs([&] {
    for (int i = 0; i < 1000; ++i)
      benchmark::DoNotOptimize(engine::Physics::RaycastAll(ray, RoomObjectsPositioningController::kRayLength, mask));
  }) / 1000;
  // Milliseconds per call times 1000 gives microseconds.
  state.counters["bare_all_hits_us"] = bare * 1e3;
  state.counters["ratio_to_bare"] = benchmark::Counter(bare * 1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AllHitsPickAndSortOverAStack)->Arg(10)->Arg(100);

void BM_BoundsDrawingCallback(benchmark::State& state) {
  PickScene scene(1);
  // One default config replaces whatever the editor held, so the callback has a single bounds mode
  // to go through.
  scene.editor->boundsModeConfigs = {BoundsModeConfig{}};
  scene.editor->SelectRoomObject(scene.stack.front());
  engine::Camera& cam = *engine::Camera::GetMain();
  int n = 0;
  for (auto _ : state) {
    scene.editor->DrawBounds(cam);
    // Clearing after every 1000 calls keeps the recorded frame from growing with the iteration
    // count. The bare lambda also clears once per 1000 boxes, so both sides carry the same share
    // of that cost.
    if (++n == 1000) {
      engine::GL::ClearFrame();
      n = 0;
    }
  }
  // A loop of 2500 iterations would leave 500 calls uncleared, so the frame is emptied before the
  // bare timing starts.
  engine::GL::ClearFrame();
  RoomObject* ro = scene.stack.front();
  const engine::Bounds box = ro->LocalBounds();
  const double bare = bench::BestMs([&] {
    // Draws the selected object's own local bounds through its transform.
    for (int i = 0; i < 1000; ++i) BoxAreaManager::GLBounds(box, &ro->GetTransform(), engine::Color(0, 0, 1, 1), nullptr);
    engine::GL::ClearFrame();
  }) / 1000;
  state.counters["bare_gl_box_ns"] = bare * 1e6;
  state.counters["ratio_to_bare"] = benchmark::Counter(bare * 1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BoundsDrawingCallback);

}  // namespace
