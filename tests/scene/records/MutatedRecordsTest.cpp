// Records of every common kind, mutated the way a damaged or hand-edited project file is (numbers
// turned absurd or into strings that are no number, values of the wrong type, keys gone, text cut
// off), opened through the room's open path. The inputs are made here from a fixed seed, so a
// failure names a case that can be made again. Nothing may throw out of the open, and no object
// may end with a pose that is no number.

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "scene/box/BoxObject.h"
#include "scene/objects/ConstructorRoomObject.h"
#include "scene/objects/DynamicMeshRoomObject.h"
#include "scene/objects/FacadeRoomObject.h"
#include "scene/objects/PartitionRoomObject.h"
#include "scene/records/ObjectData.h"
#include "scene/room/RoomArea.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using Placement = RoomObject::ObjectPlacement;

bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The values a mutation puts in place of a number.
const nlohmann::json kOddValues[] = {1e30,     -1e30,      3.4e38,  1e300,  -1,     4294967295.0, 4294967296.0,
                                     "NaN",    "Infinity", "-Infinity", "1.5", true,   nullptr,      nlohmann::json::array(),
                                     nlohmann::json::object(), 0,    -0.0,    1e-45,  2147483648.0};

// Every number (and a few other leaves) of the value, in document order.
void Leaves(nlohmann::json& value, std::vector<nlohmann::json*>& out) {
  std::vector<nlohmann::json*> stack{&value};
  while (!stack.empty()) {
    nlohmann::json* v = stack.back();
    stack.pop_back();
    if (v->is_structured()) {
      for (auto& child : *v) stack.push_back(&child);
    } else {
      out.push_back(v);
    }
  }
}

std::string Mutate(const std::string& text, std::mt19937& random) {
  std::uniform_int_distribution<int> kind(0, 9);
  const int k = kind(random);
  if (k == 9) {  // cut off anywhere
    return text.substr(0, std::uniform_int_distribution<std::size_t>(0, text.size())(random));
  }
  nlohmann::json record = nlohmann::json::parse(text);
  std::vector<nlohmann::json*> leaves;
  Leaves(record, leaves);
  if (leaves.empty()) return text;
  const int changes = 1 + (k % 3);
  for (int i = 0; i < changes; ++i) {
    nlohmann::json* leaf = leaves[std::uniform_int_distribution<std::size_t>(0, leaves.size() - 1)(random)];
    *leaf = kOddValues[std::uniform_int_distribution<std::size_t>(0, std::size(kOddValues) - 1)(random)];
  }
  if (k == 8 && record.is_object() && !record.empty()) {  // a key gone
    auto it = record.begin();
    std::advance(it, std::uniform_int_distribution<std::size_t>(0, record.size() - 1)(random));
    record.erase(it);
  }
  return record.dump();
}

TEST(MutatedRecords, OpenWithoutThrowingAndLeaveNoPoseThatIsNoNumber) {
  engine::World world;
  testing_support::LogCapture log;
  RoomArea* room = SceneObject::Create("Room")->AddComponent<RoomArea>();
  room->Init(3, 10, 10, nullptr, false, 0.1f);
  // One object of each kind, saved as a project saves it.
  std::vector<Serialization::ObjectData> seeds;
  for (BoxObject* bo : std::vector<BoxObject*>{
           room->CreateNewRoomObject(0.8f, 0.5f, 0.6f, nullptr, Placement::Floor, 16),
           room->CreateNewPartitionRoomObject(2, 1, 0.2f, ExtendedPrimitiveType::Cube, 18, Placement::Floor),
           room->CreateNewDynamicMeshRoomObject(1, 1, 1, 16, Placement::Floor),
           room->CreateNewConstructorRoomObject(2, 0.6f, 1.5f, 16, Placement::Floor),
           room->CreateNewFacadeRoomObject(0.7f, 0.02f, 0.4f, 16, Placement::Floor),
       }) {
    bo->GetTransform().SetLocalPosition({1, 0, 2});
    Serialization::ObjectData od = bo->Serialize()->ToObjectData();
    nlohmann::json record = nlohmann::json::parse(od.jsonData);
    record["objId"] = "";  // each copy gets an id of its own
    od.jsonData = record.dump();
    seeds.push_back(od);
  }
  room->DestroyBoxObjects();
  world.Step(0.02f);

  std::mt19937 random(20261227);
  constexpr int kRounds = 40, kPerRound = 25;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<Serialization::ObjectData> list;
    for (int i = 0; i < kPerRound; ++i) {
      Serialization::ObjectData od = seeds[static_cast<std::size_t>(i) % seeds.size()];
      od.jsonData = Mutate(od.jsonData, random);
      list.push_back(od);
    }
    SCOPED_TRACE("round " + std::to_string(round));
    int failures = 0;
    EXPECT_NO_THROW(BoxArea::DeserializeObjects(list, *room, &failures));
    world.StepFrames(2, 0.02f);
    for (BoxObject* bo : room->BoxObjects()) {
      const engine::Transform& t = bo->GetTransform();
      EXPECT_TRUE(Finite(t.GetLocalPosition()) && Finite(t.GetLocalScale()) && Finite(t.GetPosition()))
          << bo->GetSceneObject().GetName();
      EXPECT_TRUE(Finite(bo->Size())) << bo->GetSceneObject().GetName();
    }
    room->DestroyBoxObjects();
    world.Step(0.02f);
  }
}

}  // namespace
