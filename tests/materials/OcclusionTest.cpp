// Depth-texture occlusion over prepared depth images (the camera's view taken by hand), the
// read-back format fallback, the test queue, and the octree cells of the static occlusion grid.
#include <gtest/gtest.h>

#include <set>

#include "core/base/Provider.h"
#include "engine/physics/Primitive.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "materials/occlusion/BaseOctree.h"
#include "materials/occlusion/DepthTextureOcclusion.h"
#include "materials/occlusion/StaticRuntimeOcclusionManager.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;

// Works without rendering: the view is set by hand and the tests write the depth image themselves,
// so each result follows from known numbers.
class OcclusionTest : public ::testing::Test {
 protected:
  OcclusionTest() {
    occlusion = engine::SceneObject::Create("Occlusion")->AddComponent<DepthTextureOcclusion>();
    engine::Camera* cam = occlusion->Cam();
    cam->SetFarClipPlane(100);
    cam->SetAspect(2);
    cam->SetFieldOfView(60);
    // The camera stands at the origin looking along +z with a far distance of 100, so an object's
    // z is also its distance ahead.
    occlusion->SetView(cam->GetProjectionMatrix() * cam->GetWorldToCameraMatrix(), engine::Vector3::Zero(),
                       engine::Vector3(0, 0, 1), 100);
    // 255 is the far end of the depth range, so at the start nothing in the image can hide an
    // object.
    Fill(255);
  }
  // Depth is held in the red channel as distance / far clip * 255.
  void Fill(std::uint8_t depth) {
    for (engine::Color32& p : occlusion->TextureDepths()) p = engine::Color32(depth, 0, 0, 255);
  }
  // A box of edge `size` centred `distance` ahead of the camera.
  static std::vector<engine::Vector3> Box(float distance, float size) {
    // Yields the eight corners. The nearest face lies at distance - h, and that is the distance
    // the occlusion test goes by.
    const float h = size / 2;
    std::vector<engine::Vector3> points;
    for (float x : {-h, h})
      for (float y : {-h, h})
        for (float z : {distance - h, distance + h}) points.emplace_back(x, y, z);
    return points;
  }
  engine::MeshRenderer* Cube(float z) {
    engine::SceneObject* go = engine::Primitive::Create(engine::PrimitiveType::Cube);
    go->GetTransform().SetPosition(engine::Vector3(0, 0, z));
    return go->GetComponent<engine::MeshRenderer>();
  }

  engine::World world;
  DepthTextureOcclusion* occlusion = nullptr;
};

TEST_F(OcclusionTest, TheDepthImageIsTheConfiguredSizeAndTheFinderIsHanded) {
  EXPECT_EQ(occlusion->Width(), 256);
  // 256 by 128 matches the aspect of 2 given to the camera.
  EXPECT_EQ(occlusion->Height(), 128);
  ASSERT_NE(occlusion->RendTexture(), nullptr);
  EXPECT_EQ(occlusion->RendTexture()->GetWidth(), 256);
  EXPECT_EQ(occlusion->RendTexture()->GetHeight(), 128);
  EXPECT_EQ(occlusion->Tex2D()->GetHeight(), 128);
  // Other code reaches the occlusion through this provider, so creating the component has to
  // register it there.
  EXPECT_EQ(Provider<IRendererOcclusion>::Get(), occlusion);
}

TEST_F(OcclusionTest, AnObjectIsHiddenOnlyWhenEveryPixelOfItsRectangleIsNearer) {
  // 50 m ahead with a far clip of 100 m: its nearest point 49.5 m gives 126.
  const std::vector<engine::Vector3> box = Box(50, 1);
  // The box's own depth is 49.5 / 100 * 255 = 126.2, stored as 126. An image at 124 is two steps
  // nearer and hides it, while 125 is one step nearer and does not.
  Fill(124);
  EXPECT_TRUE(occlusion->IsBoundOccludedByDepth(box));
  Fill(125);
  EXPECT_FALSE(occlusion->IsBoundOccludedByDepth(box)) << "within the tolerance";
  Fill(124);
  // Column 128 of row 64, the middle of the image and inside the box's rectangle. A single pixel
  // deeper than the box is enough to keep it drawn.
  occlusion->TextureDepths()[128 + 64 * 256] = engine::Color32(200, 0, 0, 255);  // one far pixel in the middle
  EXPECT_FALSE(occlusion->IsBoundOccludedByDepth(box));
}

TEST_F(OcclusionTest, NearObjectsAndObjectsSmallerThanAPixelStayDrawn) {
  // The nearest possible depth everywhere, so whatever stays drawn here is kept by another rule
  // than the depth comparison.
  Fill(0);
  EXPECT_FALSE(occlusion->IsBoundOccludedByDepth(Box(1.4f, 1))) << "nearest point 0.9 m: never hidden";
  // At 60 m the view is about 69 m high over 128 pixels, or some 1.85 pixels per metre. An edge of
  // 0.01 m covers about 0.02 of a pixel, while the 2 m box below covers nearly 4.
  EXPECT_FALSE(occlusion->IsBoundOccludedByDepth(Box(60, 0.01f))) << "no whole pixel: kept";
  EXPECT_TRUE(occlusion->IsBoundOccludedByDepth(Box(60, 2)));
}

TEST_F(OcclusionTest, TheQueueTestsEachRendererOnceAndInOrderAndDropsDestroyedOnes) {
  std::vector<engine::MeshRenderer*> cubes;
  for (int i = 0; i < 250; ++i) cubes.push_back(Cube(30));
  for (engine::MeshRenderer* c : cubes) occlusion->RegisterRenderer(c);
  // A renderer already queued is not queued again, whether it comes directly or through its
  // object, and null is ignored, so the size stays 250.
  occlusion->RegisterRenderer(cubes[0]);
  occlusion->RegisterRenderers(&cubes[1]->GetSceneObject(), false);
  occlusion->RegisterRenderer(nullptr);
  EXPECT_EQ(occlusion->Queue().size(), 250u);
  // Depth 10 stands for about 4 m, well in front of the cubes at 30.
  Fill(10);  // every cube behind nearer geometry
  occlusion->RunQueueCheck();
  int hidden = 0;
  for (engine::MeshRenderer* c : cubes) hidden += c->IsEnabled() ? 0 : 1;
  EXPECT_EQ(hidden, 100) << "one batch of 100";
  EXPECT_FALSE(cubes[0]->IsEnabled());
  EXPECT_TRUE(cubes[100]->IsEnabled());
  // The second batch takes cubes 100 to 199 and the third reaches the remaining 50, so three
  // checks cover the whole queue.
  occlusion->RunQueueCheck();
  occlusion->RunQueueCheck();
  for (engine::MeshRenderer* c : cubes) EXPECT_FALSE(c->IsEnabled());
  Fill(255);
  for (int i = 0; i < 3; ++i) occlusion->RunQueueCheck();
  for (engine::MeshRenderer* c : cubes) EXPECT_TRUE(c->IsEnabled()) << "visible again";
  // The queue is not told of the deletion. The entry is dropped when a check comes to it, so three
  // checks are run to be sure of passing it.
  engine::Object::DestroyImmediate(&cubes[200]->GetSceneObject());
  for (int i = 0; i < 3; ++i) occlusion->RunQueueCheck();
  EXPECT_EQ(occlusion->Queue().size(), 249u);
}

TEST_F(OcclusionTest, ObjectsOutsideTheViewOrInactiveKeepTheirState) {
  // Behind the camera, so it has no place in the depth image and cannot be judged by it.
  engine::MeshRenderer* behind = Cube(-30);
  engine::MeshRenderer* inactive = Cube(30);
  inactive->GetSceneObject().SetActive(false);
  occlusion->RegisterRenderer(behind);
  occlusion->RegisterRenderers(&inactive->GetSceneObject(), true);
  // Would hide a tested object in view, so both staying enabled means that neither was tested.
  Fill(0);
  occlusion->RunQueueCheck();
  EXPECT_TRUE(behind->IsEnabled());
  EXPECT_TRUE(inactive->IsEnabled());
  // Skipped objects remain queued and can be tested once they are active or in view.
  EXPECT_EQ(occlusion->Queue().size(), 2u);
}

TEST(OcclusionFormats, AFormatThatCannotBeReadBackIsReplacedByTheLastThatCanAndLogged) {
  testing_support::LogCapture log;
  EXPECT_EQ(DepthTextureOcclusion::ReadableFormat(engine::TextureFormat::RGBA32), engine::TextureFormat::RGBA32);
  EXPECT_FALSE(log.Has(engine::LogType::Error));
  // Alpha8 is not among the readable formats listed below, so the last entry of that list, RGBA32,
  // takes its place.
  EXPECT_EQ(DepthTextureOcclusion::ReadableFormat(engine::TextureFormat::Alpha8), engine::TextureFormat::RGBA32);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Alpha8 Not Supported Format For Texture Read! Change Format To RGBA32"));
  const auto readable = DepthTextureOcclusion::GetFormatsForUsage(engine::FormatUsage::ReadPixels);
  EXPECT_EQ(readable, (std::vector<engine::TextureFormat>{engine::TextureFormat::RGB24, engine::TextureFormat::RGBA32}));
}

/* OCTREE */

TEST(OctreeCells, ChildCentresIdentifiersAndLeaves) {
  // Centred on (50, 50, 50) with edge 100, the region runs from 0 to 100 on each axis, so child
  // centres fall at 25 or 75.
  BaseOctree octree(100, engine::Vector3(50, 50, 50));
  BaseOctree::Cell* root = octree.Root();
  EXPECT_TRUE(root->IsRoot());
  EXPECT_TRUE(root->ID().IsEmpty());
  ASSERT_TRUE(root->InitChilds());
  // A copy of the list, so the later comparison shows that a refused second split leaves the
  // children as they were.
  const std::vector<BaseOctree::Cell*> children = root->Childs();
  ASSERT_EQ(children.size(), 8u);
  EXPECT_EQ(children[6]->Center(), engine::Vector3(75, 75, 75));
  EXPECT_FLOAT_EQ(children[6]->Bound().size().x, 50);
  EXPECT_EQ(children[0]->Center(), engine::Vector3(25, 25, 25));
  EXPECT_EQ(children[2]->Center(), engine::Vector3(75, 25, 75));
  EXPECT_FALSE(root->InitChilds()) << "already split";
  EXPECT_EQ(root->Childs(), children);
  // Child indices run from 0 to 7. An index past the end gives the zero vector.
  EXPECT_EQ(BaseOctree::Cell::GetCenterForChildCell(root->Bound(), 8), engine::Vector3::Zero());
  EXPECT_EQ(root->GetLastLevelCells(), children);
  ASSERT_TRUE(children[5]->InitChilds());
  const BaseOctree::Cell* grandchild = children[5]->Childs()[2];
  // The cell's own number comes first and its parent's after it: index 2 gives 3, then index 5
  // gives 6. Numbering from 1 leaves 0 to mean an unused level, which is why the root's identifier
  // is empty.
  std::array<std::uint8_t, 16> expected{};
  expected[0] = 3;
  expected[1] = 6;
  EXPECT_EQ(grandchild->ID().bytes, expected);
  EXPECT_EQ(grandchild->Level(), 2);
  // The root, its 8 children and the 8 grandchildren.
  EXPECT_EQ(octree.Cells().size(), 17u);
  EXPECT_EQ(octree.Cells().at(grandchild->ID()), grandchild);
  // Splitting one child replaces it by its eight: 7 + 8 = 15 leaves.
  EXPECT_EQ(root->GetLastLevelCells().size(), 15u);
}

TEST(OctreeCells, TheManagersDepthAndItsStepwiseGenerator) {
  engine::World world;
  engine::SceneObject* object = engine::SceneObject::Create("Occlusion grid");
  // The octree is built when the object becomes active, so the size has to be set before that. The
  // centre then lies at half the size on each axis.
  object->SetActive(false);
  auto* manager = object->AddComponent<StaticRuntimeOcclusionManager>();
  manager->m_octreeSize = 4;
  object->SetActive(true);
  EXPECT_EQ(manager->Octree()->Root()->Center(), engine::Vector3(2, 2, 2));
  EXPECT_EQ(manager->GetHierarchyDepth(), 3);
  EXPECT_FLOAT_EQ(manager->GetResultCellSize(), 0.5f);
  auto steps = manager->GenerateMaxOctreeRoutine();
  // Each call does one step and returns its index. After the three levels of depth 3 it returns -1
  // to say it has finished.
  EXPECT_EQ(steps(), 0);
  EXPECT_EQ(steps(), 1);
  EXPECT_EQ(steps(), 2);
  EXPECT_EQ(steps(), -1);
  // Three levels of eight: 8 * 8 * 8 leaves.
  EXPECT_EQ(manager->Octree()->GetLastLevelCells().size(), 512u);
  // The depth follows the changed field at once, here up to the cap of seven, without the octree
  // being generated again.
  manager->m_octreeSize = 100;
  EXPECT_EQ(manager->GetHierarchyDepth(), 7);
}

}  // namespace
