/*
 * Covers two kinds of saved data: a kitchen's record, which is valid only with a main complex
 * object, and plan attributes, which are titles with lists of values. The kitchen tests go from
 * the refusal on both sides to a full trip through JSON; the attribute tests cover replacing,
 * matching and clearing. No state passes from one test to the next through the objects made here.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/JsonUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "scene/records/PlanAttributes.h"
#include "scene/records/RoomAreaData.h"
#include "scene/room/KitchenArea.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using namespace DuduverudIzeriv::Serialization;
using engine::Vector3;
using testing_support::ExpectNear;
using testing_support::LogCapture;

TEST(KitchenRecord, AKitchenWithoutItsMainComplexObjectCannotBeWrittenOrRead) {
  engine::World world;
  LogCapture log;
  auto* kitchen = engine::SceneObject::Create("Kitchen")->AddComponent<KitchenArea>();
  kitchen->Init(3, 4, 4, nullptr, false, 0.15f);
  // Caught by hand so that the message can be compared too. Writing without the object is a
  // logic_error, a mistake of the caller; reading a record without it is a runtime_error, a fault
  // in the data.
  try {
    kitchen->Serialize();
    // Reached only if nothing was thrown; without it the test would pass silently in that case.
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "You must create Main ComplexObject first");
  }
  KitchenAreaData empty;
  EXPECT_FALSE(empty.HasMainComplexObject());
  try {
    KitchenArea::DeserializeGarniture(empty, *kitchen);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Kitchen Serialized Data Corrupted");
  }
}

TEST(KitchenRecord, TheMainComplexObjectIsWrittenAndBuiltAgain) {
  engine::World world;
  LogCapture log;
  auto* kitchen = engine::SceneObject::Create("Kitchen")->AddComponent<KitchenArea>();
  kitchen->Init(3, 4, 4, nullptr, false, 0.15f);
  ComplexObject* set = kitchen->CreateNewComplexObject(20);
  set->GetTransform().SetLocalPosition({1, 0, 2});
  // The test names the main object itself, and the record takes it from this field.
  kitchen->mainComplexObject = set;
  // Serialize returns a pointer to a base record, so the cast also checks that a kitchen writes
  // its own kind.
  auto data = std::dynamic_pointer_cast<KitchenAreaData>(kitchen->Serialize());
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->HasMainComplexObject());
  const auto read = engine::JsonUtility::FromJson<KitchenAreaData>(engine::JsonUtility::ToJson(*data));
  auto* room = engine::SceneObject::Create("Room")->AddComponent<RoomArea>();
  room->Init(3, 6, 6, nullptr, false, 0.15f);
  // The target is a plain room and not a kitchen: the set can be built in another area, and keeps
  // its local position.
  ComplexObject* built = KitchenArea::DeserializeGarniture(read, *room);
  ASSERT_NE(built, nullptr);
  ExpectNear(built->GetTransform().GetLocalPosition(), Vector3(1, 0, 2));
}

TEST(PlanAttributesTest, SetAttributesKeepsOneEntryPerTitleAndLogsThem) {
  LogCapture log;
  PlanAttributes attrs;
  attrs.SetAttributes("Назначение помещения", {"Спальня"});
  // The second call under the same title replaces the values and does not add to them, so
  // "Спальня" is gone.
  attrs.SetAttributes("Назначение помещения", {"Кухня", "Столовая"});
  ASSERT_EQ(attrs.GetAttributes().size(), 1u);
  EXPECT_EQ(attrs.GetAttributes()[0].attributes, (std::vector<std::string>{"Кухня", "Столовая"}));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Attribute Назначение помещенияvalues: "));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Столовая"));
}

TEST(PlanAttributesTest, HaveAttributesMatchesOneValueUnderOneTitle) {
  PlanAttributes tagged, kitchenOnly, none;
  tagged.SetAttributes("T", {"B"});
  kitchenOnly.SetAttributes("Назначение помещения", {"Кухня"});
  // One common value under the title is enough: the filter allows A or B and the plan has only B.
  const PlanAttributes::Filter filter = {{"T", {"A", "B"}}};
  EXPECT_TRUE(tagged.HaveAttributes(filter));
  EXPECT_FALSE(kitchenOnly.HaveAttributes(filter));
  EXPECT_FALSE(none.HaveAttributes(filter));
  // An empty filter matches nothing, even when the plan has attributes.
  EXPECT_FALSE(tagged.HaveAttributes({}));
  EXPECT_FALSE(none.HasList());
  // This call has a side effect: it creates the missing list, so HasList changes from false to
  // true around it.
  EXPECT_TRUE(none.ToDictionary().empty());
  EXPECT_TRUE(none.HasList());  // an empty list is left behind
  tagged.SetAttributes("T", {"C"});
  EXPECT_EQ(tagged.ToDictionary().at("T"), (std::vector<std::string>{"C"}));
  tagged.ClearAttributes();
  EXPECT_TRUE(tagged.GetAttributes().empty());
}

}  // namespace
