// The three-piece cornice: the ends keep their widths and the centre takes the rest, pieces
// registered on the first frame with the tallest height and the deepest depth, inactive ends.

#include <gtest/gtest.h>

#include <string>

#include "constructors/facades/CorniceObject.h"
#include "core/utils/UtilsObjectBounds.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/parts/BoundedScale.h"
#include "tests/scene/room/FacadeModels.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using Facade::CorniceObject;

// Sizes and positions here are float sums, so they are compared within this absolute tolerance;
// results that must be one exact value use EXPECT_EQ instead.
constexpr float kEps = 1e-4f;

// Each test gets its cornice from Cornice(), changes a width, a height or an active flag, and
// compares what the component reports with boxes measured from the pieces. The boxes are global,
// but the cornice has no parent and is not moved, so they read as positions relative to it.
class CorniceObjectTest : public ::testing::Test {
 protected:
  // Pieces must be assigned before the world steps, because that first frame registers them.
  CorniceObject* Cornice(bool withPieces = true) {
    auto* c = SceneObject::Create("Cornice")->AddComponent<CorniceObject>();
    engine::Transform* t = &c->GetTransform();
    if (withPieces) {
      c->left = testing_support::FacadePart("l", {0.05f, 0.08f, 0.03f}, mats.corners, t);
      // The centre is lower and thinner than the ends (0.06 against 0.08, 0.02 against 0.03), so
      // it has to be stretched for the shared height and depth to hold.
      c->center = testing_support::FacadePart("c", {1.0f, 0.06f, 0.02f}, mats.edges, t);
      c->right = testing_support::FacadePart("r", {0.05f, 0.08f, 0.03f}, mats.corners, t);
    }
    world.Step(1.0f / 60);
    return c;
  }
  static engine::Bounds Box(BoundedScale* bs) {
    return UtilsObjectBounds::CalculateGlobalBoundsOfObject(&bs->GetSceneObject());
  }

  engine::World world;
  testing_support::FacadeMaterials mats = testing_support::FacadeMaterials::Make();
};

TEST_F(CorniceObjectTest, RegistrationTakesTheTallestHeightAndDeepestDepthForAllPieces) {
  CorniceObject* c = Cornice();
  EXPECT_NEAR(c->Height(), 0.08f, kEps);
  EXPECT_NEAR(c->Thickness(), 0.03f, kEps);
  // 0.05 + 1.0 + 0.05 = 1.1.
  EXPECT_NEAR(c->Width(), 1.1f, kEps);
  EXPECT_EQ(c->Left()->GetSceneObject().GetName(), "l_L");
  for (BoundedScale* bs : {c->Left(), c->Center(), c->Right()}) {
    EXPECT_NEAR(Box(bs).size().y, 0.08f, kEps);
    EXPECT_NEAR(Box(bs).size().z, 0.03f, kEps);
    EXPECT_NEAR(Box(bs).min().z, 0.0f, kEps);  // the back lies on the component's plane
  }
}

TEST_F(CorniceObjectTest, TheEndsKeepTheirWidthsAndTheLeftLiesOnPlusX) {
  CorniceObject* c = Cornice();
  c->SetWidth(2.0f);
  EXPECT_NEAR(c->CenterWidth(), 1.9f, kEps);
  // Half the centre (0.95) plus half the end (0.025) gives 0.975, so the end touches the centre
  // without a gap.
  EXPECT_NEAR(Box(c->Left()).center.x, 0.95f + 0.025f, kEps);
  EXPECT_NEAR(Box(c->Right()).center.x, -(0.95f + 0.025f), kEps);
  EXPECT_NEAR(Box(c->Left()).size().x, 0.05f, kEps);
  c->SetWidth(0.05f);  // below the ends' sum
  // The rest would be 0.05 - 0.1 = -0.05; it is held at zero and the ends are not shrunk.
  EXPECT_EQ(c->CenterWidth(), 0.0f);
  EXPECT_NEAR(c->LeftWidth(), 0.05f, kEps);
}

TEST_F(CorniceObjectTest, InactiveEndsCountNothingAndTheCentreTakesTheWholeWidth) {
  CorniceObject* c = Cornice();
  // No layout runs between switching the ends off and reading Width(), so the active state must
  // count at once.
  c->Left()->GetSceneObject().SetActive(false);
  c->Right()->GetSceneObject().SetActive(false);
  EXPECT_NEAR(c->Width(), c->CenterWidth(), kEps);
  c->SetWidth(1.5f);
  EXPECT_NEAR(c->CenterWidth(), 1.5f, kEps);
  EXPECT_NEAR(Box(c->Center()).center.x, 0.0f, kEps);
}

TEST_F(CorniceObjectTest, AWidthSetAloneWaitsForTheNextLayout) {
  CorniceObject* c = Cornice();
  // This setter only stores the value; SetHeight below runs the layout that applies it.
  c->LeftWidth(0.2f);
  EXPECT_NEAR(Box(c->Left()).size().x, 0.05f, kEps);
  c->SetHeight(0.1f);
  EXPECT_NEAR(Box(c->Left()).size().x, 0.2f, kEps);
  EXPECT_NEAR(Box(c->Left()).size().y, 0.1f, kEps);
}

TEST_F(CorniceObjectTest, WithoutPiecesHeightAndDepthStayAtOneMillimetre) {
  CorniceObject* c = Cornice(false);
  EXPECT_EQ(c->Height(), 0.001f);
  EXPECT_EQ(c->Thickness(), 0.001f);
  EXPECT_EQ(c->Width(), 0.0f);
  EXPECT_FALSE(c->SetElementAt(nullptr, 1, "_C", true));
}

}  // namespace
