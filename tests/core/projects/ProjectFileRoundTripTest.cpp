// A room saved by the projects front into the compressed project file and opened again in a
// fresh scene comes back with the same objects, ids, poses, sizes, materials and user data.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/base/OnlineUtils.h"
#include "core/projects/RoomSaver.h"
#include "editor/RoomTestGUI.h"
#include "engine/scene/World.h"
#include "plan/PlanManager.h"
#include "projects/FileJsonSaver.h"
#include "scene/records/ComplexObjectData.h"
#include "tests/scene/room/RoomRecordFixture.h"
#include "tests/core/projects/ProjectFileFixture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace room_record_testing;
using ProjectSaver::RoomSaver;
using project_file_testing::FakeMode;
using engine::SceneObject;
using engine::Vector3;
using testing_support::ExpectNear;
namespace fs = std::filesystem;

// The plan mode's manager with a room of four walls and two slabs, as the room manager makes it.
class TestPlan : public PlanManager {
 public:
  // Filled in the order Forward, Left, Back, Right, so walls[2] in the tests is the back wall.
  std::vector<engine::Handle<SceneObject>> walls;
  void CreateRoom() override {
    // A second call must leave the room alone; otherwise it would replace the area and append four
    // more walls to the list.
    if (room.Exists()) return;
    RoomArea* area = SceneObject::Create("RoomArea")->AddComponent<RoomArea>();
    area->Init(height, length, width, &GetTransform(), false, wallWidth);
    room = area;
    for (const char* name : {"Forward", "Left", "Back", "Right"}) walls.emplace_back(Surface(name));
    floor = Surface("Floor");
    roof = Surface("Roof");
  }
  // Null until CreateRoom has run, which lets a test see whether an open made the room.
  RoomArea* Room() const override { return room.Get(); }
  std::vector<SceneObject*> WallObjects() const override {
    std::vector<SceneObject*> out;
    for (const auto& w : walls) out.push_back(w.Get());
    return out;
  }
  // Works just for objects made by Surface(): the component is dereferenced without a check.
  MaterialContainer& Material(SceneObject* go) const { return go->GetComponent<FakeSurface>()->mc; }

 private:
  // A bare object with no mesh work, carrying the FakeSurface whose material the tests paint and
  // read back.
  static SceneObject* Surface(const char* name) {
    SceneObject* go = SceneObject::Create(name);
    go->AddComponent<FakeSurface>();
    return go;
  }
};

// Unlike PlanScene, this one makes no room. A test that needs one calls CreateRoom itself, and a
// test of opening leaves it to the load.
struct Scene {
  engine::World world;
  TestPlan* plan = nullptr;
  RoomSaver* saver = nullptr;
  Scene() {
    plan = SceneObject::Create("Plan")->AddComponent<TestPlan>();
    auto* mode = SceneObject::Create("Mode")->AddComponent<FakeMode>();
    mode->plan = plan;
    saver = SceneObject::Create("Saver")->AddComponent<RoomSaver>();
    saver->planProjectManager = mode;
    world.Step(0.02f);
  }
};

// Held by value, so that a description outlives the scene it was taken from.
struct SavedObject {
  std::string id, user, url;
  Vector3 position, size, euler;
  int layer = 0;
};

// Follows the area's object order and reads poses relative to the parent. The rotation is kept as
// Euler angles, so a failure prints readable numbers.
std::vector<SavedObject> Describe(RoomArea& area) {
  std::vector<SavedObject> out;
  for (BoxObject* bo : area.BoxObjects()) {
    SavedObject s;
    s.id = bo->ObjectID().ToStringN();
    s.user = bo->UserID();
    s.url = bo->url;
    s.position = bo->GetTransform().GetLocalPosition();
    s.euler = bo->GetTransform().GetLocalRotation().EulerAngles();
    s.size = bo->Size();
    s.layer = bo->MainLayer();
    out.push_back(s);
  }
  return out;
}

void ExpectSameObjects(const std::vector<SavedObject>& after, const std::vector<SavedObject>& before) {
  // A failed assertion returns from this helper and not from the test, but it does keep the loop
  // from indexing past a shorter list.
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(after[i].id, before[i].id);
    EXPECT_EQ(after[i].user, before[i].user);
    EXPECT_EQ(after[i].url, before[i].url);
    EXPECT_EQ(after[i].layer, before[i].layer);
    ExpectNear(after[i].position, before[i].position);
    ExpectNear(after[i].size, before[i].size);
    // Looser than the default because the angles are worked out from a quaternion, where rounding
    // shows more, as with the yaw of 33.
    ExpectNear(after[i].euler, before[i].euler, 1e-3f);
  }
}

using ProjectFileRoundTrip = project_file_testing::ProjectFileTest;

TEST_F(ProjectFileRoundTrip, ASavedRoomOpensInAFreshSceneAsItWas) {
  const fs::path path = dir / "Кухня.qzx";
  std::vector<SavedObject> before;
  FakeUser user;
  // Provided outside the scene's block, so a project user is there both for the save and for the
  // open.
  Provide<IProjectUser> who(&user);
  {
    Scene a;
    a.plan->CreateRoom();
    RoomArea& area = *a.plan->Room();
    const struct {
      Vector3 pos;
      float yaw;
      Vector3 size;
      int layer;
      // The rows differ in position, yaw and size so that mixed-up objects would show. The third
      // stands off the floor at 1.2 and has an empty user id, which must come back empty.
      const char* user;
    } items[] = {{{1, 0, 1}, 0, {0.6f, 0.9f, 0.6f}, 16, "u1"},
                 {{2.5f, 0, 3}, 90, {1.2f, 0.8f, 0.5f}, 17, "u2"},
                 {{0.5f, 1.2f, 4}, 33, {0.3f, 0.3f, 0.3f}, 16, ""}};
    for (const auto& it : items) {
      // The size is passed as y, z, x: the second row, 1.2 by 0.8 by 0.5, goes in as 0.8, 0.5,
      // 1.2.
      RoomObject* ro = area.CreateNewRoomObject(it.size.y, it.size.z, it.size.x, nullptr,
                                                RoomObject::ObjectPlacement::Floor, it.layer);
      ro->GetTransform().SetLocalPosition(it.pos);
      ro->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, it.yaw, 0));
      ro->SetUserID(it.user);
    }
    a.plan->Material(a.plan->walls[2].Get()).SetColor({0.2f, 0.4f, 0.6f, 1}, false);
    a.plan->Material(a.plan->floor.Get()).SetColor({0.9f, 0.8f, 0.7f, 1}, false);
    // Read from the live objects rather than from the table above, so the comparison is between
    // scene and scene.
    before = Describe(area);
    ASSERT_EQ(before.size(), 3u);
    a.saver->AutoSaveToFile(path.string());
  }

  // The file is the compressed container.
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first iterator are needed: without them the line would
  // declare a function instead of a string.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 2u);
  // 1f 8b are the two bytes that open a gzip stream. The cast matters where char is signed: 0x8b
  // would read as -117 there and never equal 139.
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x1f);
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0x8b);
  const std::string text = Network::OnlineUtils::StrFromGzipArray(bytes).value();
  EXPECT_EQ(nlohmann::json::parse(text)["userData"]["userId"], "user-42");

  Scene b;
  project_file_testing::OpenFile(b.world, *b.saver, path);
  // The fresh scene had no room, so a room here was made by the open itself.
  ASSERT_NE(b.plan->Room(), nullptr);
  ExpectSameObjects(Describe(*b.plan->Room()), before);
  EXPECT_FLOAT_EQ(b.plan->Material(b.plan->walls[2].Get()).albedoColorG, 0.4f);
  EXPECT_FLOAT_EQ(b.plan->Material(b.plan->floor.Get()).albedoColorR, 0.9f);
  EXPECT_FALSE(b.plan->LastLoadIncomplete());
  ASSERT_EQ(b.saver->LocalProjects().size(), 1u);
  // The opened file joins the local projects under its name without the folder and the extension.
  EXPECT_EQ(b.saver->LocalProjects()[0].first, "Кухня");
}

// Long enough for the records to be read on worker threads while the room is rebuilt.
TEST_F(ProjectFileRoundTrip, ALargeRoomOpensInOrderAndLosesOnlyItsBrokenRecord) {
  const fs::path path = dir / "Зал.qzx";
  // kBroken is an index well inside the list, so there are good records on both sides of the
  // damaged one.
  constexpr int kObjects = 150, kBroken = 70;
  std::vector<SavedObject> before;
  {
    Scene a;
    a.plan->CreateRoom();
    RoomArea& area = *a.plan->Room();
    for (int i = 0; i < kObjects; ++i) {
      RoomObject* ro = area.CreateNewRoomObject(0.5f, 0.4f, 0.3f, nullptr, RoomObject::ObjectPlacement::Floor, 16);
      // Position and url both depend on i, x running from 0.2 to 3.18, so two objects that changed
      // places would be caught.
      ro->GetTransform().SetLocalPosition({0.2f + 0.02f * static_cast<float>(i), 0, 1});
      ro->url = "Models/item_" + std::to_string(i);
    }
    before = Describe(area);
    a.saver->AutoSaveToFile(path.string());
  }
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  nlohmann::json room = nlohmann::json::parse(Network::OnlineUtils::StrFromGzipArray(bytes).value());
  ASSERT_EQ(room["objects"].size(), static_cast<std::size_t>(kObjects));
  // An object's jsonData is a string with JSON of its own. Cutting it short spoils this record
  // while the text around it still parses.
  room["objects"][kBroken]["jsonData"] = "{\"URL\":";
  // The expected list loses the same entry: 149 remain, and item_71 moves up to index 70.
  before.erase(before.begin() + kBroken);

  Scene b;
  // The altered text goes straight to the saver; the file on the disk still holds the undamaged
  // room.
  b.saver->OnLoadFile(path.string(), room.dump());
  b.world.StepFrames(80, 1.0f / 60.0f);
  ASSERT_NE(b.plan->Room(), nullptr);
  ExpectSameObjects(Describe(*b.plan->Room()), before);
  // Exactly one, so the loss is reported and no good record is reported with it.
  EXPECT_EQ(log.Count(engine::LogType::Error, "does not read"), 1);
}

TEST_F(ProjectFileRoundTrip, ADamagedFileOpensNothingAndKeepsTheScene) {
  const fs::path path = dir / "broken.qzx";
  {
    std::ofstream out(path, std::ios::binary);
    out << "not a project file";
  }
  Scene b;
  b.plan->CreateRoom();
  // Something to lose: an open that cleared the room before finding the file unreadable would
  // leave no object here.
  b.plan->Room()->CreateNewRoomObject(1, 1, 1, nullptr, RoomObject::ObjectPlacement::Floor, 16);
  // The false says that reading the file must fail. The saver is still called afterwards, and it
  // is this call that must leave the scene as it is.
  project_file_testing::OpenFile(b.world, *b.saver, path, false);
  EXPECT_EQ(b.plan->Room()->BoxObjects().size(), 1u);
}

// Stands in for the editor that AutoSave goes through. It writes nothing and counts the calls, so
// zero means the saver never asked for a save.
class CountingEditor : public RoomTestGUI {
 public:
  int saves = 0;
  SavedRoom SaveRoom(bool) override {
    ++saves;
    return {"Кухня", true};
  }
};

TEST_F(ProjectFileRoundTrip, AutosaveKeepsOffAProjectThatOpenedIncompletely) {
  Scene b;
  auto* editor = SceneObject::Create("Editor")->AddComponent<CountingEditor>();
  b.saver->roomController = editor;
  Serialization::RoomAreaData data;
  Serialization::ObjectData unknown;
  // The type is unknown to the reader while the data is valid, empty JSON, so the type alone makes
  // the load incomplete.
  unknown.dataType = "DuduverudIzeriv.Serialization.FromANewerVersionData";
  unknown.jsonData = "{}";
  data.objects = {unknown};
  // No file is written for this name: the text is handed over directly and the path just names the
  // project.
  b.saver->OnLoadFile((dir / "new.qzx").string(), engine::JsonUtility::ToJson(data));
  b.world.StepFrames(80, 1.0f / 60.0f);
  ASSERT_TRUE(b.plan->LastLoadIncomplete());
  b.saver->AutoSave();
  EXPECT_EQ(editor->saves, 0);
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "autosave skipped"));

  // An empty but readable project follows in the same scene. It clears the incomplete state, so
  // the next autosave goes through and the count moves from 0 to 1.
  b.saver->OnLoadFile((dir / "ok.qzx").string(), engine::JsonUtility::ToJson(Serialization::RoomAreaData{}));
  b.world.StepFrames(80, 1.0f / 60.0f);
  b.saver->AutoSave();
  EXPECT_EQ(editor->saves, 1);
}

}  // namespace
