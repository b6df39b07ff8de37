// Tests of a changeable part's own records: the anchor-only text and its round trip, texts that
// are no record, the records of the facade objects and of a main model with its own room object,
// the orientation names, and the option choice without a model.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/JsonUtility.h"
#include "engine/scene/World.h"
#include "tests/furniture/PartsTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace DuduverudIzeriv::furniture_parts_changeble_part_record_test_file {
namespace {

using engine::SceneObject;
using engine::Vector3;
using Serialization::AdditionalPartData;
using testing_support::ExpectNear;
using O = IFurnitureRoomObject::ModuleOrientaion;

// Sets the position relative to the parent, after parenting, so the anchors' x values are
// distances from the piece.
SceneObject* Under(SceneObject& parent, const std::string& name, const Vector3& at = {}) {
  SceneObject* o = SceneObject::Create(name);
  o->GetTransform().SetParent(&parent.GetTransform(), false);
  o->GetTransform().SetLocalPosition(at);
  return o;
}

// Places a piece without options; each test adds the groups it needs through Sinks.
class ChangeblePartRecordTest : public ::testing::Test {
 protected:
  engine::World world;
  Furniture item;
  testing::Placed p;

  void SetUp() override { p = testing::Place(item); }

  // A sink group with a model and three anchors along x.
  FurnitureChangeblePart* Sinks(const std::string& name = "Мойки") {
    // Takes a name so that a test can put two groups on one piece, with anchors at the same places
    // but as separate objects.
    FurnitureChangeblePart* part = testing::AddChangeable(*p.object, name);
    for (float x : {0.1f, 0.2f, 0.3f}) part->anchors.emplace_back(&Under(*p.object, "Якорь", {x, 0, 0})->GetTransform());
    // The model starts under the part's root without an anchor chosen; it moves to 0.1, 0.2 or 0.3
    // only when one is selected.
    part->model = Under(part->root->GetSceneObject(), "Мойка 1");
    return part;
  }
};

TEST_F(ChangeblePartRecordTest, TheTextCarriesOnlyTheAnchorAndSelectsItOnAnotherPart) {
  FurnitureChangeblePart* saved = Sinks();
  saved->SelectAnchor(2);
  // The offset and the texture name get values of their own so that the empty fields read back
  // below prove they were left out of the text.
  saved->localOffset = {1, 2, 3};
  saved->textureName = "Дуб";
  const std::string json = saved->Serialize();
  const auto read = engine::JsonUtility::FromJson<AdditionalPartData>(json);
  EXPECT_EQ(read.currentAnchor, 2);
  EXPECT_EQ(read.name, "");
  EXPECT_EQ(read.colorName, "");
  EXPECT_FALSE(read.savePositionAndOrientaion);
  ExpectNear(read.currentPosition, {});

  // A second part with its own anchors: the text carries an index, not a reference, so index 2
  // must lead to the restored part's third anchor at x = 0.3.
  FurnitureChangeblePart* restored = Sinks("Мойки 2");
  EXPECT_TRUE(restored->Deserialize(json));
  EXPECT_EQ(restored->currentAnchor, 2);
  ExpectNear(restored->model->GetTransform().GetPosition(), {0.3f, 0, 0});
}

TEST_F(ChangeblePartRecordTest, ARecordWithASavedPoseLeavesTheAnchorForTheNextModel) {
  FurnitureChangeblePart* part = Sinks();
  // Index 1 differs from the 0 in the record, so it would show if the record's anchor were
  // applied.
  part->SelectAnchor(1);
  AdditionalPartData record;
  record.currentAnchor = 0;
  record.savePositionAndOrientaion = true;
  // The record is accepted, hence true, but a saved pose takes precedence: selecting the anchor
  // now would move the present model from 0.2 to 0.1.
  EXPECT_TRUE(part->Deserialize(engine::JsonUtility::ToJson(record)));
  EXPECT_EQ(part->currentAnchor, 1);
  ExpectNear(part->model->GetTransform().GetPosition(), {0.2f, 0, 0});
}

TEST_F(ChangeblePartRecordTest, ATextThatIsNoRecordIsLoggedAndChangesNothing) {
  FurnitureChangeblePart* part = Sinks();
  part->SelectAnchor(1);
  // An empty text, plain words, an array where an object is expected, and an object cut off in the
  // middle. Each must be refused before any of it is applied.
  for (const char* text : {"", "не запись", "[1, 2]", "{\"currentAnchor\": "}) {
    // Created anew for every text, so the count of 1 applies to that text alone and does not add
    // up over the loop.
    testing_support::LogCapture log;
    EXPECT_FALSE(part->Deserialize(text)) << text;
    EXPECT_EQ(log.Count(engine::LogType::Error, "Part record of Мойки not read"), 1) << text;
    // The anchor chosen before the loop must survive each failure; a half-read record could have
    // reset it to a default.
    EXPECT_EQ(part->currentAnchor, 1) << text;
    ExpectNear(part->model->GetTransform().GetPosition(), {0.2f, 0, 0});
  }
}

TEST_F(ChangeblePartRecordTest, PartsDataListsTheFacadeObjectsThenAMainModelWithItsOwnRoomObject) {
  FurnitureChangeblePart* part = Sinks("Фасады");
  part->textureName = "Белый глянец";
  SceneObject* left = Under(*p.object, "Фасад 1");
  SceneObject* gone = Under(*p.object, "Фасад 2");
  SceneObject* right = Under(*p.object, "Фасад 3");
  part->fasades = {left, gone, right};
  // The list keeps its entry for the destroyed object. GetPartsData has to skip such dead
  // references, so three entries give two records.
  engine::Object::DestroyImmediate(gone);
  part->model->GetTransform().SetLocalPosition({0.4f, 0.1f, 0});
  part->model->GetTransform().SetLocalEulerAngles({0, 90, 0});

  // Without a room object of its own the main model has no record.
  std::vector<AdditionalPartData> data = part->GetPartsData();
  // The main model exists but has no room object yet, so only the two living facades are listed.
  ASSERT_EQ(data.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    // The order of the list is kept: with the second entry gone, the third moves up to index 1.
    EXPECT_EQ(data[i].name, i == 0 ? "Фасад 1" : "Фасад 3");
    EXPECT_EQ(data[i].colorName, "Белый глянец");
    EXPECT_EQ(data[i].Orientation, O::Left);
    EXPECT_FALSE(data[i].savePositionAndOrientaion);
    EXPECT_EQ(data[i].GetOrientationName(), "левый");
  }

  // This reference alone decides that the main model gets a record; its name and pose are still
  // read from the model.
  part->modelAttachedRoomObject = Under(*p.object, "Своя мойка")->AddComponent<testing::FakeRoomObject>();
  data = part->GetPartsData();
  ASSERT_EQ(data.size(), 3u);
  // The main model comes after the facades, so it is always the last record here.
  const AdditionalPartData& main = data.back();
  EXPECT_EQ(main.name, "Мойка 1");
  EXPECT_TRUE(main.savePositionAndOrientaion);
  // Only the facade records carry the part's texture name. The main model's record holds the pose
  // instead, taken in local space.
  EXPECT_EQ(main.colorName, "");
  ExpectNear(main.currentPosition, {0.4f, 0.1f, 0});
  ExpectNear(main.currentRotation, {0, 90, 0});

  part->fasades.clear();
  part->model = nullptr;
  // The room object is still set at this point, but without a model there is nothing to record.
  EXPECT_TRUE(part->GetPartsData().empty());
}

TEST_F(ChangeblePartRecordTest, TheOrientationNameComesFromTheOrientationElseTheKeptText) {
  struct Case {
    O orientation;
    const char* kept;
    const char* name;
  };
  // A known orientation wins over the kept text, so Right turns "левый" into "правый". With None
  // the kept text is returned as it is, and an empty one stays empty.
  const std::vector<Case> cases = {
      {O::Left, "", "левый"}, {O::Right, "левый", "правый"}, {O::None, "угловой", "угловой"}, {O::None, "", ""}};
  for (const Case& c : cases) {
    AdditionalPartData data;
    data.Orientation = c.orientation;
    data.orientaion = c.kept;
    EXPECT_EQ(data.GetOrientationName(), c.name);
    // The getter also writes the name back into the kept text, and that text is what gets saved.
    // The search below is for "Orientation" in full, so differently spelled fields such as
    // "orientaion" do not match it.
    EXPECT_EQ(data.orientaion, c.name);
    // The orientation itself is not written.
    EXPECT_EQ(engine::JsonUtility::ToJson(data).find("Orientation"), std::string::npos);
  }
}

TEST_F(ChangeblePartRecordTest, ChoosingAnOptionWithoutItsModelChangesNothing) {
  item.additionalParts = {testing::Group("Мойки", {"Мойка 2"})};
  FurnitureChangeblePart* part = Sinks();
  SceneObject* shown = part->model.Get();
  // This overload takes the option and a default anchor but no bundle path. Without a model for
  // the option it must stop before it stores anything, the anchor 2 included.
  part->SetModel(&testing::PartOf(item, "Мойки", "Мойка 2"), 2);
  EXPECT_EQ(part->currentAnchor, -1);
  EXPECT_EQ(part->model.Get(), shown);
  EXPECT_EQ(part->additionalPart, nullptr);
  // Nothing may be queued either, or a later delivery would replace the model that was meant to
  // stay.
  EXPECT_TRUE(BundlesLoader::Instance()->QueuedBundles().empty());
}

}  // namespace
}  // namespace DuduverudIzeriv::furniture_parts_changeble_part_record_test_file
