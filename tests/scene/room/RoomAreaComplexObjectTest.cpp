/*
 * Checks that a room area builds a complex object from its saved JSON text and turns down text it
 * cannot use. The fixture makes a bare room, and records are wrapped into text the way the area
 * reads them.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/JsonUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/records/ObjectData.h"
#include "scene/records/RoomObjectData.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomArea.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;

class RoomAreaComplexObject : public ::testing::Test {
 protected:
  void SetUp() override {
    room = SceneObject::Create("Room")->AddComponent<RoomArea>();
    room->Init(3, 6, 4, nullptr, false, 0.15f);
  }
  // The wrapper holds the record's type name and the record itself as JSON text inside a string,
  // so there are two layers that can fail to read.
  static std::string Wrapped(const Serialization::BoxObjectData& record) {
    return engine::JsonUtility::ToJson(record.ToObjectData());
  }

  engine::World world;
  testing_support::LogCapture log;
  RoomArea* room = nullptr;
};

TEST_F(RoomAreaComplexObject, ASavedComplexObjectIsRebuiltInTheArea) {
  Serialization::ComplexObjectData data;
  // Written as 32 hex digits without dashes, the form ToStringN gives back below.
  data.objId = "0123456789abcdef0123456789abcdef";
  data.localPosition = Vector3(1, 0, 2);
  data.boxScale = Vector3(2, 1, 0.6f);
  data.layer = 20;
  ComplexObject* co = room->CreateNewComplexObject(Wrapped(data));
  ASSERT_NE(co, nullptr);
  EXPECT_EQ(co->ObjectID().ToStringN(), data.objId);
  testing_support::ExpectNear(co->GetTransform().GetLocalPosition(), Vector3(1, 0, 2));
  EXPECT_EQ(room->RoomObjects().size(), 1u);
  EXPECT_EQ(room->RoomObjects()[0], co);
}

// The cases fail at different points: the outer text, the type name, the kind of record, and the
// inner text. The plain room object is a valid record and is refused only for its kind.
TEST_F(RoomAreaComplexObject, UnusableInputGivesNoneAndCreatesNothing) {
  Serialization::RoomObjectData plain;
  plain.URL = "models/chair";
  struct Case {
    const char* name;
    std::string json;
  };
  const Case cases[] = {
      {"empty", ""},
      {"broken", "{\"dataType\":"},
      {"not an object", "[1,2]"},
      {"unknown type", R"({"dataType":"DuduverudIzeriv.Serialization.Nothing","jsonData":"{}"})"},
      {"another record kind", Wrapped(plain)},
      {"record text that does not read",
       R"({"dataType":"DuduverudIzeriv.Serialization.ComplexObjectData","jsonData":"{\"objId\":"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(room->CreateNewComplexObject(c.json), nullptr);
    // Looks at all boxes, not just room objects, so a half-made object left behind would show.
    EXPECT_TRUE(room->BoxObjects().empty());
  }
}

}  // namespace
