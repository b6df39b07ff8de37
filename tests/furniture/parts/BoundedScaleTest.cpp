// Tests of BoundedScale: sizing a part by its mesh bounds, placing it by the bounds centre, its
// corners, flat parts, and of TextureTrimScaler keeping the texture density of a stretched part.

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/physics/Primitive.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/parts/BoundedScale.h"
#include "furniture/parts/TextureTrimScaler.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace DuduverudIzeriv {
namespace {

using engine::SceneObject;
using engine::Vector3;
using testing_support::ExpectNear;

// Parts are stretched through BoundedScale, which works in sizes of the mesh bounds and positions
// of the bounds centre, while the transform beneath holds a factor and a pivot. Part builds a cube
// of known size, shifted from the pivot of a parent at scale one, so expected values follow from
// its arguments. Tests read the component and the raw transform side by side to check the
// conversion between them. The last test turns to texture tiling, which must follow the scale of
// the module.
class BoundedScaleTest : public ::testing::Test {
 protected:
  engine::World world;
  SceneObject* module = SceneObject::Create("Модуль");

  // A part under the module whose mesh is a box of `size` centred `centre` from its pivot.
  SceneObject* Part(const Vector3& size, const Vector3& centre, bool active = true) {
    SceneObject* part = SceneObject::Create("Столешница");
    part->GetTransform().SetParent(&module->GetTransform(), false);
    // The part is switched off before the test adds a component to it, so a component on an
    // inactive part does not wake on being added.
    part->SetActive(active);
    SceneObject* mesh = engine::Primitive::Create(engine::PrimitiveType::Cube);
    mesh->GetTransform().SetParent(&part->GetTransform(), false);
    mesh->GetTransform().SetLocalScale(size);
    mesh->GetTransform().SetLocalPosition(centre);
    return part;
  }
};

TEST_F(BoundedScaleTest, ASizeIsReachedOnTheMeshBoundsAndTheBoundsCentreStaysPut) {
  SceneObject* part = Part({0.5f, 0.1f, 0.4f}, {0.1f, 0.05f, 0});
  part->GetTransform().SetLocalPosition({1, 0.8f, 0});
  auto* bs = part->AddComponent<BoundedScale>();
  ExpectNear(bs->Scale(), {0.5f, 0.1f, 0.4f});
  ExpectNear(bs->offset, {0.1f, 0.05f, 0});
  ExpectNear(part->GetTransform().GetLocalScale(), Vector3::One());
  // The centre is the pivot plus the offset: 1 plus 0.1 on x, and 0.8 plus 0.05 on y.
  const Vector3 centre = bs->LocalPosition();
  ExpectNear(centre, {1.1f, 0.85f, 0});

  // A width of 1 over a measured 0.5 gives a factor of 2, which also doubles the x offset from 0.1
  // to 0.2. To hold the centre at 1.1, the pivot has to move from 1 to 0.9.
  bs->Scale({1, 0.1f, 0.4f});
  ExpectNear(part->GetTransform().GetLocalScale(), {2, 1, 1});
  ExpectNear(bs->LocalPosition(), centre);
  ExpectNear(bs->offset, {0.2f, 0.05f, 0});
  EXPECT_EQ(part->GetTransform().GetParent(), &module->GetTransform());
}

TEST_F(BoundedScaleTest, WritingThePositionPlacesTheBoundsCentre) {
  SceneObject* part = Part({0.5f, 0.1f, 0.4f}, {0, 0.05f, 0});
  auto* bs = part->AddComponent<BoundedScale>();
  // The pivot ends below the requested point by the offset: 0.9 minus 0.05 is 0.85.
  bs->LocalPosition({0, 0.9f, 0});
  ExpectNear(part->GetTransform().GetLocalPosition(), {0, 0.85f, 0});
}

TEST_F(BoundedScaleTest, APartNeverActiveIsMeasuredWhenItsScaleIsRead) {
  SceneObject* part = Part({0.5f, 0.1f, 0.4f}, {}, false);
  auto* bs = part->AddComponent<BoundedScale>();
  EXPECT_FALSE(bs->m_bAwake);
  // Meshes of inactive objects do not count: the measure is the smallest box, not (1, 1, 1).
  ExpectNear(bs->Scale(), {0.0001f, 0.0001f, 0.0001f}, 1e-6f);
  // Reading the scale did the set-up that waking would have done, so the getter changes state on
  // its first use.
  EXPECT_TRUE(bs->m_bAwake);
}

TEST_F(BoundedScaleTest, AFlatPartKeepsItsScaleOnTheFlatAxisAndSaysSoOnce) {
  testing_support::LogCapture log;
  // The mesh has no height, and no factor can stretch zero to 0.5. The y scale therefore stays at
  // 1, while x and z reach 2 and 3.
  SceneObject* part = Part({1, 0, 1}, {});
  auto* bs = part->AddComponent<BoundedScale>();
  bs->Scale({2, 0.5f, 3});
  // The second write asks for another height, so the single warning counted below shows that it is
  // given once for the part, not once per value.
  bs->Scale({2, 0.7f, 3});
  const Vector3 s = part->GetTransform().GetLocalScale();
  ExpectNear(s, {2, 1, 3});
  EXPECT_EQ(log.Count(engine::LogType::Warning, "no extent"), 1);
}

TEST_F(BoundedScaleTest, CornersAreTheTurnedBoxAroundThePivotBottomRingFirst) {
  SceneObject* part = Part({2, 1, 4}, {0.3f, 0, 0});
  auto* bs = part->AddComponent<BoundedScale>();
  part->GetTransform().SetPosition({1, 0, 0});
  part->GetTransform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
  const auto corners = bs->GetCorners();
  // The half sizes are 1, 0.5 and 2, and the quarter turn swaps x and z. Around the pivot at x 1
  // the box spans -1 to 3 on x and -1 to 1 on z. The mesh shift of 0.3 plays no part, or the z
  // values would be off by that much.
  ExpectNear(corners[0], {-1, -0.5f, -1});
  ExpectNear(corners[2], {3, -0.5f, 1});
  ExpectNear(corners[4], {-1, 0.5f, -1});
  ExpectNear(corners[6], {3, 0.5f, 1});
}

TEST_F(BoundedScaleTest, TextureTilingFollowsTheStretchOfThePartOnItsOwnMaterial) {
  SceneObject* part = engine::Primitive::Create(engine::PrimitiveType::Cube);
  part->GetTransform().SetParent(&module->GetTransform(), false);
  auto* r = part->GetComponent<engine::Renderer>();
  engine::Material* shared = engine::Material::Create(engine::Shader::Find("Standard"));
  shared->SetMainTextureScale({2, 1});
  r->SetSharedMaterial(shared);
  // The scaler is added while the module still has scale one, before the stretch that it has to
  // follow.
  auto* trim = part->AddComponent<TextureTrimScaler>();
  // The stretch is set on the parent, so the part's own local scale does not show it.
  module->GetTransform().SetLocalScale({1.5f, 2, 3});
  trim->OnRoSkinUpdated();
  // The tiling of (2, 1) is multiplied by the x and y stretch, 1.5 and 2, to give (3, 2). The
  // result goes to the renderer's own material, and the shared one keeps its tiling for other
  // users.
  testing_support::ExpectNear(r->GetMaterial()->GetMainTextureScale(), engine::Vector2(3, 2));
  testing_support::ExpectNear(shared->GetMainTextureScale(), engine::Vector2(2, 1));
}

}  // namespace
}  // namespace DuduverudIzeriv
