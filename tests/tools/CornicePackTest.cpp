// The demo factory's cornice «Карниз»: its model read with the program's cornice reader gives
// each copy a cornice component whose three pieces register on the first frame, keep the places
// the model gives them (the model is laid out as the component lays it out) and stretch as the
// component is told: the ends keep their widths, the centre takes the rest.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "constructors/facades/CorniceObject.h"
#include "constructors/facades/CorniceObjectReader.h"
#include "core/utils/UtilsObjectBounds.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/parts/BoundedScale.h"
#include "tools/demo_factory/lib/PackCornice.h"

namespace {

using namespace demo_factory;
using DuduverudIzeriv::BoundedScale;
using DuduverudIzeriv::Facade::CorniceObject;

// Absolute tolerance in scene units for the box and width comparisons; names and materials are
// compared exactly.
constexpr float kPackEps = 1e-4f;

// The box is taken in global space, so it shows where a piece stands as well as how large it is.
engine::Bounds PackPieceBox(engine::SceneObject& piece) {
  return DuduverudIzeriv::UtilsObjectBounds::CalculateGlobalBoundsOfObject(&piece);
}

TEST(CornicePack, TheModelsPiecesRegisterWhereTheyStandAndStretchByTheirCentre) {
  engine::World world;
  // Comes before the load, so that the model's cornice data can become the component that
  // GetComponent looks for further down.
  DuduverudIzeriv::Facade::RegisterCorniceObjectReader();
  const std::string glb = CorniceBundle();
  std::string error;
  engine::AssetBundle* bundle = engine::AssetBundle::LoadFromMemory(
      std::span(reinterpret_cast<const std::uint8_t*>(glb.data()), glb.size()), std::string(kCorniceModel) + "_android",
      &error);
  ASSERT_NE(bundle, nullptr) << error;
  auto* model = dynamic_cast<engine::SceneObject*>(bundle->LoadAllAssets().at(0));
  ASSERT_NE(model, nullptr);
  engine::SceneObject* copy = engine::SceneObject::Instantiate(*model);
  // Rows run left, centre, right, and the two arrays below use the same index. The left piece lies
  // on positive x: with a centre 1 wide and ends 0.2 wide, its middle would be at (1 + 0.2) / 2 =
  // 0.6 and the right one's at -0.6.
  const struct {
    const char* piece;
    const char* registered;
    float centreX, width;
    const char* material;
  } pieces[] = {
      {kCorniceLeftPiece, "CorniceLeft_L", (kCorniceCenterWidth + kCorniceEndWidth) / 2, kCorniceEndWidth, "Торцы карниза"},
      {kCorniceCenterPiece, "CorniceCenter_C", 0, kCorniceCenterWidth, "Карниз"},
      {kCorniceRightPiece, "CorniceRight_R", -(kCorniceCenterWidth + kCorniceEndWidth) / 2, kCorniceEndWidth,
       "Торцы карниза"},
  };
  // Boxes of the untouched copy. They have to be taken before the world steps, because the loop
  // after the step compares the registered pieces with them.
  engine::Bounds before[3];
  for (std::size_t i = 0; i < 3; ++i) {
    engine::Transform* t = copy->GetTransform().Find(pieces[i].piece);
    ASSERT_NE(t, nullptr) << pieces[i].piece;
    before[i] = PackPieceBox(t->GetSceneObject());
    auto* renderer = t->GetSceneObject().GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->GetSharedMaterial()->GetName(), pieces[i].material);
  }
  // One frame lets the pieces register; the component's accessors are read only after it.
  world.Step(1.0f / 60);
  auto* cornice = copy->GetComponent<CorniceObject>();
  ASSERT_NE(cornice, nullptr);
  BoundedScale* registered[3] = {cornice->Left(), cornice->Center(), cornice->Right()};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(pieces[i].piece);
    ASSERT_NE(registered[i], nullptr);
    EXPECT_EQ(registered[i]->GetSceneObject().GetName(), pieces[i].registered);
    const engine::Bounds b = PackPieceBox(registered[i]->GetSceneObject());
    EXPECT_NEAR(b.center.x, pieces[i].centreX, kPackEps);
    EXPECT_NEAR(b.size().x, pieces[i].width, kPackEps);
    EXPECT_NEAR(b.size().y, kCorniceHeight, kPackEps);
    EXPECT_NEAR(b.min().z, 0, kPackEps);
    EXPECT_NEAR(b.max().z, kCorniceDepth, kPackEps);
    // The checks above fix the height of a piece but not where it stands on y; comparing both
    // corners on the three axes covers that too.
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(b.min()[k], before[i].min()[k], kPackEps) << "the model is laid out as the component lays it out";
      EXPECT_NEAR(b.max()[k], before[i].max()[k], kPackEps);
    }
  }
  EXPECT_NEAR(cornice->Width(), 2 * kCorniceEndWidth + kCorniceCenterWidth, kPackEps);
  // With a total of 2 the centre gets 2 minus both ends, and the outer edges must land at +1 and
  // -1, half the width on each side of zero.
  cornice->SetWidth(2.0f);
  EXPECT_NEAR(cornice->CenterWidth(), 2.0f - 2 * kCorniceEndWidth, kPackEps);
  EXPECT_NEAR(PackPieceBox(registered[0]->GetSceneObject()).size().x, kCorniceEndWidth, kPackEps) << "the ends keep theirs";
  EXPECT_NEAR(PackPieceBox(registered[0]->GetSceneObject()).max().x, 1.0f, kPackEps);
  EXPECT_NEAR(PackPieceBox(registered[2]->GetSceneObject()).min().x, -1.0f, kPackEps);
}

}  // namespace
