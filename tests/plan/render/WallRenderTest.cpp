// Plan walls drawn by the renderer: the side meshes show, the height cut hides what lies above
// it, and openings cut by cutters show what lies behind the wall.

#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Shader.h"
#include "plan/boolean/BooleanOperator.h"
#include "plan/boolean/BooleanSurface.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallMono.h"
#include "plan/WallPartMono.h"
#include "tests/engine/gfx/GfxFixture.h"

namespace plan_testing {
namespace {

using namespace DuduverudIzeriv;
using engine::Color;
using engine::Vector2;
using engine::Vector3;
using namespace engine::gfxtest;

// A plan with one wall 3 m in front of a camera at mid-wall height, looking at its negative side.
class WallRenderTest : public GfxFixture {
 protected:
  void SetUp() override {
    GfxFixture::SetUp();
    area = engine::SceneObject::Create("Plan")->AddComponent<PlanArea>();
    area->Init(2.7f, 10.0f, 10.0f, 9);
    floor = area->FirstFloor()->shared_from_this();
    wall = floor->CreateNewWall(Vector2(-3, 3), Vector2(3, 3));
    camera = MakeCamera();
    camera->GetTransform().SetPosition(Vector3(0, 1.35f, 0));
    for (WallPartMono* part : wall->wallMono->Parts()) {
      engine::Material* m = part->MR()->GetSharedMaterial();
      m->SetShader(engine::Shader::Find("Unlit/Color"));
      m->SetColor(Color::Red());
    }
    world->Step(1.0f / 60);  // the floor's rebuild step meshes the wall
  }

  PlanArea* area = nullptr;
  std::shared_ptr<PlanArea::PlanFloor> floor;
  std::shared_ptr<PlanArea::Wall> wall;
  engine::Camera* camera = nullptr;
};

TEST_F(WallRenderTest, TheWallSidesDraw) {
  const auto pixels = Frame();
  EXPECT_TRUE(Near(At(pixels, kWidth / 2, kHeight / 2), Color::Red()));
  EXPECT_TRUE(Near(At(pixels, kWidth / 2, kHeight / 2 + 4), Color::Red()));
}

TEST_F(WallRenderTest, TheHeightCutHidesTheWallAboveIt) {
  wall->wallMono->SetRenderCull(0.3f);  // cut at 0.81 m, below the camera's line of sight
  const auto cut = Frame();
  EXPECT_TRUE(Near(At(cut, kWidth / 2, kHeight / 2), kBackground));
  EXPECT_TRUE(Near(At(cut, kWidth / 2, 9), Color::Red()));  // about 0.3 m up: the lower part stays
  wall->wallMono->SetRenderCull(1.0f);
  EXPECT_TRUE(Near(At(Frame(), kWidth / 2, kHeight / 2), Color::Red()));
}

TEST_F(WallRenderTest, AWindowAndADoorCutOpeningsThatShowWhatLiesBehindTheWall) {
  Boolean::BooleanSurface::intersectionLayer = area->areaBoundLayer;  // as the box-area manager sets it
  MakeShape(engine::PrimitiveType::Quad, Vector3(0, 1.35f, 6), MakeMaterial("Unlit/Color", Color::Green()))
      ->GetTransform()
      .SetLocalScale(Vector3(20, 20, 1));
  auto cutter = [](const Vector3& at, const Vector3& size) {
    auto* op = engine::SceneObject::Create("Boolean Operator")->AddComponent<Boolean::BooleanOperator>();
    op->GetTransform().SetPosition(at);
    op->SetCubeSize(size);
    op->BooleanUpdate();
    return op;
  };
  const auto closed = Frame();
  EXPECT_TRUE(Near(At(closed, kWidth / 2, kHeight / 2), Color::Red()));
  cutter(Vector3(0, 1.35f, 3), Vector3(1.0f, 1.2f, 0.6f));    // a window at eye height
  cutter(Vector3(-2.0f, 1.05f, 3), Vector3(0.9f, 2.1f, 0.6f));  // a door from the floor
  for (WallPartMono* part : wall->wallMono->Parts()) EXPECT_FALSE(part->Surface()->IsOriginalMesh());
  const auto open = Frame();
  EXPECT_TRUE(Near(At(open, kWidth / 2, kHeight / 2), Color::Green()));
  // The door column: about x = -2 m at 2.9 m lies left of the centre.
  const int doorX = kWidth / 2 - static_cast<int>(2.0f / (2.9f * 0.577f) * (kHeight / 2.0f));
  EXPECT_TRUE(Near(At(open, doorX, kHeight / 2 - 4), Color::Green()));
  EXPECT_TRUE(Near(At(open, kWidth / 2 + 12, kHeight / 2), Color::Red()));  // the wall between
  // A rebuild of the wall cuts again from its new mesh: the openings stay.
  wall->EnqueueRelativeWallsUpdate();
  EXPECT_TRUE(Near(At(Frame(), kWidth / 2, kHeight / 2), Color::Green()));
}

TEST_F(WallRenderTest, SeenAtAnAngleTheOpeningShowsItsWhiteReveal) {
  Boolean::BooleanSurface::intersectionLayer = area->areaBoundLayer;
  Boolean::BooleanSurface::HolesMaterial()->SetShader(engine::Shader::Find("Unlit/Color"));
  MakeShape(engine::PrimitiveType::Quad, Vector3(0, 1.35f, 6), MakeMaterial("Unlit/Color", Color::Green()))
      ->GetTransform()
      .SetLocalScale(Vector3(20, 20, 1));
  auto* op = engine::SceneObject::Create("Boolean Operator")->AddComponent<Boolean::BooleanOperator>();
  op->GetTransform().SetPosition(Vector3(0, 1.35f, 3));
  op->SetCubeSize(Vector3(1.0f, 1.2f, 0.6f));
  op->BooleanUpdate();
  camera->GetTransform().SetPosition(Vector3(2.5f, 1.35f, 1.5f));
  camera->GetTransform().LookAt(Vector3(0, 1.35f, 3));
  const auto pixels = Frame();
  int white = 0, green = 0;
  for (int x = 0; x < kWidth; ++x) {
    const engine::Color32 p = At(pixels, x, kHeight / 2);
    white += Near(p, Color::White()) ? 1 : 0;
    green += Near(p, Color::Green()) ? 1 : 0;
  }
  EXPECT_GT(white, 0);  // the reveal faces the camera: its faces close the opening outward
  EXPECT_GT(green, 0);  // and the opening still shows what lies behind
}

}  // namespace
}  // namespace plan_testing
