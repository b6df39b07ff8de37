// Dimension lines: the label text and size rules, placement, the label mirror, the saved form and
// the pick ray.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/VectorExpect.h"
#include "tests/views/MetricsFixture.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Vector3;
using testing_support::ExpectNear;
using ArrowMeterTest = DuduverudIzeriv::testing::MetricsFixture;

// The exact ties show the rule: 0.125 lies halfway between 0.12 and 0.13 and goes to the even
// 0.12, while 0.375 goes to 0.38. In millimetres, 0.0005 m is 0.5 and becomes 0, and 0.0015 m is
// 1.5 and becomes 2. The text uses a decimal comma and drops trailing zeros, so 1.2 m is "1,2" and
// not "1,20".
TEST_F(ArrowMeterTest, TheLabelShowsTheLengthInTheUnitRoundedHalfToEven) {
  struct Case {
    Units units;
    float meters;
    const char* text;
  } cases[] = {
      {Units::Meter, 0.75f, "0,75"},     {Units::Meter, 1.2f, "1,2"},        {Units::Meter, 2.0f, "2"},
      {Units::Meter, 0.125f, "0,12"},    {Units::Meter, 0.375f, "0,38"},     {Units::Millimeter, 1.2f, "1200"},
      {Units::Millimeter, 0.0005f, "0"}, {Units::Millimeter, 0.0015f, "2"},  {Units::Centimeter, 0.5f, "50"},
      {Units::Centimeter, 0.12345f, "12,3"}, {Units::Degrees, 1.0625f, "1,062"}, {Units::Meter, 0, "0"},
  };
  for (const Case& c : cases) {
    // The unit is static state read by LengthText, so it has to be set before each text is made.
    MetricsUnitsSettings::SetCurrentUnits(c.units);
    EXPECT_EQ(ArrowMeter::LengthText(c.meters), c.text) << c.meters << " in unit " << static_cast<int>(c.units);
  }
}

TEST_F(ArrowMeterTest, TheUnitTablesAndDecimals) {
  MetricsUnitsSettings::SetCurrentUnits(Units::Degrees);
  EXPECT_EQ(MetricsUnitsSettings::GetRound(), 3);
  EXPECT_FLOAT_EQ(MetricsUnitsSettings::GetMultiply(), 1);
  EXPECT_EQ(MetricsUnitsSettings::GetPostfix(), "°");
  MetricsUnitsSettings::SetCurrentUnits(Units::Millimeter);
  EXPECT_EQ(MetricsUnitsSettings::GetRound(), 0);
  EXPECT_FLOAT_EQ(MetricsUnitsSettings::GetMultiply(), 1000);
  // Setting the unit that is already current reports false; a real change reports true, which
  // other tests here rely on.
  EXPECT_FALSE(MetricsUnitsSettings::SetCurrentUnits(Units::Millimeter));
  // A value outside the enumeration prints with factor 1, no symbol and 3 decimals.
  MetricsUnitsSettings::SetCurrentUnits(static_cast<Units>(9));
  EXPECT_FLOAT_EQ(MetricsUnitsSettings::GetMultiply(), 1);
  EXPECT_EQ(MetricsUnitsSettings::GetPostfix(), "");
  EXPECT_EQ(MetricsUnitsSettings::GetRound(), 3);
}

TEST_F(ArrowMeterTest, AUnitChangeRewritesEveryLabelAndAReleasedMeterNoLonger) {
  ArrowMeter* a = Meter();
  ArrowMeter* b = Meter();
  a->RecalculateSegment({0, 0, 0}, {0.75f, 0, 0}, Vector3::Up(), 0, nullptr);
  b->RecalculateSegment({0, 0, 0}, {0, 0, 2}, Vector3::Up(), 0, nullptr);
  EXPECT_EQ(a->MText()->GetText(), "0,75");
  EXPECT_TRUE(MetricsUnitsSettings::SetCurrentUnits(Units::Millimeter));
  // The label is rebuilt from the stored length, not from the shown text: 0.75 m becomes 750 and 2
  // m becomes 2000.
  EXPECT_EQ(a->MText()->GetText(), "750");
  EXPECT_EQ(b->MText()->GetText(), "2000");
  // The meter is gone as soon as this call returns, so the next unit change must no longer reach
  // it. The other meter has to keep following.
  engine::Object::DestroyImmediate(&a->GetSceneObject());
  EXPECT_TRUE(MetricsUnitsSettings::SetCurrentUnits(Units::Centimeter));
  EXPECT_EQ(b->MText()->GetText(), "200");
}

TEST_F(ArrowMeterTest, MetersReleasedInAnyOrderLeaveTheOthersFollowingTheUnit) {
  // Other handlers may already be subscribed, so the end of the test compares with this count
  // instead of with zero.
  const std::size_t handlersBefore = MetricsUnitsSettings::onUnitsChanged.Count();
  std::vector<ArrowMeter*> meters;
  // The meter at index i - 1 has length i, so after the switch to centimetres index 1 shows 200,
  // index 2 shows 300 and index 4 shows 500.
  for (int i = 1; i <= 6; ++i) {
    meters.push_back(Meter());
    meters.back()->RecalculateSegment({0, 0, 0}, {static_cast<float>(i), 0, 0}, Vector3::Up(), 0, nullptr);
  }
  // The first, a middle one and the last go; the rest keep their own lengths.
  for (int gone : {0, 3, 5}) engine::Object::DestroyImmediate(&meters[static_cast<std::size_t>(gone)]->GetSceneObject());
  EXPECT_TRUE(MetricsUnitsSettings::SetCurrentUnits(Units::Centimeter));
  EXPECT_EQ(meters[1]->MText()->GetText(), "200");
  EXPECT_EQ(meters[2]->MText()->GetText(), "300");
  EXPECT_EQ(meters[4]->MText()->GetText(), "500");
  // The rest go in an order that is neither creation order nor its reverse. The handler count must
  // then be back where it started, which shows that each meter removed its own handler.
  for (int left : {4, 1, 2}) engine::Object::DestroyImmediate(&meters[static_cast<std::size_t>(left)]->GetSceneObject());
  EXPECT_EQ(MetricsUnitsSettings::onUnitsChanged.Count(), handlersBefore);
  // With all six meters gone, the change must still go through without calling a handler of a
  // destroyed one.
  EXPECT_TRUE(MetricsUnitsSettings::SetCurrentUnits(Units::Millimeter));
}

TEST_F(ArrowMeterTest, LabelsOfLinesShorterThanATenthAreHalfSize) {
  ArrowMeter* meter = Meter();
  // Half size applies strictly between 0 and 0.1: 0.0999 gives a factor of 0.5, while 0.1 itself
  // and a length of 0 keep the full size.
  struct Case {
    float length, factor;
  } cases[] = {{0.05f, 0.5f}, {0.1f, 1}, {0, 1}, {0.0999f, 0.5f}, {3, 1}};
  for (const Case& c : cases) {
    // The same meter serves all the cases, so a half-size label must return to full size when the
    // next line is long enough.
    meter->RecalculateSegment({0, 0, 0}, {c.length, 0, 0}, Vector3::Up(), 0.2f, nullptr);
    // Full size is 0.1, so a short line gives 0.05. The label's height above the line shrinks by
    // the same factor as its scale.
    EXPECT_NEAR(meter->MText()->GetTransform().GetLocalScale().y, 0.1f * c.factor, 1e-6f) << c.length;
    EXPECT_NEAR(meter->MText()->GetTransform().GetLocalPosition().y, 0.1f * c.factor, 1e-6f) << c.length;
  }
}

TEST_F(ArrowMeterTest, PlacementPutsTheLineAtTheOffsetWithItsXAlongTheLine) {
  ArrowMeter* meter = Meter();
  // The line runs 2 along z with its middle at (1, 0, 1). The given up direction leans along the
  // line; only its part at right angles to the line counts, which leaves (0, 1, 0). The offset of
  // 0.3 along it puts the object at (1, 0.3, 1).
  meter->RecalculateSegment({1, 0, 0}, {1, 0, 2}, {0, 1, 1}, 0.3f, nullptr);
  engine::Transform& t = meter->GetTransform();
  ExpectNear(t.GetPosition(), Vector3(1, 0.3f, 1));
  ExpectNear(t.GetRight(), Vector3(0, 0, 1));
  ExpectNear(t.GetUp(), Vector3(0, 1, 0));
  const auto& arrow = meter->ArrowLine()->GetPositions();
  ASSERT_EQ(arrow.size(), 2u);
  // Line points are local to the meter, whose origin is the middle of the line, so the ends are at
  // minus and plus half the length on x.
  ExpectNear(arrow[0], Vector3(-1, 0, 0));
  ExpectNear(arrow[1], Vector3(1, 0, 0));
  const auto& cap = meter->CapLine()->GetPositions();
  ASSERT_EQ(cap.size(), 4u);
  // The offset of 0.3 is taken back in local space, so the witness lines end on the measured
  // points.
  ExpectNear(cap[1], Vector3(-1, -0.3f, 0));
  ExpectNear(cap[3], Vector3(1, -0.3f, 0));
  EXPECT_TRUE(meter->CapLine()->GetSegments());
  EXPECT_EQ(meter->MText()->GetText(), "2");
  // The middle point belongs to the measured segment, so the offset does not raise it to 0.3.
  ExpectNear(meter->MiddlePoint(), Vector3(1, 0, 1));

  // Offset 0: the dimension line is on the measured points, the witness lines have no length.
  meter->RecalculateSegment({0, 0, 0}, {1, 0, 0}, Vector3::Up(), 0, nullptr);
  ExpectNear(t.GetPosition(), Vector3(0.5f, 0, 0));
  ExpectNear(meter->CapLine()->GetPositions()[0], meter->CapLine()->GetPositions()[1]);

  // The saved form describes the latest placement, the one with offset 0, and not the first one.
  const ArrowMeterData data = meter->Serialize();
  ExpectNear(data.lastPoint, Vector3(1, 0, 0));
  ExpectNear(data.upNormal, Vector3(0, 1, 0));
  EXPECT_FLOAT_EQ(data.lineOffset, 0);
}

TEST_F(ArrowMeterTest, AShortLineKeepsTheCameraPoseAndTheCameraIsRemembered) {
  ArrowMeter* meter = Meter();
  meter->RecalculateSegment({0, 0, 0}, {0.0005f, 0, 0}, Vector3::Up(), 0, &camera->GetTransform());
  EXPECT_EQ(meter->CamTrs(), &camera->GetTransform());
  ExpectNear(meter->GetTransform().GetRight(), Vector3(1, 0, 0));
  // A null camera must not clear the one remembered from the call before.
  meter->RecalculateSegment({0, 0, 0}, {0, 0, 1}, Vector3::Up(), 0, nullptr);
  EXPECT_EQ(meter->CamTrs(), &camera->GetTransform());
}

TEST_F(ArrowMeterTest, TheLabelIsMirroredTowardTheCameraAndOnceMoreForAMirroredObject) {
  ArrowMeter* meter = Meter();
  meter->RecalculateSegment({0, 0, 0}, {1, 0, 0}, Vector3::Up(), 0, nullptr);
  engine::Transform& label = meter->MText()->GetTransform();
  // The two viewpoints lie 2 units from the label on either side along its forward axis, so they
  // differ only in the side they look from.
  const Vector3 front = label.GetPosition() - label.GetForward() * 2;
  const Vector3 behind = label.GetPosition() + label.GetForward() * 2;
  // For a bound sign of 1 the label is mirrored when seen from behind and not from the front. A
  // sign of -1 swaps both answers.
  struct Case {
    float sign;
    Vector3 camera;
    bool negative;
  } cases[] = {{1, behind, true}, {1, front, false}, {-1, behind, false}, {-1, front, true}};
  for (const Case& c : cases) {
    meter->SetBoundSign({c.sign, 1, 1});
    meter->LookTextOnCamera(c.camera);
    EXPECT_EQ(label.GetLocalScale().x < 0, c.negative) << c.sign;
    // Mirroring changes the sign of the scale only; the size stays 0.1.
    EXPECT_NEAR(std::fabs(label.GetLocalScale().x), 0.1f, 1e-6f);
    // The base scale depends on the bound sign alone, not on the camera: -0.1 for a sign of 1 and
    // 0.1 for a sign of -1.
    EXPECT_NEAR(meter->TextBaseScale().x, -c.sign * 0.1f, 1e-6f);
  }
}

TEST_F(ArrowMeterTest, LookArrowTurnsTheLinePlaneTowardTheViewer) {
  ArrowMeter* meter = Meter();
  meter->RecalculateSegment({0, 0, 0}, {1, 0, 0}, Vector3::Up(), 0, nullptr);
  // Looking down from above: the plane turns to lie flat, its up side toward the camera's up.
  meter->LookArrowOnCamera({0.5f, 5, 0}, {0, 0, 1}, {0, -1, 0});
  engine::Transform& line = meter->ArrowLine()->GetTransform();
  // The x axis stays along the measured line, so the plane has only turned about the line itself.
  ExpectNear(line.GetRight(), Vector3(1, 0, 0));
  ExpectNear(line.GetUp(), Vector3(0, 0, 1));
  // An inactive meter is left as it is.
  meter->GetSceneObject().SetActive(false);
  // The arguments describe a different view with up (0, 1, 0), so an up still at (0, 0, 1) shows
  // that the call changed nothing.
  meter->LookArrowOnCamera({0.5f, 0, -5}, {0, 1, 0}, {0, 0, 1});
  ExpectNear(line.GetUp(), Vector3(0, 0, 1));
}

TEST_F(ArrowMeterTest, ThePickRayHitsWithinFiveCentimetresOfTheDrawnLine) {
  ArrowMeter* meter = Meter();
  meter->RecalculateSegment({0, 0, 0}, {2, 0, 0}, Vector3::Up(), 0.03f, nullptr);
  Vector3 point;
  // The drawn line is at y = 0.03; rays straight down along z pass at the given height gaps.
  EXPECT_TRUE(meter->HasRaycast(engine::Ray({1, 0.07f, -5}, {0, 0, 1}), point));
  // The ray passes 0.04 from the line and meets the 0.05 radius around it before reaching the
  // line's depth, at z = -sqrt(0.0025 - 0.0016) = -0.03.
  EXPECT_NEAR(point.z, -std::sqrt(0.05f * 0.05f - 0.04f * 0.04f), 1e-4f);
  // The gap is now 0.06, just out of reach. A miss also resets the point to zero, so the previous
  // hit does not survive.
  EXPECT_FALSE(meter->HasRaycast(engine::Ray({1, 0.09f, -5}, {0, 0, 1}), point));
  ExpectNear(point, Vector3::Zero());
  // The height matches the line exactly, but x = 2.2 is 0.2 past its end at 2, so the reach does
  // not extend along the line without limit.
  EXPECT_FALSE(meter->HasRaycast(engine::Ray({2.2f, 0.03f, -5}, {0, 0, 1}), point));
  // Witness lines count only with an offset above 0.05.
  const engine::Ray alongWitness({0, 0.015f, -5}, {0, 0, 1});
  meter->RecalculateSegment({0, 0, 0}, {2, 0, 0}, Vector3::Up(), 1, nullptr);
  // The line itself is at y = 1, half a metre from this ray, so only the witness line at x = 0 can
  // give the hit.
  EXPECT_TRUE(meter->HasRaycast(engine::Ray({0, 0.5f, -5}, {0, 0, 1}), point));
  meter->RecalculateSegment({0, 0, 0}, {2, 0, 0}, Vector3::Up(), 0.04f, nullptr);
  EXPECT_TRUE(meter->HasRaycast(alongWitness, point));  // still within reach of the line itself
  // The height gap is only 0.02, but the ray passes 0.06 beside the line's start at x = 0, so it
  // misses.
  EXPECT_FALSE(meter->HasRaycast(engine::Ray({-0.06f, 0.02f, -5}, {0, 0, 1}), point));
}

}  // namespace
