// A wall side's plinths and panel are made on first need: a side that has not made them reads
// and writes its records as one that has, shows them when asked, and an opened plan releases its
// floors' node, wall and room records once they are built.

#include <string>
#include <vector>

#include "engine/core/JsonUtility.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "plan/PlanSchemeData.h"
#include "tests/plan/SurfacesFixture.h"

namespace plan_wall_side_primitives_on_demand_test_file {

using namespace plan_testing;
using engine::Vector3;

// The tests build walls whose sides start without plinths and panel, and watch which calls make
// them. Showing a surface, or asking the side for one through TopPlinth() or Panel(), makes them;
// HasPlinthsAndPanel() only reports. A test must therefore check that report before it touches an
// accessor. The last test opens whole plans from records instead.
class WallSidePrimitivesOnDemandTest : public SurfacesFixture {
 protected:
  // Walls at different y run parallel and share no node, so they do not join at corners. Step()
  // rebuilds the wall, which gives the side the geometry its surfaces are later placed by.
  WallPtr NewWall(float y) {
    WallPtr wall = floor->CreateNewWall(Vector2(0, y), Vector2(4, y));
    Step();
    return wall;
  }
  // Plinths are direct children of the wall's object, so the count covers both sides of the wall.
  // The panel hangs under its side and is not counted.
  static int PlinthObjects(const WallPtr& wall) {
    int n = 0;
    const engine::Transform& t = wall->wallMono->GetTransform();
    for (std::size_t i = 0; i < t.GetChildCount(); ++i) n += t.GetChild(i)->GetSceneObject().GetName() == "Plinth";
    return n;
  }
};

TEST_F(WallSidePrimitivesOnDemandTest, HiddenOnesAreNotMadeUntilOneIsShownAndThenStandWhereTheSideIs) {
  WallPtr wall = NewWall(0);
  WallPartMono* side = wall->wallMono->PositivePart();
  WallController* fc = side->FC();
  // What the wall menu asks makes nothing.
  EXPECT_TRUE(fc->IsPlinthsSetted());
  EXPECT_TRUE(fc->IsPanelSetted());
  EXPECT_FALSE(fc->IsTopPlinthShown());
  EXPECT_FALSE(fc->IsPanelActive());
  // Hiding something that was not made must also make nothing, so both calls leave the side as it
  // was.
  fc->ShowTopPlinth(false);
  fc->ShowBottomPlinth(false);
  EXPECT_FALSE(side->HasPlinthsAndPanel());
  EXPECT_EQ(PlinthObjects(wall), 0);

  fc->ShowTopPlinth(true);
  ASSERT_TRUE(side->HasPlinthsAndPanel());
  // Showing one surface makes the side's whole set: the bottom plinth exists too, but hidden. The
  // other side of the wall stays without.
  EXPECT_EQ(PlinthObjects(wall), 2);
  EXPECT_FALSE(wall->wallMono->NegativePart()->HasPlinthsAndPanel());
  EXPECT_TRUE(fc->IsTopPlinthShown());
  EXPECT_FALSE(fc->IsBottomPlinthShown());
  // Placed by the side's last rebuild: on top of the 2.7 m wall, 7 cm deep off the face.
  WallPartMono::Plinth* top = side->TopPlinth();
  const engine::Transform& t = *top->Trs();
  float yMax = -1e9f, xMax = -1e9f;
  for (const Vector3& v : top->FittedMesh()->GetVertices()) {
    // Scale and offset bring the vertex into the wall's space, where y = 0 is the floor.
    // Multiplying x by the side's sign makes outward positive on either side, so the largest value
    // is the outer face: 0.1 + 0.07 = 0.17.
    const Vector3 p = Vector3::Scale(v, t.GetLocalScale()) + t.GetLocalPosition();
    yMax = std::max(yMax, p.y);
    xMax = std::max(xMax, p.x * side->Sign());
  }
  EXPECT_NEAR(yMax, 2.7f, 1e-4f);
  EXPECT_NEAR(xMax, 0.17f, 1e-4f);
  EXPECT_EQ(side->Panel()->ATop(), WallPartMono::kPanelMargin);
}

TEST_F(WallSidePrimitivesOnDemandTest, ASideWithoutThemReadsAndWritesEveryRecordAsASideWithThem) {
  MaterialContainer green;
  green.albedoColorG = 1.0f;
  green.albedoColorA = 1.0f;
  struct Case {
    const char* name;
    bool topShown, bottomShown, panelShown;
    // In the order top, bottom, left, right.
    float margins[4];
    // Whether loading the record forces the side to make its surfaces, which is so when at least
    // one of the three is shown.
    bool makes;
  };
  // The over-full row checks that a side without a panel limits margins as a panel does: 0.9 and
  // 0.5 become 0.9 and 0.09, -1 and 1.3 become 0 and 0.99.
  const Case cases[] = {
      {"all hidden, default margins", false, false, false, {0.0f, 0.0f, 0.0f, 0.0f}, false},
      {"all hidden, margins over the 0.99 rule", false, false, false, {0.9f, 0.5f, -1.0f, 1.3f}, false},
      {"bottom plinth shown", false, true, false, {0.1f, 0.1f, 0.1f, 0.1f}, true},
      {"top plinth shown", true, false, false, {0.2f, 0.2f, 0.2f, 0.2f}, true},
      {"panel shown", false, false, true, {0.3f, 0.1f, 0.2f, 0.4f}, true},
  };
  // Raised by 1 m before each wall, two walls a case, so no two walls overlap.
  float y = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Serialization::WallPartData record;
    record.topPlinthData.active = c.topShown;
    record.bottomPlinthData.active = c.bottomShown;
    record.additionalPlaneData.active = c.panelShown;
    // A hidden surface lists no material: a colour written beside a hidden one is not read.
    record.topPlinthData.mc = green;
    record.bottomPlinthData.mc = green;
    record.additionalPlaneData.aTop = c.margins[0];
    record.additionalPlaneData.aBot = c.margins[1];
    record.additionalPlaneData.aLeft = c.margins[2];
    record.additionalPlaneData.aRight = c.margins[3];
    WallPartMono* made = NewWall(y += 1.0f)->wallMono->PositivePart();
    // The call to TopPlinth() is what makes the surfaces here. Without it both sides would be
    // unmade and the comparisons below would prove nothing.
    ASSERT_NE(made->TopPlinth(), nullptr);  // made before the record
    WallPartMono* lazy = NewWall(y += 1.0f)->wallMono->PositivePart();
    ASSERT_FALSE(lazy->HasPlinthsAndPanel());
    made->Deserialize(&record);
    lazy->Deserialize(&record);
    // This has to come before the Panel() calls below, which make the surfaces in any case.
    EXPECT_EQ(lazy->HasPlinthsAndPanel(), c.makes);
    EXPECT_TRUE(engine::JsonUtility::ToJson(lazy->Serialize()) == engine::JsonUtility::ToJson(made->Serialize()));
    EXPECT_EQ(lazy->FC()->IsBottomPlinthShown(), c.bottomShown);
    EXPECT_EQ(lazy->FC()->IsPanelActive(), c.panelShown);
    // Made afterwards, the panel takes the margins the side kept.
    EXPECT_FLOAT_EQ(lazy->Panel()->ATop(), made->Panel()->ATop());
    EXPECT_FLOAT_EQ(lazy->Panel()->ARight(), made->Panel()->ARight());
    // The same comparison again, now that Panel() has made the surfaces: making them must not
    // change what the side writes.
    EXPECT_TRUE(engine::JsonUtility::ToJson(lazy->Serialize()) == engine::JsonUtility::ToJson(made->Serialize()));
  }
}

TEST_F(WallSidePrimitivesOnDemandTest, PlinthsMadeWhileTheWallsRenderersAreOffStayOff) {
  WallPtr wall = NewWall(0);
  // The renderers go off before the plinths exist, so the new ones have to take the wall's state
  // when they are made instead of starting enabled.
  wall->SetActiveRenderers(false);
  WallPartMono* side = wall->wallMono->PositivePart();
  side->FC()->ShowBottomPlinth(true);
  ASSERT_TRUE(side->HasPlinthsAndPanel());
  // The casts give the list one element type, since plinths and panel are different classes with a
  // common base.
  for (const WallPartMono::PrimitiveContainer* p :
       {static_cast<const WallPartMono::PrimitiveContainer*>(side->TopPlinth()),
        static_cast<const WallPartMono::PrimitiveContainer*>(side->BottomPlinth()),
        static_cast<const WallPartMono::PrimitiveContainer*>(side->Panel())})
    EXPECT_FALSE(p->GO()->GetComponent<engine::MeshRenderer>()->IsEnabled());
  // Showing a plinth and enabling its renderer are separate states: the plinth was shown above and
  // starts to render only now.
  wall->SetActiveRenderers(true);
  EXPECT_TRUE(side->BottomPlinth()->GO()->GetComponent<engine::MeshRenderer>()->IsEnabled());
}

TEST_F(WallSidePrimitivesOnDemandTest, TheMaterialTheyWillShareStaysAmongTheScenesRenderersMeanwhile) {
  WallPtr first = NewWall(0);
  WallPtr second = NewWall(1);
  // Collects the objects directly under the area that hold the shared material in a renderer. Two
  // walls have four sides, yet one such object must be found.
  std::vector<engine::MeshRenderer*> keepers;
  const engine::Transform& t = area->GetTransform();
  for (std::size_t i = 0; i < t.GetChildCount(); ++i)
    if (t.GetChild(i)->GetSceneObject().GetName() == "WallPrimitivesMaterial")
      keepers.push_back(t.GetChild(i)->GetSceneObject().GetComponent<engine::MeshRenderer>());
  ASSERT_EQ(keepers.size(), 1u);  // one for the material all sides share
  ASSERT_NE(keepers[0], nullptr);
  // The object is inactive, so it holds the material without being drawn.
  EXPECT_FALSE(keepers[0]->GetSceneObject().ActiveSelf());
  WallPartMono* side = second->wallMono->NegativePart();
  side->FC()->ShowBottomPlinth(true);
  // Compares pointers: the plinth must use the very same material, not an equal copy.
  EXPECT_EQ(side->BottomPlinth()->GO()->GetComponent<engine::MeshRenderer>()->GetSharedMaterial(),
            keepers[0]->GetSharedMaterial());
}

// Two 3 × 3 m rooms side by side as a plan record, every wall with an id of its own.
Serialization::PlanAreaData TwoRoomsPlan() {
  Serialization::PlanAreaData plan;
  Serialization::FloorSchemeData& s = plan.schemeData;
  s.height = 2.7f;
  const std::vector<Vector2> points = {{0, 0}, {3, 0}, {6, 0}, {0, 3}, {3, 3}, {6, 3}};
  // Node ids start at 1: 1 to 3 are the row at y = 0 and 4 to 6 the row at y = 3. The walls below
  // refer to nodes by these ids.
  for (std::size_t i = 0; i < points.size(); ++i) s.nodesD.emplace_back(static_cast<std::uint32_t>(i + 1), points[i]);
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> walls = {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {1, 4}, {2, 5}, {3, 6}};
  for (std::size_t i = 0; i < walls.size(); ++i) {
    Serialization::PlanWallData w;
    w.n1 = walls[i].first;
    w.n2 = walls[i].second;
    w.width = 0.1f;
    // 31 letters and one digit give 32 characters; a wall index above 9 would make the id longer.
    w.sId = std::string(31, 'a') + std::to_string(i);
    s.walls.push_back(w);
  }
  Serialization::PlanRoomData left, right;
  // Rooms name walls by their index from 0, unlike the node ids. Walls 0, 5, 2 and 4 close the
  // left square; wall 5, between nodes 2 and 5, belongs to both rooms.
  left.wallIds = {0, 5, 2, 4};
  right.wallIds = {1, 6, 3, 5};
  s.rooms = {left, right};
  return plan;
}

TEST_F(WallSidePrimitivesOnDemandTest, AnOpenReleasesTheFloorsRecordsAndBuildsTheSamePlan) {
  const Serialization::PlanAreaData record = TwoRoomsPlan();
  ASSERT_TRUE(area->Deserialize(record));
  Step();
  // The plan as built by the open that only reads its record, kept as the reference for the
  // releasing one.
  const std::string kept = engine::JsonUtility::ToJson(area->FirstFloor()->SerializeScheme());

  Serialization::PlanAreaData released = TwoRoomsPlan();
  // Opened over the plan already there, which it must replace: the area still has one floor
  // afterwards, with 7 walls and not 14.
  ASSERT_TRUE(area->DeserializeReleasing(released));
  Step();
  EXPECT_TRUE(released.schemeData.walls.empty());
  EXPECT_TRUE(released.schemeData.nodesD.empty());
  EXPECT_TRUE(released.schemeData.rooms.empty());
  ASSERT_EQ(area->FloorsCount(), 1);
  EXPECT_EQ(area->FirstFloor()->WallsCount(), 7);
  EXPECT_EQ(area->FirstFloor()->Rooms().size(), 2u);
  EXPECT_TRUE(engine::JsonUtility::ToJson(area->FirstFloor()->SerializeScheme()) == kept);

  // A damaged record is refused whole, before anything goes, as by the reading open.
  Serialization::PlanAreaData broken = TwoRoomsPlan();
  // Nodes have ids 1 to 6, so 99 names none and the wall has no start.
  broken.schemeData.walls[0].n1 = 99;
  EXPECT_THROW(area->DeserializeReleasing(broken), std::invalid_argument);
  // Both sides of the refusal are checked: the open plan keeps its walls, and the caller's record
  // keeps its own, so nothing was released before the throw.
  EXPECT_EQ(area->FirstFloor()->WallsCount(), 7);
  EXPECT_EQ(broken.schemeData.walls.size(), 7u);
}

}  // namespace plan_wall_side_primitives_on_demand_test_file
