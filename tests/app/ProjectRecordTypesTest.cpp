// Opening a project in the program itself (its start scene, headless) whose records name a type
// the scene has no creation step for: the open logs that type once, with the number of objects
// skipped, and keeps the rest of the room, as it does for a type name it does not know.
#include <gtest/gtest.h>

#include <string>

#include "core/undo/EntitiesManager.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/TypeRegistry.h"
#include "plan/PlanManager.h"
#include "scene/RecordCreation.h"
#include "scene/records/BoxAreaData.h"
#include "scene/records/RoomObjectData.h"
#include "scene/room/RoomObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/start/StartSceneFixture.h"

namespace DuduverudIzeriv::Serialization {
// A record kind of the registry with no creation step in the scene's table.
struct NotMadeObjectData : RoomObjectData {};
}  // namespace DuduverudIzeriv::Serialization

namespace {

using namespace DuduverudIzeriv;
using engine::LogType;

constexpr const char* kKept = "0123456789abcdef0123456789abcdef";

int RoomObjectsWithId(const std::string& id) {
  int n = 0;
  for (RoomObject* ro : engine::World::Current().FindObjectsOfType<RoomObject>(true))
    if (EntitiesExtensions::ToStringN(ro->ObjectID()) == id) ++n;
  return n;
}

TEST(ProjectRecordTypes, ATypeWithoutACreationStepIsLoggedOnceAndTheRoomOpens) {
  engine::TypeRegistry::Global().Register<Serialization::BoxObjectData, Serialization::NotMadeObjectData>(
      "DuduverudIzeriv.Serialization.NotMadeObjectData");
  ASSERT_EQ(RecordCreation::Find(typeid(Serialization::NotMadeObjectData)), nullptr);
  testing_support::StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  PlanManager* plan = engine::World::Current().FindObjectOfType<PlanManager>();
  ASSERT_NE(plan, nullptr);

  // The program's own project, with a piece to keep and three objects it cannot make.
  const std::shared_ptr<Serialization::BoxAreaData> project = plan->Serialize();
  ASSERT_TRUE(project);
  Serialization::RoomObjectData kept;
  kept.objId = kKept;
  kept.layer = 16;
  Serialization::ObjectData notMade = Serialization::RoomObjectData().ToObjectData();
  notMade.dataType = "DuduverudIzeriv.Serialization.NotMadeObjectData";
  Serialization::ObjectData unknown = notMade;
  unknown.dataType = "DuduverudIzeriv.Serialization.NoSuchObjectData";
  project->objects.push_back(notMade);
  project->objects.push_back(kept.ToObjectData());
  project->objects.push_back(notMade);
  project->objects.push_back(unknown);

  testing_support::LogCapture log;
  plan->DeserializeFromJson(engine::JsonUtility::ToJson(*project));
  program.Frames(90);  // the objects come after a frame, its end and one second

  EXPECT_EQ(RoomObjectsWithId(kKept), 1);
  EXPECT_EQ(log.Count(LogType::Warning, "\"DuduverudIzeriv.Serialization.NotMadeObjectData\" has no creation step"), 1);
  EXPECT_TRUE(log.Has(LogType::Warning, "2 objects skipped"));
  EXPECT_TRUE(log.Has(LogType::Warning, "unknown record type \"DuduverudIzeriv.Serialization.NoSuchObjectData\""));
}

}  // namespace
