// The free fading grid: which lines are drawn and in what colours, and the clipping of each half
// line to the camera's frustum.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "views/GridRenderer.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Vector3;

class GridRendererTest : public ::testing::Test {
 protected:
  GridRendererTest() {
    engine::Camera::SetScreenSize(800, 600);
    engine::SceneObject* camObject = engine::SceneObject::Create("Main Camera");
    camObject->SetTag(engine::kMainCameraTag);
    camera = camObject->AddComponent<engine::Camera>();
    camera->SetFarClipPlane(1000);
    grid = engine::SceneObject::Create("Grid")->AddComponent<GridRenderer>();
  }
  std::array<engine::Plane, 6> Frustum() const { return engine::GeometryUtility::CalculateFrustumPlanes(*camera); }

  engine::World world;
  engine::Camera* camera = nullptr;
  GridRenderer* grid = nullptr;
};

TEST_F(GridRendererTest, LinesFadeOutBeforeTwentyFiveSpacingsAndTheCrossIsDrawnInItsColour) {
  camera->GetTransform().SetPositionAndRotation({0, 40, 0}, engine::Quaternion::Euler(90, 0, 0));
  const std::vector<GridRenderer::Segment> all = grid->BuildSegments(Frustum());
  ASSERT_EQ(all.size(), 2u * 2u * 49u + 4u);  // |i| < 25 in both families, two halves each, and the cross
  // The middle line of the first family: full white at the middle, clear at its far end 6.25 away.
  const GridRenderer::Segment& centre = all[2 * 24];
  EXPECT_EQ(centre.colorA, GridRenderer::GridColor);
  EXPECT_FLOAT_EQ(centre.colorB.a, 0);
  EXPECT_NEAR((centre.b - centre.a).Magnitude(), 6.25f, 1e-4f);
  // i = -10 is a main line: 0.9 × (1 - 20/50).
  EXPECT_NEAR(all[2 * 14].colorA.a, 0.9f * 0.6f, 1e-5f);
  EXPECT_NEAR(all[2 * 14].colorA.r, 0.9f, 1e-5f);
  EXPECT_NEAR(all[2 * 15].colorA.a, 0.75f * (1 - 18.0f / 50), 1e-5f);  // a unit line
  EXPECT_EQ(all.back().colorA, GridRenderer::DefaultTargetColor);
  EXPECT_NEAR((all.back().b - all.back().a).Magnitude(), GridRenderer::TargetSize, 1e-4f);
}

TEST_F(GridRendererTest, HalvesAreClippedToTheFrustumWithTheirColoursBlended) {
  camera->GetTransform().SetPositionAndRotation({0, 2, 0}, engine::Quaternion::Euler(90, 0, 0));
  const auto frustum = Frustum();
  GridRenderer::Segment half{Vector3::Zero(), Vector3(6.25f, 0, 0), engine::Color(1, 1, 1, 1), engine::Color(1, 1, 1, 0)};
  ASSERT_TRUE(GridRenderer::Clip(frustum, half));
  EXPECT_LT(half.b.x, 6.25f);  // cut where it leaves the view
  EXPECT_GT(half.b.x, 0.5f);
  EXPECT_NEAR(half.colorB.a, 1 - half.b.x / 6.25f, 1e-3f);
  for (const engine::Plane& p : frustum) EXPECT_GE(p.GetDistanceToPoint(half.b), -1e-3f);

  // Wholly behind the camera: nothing is drawn.
  GridRenderer::Segment behind{Vector3(0, 5, 0), Vector3(1, 5, 0), engine::Color(1, 1, 1, 1), engine::Color(1, 1, 1, 0)};
  EXPECT_FALSE(GridRenderer::Clip(frustum, behind));
  // A half starting outside the view comes in from its far side.
  GridRenderer::Segment entering{Vector3(-20, 0, 0), Vector3(0, 0, 0), engine::Color(1, 0, 0, 1), engine::Color(1, 0, 0, 0)};
  ASSERT_TRUE(GridRenderer::Clip(frustum, entering));
  EXPECT_GT(entering.a.x, -20);
  EXPECT_LT(entering.colorA.a, 1);
}

}  // namespace
