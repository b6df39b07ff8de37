// Plan walls drawn by the renderer: the side meshes show, the height cut hides what lies above
// it, and openings cut by cutters show what lies behind the wall.

#include "engine/render/Shader.h"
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

}  // namespace
}  // namespace plan_testing
