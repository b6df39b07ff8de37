#include <gtest/gtest.h>

#include "core/commands/CommandsHandler.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "scene/box/BoxArea.h"
#include "scene/handles/HandlesManager.h"
#include "scene/room/RoomObject.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using testing_support::ExpectNear;

Vector2 Screen(const engine::Camera& cam, const Vector3& w) {
  const Vector3 s = cam.WorldToScreenPoint(w);
  return {s.x, s.y};
}

TEST(HandleDragUndo, OneDragIsUndoneAndRedoneAsOneStep) {
  engine::World world;
  auto* stack = SceneObject::Create("Commands")->AddComponent<CommandsHandler>();
  auto* handles = SceneObject::Create("Handles")->AddComponent<HandlesManager>();
  auto* move = SceneObject::Create("move")->AddComponent<MoveGizmo>();
  handles->moveHandle = move;
  auto* cam = SceneObject::Create("camera")->AddComponent<engine::Camera>();
  cam->GetTransform().SetPosition({5, 0.5f, -20});
  cam->SetOrthographic(true);
  auto* area = SceneObject::Create("Area")->AddComponent<BoxArea>();
  area->Init(3, 10, 10, nullptr, false, false);
  auto* ro = area->InstantiateNewBoxObject<RoomObject>(1, 1, 1, nullptr);
  ro->GetTransform().SetPosition({5, 0.5f, 5});

  ro->ShowHandle(HandlesManager::HandleType::Move, false);
  move->BeginDrag();
  float from = 5;
  for (float x : {5.5f, 6.0f, 6.5f}) {
    ASSERT_TRUE(move->DragAxis(0, *cam, Screen(*cam, {from, 0.5f, 5}), Screen(*cam, {x, 0.5f, 5})));
    from = x;
  }
  move->EndDrag();
  ASSERT_EQ(stack->commands.size(), 1u);
  ExpectNear(ro->GetTransform().GetPosition(), {6.5f, 0.5f, 5}, 1e-3f);

  stack->Undo();
  ExpectNear(ro->GetTransform().GetPosition(), {5, 0.5f, 5}, 1e-3f);
  stack->Redo();
  ExpectNear(ro->GetTransform().GetPosition(), {6.5f, 0.5f, 5}, 1e-3f);
}

}  // namespace
