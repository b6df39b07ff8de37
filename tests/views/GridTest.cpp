// The plan grid: step levels from the camera, the line grid's lines and fading, the tiled and
// textured grids' steps, the kinds by quality level and the 2D and 3D switches.
#include <gtest/gtest.h>

#include "content/BundlesLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/physics/Primitive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/VectorExpect.h"
#include "views/GridManager.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Vector2;
using engine::Vector3;

// A root with the manager and, under it, a line grid and a tiled grid with its plane, linked by
// hand through the manager's handles. The textured grid's handle and the bundle address are left
// unset, so tests that need them supply their own.
class GridTest : public ::testing::Test {
 protected:
  GridTest() {
    engine::SceneObject* camObject = engine::SceneObject::Create("Main Camera");
    camObject->SetTag(engine::kMainCameraTag);
    camera = camObject->AddComponent<engine::Camera>();
    engine::SceneObject* root = engine::SceneObject::Create("GridManager");
    grid = root->AddComponent<GridManager>();
    engine::SceneObject* lines = engine::SceneObject::Create("GLGrid");
    lines->GetTransform().SetParent(&root->GetTransform(), false);
    grid->glGrid = lines->AddComponent<GLGrid>();
    engine::SceneObject* tiled = engine::SceneObject::Create("Tiled");
    tiled->GetTransform().SetParent(&root->GetTransform(), false);
    grid->simpleTextureGrid = tiled->AddComponent<SimpleTextureGrid>();
    engine::SceneObject* plane = engine::Primitive::Create(engine::PrimitiveType::Plane);
    plane->GetTransform().SetParent(&tiled->GetTransform(), false);
    grid->simpleTextureGrid->plane = plane;
  }
  // Tests run one frame before they query the manager, because it has no camera until then.
  void Step() { world.Step(0.02f); }

  // A member, so it exists before the constructor's body creates objects. The raw pointers below
  // only refer to those objects and own nothing.
  engine::World world;
  engine::Camera* camera = nullptr;
  GridManager* grid = nullptr;
};

// Sizes 1, 2, 3 and 4 give levels 0 to 3, and 9 still gives 3, so zooming further out does not
// raise the level of an orthographic camera.
TEST_F(GridTest, TheZoomPicksOneOfFourLevels) {
  Step();  // the manager takes the main camera
  camera->SetOrthographic(true);
  struct Case {
    float size;
    int level;
  } cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {9, 3}};
  for (const Case& c : cases) {
    camera->SetOrthographicSize(c.size);
    EXPECT_EQ(GridLevelOfStep(grid->GridStep()), c.level) << c.size;
  }
  // A perspective camera has no size to read, so its height takes that place.
  camera->SetOrthographic(false);
  camera->GetTransform().SetPosition({0, 6, 0});  // counts as 5
  EXPECT_FLOAT_EQ(grid->GridStep(), 4);
  EXPECT_EQ(GridLevelOfStep(4.4f), 4);
  // The camera may be null: the step is then 4 for these arguments.
  EXPECT_FLOAT_EQ(GridStepFor(nullptr, grid->GetTransform(), 5, 4, 4), 4);
}

// A width of 10 at step 1 needs 11 lines, x from 5 down to -5. A depth of 7 is widened to 8,
// giving 9 lines from 4 to -4, so that an even number of intervals keeps one line on the origin.
TEST_F(GridTest, TheLineGridDrawsEvenIntervalsCentredOnItsOriginAndFadesFarEnds) {
  Step();
  GLGrid* lines = grid->glGrid.Get();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);  // step 1
  // 3 above the grid, which lies just under the floor's level.
  camera->GetTransform().SetPosition({0, 3 + kGridBelowFloor, 0});
  // The offset is in plan coordinates: its y of 3 becomes the local z, while the height comes from
  // the constant.
  lines->Initialize({10, 7}, {2, 3, 0});
  testing_support::ExpectNear(lines->GetTransform().GetLocalPosition(), Vector3(2, kGridBelowFloor, 3), 1e-6f);
  const std::vector<GLGrid::Line> built = lines->BuildLines();
  ASSERT_EQ(built.size(), 11u + 9u);
  // The order of the lines matters to the indexes here: the 11 of constant x come first, from 5 to
  // -5, then those of constant z, starting at 4.
  EXPECT_FLOAT_EQ(built.front().a.x, 5);
  EXPECT_FLOAT_EQ(built.front().a.z, -4);
  EXPECT_FLOAT_EQ(built[10].a.x, -5);
  EXPECT_FLOAT_EQ(built[11].a.z, 4);
  EXPECT_EQ(built.front().colorA, lines->color);
  lines->camClampDist = 20;  // ends farther than √10 start to fade
  // The lines are built anew on each call, so the changed distance counts without another
  // Initialize.
  const std::vector<GLGrid::Line> faded = lines->BuildLines();
  // In the grid's space the camera is at (-2, 3, -3) and this end at (5, 0, -4): 49 + 9 + 1 = 59
  // is over the limit of 10, so it fades.
  EXPECT_LT(faded.front().colorA.a, 1);
  EXPECT_EQ(faded[7].colorA.a, 1);  // (-2, -4) of the grid, the camera 3 above (-2, -3): 9 + 1
}

// The expected values fit a scale of 10: 10 / 2 = 5, and 10 / 3 is cut to 3. Level 0 gives the
// same 10 as level 1 and so must not divide by zero.
TEST_F(GridTest, TheTiledGridDividesItsScaleByTheLevelInWholeNumbers) {
  SimpleTextureGrid* tiled = grid->simpleTextureGrid.Get();
  Step();
  ASSERT_NE(tiled->PlaneMaterial(), nullptr);
  // Only the first pair is spelled out: its type fixes the element type for the braces after it.
  for (auto [level, tiling] : {std::pair{0, 10.0f}, {1, 10.0f}, {2, 5.0f}, {3, 3.0f}}) {
    tiled->SetStep(level);
    EXPECT_EQ(tiled->PlaneMaterial()->GetMainTextureScale(), Vector2(tiling, tiling)) << level;
  }
  tiled->Initialize({8, 6}, {1, 2, 0});
  // The plan's second dimension goes to z, since the plane lies flat, and y keeps a scale of 1.
  EXPECT_EQ(tiled->plane->GetTransform().GetLocalScale(), Vector3(8, 1, 6));
  // Under the floor's level, which covers it inside a room.
  testing_support::ExpectNear(tiled->plane->GetTransform().GetLocalPosition(), Vector3(1, kGridBelowFloor, 2), 1e-6f);
}

TEST_F(GridTest, QualityLevelsPickTheKindAndTheLastSwitchesTheGridOffForTheUser) {
  Step();
  // The tiled grid is the kind in use before any quality level is applied.
  EXPECT_EQ(grid->CurrentGrid(), static_cast<IGrid*>(grid->simpleTextureGrid.Get()));
  grid->ApplyQualityLevel(0);
  EXPECT_EQ(grid->CurrentType(), GridType::GL);
  EXPECT_EQ(grid->CurrentGrid(), static_cast<IGrid*>(grid->glGrid.Get()));
  // Changing the kind also deactivates the grid it replaces, so the two are not drawn over each
  // other.
  EXPECT_FALSE(grid->simpleTextureGrid->GetSceneObject().ActiveSelf());
  grid->ApplyQualityLevel(1);
  EXPECT_EQ(grid->CurrentGrid(), static_cast<IGrid*>(grid->simpleTextureGrid.Get()));
  EXPECT_FALSE(grid->glGrid->GetSceneObject().ActiveSelf());

  // Off from the quality menu: off in 3D, still on in 2D.
  grid->ApplyQualityLevel(3);
  EXPECT_FALSE(grid->IsActive());
  // Once the user has switched the grid off, the plain calls change nothing, and only the forced
  // ones take effect, in either direction.
  grid->SetActiveIn3d();
  EXPECT_FALSE(grid->IsActive());
  grid->SetForceActiveIn2d();
  EXPECT_TRUE(grid->IsActive());
  grid->SetInactiveIn3d();  // the user's choice holds
  EXPECT_TRUE(grid->IsActive());
  grid->SetForceInactiveIn3d();
  grid->SetActiveIn2d();
  EXPECT_FALSE(grid->IsActive());
}

// The load result is handed to OnBundleLoaded directly, so the test waits for no download and can
// play both a failed and a successful one.
TEST_F(GridTest, TheTexturedGridFallsBackToLinesWithoutItsBundle) {
  int events = 0;
  grid->onGridActive.Add([&](bool) { ++events; });
  Step();
  grid->SetHightQualityGrid();  // no address: the line grid, nothing loads
  EXPECT_FALSE(grid->TextureGridIsLoading());
  EXPECT_EQ(grid->CurrentGrid(), static_cast<IGrid*>(grid->glGrid.Get()));

  grid->textureGridUrl = "https://example.test/grid.bundle";
  grid->SetHightQualityGrid();
  EXPECT_TRUE(grid->TextureGridIsLoading());
  ASSERT_FALSE(BundlesLoader::Instance()->pendingRequests.empty());
  // No main asset stands for a failed load, after which the manager goes back to the lines.
  BundleContainer empty;
  empty.url = grid->textureGridUrl;
  grid->OnBundleLoaded(empty);
  EXPECT_EQ(grid->CurrentType(), GridType::GL);
  EXPECT_TRUE(grid->TextureGridIsLoading());  // the mark stays: later requests keep the lines
  grid->SetHightQualityGrid();
  EXPECT_EQ(grid->CurrentGrid(), static_cast<IGrid*>(grid->glGrid.Get()));
  // Only a lower bound: the test does not fix how many notifications each switch sends.
  EXPECT_GE(events, 3);

  // A bundle whose main asset carries the textured grid makes it current, at level 0.
  grid->Initialize({6, 4}, {1, 1, 0});
  engine::SceneObject* asset = engine::Primitive::Create(engine::PrimitiveType::Plane);
  asset->AddComponent<TextureGrid>();
  asset->SetActive(false);
  BundleContainer full;
  full.mainAsset = asset;
  // The failed load left the type at the line grid, so the textured kind is asked for again.
  grid->SetGridType(GridType::Texture);
  grid->OnBundleLoaded(full);
  ASSERT_TRUE(grid->texutreGrid.Exists());
  EXPECT_EQ(grid->CurrentGrid(), static_cast<IGrid*>(grid->texutreGrid.Get()));
  EXPECT_EQ(grid->texutreGrid->CurrentIndex(), 0);
  EXPECT_EQ(grid->texutreGrid->GetTransform().GetLocalScale(), Vector3(6, 4, 1));
  // Steps past the last texture are clamped: 7 gives index 3.
  grid->texutreGrid->SetStep(7);
  EXPECT_EQ(grid->texutreGrid->CurrentIndex(), 3);
}

}  // namespace
