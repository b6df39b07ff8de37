// The box object's resize step with parts that keep their size: a handle in world-scale mode and
// a top board in anchor mode, through a model resized twice.

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Primitive.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/resize/ScalePreserver.h"
#include "scene/box/BoxArea.h"
#include "scene/box/BoxObject.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using testing_support::ExpectNear;

SceneObject* Cube(SceneObject* parent, const char* name, const Vector3& size, const Vector3& position) {
  SceneObject* c = engine::Primitive::Create(engine::PrimitiveType::Cube);
  c->SetName(name);
  c->GetTransform().SetParent(&parent->GetTransform(), false);
  c->GetTransform().SetLocalScale(size);
  c->GetTransform().SetLocalPosition(position);
  return c;
}

TEST(BoxObjectPreservers, AResizedModuleKeepsItsHandleSizeAndItsTopBoardThickness) {
  engine::World world;
  auto* area = SceneObject::Create("Room")->AddComponent<BoxArea>();
  area->Init(3, 5, 4, nullptr, false, false);
  SceneObject* model = SceneObject::Create("Модуль");
  Cube(model, "Корпус", {0.6f, 0.8f, 0.5f}, {});
  SceneObject* top = Cube(model, "Крышка", {0.6f, 0.02f, 0.5f}, {0, 0.39f, 0});
  SceneObject* handle = Cube(model, "Ручка", {0.02f, 0.1f, 0.03f}, {0.25f, 0, 0.26f});
  handle->SetTag(BoxObject::SKIN_IGNORE_TAG);  // handles stay out of the skin's bounds
  auto* keepHandle = handle->AddComponent<ScalePreserver>();
  auto* keepTop = top->AddComponent<ScalePreserver>();
  keepTop->SetPreserveFlags(false, true, false);
  keepTop->m_bUseAnchors = true;
  BoxObject* bo = area->CreateNewBoxObject(0.8f, 0.5f, 0.6f, model);
  keepTop->InitializeAnchors(bo);

  for (float width : {1.2f, 2.4f}) {
    SCOPED_TRACE(width);
    bo->SetScale(1.0f, 0.5f, width);
    ExpectNear(handle->GetComponent<engine::Renderer>()->GetBounds().size(), {0.02f, 0.1f, 0.03f});
    EXPECT_EQ(handle->GetTransform().GetParent(), &model->GetTransform());
    ExpectNear(keepHandle->startPos, {0.25f, 0, 0.26f});
    const engine::Bounds board = top->GetComponent<engine::Renderer>()->GetBounds();
    ExpectNear(board.size(), {width, 0.02f, 0.5f});
    // Flush with the top face of the box, whatever its height.
    EXPECT_NEAR(board.max().y, bo->GetBoxCollider()->GetBounds().max().y, 1e-4f);
  }
}

}  // namespace
