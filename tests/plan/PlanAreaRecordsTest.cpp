// A plan written to its record and opened again: floors, nodes, walls with their sides, rooms
// with their materials, attributes; the older node form; damaged records refused whole.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonError.h"
#include "tests/plan/PlanRecordsFixture.h"

namespace plan_testing {
namespace {

using Serialization::PlanAreaData;

// The plan built here gives almost every stored setting a value of its own, so that a field lost
// or swapped on the way through the record shows up in the tests that read it back.
class PlanAreaRecords : public PlanRecordsFixture {
 protected:
  // Floor 0: a 4 × 4 room with one curved wall and an inactive free wall; floor 1 (3 m): a triangle.
  void BuildTwoStoreys() {
    ring = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
    Step();
    ASSERT_EQ(floor->RoomsCount(), 1);
    auto room = floor->Rooms()[0];
    room->SetRoomName("Гостиная");
    room->SetUiOffset(engine::Vector3(0.5f, 0, -0.25f));
    // The four marked surfaces get different metallic values, 0.11 to 0.44, so floor and ceiling,
    // or the two sides of a wall, cannot be exchanged unnoticed.
    SurfaceOf(room->RoomMono()->Floor().GO()).metallic = 0.11f;
    SurfaceOf(room->RoomMono()->Ceil().GO()).metallic = 0.22f;
    // The settings are spread over the ring by index: width and node anchor on wall 1, the curve
    // on wall 2, the length anchor on wall 3. The tests look for them at the same positions after
    // loading.
    ring[1]->SetWidth(0.3f);
    ring[1]->SetNodeAnchor(WallNodeAnchor::Top);
    ring[2]->wallMono->SetShape(PlanWallMono::WallShape::Bezier);
    ring[2]->wallMono->SetBezierControl(Vector2(0.7f, 0.4f));
    ring[3]->lengthAnchor = WallLengthAnchor::Left;
    SurfaceOf(&ring[0]->wallMono->PositivePart()->GetSceneObject()).metallic = 0.33f;
    SurfaceOf(&ring[0]->wallMono->NegativePart()->GetSceneObject()).metallic = 0.44f;
    // Shares no node with the ring, so it brings the floor to five walls and six nodes. Being
    // inactive, it also shows that such walls are written too.
    free = floor->CreateNewWall(Vector2(6, 0), Vector2(6, 3));
    free->SetActive(false);
    PlanArea::PlanFloor* upper = area->AddNewFloor(3.0f);
    auto upperShared = upper->shared_from_this();
    auto a = upper->CreateNewWall(Vector2(0, 0), Vector2(3, 0));
    auto b = a->N2()->ExpandWall(Vector2(0, 3));
    auto c = b->N2()->ExpandWall(Vector2(0, 0));
    // The third wall ends on a node of its own at the starting corner. Merging the two nodes
    // closes the loop, and the room asserted below depends on that.
    a->N1()->MergeWithNode(c->N2());
    Step();
    ASSERT_EQ(upper->RoomsCount(), 1);
    upper->Rooms()[0]->SetRoomName("Спальня");
    area->PlanAttributes.SetAttributes("Комнат", {"2"});
  }

  // The walls of the ground floor's room in order of creation; the index here equals the wall's
  // position in the written record.
  std::vector<WallPtr> ring;
  WallPtr free;
};

TEST_F(PlanAreaRecords, ATwoStoreyPlanComesBackWhole) {
  BuildTwoStoreys();
  const auto written = area->Serialize();
  const PlanAreaData data = ThroughText(*written);
  // The bottom floor is written to schemeData and only the storeys above it go to this list, so
  // two storeys give one entry.
  ASSERT_EQ(data.otherFloorsData.size(), 1u);
  EXPECT_TRUE(data.schemeData.nodes.empty());
  ASSERT_EQ(data.schemeData.walls.size(), 5u);
  ASSERT_EQ(data.schemeData.rooms.size(), 1u);
  std::vector<std::int64_t> expectedIds;  // the room's own wall order
  // A room lists its walls in its own order, which need not begin at the first wall created. Each
  // is translated to its index in ring, so ring[2] is expected as 2 wherever it stands in the
  // room.
  for (const auto& w : floor->Rooms()[0]->Walls())
    expectedIds.push_back(static_cast<std::int64_t>(std::find(ring.begin(), ring.end(), w) - ring.begin()));
  EXPECT_EQ(data.schemeData.rooms[0].wallIds, expectedIds);
  // The id and the hash are copied out now because clearing the floors takes the walls and rooms
  // away.
  const std::string firstWallId = data.schemeData.walls[0].sId;
  const std::string roomHash = floor->Rooms()[0]->RoomHash();
  area->ClearFloors();  // frees the ids for the copy

  PlanArea* other = NewPlan();
  ASSERT_TRUE(other->Deserialize(data));
  ASSERT_EQ(other->FloorsCount(), 2);
  // After loading, the top storey is the selected one, not the bottom one.
  EXPECT_EQ(other->SelectedFloor(), other->GetFloorAt(1));
  EXPECT_FLOAT_EQ(other->GetFloorAt(0)->Height(), 2.7f);
  EXPECT_FLOAT_EQ(other->GetFloorAt(1)->Height(), 3.0f);
  EXPECT_FLOAT_EQ(other->Height(), 5.7f);
  PlanArea::PlanFloor* bottom = other->GetFloorAt(0);
  ASSERT_EQ(bottom->WallsCount(), 5);
  ASSERT_EQ(bottom->NodesCount(), 6);
  const auto walls = bottom->Walls();
  // A loaded wall keeps the id from its record, whereas a wall made by copying a floor gets a new
  // one.
  EXPECT_EQ(Serialization::PlanWallData(walls[0]->Serialize()).sId, firstWallId);
  EXPECT_FLOAT_EQ(walls[1]->Width(), 0.3f);
  EXPECT_EQ(walls[1]->NodeAnchor(), WallNodeAnchor::Top);
  EXPECT_EQ(walls[2]->wallMono->Shape(), PlanWallMono::WallShape::Bezier);
  EXPECT_FLOAT_EQ(walls[2]->wallMono->BezierControl().x, 0.7f);
  EXPECT_FLOAT_EQ(walls[2]->wallMono->BezierControl().y, 0.4f);
  EXPECT_EQ(walls[3]->lengthAnchor, WallLengthAnchor::Left);
  EXPECT_FALSE(walls[4]->IsActive());
  EXPECT_FLOAT_EQ(SurfaceOf(&walls[0]->wallMono->PositivePart()->GetSceneObject()).metallic, 0.33f);
  EXPECT_FLOAT_EQ(SurfaceOf(&walls[0]->wallMono->NegativePart()->GetSceneObject()).metallic, 0.44f);
  ASSERT_EQ(bottom->RoomsCount(), 1);
  const auto room = bottom->Rooms()[0];
  EXPECT_EQ(room->RoomName(), "Гостиная");
  EXPECT_EQ(room->RoomHash(), roomHash);
  EXPECT_FLOAT_EQ(room->UiOffset().x, 0.5f);
  EXPECT_FLOAT_EQ(room->UiOffset().z, -0.25f);
  EXPECT_FLOAT_EQ(SurfaceOf(room->RoomMono()->Floor().GO()).metallic, 0.11f);
  EXPECT_FLOAT_EQ(SurfaceOf(room->RoomMono()->Ceil().GO()).metallic, 0.22f);
  ASSERT_EQ(other->GetFloorAt(1)->RoomsCount(), 1);
  EXPECT_EQ(other->GetFloorAt(1)->Rooms()[0]->RoomName(), "Спальня");
  ASSERT_EQ(other->PlanAttributes.GetAttributes().size(), 1u);
  EXPECT_EQ(other->PlanAttributes.GetAttributes()[0].name, "Комнат");
}

TEST_F(PlanAreaRecords, TheSchemeIsRebuiltBeforeTheLoadReturns) {
  BuildTwoStoreys();
  const PlanAreaData data = ThroughText(*area->Serialize());
  area->ClearFloors();
  PlanArea* other = NewPlan();
  std::vector<std::string> events;
  // The name is copied at the moment of the event, so a room announced before its record was read
  // would be caught by its name.
  other->onRoomAdded.Add([&](PlanArea::PlanFloor*, PlanRoom* r) { events.push_back("room " + r->RoomName()); });
  other->Deserialize(data);
  // Each floor's rebuild step runs at the end of its load, after the rooms read their records,
  // and raises the room events before the load returns.
  ASSERT_EQ(events.size(), 2u);
  // The bottom storey is rebuilt first, so its room leads the list.
  EXPECT_EQ(events[0], "room Гостиная");
  // A positive area shows that the room's geometry has been worked out too, not just its name
  // read.
  EXPECT_GT(other->GetFloorAt(0)->Rooms()[0]->Square(), 0.0f);
}

TEST_F(PlanAreaRecords, AOneStoreyPlanWritesEmptyListsAndTheWallsOptionalFieldsLast) {
  Ring({Vector2(0, 0), Vector2(3, 0), Vector2(3, 3)});
  // The ordered variant keeps keys as they stand in the text; the plain json type would sort them
  // and hide the order checked below.
  const auto j = nlohmann::ordered_json::parse(engine::JsonUtility::ToJson(*area->Serialize()));
  // The type is tested as well because a null value also counts as empty, and operator[] would
  // quietly create a null for a missing key.
  EXPECT_TRUE(j["otherFloorsData"].is_array() && j["otherFloorsData"].empty());
  EXPECT_TRUE(j["schemeData"]["nodes"].is_array() && j["schemeData"]["nodes"].empty());
  std::vector<std::string> keys;
  for (const auto& [k, v] : j["schemeData"]["walls"][0].items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"sId", "n1", "n2", "nsArr", "floorId", "width", "nodeAnchor", "isActive",
                                            "positivePart", "negativePart", "shape", "bezierControl",
                                            "lengthAnchor"}));
  EXPECT_TRUE(j["schemeData"]["walls"][0]["nsArr"].empty());
  EXPECT_EQ(j["schemeData"]["walls"][0]["sId"].get<std::string>().size(), 32u);
}

TEST_F(PlanAreaRecords, AnOlderRecordOpensWithIdsFromOneAndStraightWalls) {
  // Nodes counted from 0, no shape fields, a room of three walls, height 0.
  const auto data = engine::JsonUtility::FromJson<PlanAreaData>(
      R"({"schemeData":{"height":0,"nodes":[{"x":0,"y":0,"z":0},{"x":4,"y":0,"z":0},{"x":0,"y":3,"z":0}],)"
      R"("walls":[{"n1":0,"n2":1,"width":0.2},{"n1":1,"n2":2,"width":0.2},{"n1":2,"n2":0,"width":0.2}],)"
      R"("rooms":[{"wallIds":[0,1,2],"name":"Кухня"}]}})");
  area->Deserialize(data);
  // The fixture still holds a pointer to the floor it began with, so that floor can be inspected
  // after the plan has replaced it.
  ASSERT_EQ(floor->NodesCount(), 0);  // the old floor went
  PlanArea::PlanFloor* f = area->FirstFloor();
  ASSERT_EQ(f->NodesCount(), 3);
  // The written height of 0 is not taken literally; the floor gets 2.7.
  EXPECT_FLOAT_EQ(f->Height(), 2.7f);
  // A node's place in the old list plus one becomes its id: the node at place 1, (4, 0), is now 2,
  // and the one at place 2, (0, 3), is now 3. Wall ends shift the same way, so the last wall's n2
  // of 0 leads to node 1.
  EXPECT_FLOAT_EQ(f->GetNodeByID(2)->Position().x, 4);
  EXPECT_FLOAT_EQ(f->GetNodeByID(3)->Position().y, 3);
  const auto walls = f->Walls();
  ASSERT_EQ(walls.size(), 3u);
  EXPECT_EQ(walls[0]->N1()->ID(), 1u);
  EXPECT_EQ(walls[0]->N2()->ID(), 2u);
  EXPECT_EQ(walls[2]->N2()->ID(), 1u);
  // Neither the shape nor the length anchor is in the text; a missing field reads as a rectangle
  // anchored at the centre.
  EXPECT_EQ(walls[0]->wallMono->Shape(), PlanWallMono::WallShape::Rectangle);
  EXPECT_EQ(walls[0]->lengthAnchor, WallLengthAnchor::Center);
  ASSERT_EQ(f->RoomsCount(), 1);
  EXPECT_EQ(f->Rooms()[0]->RoomName(), "Кухня");
}

TEST_F(PlanAreaRecords, OfTwoNodeRecordsWithOneIdTheLaterWins) {
  const auto scheme = engine::JsonUtility::FromJson<Serialization::FloorSchemeData>(
      R"({"nodesD":[{"iId":5,"pos":{"x":1,"y":1}},{"iId":6,"pos":{"x":3,"y":0}},{"iId":5,"pos":{"x":0,"y":2}}],)"
      R"("walls":[{"n1":5,"n2":6,"width":0.2}]})");
  floor->DeserializeScheme(scheme);
  // Three records but two ids: 5 comes first at (1, 1) and again at (0, 2). The repeat moves the
  // node instead of adding one, hence the y of 2.
  ASSERT_EQ(floor->NodesCount(), 2);
  EXPECT_FLOAT_EQ(floor->GetNodeByID(5)->Position().y, 2);
}

TEST_F(PlanAreaRecords, ADamagedRecordIsRefusedWholeAndThePlanStays) {
  // The good plan that has to survive the refusals below; its three walls and one room are counted
  // again after each case.
  Ring({Vector2(0, 0), Vector2(3, 0), Vector2(3, 3)});
  Step();
  // A case pairs a broken scheme with a fragment its error message must contain. Where the
  // fragment holds a number, that number names the first offending item: with one wall and wallIds
  // 0, 1, 2 it is 1. The position 4294967295 must be reported in full; squeezed into a signed
  // 32-bit integer it would turn into -1.
  const struct {
    const char* name;
    const char* scheme;
    const char* reason;
  } cases[] = {
      {"missing node", R"({"nodesD":[{"iId":1,"pos":{"x":0,"y":0}}],"walls":[{"n1":1,"n2":9}]})", "узел 9"},
      {"node id 0", R"({"nodesD":[{"iId":0,"pos":{"x":0,"y":0}}]})", "узел без номера"},
      {"both ends on one node", R"({"nodesD":[{"iId":1,"pos":{"x":0,"y":0}}],"walls":[{"n1":1,"n2":1}]})",
       "в одном узле"},
      {"wall position out of range",
       R"({"nodesD":[{"iId":1,"pos":{"x":0,"y":0}},{"iId":2,"pos":{"x":1,"y":0}}],"walls":[{"n1":1,"n2":2}],)"
       R"("rooms":[{"wallIds":[0,1,2]}]})",
       "стену 1"},
      {"wall position past 32 bits",
       R"({"nodesD":[{"iId":1,"pos":{"x":0,"y":0}},{"iId":2,"pos":{"x":1,"y":0}},{"iId":3,"pos":{"x":1,"y":1}}],)"
       R"("walls":[{"n1":1,"n2":2},{"n1":2,"n2":3},{"n1":3,"n2":1}],"rooms":[{"wallIds":[4294967295,1,2]}]})",
       "стену 4294967295"},
      {"node far away", R"({"nodesD":[{"iId":1,"pos":{"x":1e30,"y":0}},{"iId":2,"pos":{"x":1,"y":0}}]})",
       "узел 1 лежит дальше 100 км"},
      {"node a thousand kilometres off", R"({"nodesD":[{"iId":1,"pos":{"x":0,"y":0}},{"iId":2,"pos":{"x":-1e6,"y":0}}]})",
       "узел 2 лежит дальше"},
      {"wall a kilometre thick",
       R"({"nodesD":[{"iId":1,"pos":{"x":0,"y":0}},{"iId":2,"pos":{"x":1,"y":0}}],"walls":[{"n1":1,"n2":2,"width":5e3}]})",
       "толщина больше"},
      {"storey higher than a kilometre", R"({"height":1e7})", "высота этажа больше"},
      {"two walls for a room",
       R"({"nodesD":[{"iId":1,"pos":{"x":0,"y":0}},{"iId":2,"pos":{"x":1,"y":0}}],)"
       R"("walls":[{"n1":1,"n2":2},{"n1":2,"n2":1}],"rooms":[{"wallIds":[0,1]}]})",
       "меньше трёх"},
      {"open loop",
       R"({"nodesD":[{"iId":1,"pos":{"x":0,"y":0}},{"iId":2,"pos":{"x":1,"y":0}},{"iId":3,"pos":{"x":1,"y":1}},)"
       R"({"iId":4,"pos":{"x":0,"y":1}}],"walls":[{"n1":1,"n2":2},{"n1":2,"n2":3},{"n1":3,"n2":4}],)"
       R"("rooms":[{"wallIds":[0,1,2]}]})",
       "не замкнут"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlanAreaData data;
    // The broken scheme is placed above an acceptable empty bottom storey. A loader that replaced
    // floors while still checking would have lost the open plan by the time it got here.
    data.otherFloorsData.push_back(engine::JsonUtility::FromJson<Serialization::FloorSchemeData>(c.scheme));
    try {
      area->Deserialize(data);
      // Reached only when nothing was thrown. It records the failure without leaving the test, so
      // the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      // Storeys are numbered from 1 in messages, so the first entry of otherFloorsData is storey
      // 2.
      EXPECT_NE(std::string(e.what()).find("Этаж 2"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
    EXPECT_EQ(area->FloorsCount(), 1);
    // Compares addresses: the very same floor object must remain, not an equal one rebuilt in its
    // place.
    EXPECT_EQ(area->FirstFloor(), floor.get());
    EXPECT_EQ(floor->WallsCount(), 3);
    EXPECT_EQ(floor->RoomsCount(), 1);
    // The same scheme loaded into a floor directly changes nothing either.
    EXPECT_THROW(floor->DeserializeScheme(data.otherFloorsData[0]), std::invalid_argument);
    EXPECT_EQ(floor->WallsCount(), 3);
  }
  // A record of another kind is refused with the same exception type, and the open plan is kept
  // here as well.
  EXPECT_THROW(area->Deserialize(Serialization::RoomAreaData{}), std::invalid_argument);
  EXPECT_EQ(floor->WallsCount(), 3);
}

TEST_F(PlanAreaRecords, AttributesAreReplacedOnlyByARecordThatHasSome) {
  area->PlanAttributes.SetAttributes("Стиль", {"лофт"});
  // The empty record carries no attributes, and that is read as nothing to replace rather than as
  // a request to clear them.
  area->Deserialize(PlanAreaData{});
  ASSERT_EQ(area->PlanAttributes.GetAttributes().size(), 1u);
  PlanAreaData data;
  data.planAttributesData = {{"Комнат", {"3"}}, {"Этажей", {"1"}}};
  area->Deserialize(data);
  // Two and not three: the new list takes the place of the old one instead of being appended to
  // it.
  ASSERT_EQ(area->PlanAttributes.GetAttributes().size(), 2u);
  EXPECT_EQ(area->PlanAttributes.GetAttributes()[0].name, "Комнат");
}

TEST_F(PlanAreaRecords, ACopiedFloorHasNewWallIdsAndTheSameNodesRoomsAndMaterials) {
  BuildTwoStoreys();
  PlanArea::PlanFloor* copy = area->AddNewFloor_CopyLast();  // copies the triangle floor
  PlanArea::PlanFloor* source = area->GetFloorAt(1);
  ASSERT_EQ(copy->WallsCount(), source->WallsCount());
  EXPECT_FLOAT_EQ(copy->Height(), 3.0f);
  // Nodes agree in order as well as in id, since both lists are walked with one index.
  for (std::size_t i = 0; i < source->Nodes().size(); ++i) EXPECT_EQ(copy->Nodes()[i]->ID(), source->Nodes()[i]->ID());
  for (std::size_t i = 0; i < source->Walls().size(); ++i)
    EXPECT_NE(copy->Walls()[i]->ObjectID(), source->Walls()[i]->ObjectID());
  ASSERT_EQ(copy->RoomsCount(), 1);
  EXPECT_EQ(copy->Rooms()[0]->RoomName(), "Спальня");

  // CopyWalls replaces what the target holds, so a floor copied onto itself must be left alone or
  // it would lose its own source. The copy from the ground floor just below would reveal such a
  // loss.
  floor->CopyWalls(*floor);  // onto itself: nothing
  PlanArea::PlanFloor* ground = area->GetFloorAt(0);
  copy->CopyWalls(*ground);
  // Still one room: the square has replaced the triangle that was there, not joined it.
  ASSERT_EQ(copy->RoomsCount(), 1);
  EXPECT_FLOAT_EQ(SurfaceOf(copy->Rooms()[0]->RoomMono()->Floor().GO()).metallic, 0.11f);
  EXPECT_EQ(copy->Walls()[2]->wallMono->Shape(), PlanWallMono::WallShape::Bezier);
  // Only the contents are taken over; the target keeps its height of 3.0 although the source is
  // 2.7 high.
  EXPECT_FLOAT_EQ(copy->Height(), 3.0f);
}

TEST_F(PlanAreaRecords, WallsFromTextJoinTheBottomFloorAndShareItsNodes) {
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(2, 0));
  // The text has to name a node that exists on the floor, so the id is read from the wall and
  // spliced into the JSON.
  const std::uint32_t end = wall->N2()->ID();
  const std::string text = R"({"nodesD":[{"iId":)" + std::to_string(end) +
                           R"(,"pos":{"x":9,"y":9}},{"iId":50,"pos":{"x":2,"y":2}}],"walls":[{"n1":)" +
                           std::to_string(end) + R"(,"n2":50,"width":0.1}]})";
  area->AddWallsFromJSON(text);
  ASSERT_EQ(floor->WallsCount(), 2);
  // The text puts the shared node at (9, 9), but a node already on the floor keeps its position of
  // (2, 0). This differs from a repeated id within one record, where the later entry wins.
  EXPECT_EQ(floor->Walls()[1]->N1(), wall->N2());  // shared, and it stays where it was
  EXPECT_FLOAT_EQ(wall->N2()->Position().x, 2);
  const auto back = engine::JsonUtility::FromJson<Serialization::FloorSchemeData>(area->SerializeWallsToJSON());
  EXPECT_EQ(back.walls.size(), 2u);
  // The two ends of the first wall plus node 50; the shared node is written once.
  EXPECT_EQ(back.nodesD.size(), 3u);

  // Two different failures: text cut short fails in parsing, while well-formed text naming a node
  // found neither in it nor on the floor fails the plan's own check. In both cases the wall count
  // stays at 2.
  EXPECT_THROW(area->AddWallsFromJSON("{\"walls\":"), engine::JsonError);
  EXPECT_THROW(area->AddWallsFromJSON(R"({"walls":[{"n1":1,"n2":777}]})"), std::invalid_argument);
  EXPECT_EQ(floor->WallsCount(), 2);
}

TEST_F(PlanAreaRecords, ATemplateOfRoomsBecomesASchemeOfHeightZero) {
  BuildTwoStoreys();
  // With no rooms there is no scheme at all, so a caller has to test for null before using the
  // result.
  EXPECT_EQ(PlanArea::PlanFloor::SerializeRooms({}), nullptr);
  auto scheme = PlanArea::PlanFloor::SerializeRooms(floor->Rooms());
  ASSERT_NE(scheme, nullptr);
  // The storey's own height of 2.7 is not carried into the template.
  EXPECT_FLOAT_EQ(scheme->height, 0);
  EXPECT_EQ(scheme->walls.size(), 4u);  // the free wall is no part of the room
  // The two end nodes of the free wall are left out along with it, leaving four of the floor's
  // six.
  EXPECT_EQ(scheme->nodesD.size(), 4u);
  ASSERT_EQ(scheme->rooms.size(), 1u);
  EXPECT_EQ(scheme->rooms[0].wallIds.size(), 4u);
  EXPECT_EQ(scheme->rooms[0].name, "Гостиная");
}

}  // namespace
}  // namespace plan_testing
