/*
 * Checks how a model becomes the skin of a box object: attached directly, delivered by a bundle,
 * or taken from resources. An attached model is scaled and centred to fill the box, and a later
 * SetScale() fits it again and tells the receivers on the skin. The tests measure the result
 * through the renderers' world bounds, not through scale values, except for the flat model. An
 * object takes one skin, so the tests that try several sources let the attempts that attach
 * nothing run first.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "content/BundlesLoader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Primitive.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "scene/box/BoxArea.h"
#include "scene/box/BoxObject.h"
#include "scene/records/BoxObjectData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"
#include "tests/support/BundleContainers.h"

namespace {

using namespace DuduverudIzeriv;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::Vector3;
using testing_support::ExpectNear;
using testing_support::LogCapture;

// Counts the refits it is told about.
class SkinListener : public engine::Component, public IRoSkinUpdatedReceiver {
 public:
  int calls = 0;
  void OnRoSkinUpdated() override { ++calls; }
};

class BoxObjectSkin : public ::testing::Test {
 protected:
  BoxObjectSkin() {
    area = SceneObject::Create("Room")->AddComponent<BoxArea>();
    area->Init(3, 5, 4, nullptr, false, false);
  }

  // A cube model of the given size made of one primitive, off centre.
  static SceneObject* Model(const Vector3& size) {
    SceneObject* cube = engine::Primitive::Create(PrimitiveType::Cube);
    cube->GetTransform().SetLocalScale(size);
    // Placed away from the origin so that a fit which scales but does not recentre the model would
    // be noticed.
    cube->GetTransform().SetPosition(Vector3(5, 5, 5));
    return cube;
  }

  static engine::Bounds SkinBounds(const BoxObject& bo);

  engine::World world;
  BoxArea* area = nullptr;
};

// Joins the world bounds of the renderers under the skin. It needs an attached skin, because
// SkinTrs() is dereferenced without a check.
engine::Bounds BoxObjectSkin::SkinBounds(const BoxObject& bo) {
  engine::Bounds b;
  bool first = true;
  for (engine::Renderer* r : bo.SkinTrs()->GetSceneObject().GetComponentsInChildren<engine::Renderer>()) {
    // The first renderer's bounds replace the default value. Encapsulating into that default would
    // count it as part of the skin.
    if (first) b = r->GetBounds();
    else b.Encapsulate(r->GetBounds());
    first = false;
  }
  return b;
}

TEST_F(BoxObjectSkin, AttachedModelIsFittedToTheBox) {
  // The arguments are height 1, length 3, width 2, so the half-metre cube is stretched 4, 2 and 6
  // times along x, y and z.
  BoxObject* bo = area->CreateNewBoxObject(1, 3, 2, Model(Vector3(0.5f, 0.5f, 0.5f)));
  ASSERT_NE(bo->SkinTrs(), nullptr);
  auto* listener = bo->SkinTrs()->GetSceneObject().AddComponent<SkinListener>();
  const engine::Bounds fitted = SkinBounds(*bo);
  ExpectNear(fitted.size(), Vector3(2, 1, 3), 1e-4f);
  ExpectNear(fitted.center, bo->WPos(), 1e-4f);

  bo->SetScale(2, 2, 2);
  ExpectNear(SkinBounds(*bo).size(), Vector3(2, 2, 2), 1e-4f);
  // The listener was added after the attach had already fitted the model, so the one call comes
  // from SetScale().
  EXPECT_EQ(listener->calls, 1);
  // The model's own collider leaves the object's layer.
  for (engine::Collider* c : bo->SkinTrs()->GetSceneObject().GetComponentsInChildren<engine::Collider>())
    EXPECT_EQ(c->GetSceneObject().GetLayer(), BoxObject::kAuxiliaryColliderLayer);
}

TEST_F(BoxObjectSkin, FlatModelKeepsFactorOneOnItsFlatAxis) {
  SceneObject* quad = engine::Primitive::Create(PrimitiveType::Quad);  // no depth at all
  BoxObject* bo = area->CreateNewBoxObject(1, 1, 1, quad);
  // The scale is read from the model's parent, not from the quad. Dividing the box's depth by the
  // quad's depth of zero would give no finite factor, so that axis keeps 1.
  const Vector3 scale = quad->GetTransform().GetParent()->GetLocalScale();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(std::isfinite(scale[i])) << "axis " << i;
  }
  EXPECT_FLOAT_EQ(scale.z, 1.0f);
  ExpectNear(bo->Size(), Vector3(1, 1, 1));
}

TEST_F(BoxObjectSkin, ZeroSizeTakesTheModelsOwnSize) {
  // With no size given, the box takes the model's dimensions and is put at the centre of the area,
  // wherever the model stood. The two lock flags must be clear again once creation is over.
  BoxObject* bo = area->CreateNewBoxObject(0, 0, 0, Model(Vector3(0.4f, 0.8f, 1.2f)));
  ExpectNear(bo->Size(), Vector3(0.4f, 0.8f, 1.2f), 1e-4f);
  ExpectNear(bo->GetTransform().GetLocalPosition(), area->bounds.center, 1e-4f);
  EXPECT_FALSE(bo->HasLockFlag(LockModifyFlags::AttachSkinGO));
  EXPECT_FALSE(bo->HasLockFlag(LockModifyFlags::ObjectCreation));
  // A second attach does nothing.
  SceneObject* another = Model(Vector3(3, 3, 3));
  bo->AttachSkinGO(another);
  EXPECT_EQ(another->GetTransform().GetParent(), nullptr);
}

TEST_F(BoxObjectSkin, BundleDeliveryAttachesTheMainAssetOrLogsItsAbsence) {
  LogCapture log;
  BoxObject* bo = area->CreateNewBoxObject(1, 1, 1, nullptr);
  int loaded = 0;
  bo->onGameObjectLoaded = [&loaded](BoxObject*) { ++loaded; };

  // A delivery without an asset sets the error flag and logs the url, but attaches nothing and
  // does not report a load. This object has no serializedData, so no box stands in for the model.
  bo->OnBundleLoaded(testing_support::Container("bundles/empty", true, nullptr));
  EXPECT_TRUE(bo->BundleError);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No go in bundle bundles/empty"));
  EXPECT_EQ(bo->SkinTrs(), nullptr);
  EXPECT_EQ(loaded, 0);

  SceneObject* asset = Model(Vector3(1, 1, 1));
  // A later good delivery clears the error. The skin is an instance of the asset, as its name
  // shows.
  bo->OnBundleLoaded(testing_support::Container("bundles/chair", false, asset));
  EXPECT_FALSE(bo->BundleError);
  ASSERT_NE(bo->SkinTrs(), nullptr);
  EXPECT_EQ(bo->SkinTrs()->GetSceneObject().GetName(), "Cube(Clone)");
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(asset->GetTransform().GetParent(), nullptr);  // the template itself stays
}

TEST_F(BoxObjectSkin, SkinIsRequestedByUrlOrTakenFromResources) {
  BoxObject* bo = area->CreateNewBoxObject(1, 1, 1, nullptr);
  Serialization::BoxObjectData record;
  record.URL = "bundles/sofa";
  // A url takes the request path and attaches nothing yet, which leaves the object free to take a
  // skin from resources further down.
  bo->LoadSkinByUrlOrFromResources(&record);
  auto& requests = BundlesLoader::Instance()->pendingRequests;
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().url, "bundles/sofa");
  EXPECT_EQ(requests.back().receiver.Get(), bo);

  record.URL.clear();
  record.skinName = "no such resource";  // a cube without colliders instead
  bo->LoadSkinByUrlOrFromResources(&record);
  ASSERT_NE(bo->SkinTrs(), nullptr);
  EXPECT_TRUE(bo->SkinTrs()->GetSceneObject().GetComponentsInChildren<engine::Collider>().empty());
  // A null record has nothing to load from; the call only has to return.
  bo->LoadSkinByUrlOrFromResources(nullptr);
}

TEST_F(BoxObjectSkin, MeshCollidersTakeTheObjectsLayer) {
  BoxObject* bo = area->CreateNewBoxObject(1, 1, 1, nullptr);
  EXPECT_FALSE(bo->SetMeshColliders());  // no skin
  bo->AttachSkinGO(engine::Primitive::Create(PrimitiveType::Cylinder));
  // Swaps the layers: the object's own box goes to the auxiliary layer and the model's colliders
  // take the main one. After a plain attach it is the model's colliders that are on the auxiliary
  // layer.
  ASSERT_TRUE(bo->SetMeshColliders());
  EXPECT_FALSE(bo->SetMeshColliders());  // done already
  EXPECT_EQ(bo->GetSceneObject().GetLayer(), BoxObject::kAuxiliaryColliderLayer);
  for (engine::Collider* c : bo->SkinTrs()->GetSceneObject().GetComponentsInChildren<engine::Collider>())
    EXPECT_EQ(c->GetSceneObject().GetLayer(), bo->MainLayer());
}

TEST_F(BoxObjectSkin, AnOpenedObjectWhoseModelIsMissingShowsABoxOfItsSize) {
  LogCapture log;
  BoxObject* bo = area->CreateNewBoxObject(0.9f, 2.0f, 1.6f, nullptr);
  // This is what sets the case apart from a newly created object, which stays without a skin when
  // its bundle fails.
  bo->serializedData = std::make_shared<Serialization::BoxObjectData>();  // as an opened project's object
  bo->OnBundleLoaded(testing_support::Container("bundles/bed", true, nullptr));
  EXPECT_TRUE(bo->BundleError);
  ASSERT_NE(bo->SkinTrs(), nullptr) << "a box stands for the missing model";
  EXPECT_NE(bo->SkinTrs()->GetSceneObject().GetComponentInChildren<engine::Renderer>(), nullptr);
  // The box drawn must be 1.6 wide, 0.9 high and 2 long, like the object itself.
  testing_support::ExpectNear(SkinBounds(*bo).size(), bo->WorldSize(), 1e-3f);
}

}  // namespace
