// The user's dimension lines: creation, selection, picking, the project record and its restore.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/JsonUtility.h"
#include "plan/PlanManager.h"
#include "scene/RoomManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"
#include "tests/views/MetricsFixture.h"
#include "views/metrics/DimensionsCreator.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Vector3;
using testing_support::ExpectNear;

// The creator is made in a member initialiser. That runs after the MetricsFixture base is
// constructed, so the world inherited from it already exists when the object is created.
class DimensionsCreatorTest : public DuduverudIzeriv::testing::MetricsFixture {
 protected:
  // Lines made here are blue and have world up as their normal, so the offset raises them along y.
  // The red seen after a reload can therefore only come from the restore.
  ArrowMeter* Line(const Vector3& a, const Vector3& b, float offset = 0.1f) {
    ArrowMeter* meter = creator->CreateNewMeter(engine::Color(0, 0, 1, 1), 1);
    meter->RecalculateSegment(a, b, Vector3::Up(), offset, nullptr);
    return meter;
  }
  DimensionsCreator* creator = engine::SceneObject::Create("Dimensions")->AddComponent<DimensionsCreator>();
};

TEST_F(DimensionsCreatorTest, TheRecordRoundTripsAndReloadsTheLinesInRed) {
  Line({0, 0, 0}, {2, 0, 0}, 0.3f);
  Line({0, 0, 1}, {0, 1, 1}, 0);
  const std::string json = engine::JsonUtility::ToJson(creator->Serialize());
  // Position 1 means that the meters array follows the opening brace directly, as the first field
  // of the record.
  EXPECT_EQ(json.find("\"meters\":[{\"firstPoint\":{\"x\":0"), 1u) << json;
  EXPECT_NE(json.find("\"lineOffset\":0.3"), std::string::npos) << json;
  const auto data = engine::JsonUtility::FromJson<Serialization::DimensionsCreatorData>(json);
  // This line is added after the record was taken, so it must be gone once the record is loaded.
  // Loading replaces the present lines instead of adding to them.
  Line({5, 5, 5}, {6, 5, 5});
  creator->Deserialize(&data);
  const std::vector<ArrowMeter*> lines = creator->Meters();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(creator->GetTransform().GetChildCount(), 2u);
  ExpectNear(lines[0]->LastPoint(), Vector3(2, 0, 0));
  EXPECT_NEAR(lines[0]->LineOffset(), 0.3f, 1e-6f);
  // The line's object stands at the middle of its points, raised by the offset: halfway from x 0
  // to x 2 is 1, and 0.3 along up gives (1, 0.3, 0).
  ExpectNear(lines[0]->GetTransform().GetPosition(), Vector3(1, 0.3f, 0));
  EXPECT_EQ(lines[0]->ArrowLine()->GetStartColor(), engine::Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(lines[0]->LineWidth(), 1.5f);
  EXPECT_TRUE(lines[0]->IsCapLine());
  // The second line runs from (0, 0, 1) to (0, 1, 1), so its length is 1 and the label shows it
  // without decimals.
  EXPECT_EQ(lines[1]->MText()->GetText(), "1");
}

// A null record and one read from an empty JSON object must both clear what is there. A line is
// drawn before each load so that there is something to remove.
TEST_F(DimensionsCreatorTest, NoRecordOrAnEmptyOneMeansNoLines) {
  Line({0, 0, 0}, {1, 0, 0});
  creator->Deserialize(nullptr);
  EXPECT_TRUE(creator->Meters().empty());
  Line({0, 0, 0}, {1, 0, 0});
  const auto empty = engine::JsonUtility::FromJson<Serialization::DimensionsCreatorData>("{}");
  creator->Deserialize(&empty);
  EXPECT_TRUE(creator->Meters().empty());
  EXPECT_EQ(creator->GetTransform().GetChildCount(), 0u);
}

TEST_F(DimensionsCreatorTest, SelectionRaisesOnlyForALiveNewLineAndSurvivesAFailingHandler) {
  ArrowMeter* a = Line({0, 0, 0}, {1, 0, 0});
  int raised = 0;
  auto counting = creator->onMeterSelected.Subscribe([&](ArrowMeter*) { ++raised; });
  // This handler throws while the selection is being announced. The selection must still be made
  // and reported as true, the counting handler must still have run, and the failure must show up
  // in the log.
  auto failing = creator->onMeterSelected.Subscribe([](ArrowMeter*) { throw std::runtime_error("panel failed"); });
  testing_support::LogCapture log;
  EXPECT_TRUE(creator->SetSelectedMeter(a));
  EXPECT_EQ(creator->SelectedMeter(), a);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(log.Has(engine::LogType::Exception) || log.Has(engine::LogType::Error));
  // Selecting the line that is already selected returns false and raises nothing.
  EXPECT_FALSE(creator->SetSelectedMeter(a));
  creator->DestroySelectedMeter();
  EXPECT_EQ(creator->SelectedMeter(), nullptr);  // the destroyed line counts as none
  EXPECT_FALSE(creator->SetSelectedMeter(nullptr));
  EXPECT_TRUE(creator->Meters().empty());
  creator->DestroySelectedMeter();  // nothing selected: nothing happens
  // The count is still 1, so neither the repeated selection, nor the two destroy calls, nor
  // selecting null raised the event.
  EXPECT_EQ(raised, 1);
}

TEST_F(DimensionsCreatorTest, ThePickTakesTheNearestLineAndAMissClearsTheSelection) {
  ArrowMeter* near = Line({0, 0, 0}, {2, 0, 0}, 0);
  ArrowMeter* far = Line({0, 0, 3}, {2, 0, 3}, 0);
  Vector3 point;
  const engine::Ray down({1, 0, -5}, {0, 0, 1});
  // The far line is passed first, so the result depends on distance along the ray and not on the
  // order of the list.
  EXPECT_EQ(DimensionsCreator::GetMeterByRaycast(down, {far, near}, point), near);
  // The line lies at z 0 but the hit is at -0.05, so the shape that is picked reaches 0.05 towards
  // the ray's origin.
  EXPECT_NEAR(point.z, -0.05f, 1e-4f);
  creator->SelectNewMeterByRaycast(down);
  EXPECT_EQ(creator->SelectedMeter(), near);
  creator->SelectNewMeterByRaycast(engine::Ray({1, 2, -5}, {0, 0, 1}));
  EXPECT_EQ(creator->SelectedMeter(), nullptr);
  EXPECT_EQ(DimensionsCreator::GetMeterByRaycast(engine::Ray({1, 2, -5}, {0, 0, 1}), {near, far}, point), nullptr);
  // A miss resets the output point to zero, so the value from the earlier hit does not survive.
  ExpectNear(point, Vector3::Zero());
}

TEST_F(DimensionsCreatorTest, OpeningAProjectReplacesTheLinesAndOneWithoutTheRecordHasNone) {
  auto* rooms = engine::SceneObject::Create("Room")->AddComponent<RoomManager>();
  world.StepFrames(1);
  Line({0, 0, 0}, {1, 0, 0});
  Serialization::PlanAreaData plan;
  plan.dimensionsData.meters.resize(1);
  // Only the last point is set; the label of 4 follows from a first point at the origin.
  plan.dimensionsData.meters[0].lastPoint = {0, 0, 4};
  plan.dimensionsData.meters[0].upNormal = Vector3::Up();
  rooms->onDeserializeStart.Invoke(nullptr, &plan);
  ASSERT_EQ(creator->Meters().size(), 1u);
  EXPECT_EQ(creator->Meters()[0]->MText()->GetText(), "4");
  Serialization::RoomAreaData room;  // a room project: no dimension record
  rooms->onDeserializeStart.Invoke(nullptr, &room);
  EXPECT_TRUE(creator->Meters().empty());
  engine::Object::DestroyImmediate(&creator->GetSceneObject());
  // Raising the event once more after the creator is destroyed checks that no handler of the dead
  // object is still called.
  rooms->onDeserializeStart.Invoke(nullptr, &plan);  // the creator has left the event
}

TEST_F(DimensionsCreatorTest, ClearingThePlanForAnotherProjectRemovesTheLines) {
  auto* plan = engine::SceneObject::Create("Plan")->AddComponent<PlanManager>();
  world.StepFrames(1);
  Line({0, 0, 0}, {1, 0, 0});
  ASSERT_EQ(creator->Meters().size(), 1u);
  // The creator is not called directly: the plan's event, raised with a null area, has to be
  // enough to remove the line.
  plan->onAreaChanged.Invoke(nullptr);
  EXPECT_TRUE(creator->Meters().empty());
}

TEST_F(DimensionsCreatorTest, WithoutAManagerNoLineIsMade) {
  engine::Object::DestroyImmediate(&manager->GetSceneObject());
  EXPECT_EQ(creator->CreateNewMeter(engine::Color::White(), 1), nullptr);
  Serialization::DimensionsCreatorData data;
  data.meters.resize(2);
  // With no manager each of the two records fails to give a line, and loading must pass over them
  // without leaving null entries in the list.
  creator->Deserialize(&data);
  EXPECT_TRUE(creator->Meters().empty());
}

}  // namespace
