// Restoring the room record: order of the steps, the waits, stale restorations, bad text.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/JsonUtility.h"
#include "engine/scene/World.h"
#include "scene/records/ComplexObjectData.h"
#include "tests/scene/room/RoomRecordFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace room_record_testing;
using Serialization::ObjectData;
using Serialization::RoomAreaData;
using engine::LogType;
using testing_support::LogCapture;

// Makes the stored form of a plain room object, which is its type name with its own JSON text. The
// url is empty by default, which matters for the second loading count: such an object has no model
// to wait for.
ObjectData ObjectAt(float x, const std::string& url = "") {
  Serialization::RoomObjectData ro;
  ro.localPosition = {x, 0, 1};
  ro.boxScale = {0.5f, 1, 0.6f};
  ro.URL = url;
  ro.layer = 16;
  return ro.ToObjectData();
}

// The three handlers write into one shared list, so a test can check the order of the steps as
// well as their values. The handlers stay attached for later restorations; a test that opens
// several records clears the list itself where it needs to.
class RoomRecordRestoring : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = engine::SceneObject::Create("Room")->AddComponent<TestRoom>();
    manager->onDeserializeStart.Add([this](RoomArea* area, RoomAreaData*) {
      // The area is null when a restoration starts before any room exists, so a start handler has
      // to check it.
      events.push_back(area ? "start with room" : "start without room");
    });
    manager->onDeserializeEnd.Add([this](RoomArea* area, RoomAreaData*) {
      events.push_back("end " + std::to_string(area ? area->BoxObjects().size() : 0));
    });
    manager->onStartLoadingObjects.Add([this](int count, bool first) {
      events.push_back("count " + std::to_string(count) + (first ? " first" : ""));
    });
  }
  std::shared_ptr<RoomAreaData> Record(int objects) {
    auto data = std::make_shared<RoomAreaData>();
    data->width = 4, data->height = 2.8f, data->length = 5;
    for (int i = 0; i < objects; ++i) data->objects.push_back(ObjectAt(0.5f + i));
    return data;
  }
  // 80 frames of 1/60 s make about 1.33 s, which is past the one second wait with some frames to
  // spare.
  void WaitOneSecondAndMore() { world.StepFrames(80, 1.0f / 60.0f); }
  // Gives 0 while there is no room yet, so it can be called at any point of a restoration.
  size_t Objects() const { return manager->Room() ? manager->Room()->BoxObjects().size() : 0; }

  engine::World world;
  LogCapture log;
  TestRoom* manager = nullptr;
  std::vector<std::string> events;
};

// Follows one restoration from start to end. Deserialize returns with just the start event raised,
// and the objects are still absent after ten frames. Once the wait is over they are created, the
// end handlers see all three, and the complete handlers run.
TEST_F(RoomRecordRestoring, WithoutCatalogsTheObjectsComeAfterAFrameItsEndAndOneSecond) {
  FakeLoadingView view;
  FakeCamera camera;
  Provide<IProjectLoadingView> p1(&view);
  Provide<IRoomCameraRecord> p2(&camera);
  int completed = 0;
  manager->onDeserializeComplete.Add([&] { ++completed; });
  manager->Deserialize(Record(3));
  EXPECT_EQ(events, (std::vector<std::string>{"start without room"}));
  EXPECT_TRUE(manager->IsDeserializing());
  world.StepFrames(10);
  EXPECT_EQ(Objects(), 0u);
  WaitOneSecondAndMore();
  EXPECT_EQ(Objects(), 3u);
  // The first count is the number of records, 3. The second counts models still to arrive and is 0
  // here, because none of the three has a url.
  EXPECT_EQ(events, (std::vector<std::string>{"start without room", "count 3 first", "end 3", "count 0"}));
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(camera.restored.has_value());
  EXPECT_TRUE(manager->Room()->Deserialized);
  EXPECT_EQ(manager->updateWallsCalls, 1);
  EXPECT_FALSE(manager->IsDeserializing());
  EXPECT_FALSE(manager->LastLoadIncomplete());
  ASSERT_GE(view.calls.size(), 2u);
  EXPECT_EQ(view.calls[0], "show 0.25 block");
  EXPECT_EQ(view.calls[1], "hide");
  EXPECT_FLOAT_EQ(manager->Room()->Width(), 4);
}

// Complete handlers are used up by the restoration that calls them. Code that wants to hear of the
// next one must add its handler again, unlike the start and end handlers.
TEST_F(RoomRecordRestoring, CompleteHandlersRunOnceAndNotAtTheNextRestoration) {
  int completed = 0;
  manager->onDeserializeComplete.Add([&] { ++completed; });
  manager->Deserialize(Record(1));
  WaitOneSecondAndMore();
  manager->Deserialize(Record(1));
  WaitOneSecondAndMore();
  EXPECT_EQ(completed, 1);
}

struct FakeQuality : IQualitySettings {
  int applied = 0;
  void OnQualityUpdated() override { ++applied; }
};

// If the record names catalogs and automatic replacement is on, the objects wait for the catalogs'
// callback and not for the clock. More than a second passes here without any object.
TEST_F(RoomRecordRestoring, WithAutomaticCatalogsTheObjectsWaitForTheCatalogs) {
  FakeCatalogs catalogs;
  FakeQuality quality;
  Provide<IProjectCatalogs> p(&catalogs);
  Provide<IQualitySettings> q(&quality);
  auto data = Record(2);
  data->projectData.companyName = "Другая";
  data->projectData.usedFurnitureCatalogs.resize(1);
  manager->Deserialize(data);
  EXPECT_EQ(catalogs.company, "Другая");
  ASSERT_EQ(catalogs.pending.size(), 1u);
  WaitOneSecondAndMore();
  EXPECT_EQ(Objects(), 0u);
  // Plays the arrival of the catalogs. The two objects are there when the call returns, with no
  // further frame needed.
  catalogs.pending[0]();
  EXPECT_EQ(Objects(), 2u);
  EXPECT_EQ(quality.applied, 0);  // only the timed wait applies the quality again

  // Without automatic replacement, or without catalogs in the record, the plain wait applies.
  catalogs.replace = false;
  manager->Deserialize(Record(1));
  WaitOneSecondAndMore();
  EXPECT_EQ(Objects(), 1u);
  // Still the one request from the first record, so the second restoration did not ask for
  // catalogs.
  EXPECT_EQ(catalogs.pending.size(), 1u);
  EXPECT_EQ(quality.applied, 1);
}

TEST_F(RoomRecordRestoring, ASecondOpenMakesTheFirstStaleSoTheirObjectsNeverMix) {
  FakeCatalogs catalogs;
  Provide<IProjectCatalogs> p(&catalogs);
  auto first = Record(5);
  first->projectData.companyName = "A";
  auto second = Record(2);
  second->projectData.companyName = "B";
  manager->Deserialize(first);
  manager->Deserialize(second);
  ASSERT_EQ(catalogs.pending.size(), 2u);
  // The callbacks are run in reverse order. The second record gives 2 objects, and the late
  // callback of the first must leave them at 2 and not bring in its own 5.
  catalogs.pending[1]();
  EXPECT_EQ(Objects(), 2u);
  catalogs.pending[0]();  // the first project's catalogs arrive late
  EXPECT_EQ(Objects(), 2u);
  EXPECT_TRUE(log.Has(LogType::Log, "dropped"));

  // The same with the timed wait.
  catalogs.replace = false;
  manager->Deserialize(Record(4));
  world.StepFrames(30);
  // Opened while the record of four may still be waiting. The final count of 1 shows that none of
  // those four is in the room.
  manager->Deserialize(Record(1));
  WaitOneSecondAndMore();
  EXPECT_EQ(Objects(), 1u);
}

// Each handler's exception is caught and logged on its own, so a failing start handler does not
// keep the objects from loading and a failing end handler does not keep the complete handlers from
// running.
TEST_F(RoomRecordRestoring, HandlerErrorsAreLoggedAndTheRestorationGoesOn) {
  manager->onDeserializeStart.Add([](RoomArea*, RoomAreaData*) { throw std::runtime_error("start handler"); });
  manager->onDeserializeEnd.Add([](RoomArea*, RoomAreaData*) { throw std::runtime_error("end handler"); });
  int completed = 0;
  manager->onDeserializeComplete.Add([&] { ++completed; });
  manager->Deserialize(Record(2));
  WaitOneSecondAndMore();
  EXPECT_EQ(Objects(), 2u);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(log.Has(LogType::Exception, "start handler"));
  EXPECT_TRUE(log.Has(LogType::Exception, "end handler"));
}

// No frames are stepped in this test: these parts are applied inside Deserialize itself, before
// the objects come.
TEST_F(RoomRecordRestoring, LightPlanSettingsAndViewsAreRestoredAtOnce) {
  FakePlanSettings plan;
  FakeViews views;
  Provide<IPlanRecordSettings> p1(&plan);
  Provide<ISavedViewsRecord> p2(&views);
  auto data = Record(0);
  data->lightData.intensity = 2;
  data->lightData.ceilShadow = false;
  data->planSettingsData.groundIsActive = true;
  data->planSettingsData.whitePlaneIsActive = false;
  manager->Deserialize(data);
  EXPECT_TRUE(plan.ground);
  EXPECT_FALSE(plan.whitePlane);
  EXPECT_FALSE(plan.ceil);
  EXPECT_FALSE(views.restored.has_value());  // no saved views in the record

  plan.ceil = true;
  // A record whose light is left at its defaults counts as having none, so the switch set by hand
  // just above must not be overwritten.
  data = Record(0);  // no light: the ceiling switch stays
  data->cameraPositionsData.positions.resize(3);
  manager->Deserialize(data);
  EXPECT_TRUE(plan.ceil);
  ASSERT_TRUE(views.restored.has_value());
  EXPECT_EQ(views.restored->positions.size(), 3u);
}

// A saved material of one colour.
void Colour(Serialization::MaterialContainerData& mc, const engine::Color& c) {
  mc.albedoColorR = c.r;
  mc.albedoColorG = c.g;
  mc.albedoColorB = c.b;
  mc.albedoColorA = c.a;
}

// Materials are matched by index up to the shorter of the two lists. With 2 entries for 4 walls,
// walls 0 and 1 change and wall 2 keeps its 0.1; with 6 entries, the last two have no wall and are
// passed over.
TEST_F(RoomRecordRestoring, WallMaterialsApplyWhereBothSidesHaveThem) {
  manager->CreateRoom();
  for (int i = 0; i < 4; ++i) manager->WallMaterial(i).SetColor({0.1f, 0.1f, 0.1f, 1}, false);
  auto data = Record(0);
  data->wallMaterials.resize(2);
  Colour(data->wallMaterials[0], {1, 0, 0, 1});
  Colour(data->wallMaterials[1], {0, 1, 0, 1});
  Colour(data->floorMaterial, {0, 0, 1, 1});
  manager->Deserialize(data);
  WaitOneSecondAndMore();
  EXPECT_FLOAT_EQ(manager->WallMaterial(0).albedoColorR, 1);
  EXPECT_FLOAT_EQ(manager->WallMaterial(1).albedoColorG, 1);
  EXPECT_FLOAT_EQ(manager->WallMaterial(2).albedoColorR, 0.1f);  // no entry: kept
  EXPECT_FLOAT_EQ(manager->FloorMaterial().albedoColorB, 1);

  data = Record(0);
  data->wallMaterials.resize(6);  // extra entries are ignored
  for (auto& mc : data->wallMaterials) Colour(mc, {0, 0, 0, 1});
  manager->Deserialize(data);
  WaitOneSecondAndMore();
  EXPECT_FLOAT_EQ(manager->WallMaterial(3).albedoColorR, 0);
}

// The first count takes every record: 8 chairs, 1 object without a url and 1 complex object make
// 10. The second takes 8 for the chairs, 0 for the object without a url, and 6 for the complex
// object, which counts itself and its 5 members although they have no url: 14.
TEST_F(RoomRecordRestoring, TheSecondCountTakesModelsThatWillArrive) {
  auto data = Record(0);
  for (int i = 0; i < 8; ++i) data->objects.push_back(ObjectAt(0.2f * i, "Models/chair"));
  data->objects.push_back(ObjectAt(3));  // no model address: counts for nothing
  Serialization::ComplexObjectData co;
  co.URL = "Models/kitchen";
  for (int i = 0; i < 5; ++i) co.innerObjects.push_back(ObjectAt(1));
  data->objects.push_back(co.ToObjectData());
  manager->Deserialize(data);
  WaitOneSecondAndMore();
  EXPECT_NE(std::find(events.begin(), events.end(), "count 10 first"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "count 14"), events.end());

  Serialization::ComplexObjectData bare;  // a complex object without a model counts for nothing
  bare.innerObjects.resize(4);
  events.clear();
  data = Record(0);
  // The bare complex object gives 0 in spite of its four members and the chair gives 1, so the
  // second count is 1.
  data->objects = {bare.ToObjectData(), ObjectAt(1, "Models/chair")};
  manager->Deserialize(data);
  WaitOneSecondAndMore();
  EXPECT_NE(std::find(events.begin(), events.end(), "count 1"), events.end());
}

// Text that cannot be read must fail before the present room is touched. The cases are empty text,
// a record cut in half, valid JSON that is not an object, and an object that breaks off after a
// key.
TEST_F(RoomRecordRestoring, BadTextIsReportedAndTheSceneIsKept) {
  FakeLoadingView view;
  Provide<IProjectLoadingView> p(&view);
  manager->Deserialize(Record(2));
  WaitOneSecondAndMore();
  const std::string good = engine::JsonUtility::ToJson(*Record(1));
  const std::string cases[] = {"", good.substr(0, good.size() / 2), "[1,2,3]", "\"room\"", "{\"objects\":"};
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    // Both logs are emptied for each case, so an error from the case before cannot satisfy the
    // checks. The single call expected is the failure message, with no loading screen shown first.
    view.calls.clear();
    log.Clear();
    manager->DeserializeFromJson(text);
    WaitOneSecondAndMore();
    EXPECT_EQ(Objects(), 2u);
    EXPECT_TRUE(log.Has(LogType::Error, "the scene is kept"));
    ASSERT_EQ(view.calls.size(), 1u);
    EXPECT_EQ(view.calls[0].rfind("failed ", 0), 0u);
  }
}

// The log may hold the room's name and the byte count of the text, but not its content. The user
// id serves as a marker that is searched for in each entry.
TEST_F(RoomRecordRestoring, TheLogNamesTheProjectAndItsSizeNeverItsText) {
  auto data = Record(1);
  data->userData.userId = "secret-user-id";
  const std::string json = engine::JsonUtility::ToJson(*data);
  manager->roomName = "Кухня";
  manager->DeserializeFromJson(json);
  WaitOneSecondAndMore();
  EXPECT_EQ(Objects(), 1u);
  EXPECT_TRUE(log.Has(LogType::Log, "DeserializeFromJson Кухня, " + std::to_string(json.size()) + " bytes"));
  for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find("secret-user-id"), std::string::npos);
}

// An entry of an unknown type does not stop the others: the two good objects are loaded, the user
// is told, and the incomplete mark is set. The next complete restoration takes the mark away.
TEST_F(RoomRecordRestoring, AnIncompleteOpenIsToldAndMarked) {
  FakeLoadingView view;
  Provide<IProjectLoadingView> p(&view);
  auto data = Record(2);
  ObjectData unknown;
  unknown.dataType = "DuduverudIzeriv.Serialization.NoSuchObjectData";
  unknown.jsonData = "{}";
  data->objects.push_back(unknown);
  manager->Deserialize(data);
  WaitOneSecondAndMore();
  EXPECT_EQ(Objects(), 2u);
  EXPECT_TRUE(manager->LastLoadIncomplete());
  EXPECT_NE(std::find_if(view.calls.begin(), view.calls.end(),
                         [](const std::string& c) { return c.rfind("failed ", 0) == 0; }),
            view.calls.end());
  manager->Deserialize(Record(1));
  WaitOneSecondAndMore();
  EXPECT_FALSE(manager->LastLoadIncomplete());
}

}  // namespace
