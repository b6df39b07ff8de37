// Save, open, save: an object of every kind the room makes writes the same bytes after it was
// restored from its own record, so a project does not change a little at every open.

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "scene/RecordCreation.h"
#include "scene/objects/CharacterRoomObject.h"
#include "scene/objects/ConstructorRoomObject.h"
#include "scene/objects/DynamicMeshRoomObject.h"
#include "scene/objects/FacadeRoomObject.h"
#include "scene/objects/LadderObject.h"
#include "scene/objects/PartitionRoomObject.h"
#include "scene/records/BoxObjectData.h"
#include "scene/records/ObjectData.h"
#include "scene/room/RoomArea.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using Placement = RoomObject::ObjectPlacement;

// The first members that differ, for the message.
std::string Difference(const std::string& a, const std::string& b) {
  const nlohmann::json x = nlohmann::json::parse(a), y = nlohmann::json::parse(b);
  std::string out;
  for (auto it = x.begin(); it != x.end(); ++it) {
    if (y.contains(it.key()) && y[it.key()] == it.value()) continue;
    if (it.value().is_object() && y.contains(it.key()) && y[it.key()].is_object()) {
      out += it.key() + ": " + Difference(it.value().dump(), y[it.key()].dump());
      continue;
    }
    out += it.key() + ": " + it.value().dump() + " -> " + (y.contains(it.key()) ? y[it.key()].dump() : "none") + "\n";
  }
  return out;
}

// A kind that gets its furniture component at its first open (partitions and drawn shapes) writes
// that component's state from then on; every kind writes the same bytes from its second save on.
TEST(RecordRoundTrip, EveryKindWritesTheSameBytesOnceOpenedFromItsOwnRecord) {
  using Make = std::function<BoxObject*(RoomArea&)>;
  const struct {
    const char* kind;
    Make make;
    bool componentAtFirstOpen;
  } kinds[] = {
      {"room object", [](RoomArea& r) -> BoxObject* { return r.CreateNewRoomObject(0.8f, 0.5f, 0.6f, nullptr, Placement::Floor, 16); }, false},
      {"partition",
       [](RoomArea& r) -> BoxObject* { return r.CreateNewPartitionRoomObject(2, 1, 0.2f, ExtendedPrimitiveType::Cube, 18, Placement::Floor); },
       true},
      {"torus partition",
       [](RoomArea& r) -> BoxObject* { return r.CreateNewPartitionRoomObject(1, 1, 1, ExtendedPrimitiveType::Torus, 18, Placement::Floor); },
       true},
      {"drawn shape", [](RoomArea& r) -> BoxObject* { return r.CreateNewDynamicMeshRoomObject(1, 1, 1, 16, Placement::Floor); }, true},
      {"constructor", [](RoomArea& r) -> BoxObject* { return r.CreateNewConstructorRoomObject(2, 0.6f, 1.5f, 16, Placement::Floor); }, false},
      {"facade", [](RoomArea& r) -> BoxObject* { return r.CreateNewFacadeRoomObject(0.7f, 0.02f, 0.4f, 16, Placement::Floor); }, false},
      {"character", [](RoomArea& r) -> BoxObject* { return r.CreateNewCharacterObject(Placement::Floor, 16); }, false},
      {"ladder", [](RoomArea& r) -> BoxObject* { return r.CreateNewLadderObject(nullptr, 16); }, false},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.kind);
    engine::World world;
    testing_support::LogCapture log;
    RoomArea* room = SceneObject::Create("Room")->AddComponent<RoomArea>();
    room->Init(3, 10, 10, nullptr, false, 0.1f);
    BoxObject* object = k.make(*room);
    ASSERT_NE(object, nullptr);
    object->GetTransform().SetLocalPosition({1.25f, 0, 2.5f});
    object->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 33, 0));
    world.Step(0.02f);
    // Opening again: the object goes, its id with it, and comes back from its record.
    const auto reopen = [&](const Serialization::ObjectData& saved) {
      room->RemoveBoxObject(object);
      engine::Object::DestroyImmediate(&object->GetSceneObject());
      world.Step(0.02f);
      std::shared_ptr<Serialization::BoxObjectData> record = saved.ToBoxObjectData();
      object = record ? RecordCreation::CreateAndDeserialize(*record, room) : nullptr;
      world.StepFrames(5, 0.02f);
      return object != nullptr;
    };
    const Serialization::ObjectData first = object->Serialize()->ToObjectData();
    ASSERT_TRUE(reopen(first));
    const Serialization::ObjectData second = object->Serialize()->ToObjectData();
    ASSERT_TRUE(reopen(second));
    const Serialization::ObjectData third = object->Serialize()->ToObjectData();
    EXPECT_EQ(third.dataType, first.dataType);
    EXPECT_EQ(third.jsonData, second.jsonData) << Difference(second.jsonData, third.jsonData);
    if (!k.componentAtFirstOpen) {
      EXPECT_EQ(second.jsonData, first.jsonData) << Difference(first.jsonData, second.jsonData);
    }
  }
}

}  // namespace
