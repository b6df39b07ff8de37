// The equirectangular picture of the sphere around a point: six coloured cubes around the origin,
// one on each axis, drawn by a camera as the six views of a cube and resampled. Each direction of
// the grid shows its cube: +x at both edges (they meet), −x in the middle, −z a quarter in and +z
// three quarters in, +y along the top and −y along the bottom; a mark to the right of the +z cube
// lies right of its middle (going right turns right, the picture is not mirrored). Views of the
// wrong size give no picture.
#include <gtest/gtest.h>

#include "engine/gfx/PanoramaDrawing.h"
#include "tests/engine/gfx/GfxFixture.h"

namespace engine::gfxtest {
namespace {

using PanoramaDrawing = GfxFixture;

constexpr int kGridWidth = 128, kGridHeight = 64;

Color32 GridAt(const std::vector<Color32>& grid, float u, float v) {
  const int x = std::clamp(static_cast<int>(u * kGridWidth), 0, kGridWidth - 1);
  const int y = std::clamp(static_cast<int>((1.0f - v) * kGridHeight), 0, kGridHeight - 1);  // row 0 at the bottom
  return grid[static_cast<std::size_t>(y) * kGridWidth + x];
}

TEST_F(PanoramaDrawing, EachDirectionOfTheGridShowsWhatLiesThatWay) {
  Camera* camera = MakeCamera();
  camera->SetBackgroundColor(Color::Black());
  struct Mark {
    Vector3 at;
    Color color;
  };
  const Mark marks[] = {{{4, 0, 0}, Color::Red()},     {{-4, 0, 0}, Color(0, 1, 0, 1)},   {{0, 4, 0}, Color::White()},
                        {{0, -4, 0}, Color(1, 1, 0, 1)}, {{0, 0, 4}, Color(0, 1, 1, 1)}, {{0, 0, -4}, Color(1, 0, 1, 1)}};
  for (const Mark& m : marks) {
    SceneObject* cube = MakeShape(PrimitiveType::Cube, m.at, MakeMaterial("Unlit/Color", m.color));
    cube->GetTransform().SetLocalScale({4, 4, 4});
  }
  // A small blue mark just right of the +z cube's middle, seen from the origin.
  SceneObject* right = MakeShape(PrimitiveType::Cube, {1.2f, 0, 1.9f}, MakeMaterial("Unlit/Color", Color(0, 0, 1, 1)));
  right->GetTransform().SetLocalScale({0.4f, 0.4f, 0.4f});
  world->Step(1.0f / 60);
  const Vector3 before = camera->GetTransform().GetPosition();

  const CubeViews views = DrawCubeViews(*render, *camera, Vector3::Zero(), CubeViewSizeFor(kGridWidth));
  ASSERT_EQ(views.size, 32);
  const std::vector<Color32> grid = EquirectangularFromCubeViews(views, kGridWidth, kGridHeight);
  ASSERT_EQ(grid.size(), static_cast<std::size_t>(kGridWidth * kGridHeight));
  EXPECT_TRUE(Near(GridAt(grid, 0.0f, 0.5f), Color::Red())) << "the left edge looks along +x";
  EXPECT_TRUE(Near(GridAt(grid, 0.999f, 0.5f), Color::Red())) << "and so does the right edge";
  EXPECT_TRUE(Near(GridAt(grid, 0.5f, 0.5f), Color(0, 1, 0, 1))) << "the middle looks along -x";
  EXPECT_TRUE(Near(GridAt(grid, 0.25f, 0.5f), Color(1, 0, 1, 1))) << "a quarter in: -z";
  EXPECT_TRUE(Near(GridAt(grid, 0.75f, 0.55f), Color(0, 1, 1, 1))) << "three quarters in: +z";
  EXPECT_TRUE(Near(GridAt(grid, 0.3f, 0.01f), Color::White())) << "the top looks up";
  EXPECT_TRUE(Near(GridAt(grid, 0.6f, 0.99f), Color(1, 1, 0, 1))) << "the bottom looks down";
  // The blue mark, at about 32° right of +z: right of the +z column, not left of it.
  const float markU = 0.75f + 32.0f / 360.0f;
  EXPECT_TRUE(Near(GridAt(grid, markU, 0.5f), Color(0, 0, 1, 1))) << "going right turns right";
  EXPECT_FALSE(Near(GridAt(grid, 0.75f - 32.0f / 360.0f, 0.5f), Color(0, 0, 1, 1)));
  // The camera is left as it was.
  EXPECT_EQ(camera->GetTransform().GetPosition(), before);
  EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 60.0f);
}

TEST(PanoramaGrid, ViewsOfTheWrongSizeOrNoSizeGiveNoPicture) {
  CubeViews views;
  views.size = 4;
  for (auto& face : views.faces) face.assign(16, Color32{10, 20, 30, 255});
  EXPECT_EQ(EquirectangularFromCubeViews(views, 16, 8).size(), 128u);
  EXPECT_TRUE(EquirectangularFromCubeViews(views, 0, 8).empty());
  views.faces[3].pop_back();
  EXPECT_TRUE(EquirectangularFromCubeViews(views, 16, 8).empty());
  views = CubeViews{};
  EXPECT_TRUE(EquirectangularFromCubeViews(views, 16, 8).empty());
  // Whatever the size, the left and right columns look the same way.
  for (float v : {0.1f, 0.5f, 0.9f}) {
    const Vector3 left = PanoramaDirection(0.0f, v), right = PanoramaDirection(1.0f, v);
    EXPECT_NEAR(Vector3::Distance(left, right), 0.0f, 1e-5f);
  }
}

}  // namespace
}  // namespace engine::gfxtest
