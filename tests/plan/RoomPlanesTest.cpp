// Room floor and ceiling objects: plane colliders and cut-outs, the point and area lights and the
// reflection probe sized to the room.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/gfx/QualitySettings.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Light.h"
#include "engine/math/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "core/base/Provider.h"
#include "scene/materials/IMaterialSurface.h"
#include "plan/PlanRoomMono.h"
#include "plan/boolean/BooleanOperator.h"
#include "plan/boolean/BooleanSurface.h"
#include "tests/plan/RoomFixture.h"

namespace plan_testing {
namespace {

using engine::Vector3;

constexpr float kEps = 1e-3f;

class RoomPlanesTest : public RoomFixture {
 protected:
  void TearDown() override {
    PlanRoomMono::AutoPointLight = false;
    engine::QualitySettings::Reset();
  }
  // A detected room of x × z metres with its corner at the origin, rebuilt once.
  PlanRoomMono* MakeRoom(float x, float z) {
    Ring({Vector2(0, 0), Vector2(x, 0), Vector2(x, z), Vector2(0, z)});
    Step();
    room = floor->Rooms().front();
    return room->RoomMono();
  }
  RoomPtr room;
};

TEST_F(RoomPlanesTest, PlanesCollideWithTheirMeshAndKeepItAsTheUncutMesh) {
  PlanRoomMono* mono = MakeRoom(4, 4);
  for (PlanRoomMono::RoomPlane* plane : {&mono->Floor(), &mono->Ceil()}) {
    ASSERT_TRUE(plane->OwnMesh());
    EXPECT_EQ(plane->Collider()->GetSharedMesh(), plane->OwnMesh());
    EXPECT_EQ(plane->BS()->originalMesh.Get(), plane->OwnMesh());
    EXPECT_TRUE(plane->BS()->IsOriginalMesh());
  }
  EXPECT_EQ(mono->WallParts(), room->WallParts());
  EXPECT_EQ(mono->WallParts().size(), 4u);
  EXPECT_FALSE(mono->Floor().SetActive(true));  // already active
  EXPECT_TRUE(mono->Floor().SetActive(false));
  EXPECT_FALSE(mono->Floor().SetActive(false));
}

// The materials registry hears of each plane once, on the frame after the plane was enabled; a
// plane switched off before then is not registered, one switched off and on again once.
TEST_F(RoomPlanesTest, EachPlaneReachesTheMaterialsRegistryOnceAFrameAfterItIsEnabled) {
  struct Registry : IMaterialsObjects {
    std::vector<engine::SceneObject*> added;
    void OnAddObject(engine::SceneObject& object) override { added.push_back(&object); }
    int Count(engine::SceneObject* object) const {
      return static_cast<int>(std::count(added.begin(), added.end(), object));
    }
  } registry;
  Provider<IMaterialsObjects>::Set([&registry]() -> IMaterialsObjects* { return &registry; });
  Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  Ring({Vector2(6, 0), Vector2(9, 0), Vector2(9, 3), Vector2(6, 3)});
  ASSERT_EQ(floor->RoomsCount(), 2);
  std::vector<engine::SceneObject*> planes;
  for (const RoomPtr& r : floor->Rooms())
    for (PlanRoomMono::RoomPlane* plane : {&r->RoomMono()->Floor(), &r->RoomMono()->Ceil()}) planes.push_back(plane->GO());
  for (engine::SceneObject* plane : planes) EXPECT_EQ(registry.Count(plane), 0);
  // Built in this frame: the floor of the first room is switched off for good before the next
  // one, the ceiling of the second off and on again.
  planes[0]->SetActive(false);
  planes[3]->SetActive(false);
  planes[3]->SetActive(true);
  Step();
  Step();
  EXPECT_EQ(registry.Count(planes[0]), 0);
  for (std::size_t i = 1; i < planes.size(); ++i) EXPECT_EQ(registry.Count(planes[i]), planes[i]->ActiveInHierarchy() ? 1 : 0) << i;
  // Enabled again later: once more, a frame later; a destroyed plane is left out.
  const int second = registry.Count(planes[1]);
  planes[0]->SetActive(true);
  planes[1]->SetActive(false);
  planes[1]->SetActive(true);
  engine::Object::DestroyImmediate(planes[2]);
  EXPECT_EQ(registry.Count(planes[0]), 0);
  Step();
  EXPECT_EQ(registry.Count(planes[0]), 1);
  EXPECT_EQ(registry.Count(planes[1]), second + 1);
  Step();
  EXPECT_EQ(registry.Count(planes[0]), 1);
  EXPECT_EQ(registry.Count(planes[3]), 1);
  Provider<IMaterialsObjects>::Set(nullptr);
}

TEST_F(RoomPlanesTest, ACutterThroughTheFloorOpensThePlaneAndItsCollider) {
  PlanRoomMono* mono = MakeRoom(4, 4);
  auto* op = engine::SceneObject::Create("Ladder")->AddComponent<Boolean::BooleanOperator>();
  op->GetTransform().SetPosition(Vector3(2, 0, 2));
  op->SetCubeSize(Vector3(1, 0.5f, 1));
  op->SetAdditionalLayers(1 << area->areaBoundLayer);
  PlanRoomMono::RoomPlane& plane = mono->Floor();
  // A plane gets its cut-out surface when a cutter first reaches it; the ceiling, out of reach, none.
  EXPECT_FALSE(plane.HasBS());
  op->BooleanUpdate();
  ASSERT_TRUE(plane.HasBS());
  EXPECT_FALSE(mono->Ceil().HasBS());
  EXPECT_EQ(op->IntersectSurfaces(), std::vector<Boolean::BooleanSurface*>{plane.BS()});
  ASSERT_FALSE(plane.BS()->IsOriginalMesh());
  EXPECT_EQ(plane.Collider()->GetSharedMesh(), plane.CurrentMesh());
  EXPECT_GT(plane.CurrentMesh()->GetTriangles().size(), plane.OwnMesh()->GetTriangles().size());
  // Re-cutting finds the cutter on the whole plane, not on the cut with its hole.
  plane.BooleanUpdate();
  EXPECT_FALSE(plane.BS()->IsOriginalMesh());
  EXPECT_EQ(plane.Collider()->GetSharedMesh(), plane.CurrentMesh());
  // A rebuild of the room cuts its new plane again; the old uncut mesh goes.
  engine::Handle<engine::Mesh> oldOwn = plane.OwnMesh();
  room->UpdateFloor();
  EXPECT_FALSE(oldOwn.Exists());
  EXPECT_FALSE(plane.BS()->IsOriginalMesh());
  engine::Object::DestroyImmediate(&op->GetSceneObject());
  EXPECT_TRUE(plane.BS()->IsOriginalMesh());
  EXPECT_EQ(plane.Collider()->GetSharedMesh(), plane.OwnMesh());
}

// The two planes start from one uncut mesh: a cut through one leaves the other whole, a cutter
// through both cuts both and keeps them cut across a rebuild of the room, and a cut plane shows
// the uncut mesh again once its cutter goes.
TEST_F(RoomPlanesTest, ACutThroughOnePlaneLeavesTheOtherWholeAndARebuildKeepsTheCuts) {
  struct Case {
    const char* name;
    float y, height;  // the cutter's centre and height
    bool floorCut, ceilCut;
  };
  const Case cases[] = {{"floor", 0.0f, 0.5f, true, false}, {"ceiling", 2.7f, 0.5f, false, true}, {"both", 1.35f, 4.0f, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    floor->DestroyWalls();
    PlanRoomMono* mono = MakeRoom(4, 4);
    ASSERT_TRUE(mono);
    mono->Ceil().SetActive(true);
    ASSERT_TRUE(mono->Floor().UncutMesh());
    EXPECT_EQ(mono->Ceil().UncutMesh(), mono->Floor().UncutMesh());
    const std::vector<int> triangles = mono->Floor().UncutMesh()->GetTriangles();
    auto* op = engine::SceneObject::Create("Ladder")->AddComponent<Boolean::BooleanOperator>();
    op->GetTransform().SetPosition(Vector3(2, c.y, 2));
    op->SetCubeSize(Vector3(1, c.height, 1));
    op->SetAdditionalLayers(1 << area->areaBoundLayer);
    op->BooleanUpdate();
    const auto expectCuts = [&](const char* when) {
      SCOPED_TRACE(when);
      for (auto [plane, isCut] : {std::pair{&mono->Floor(), c.floorCut}, std::pair{&mono->Ceil(), c.ceilCut}}) {
        engine::Mesh* uncut = plane->UncutMesh();
        ASSERT_TRUE(uncut);
        EXPECT_EQ(uncut->GetTriangles(), triangles);
        EXPECT_EQ(plane->CurrentMesh() != uncut, isCut) << plane->GO()->GetName();
        EXPECT_EQ(plane->Collider()->GetSharedMesh(), plane->CurrentMesh());
      }
    };
    expectCuts("cut");
    room->UpdateFloor();
    expectCuts("rebuilt");
    engine::Object::DestroyImmediate(&op->GetSceneObject());
    for (PlanRoomMono::RoomPlane* plane : {&mono->Floor(), &mono->Ceil()}) {
      EXPECT_EQ(plane->CurrentMesh(), plane->UncutMesh());
      EXPECT_EQ(plane->Collider()->GetSharedMesh(), plane->UncutMesh());
    }
  }
}

// A cutter that passes over a plane's tag makes it no surface; a plane rebuilt without one shows
// its new mesh uncut and collides with it, and a cutter later reaching it still cuts it.
TEST_F(RoomPlanesTest, APlaneLeftWithoutACutOutSurfaceIsCutWhenACutterFirstReachesIt) {
  PlanRoomMono* mono = MakeRoom(4, 4);
  PlanRoomMono::RoomPlane& plane = mono->Floor();
  auto* op = engine::SceneObject::Create("Ladder")->AddComponent<Boolean::BooleanOperator>();
  op->GetTransform().SetPosition(Vector3(2, 0, 2));
  op->SetCubeSize(Vector3(1, 0.5f, 1));
  op->SetAdditionalLayers(1 << area->areaBoundLayer);
  op->AddIgnoreTag(plane.GO()->GetTag());
  op->BooleanUpdate();
  EXPECT_FALSE(plane.HasBS());
  EXPECT_TRUE(op->IntersectSurfaces().empty());
  engine::Object::DestroyImmediate(&op->GetSceneObject());

  room->UpdateFloor();
  EXPECT_FALSE(plane.HasBS());
  ASSERT_TRUE(plane.OwnMesh());
  EXPECT_EQ(plane.CurrentMesh(), plane.OwnMesh());
  EXPECT_EQ(plane.Collider()->GetSharedMesh(), plane.OwnMesh());

  auto* later = engine::SceneObject::Create("Ladder2")->AddComponent<Boolean::BooleanOperator>();
  later->GetTransform().SetPosition(Vector3(2, 0, 2));
  later->SetCubeSize(Vector3(1, 0.5f, 1));
  later->SetAdditionalLayers(1 << area->areaBoundLayer);
  later->BooleanUpdate();
  ASSERT_TRUE(plane.HasBS());
  EXPECT_EQ(plane.BS()->originalMesh.Get(), plane.OwnMesh());
  EXPECT_FALSE(plane.BS()->IsOriginalMesh());
  EXPECT_EQ(plane.Collider()->GetSharedMesh(), plane.CurrentMesh());
  engine::Object::DestroyImmediate(&later->GetSceneObject());
  EXPECT_TRUE(plane.BS()->IsOriginalMesh());
  EXPECT_EQ(plane.Collider()->GetSharedMesh(), plane.OwnMesh());
}

TEST_F(RoomPlanesTest, ThePointLightHangsBelowTheWallsAndReachesAcrossTheRoom) {
  struct Case {
    float x, z, height;
    float range;
  };
  // Wall bounds are the room plus the walls' width: 6.2 × 2.7 × 4.2 and 3.2 × 5 × 4.2.
  const Case cases[] = {{6, 4, 2.7f, 4.2f}, {3, 4, 5.0f, 5.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    floor->DestroyWalls();
    floor->SetHeight(c.height);
    PlanRoomMono* mono = MakeRoom(c.x, c.z);
    EXPECT_FALSE(mono->PointLight());
    mono->EnablePointLight(false);
    EXPECT_FALSE(mono->PointLight());  // switching off creates none
    mono->EnablePointLight(true);
    engine::Light* light = mono->PointLight();
    ASSERT_TRUE(light);
    EXPECT_EQ(light->GetSceneObject().GetName(), "Point_Light");
    EXPECT_EQ(light->GetType(), engine::LightType::Point);
    EXPECT_NEAR(light->GetRange(), c.range, kEps);
    const engine::Bounds& b = room->WallRenderersBounds();
    EXPECT_NEAR(light->GetTransform().GetPosition().y, b.max().y - 0.1f, kEps);
    EXPECT_NEAR(light->GetTransform().GetPosition().x, b.center.x, kEps);
    mono->EnablePointLight(false);
    EXPECT_FALSE(light->IsEnabled());
  }
}

TEST_F(RoomPlanesTest, AutoPointLightsComeOnTheFirstFrame) {
  PlanRoomMono::AutoPointLight = true;
  PlanRoomMono* mono = MakeRoom(4, 4);
  Step();
  EXPECT_TRUE(mono->PointLight());
}

TEST_F(RoomPlanesTest, TheAreaLightShinesDownFromJustAboveTheWalls) {
  PlanRoomMono* mono = MakeRoom(4, 4);
  EXPECT_FALSE(mono->AreaLight());
  mono->UpdateAreaLight(1.0f);  // nothing to place
  mono->InitAreaLight(2.0f);
  engine::Light* light = mono->AreaLight();
  ASSERT_TRUE(light);
  EXPECT_EQ(light->GetSceneObject().GetName(), "Area_Light");
  EXPECT_EQ(light->GetIntensity(), 1.0f);  // the intensity is not applied
  const engine::Transform& t = light->GetTransform();
  EXPECT_TRUE((t.GetForward() - Vector3::Down()).SqrMagnitude() < 1e-8f);
  EXPECT_NEAR(t.GetPosition().y, 2.7f + 0.001f, kEps);
  EXPECT_NEAR(t.GetPosition().x, 2.0f, kEps);
  EXPECT_NEAR(t.GetPosition().z, 2.0f, kEps);
  mono->InitAreaLight(2.0f);
  EXPECT_EQ(mono->AreaLight(), light);  // one light only
}

// A started room makes its probe when first asked for, switched off, hidden and fitted to the
// room as it stands then; switching it off before that makes none.
TEST_F(RoomPlanesTest, TheProbeIsMadeWhenFirstAskedForFittedToTheRoomAsItStands) {
  PlanRoomMono* mono = MakeRoom(4, 5);
  Step();
  const auto probesUnder = [&] {
    return mono->GetSceneObject().GetComponentsInChildren<engine::ReflectionProbe>(true).size();
  };
  EXPECT_EQ(probesUnder(), 0u);
  mono->EnableReflectionProbe(false);
  EXPECT_EQ(probesUnder(), 0u);
  ASSERT_TRUE(room->SetSizeByBounds(6.0f, 5.0f, false));
  Step();
  engine::ReflectionProbe* probe = mono->ReflectProbe();
  ASSERT_TRUE(probe);
  EXPECT_EQ(mono->ReflectProbe(), probe);
  EXPECT_EQ(probesUnder(), 1u);
  EXPECT_EQ(probe->GetSceneObject().GetName(), "Center_Probe");
  EXPECT_FALSE(probe->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(probe->IsEnabled());
  EXPECT_EQ(probe->RenderCount(), 0);
  const engine::Bounds nodes = room->NodesBounds();
  EXPECT_GT(nodes.size().x, 5.0f);
  EXPECT_TRUE((probe->GetSize() - (nodes.size() + Vector3(0.02f, 0.02f, 0.02f))).SqrMagnitude() < 1e-6f);
  EXPECT_TRUE((probe->GetTransform().GetPosition() + probe->GetCenter() - nodes.center).SqrMagnitude() < 1e-6f);
  // Switched on, it renders as a probe made on the first frame would.
  engine::QualitySettings::SetRealtimeReflectionProbes(true);
  mono->EnableReflectionProbe(true);
  mono->UpdateReflectionProbe();
  EXPECT_TRUE(probe->GetSceneObject().ActiveSelf());
  EXPECT_EQ(probe->RenderCount(), 1);
}

TEST_F(RoomPlanesTest, TheProbeFillsTheRoomAndRendersOnlyWhenEnabledAndAllowed) {
  Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 5), Vector2(0, 5)});
  room = floor->Rooms().front();
  PlanRoomMono* mono = room->RoomMono();
  EXPECT_FALSE(mono->ReflectProbe());  // made on the first frame
  Step();
  engine::ReflectionProbe* probe = mono->ReflectProbe();
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->GetSceneObject().GetName(), "Center_Probe");
  EXPECT_EQ(probe->GetRefreshMode(), engine::ReflectionProbeRefreshMode::ViaScripting);
  EXPECT_FALSE(probe->GetSceneObject().ActiveSelf());
  EXPECT_EQ(probe->RenderCount(), 0);
  // The room and 1 cm beyond each side: the room's own floor and ceiling planes lie inside.
  EXPECT_TRUE((probe->GetSize() - Vector3(4.02f, 2.72f, 5.02f)).SqrMagnitude() < 1e-6f);
  const engine::Bounds box(probe->GetTransform().GetPosition() + probe->GetCenter(), probe->GetSize());
  int planes = 0;
  for (engine::MeshRenderer* r : mono->GetSceneObject().GetComponentsInChildren<engine::MeshRenderer>(true))
    if (r->GetSceneObject().GetName() == "Пол" || r->GetSceneObject().GetName() == "Потолок") {
      ++planes;
      EXPECT_TRUE(box.Contains(r->GetBounds().center)) << r->GetSceneObject().GetName();
    }
  EXPECT_EQ(planes, 2);
  // The middle of the room at half its height.
  const Vector3 p = probe->GetTransform().GetPosition();
  EXPECT_NEAR(p.x, 2.0f, kEps);
  EXPECT_NEAR(p.y, 1.35f, kEps);
  EXPECT_NEAR(p.z, 2.5f, kEps);
  EXPECT_TRUE((probe->GetCenter()).SqrMagnitude() < 1e-6f);

  engine::QualitySettings::SetRealtimeReflectionProbes(false);
  mono->EnableReflectionProbe(true);
  EXPECT_TRUE(probe->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(probe->IsEnabled());
  mono->UpdateReflectionProbe();
  EXPECT_EQ(probe->RenderCount(), 0);

  engine::QualitySettings::SetRealtimeReflectionProbes(true);
  mono->EnableReflectionProbe(true);
  mono->UpdateReflectionProbe();
  EXPECT_EQ(probe->RenderCount(), 1);
  EXPECT_EQ(probe->GetResolution(), 128);
  EXPECT_TRUE(probe->GetBoxProjection());
  // A re-bake makes a new probe that keeps the enabled state.
  mono->RebakeProbe(256, false);
  engine::ReflectionProbe* again = mono->ReflectProbe();
  ASSERT_TRUE(again);
  EXPECT_NE(again, probe);
  EXPECT_TRUE(again->IsEnabled());
  EXPECT_EQ(again->GetResolution(), 128);  // the closing update bakes at 128 again
}

}  // namespace
}  // namespace plan_testing
