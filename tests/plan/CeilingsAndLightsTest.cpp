// A floor's ceilings switched and shadowed, the plan's ceiling light, ceiling emission, room
// lights and the rooms' reflection probes.

#include <gtest/gtest.h>

#include "engine/gfx/QualitySettings.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ReflectionProbe.h"
#include "plan/PlanRoom.h"
#include "plan/PlanRoomMono.h"
#include "scene/room/RoomObject.h"
#include "tests/plan/PlanFixture.h"

namespace plan_testing {
namespace {

// Starts each test with one 4 by 4 square room, already detected by the floor. The ceiling, light
// and probe checks reach its scene side through Mono().
class CeilingsAndLights : public PlanFixture {
 protected:
  CeilingsAndLights() {
    Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
    Step();
    // The room exists only after the Step above. If none was made, at() throws here, so no test
    // runs with a null room.
    room = floor->Rooms().at(0).get();
  }
  // The hook is static and one test sets it to a lambda that refers to its own local counter.
  // Clearing it keeps later tests from calling into a finished one.
  ~CeilingsAndLights() override { PlanArea::PlanFloor::s_isLadder = nullptr; }
  PlanRoomMono& Mono() const { return *room->RoomMono(); }

  // Borrowed from the floor's room list and not owned here.
  PlanRoom* room = nullptr;
};

TEST_F(CeilingsAndLights, CeilingsSwitchOnceAndLaddersFollowWhenTheyComeBack) {
  int ladderChecks = 0;
  PlanArea::PlanFloor::s_isLadder = [&](const RoomObject&) {
    ++ladderChecks;
    return false;
  };
  // Gives the floor an object to check; without one the final count could match at zero.
  floor->AddRoomObject(area->CreateNewRoomObject(1, 1, 1, nullptr, RoomObject::ObjectPlacement::Floor, 16));
  // The return value tells whether anything changed, so asking for the state already held gives
  // false and runs no ladder checks.
  EXPECT_FALSE(floor->SetActiveRoomsCeilings(true));  // already shown
  EXPECT_EQ(ladderChecks, 0);
  EXPECT_TRUE(floor->SetActiveRoomsCeilings(false));
  EXPECT_FALSE(Mono().Ceil().GO()->ActiveSelf());
  EXPECT_EQ(ladderChecks, 0);
  EXPECT_TRUE(floor->SetActiveRoomsCeilings(true));
  EXPECT_TRUE(Mono().Ceil().GO()->ActiveSelf());
  // Showing the ceilings again asks the hook once per object on the floor; hiding them asked
  // nothing.
  EXPECT_EQ(ladderChecks, static_cast<int>(floor->objectsInFloor.Size()));
  EXPECT_GT(ladderChecks, 0);
}

TEST_F(CeilingsAndLights, CeilingShadowsReachTheRoomsAndTheRoomsToCome) {
  floor->SetActiveCeilShadows(true);
  EXPECT_TRUE(Mono().CeilShadowsEnabled());
  EXPECT_TRUE(floor->CeilShadowsEnabled);
  // A triangle standing apart from the square, so it becomes a second room. It is made after the
  // switch and must pick up the floor's setting.
  Ring({Vector2(6, 0), Vector2(8, 0), Vector2(8, 2)});
  Step();
  ASSERT_EQ(floor->RoomsCount(), 2);
  EXPECT_TRUE(floor->Rooms()[1]->RoomMono()->CeilShadowsEnabled());
}

TEST_F(CeilingsAndLights, TheCeilingLightIsMadeOnceAndLightsOnlyLayerFour) {
  area->CreateLightForCeilings(1.0f);
  engine::Light* light = PlanArea::s_lightForCeils.Get();
  ASSERT_NE(light, nullptr);
  // 16 is 1 << 4, the bit for layer 4 alone.
  EXPECT_EQ(light->GetCullingMask(), 16);
  EXPECT_FLOAT_EQ(light->GetIntensity(), 1.0f);
  EXPECT_EQ(Mono().Ceil().GO()->GetLayer(), 4);
  Ring({Vector2(6, 0), Vector2(8, 0), Vector2(8, 2)});
  Step();
  // The second call keeps the same light and its 1.0 intensity despite the 3.0 passed.
  area->CreateLightForCeilings(3.0f);
  EXPECT_EQ(PlanArea::s_lightForCeils.Get(), light);
  EXPECT_FLOAT_EQ(light->GetIntensity(), 1.0f);
  EXPECT_EQ(floor->Rooms()[1]->RoomMono()->Ceil().GO()->GetLayer(), 4);
}

TEST_F(CeilingsAndLights, EmissionOfZeroIntensityChangesNothing) {
  engine::Material* ceil = Mono().Ceil().Renderer()->GetMaterial();
  area->SetCeilEmission(engine::Color(1, 0.5f, 0, 1), 0.0f);
  EXPECT_FALSE(ceil->IsKeywordEnabled("_EMISSION"));
  area->SetCeilEmission(engine::Color(1, 0.5f, 0, 1), 2.0f);
  // Fetched again so the check reads whichever material the renderer holds after the call.
  ceil = Mono().Ceil().Renderer()->GetMaterial();
  EXPECT_TRUE(ceil->IsKeywordEnabled("_EMISSION"));
  // The colour channels are multiplied by the intensity of 2, giving 2, 1 and 0, while alpha stays
  // 1.
  EXPECT_EQ(ceil->GetColor("_EmissionColor"), engine::Color(2, 1, 0, 1));
  EXPECT_FALSE(Mono().Floor().Renderer()->GetMaterial()->IsKeywordEnabled("_EMISSION"));
}

TEST_F(CeilingsAndLights, RoomLightsAndProbesFollowTheFloor) {
  area->InitRoomLights(0.7f);
  EXPECT_NE(Mono().AreaLight(), nullptr);
  Step();  // the probe is made on the room's first frame
  engine::ReflectionProbe* probe = Mono().ReflectProbe();
  ASSERT_NE(probe, nullptr);
  // This setting is global, so it is put back at the end. The checks in between are EXPECTs, which
  // carry on after a failure and still reach the restoring line.
  const bool realtime = engine::QualitySettings::GetRealtimeReflectionProbes();
  engine::QualitySettings::SetRealtimeReflectionProbes(true);
  const int renders = probe->RenderCount();
  floor->UpdateRoomProbes(true, 256, true, 0.6f);
  EXPECT_TRUE(probe->IsEnabled());
  EXPECT_EQ(probe->GetResolution(), 256);
  EXPECT_TRUE(probe->GetBoxProjection());
  EXPECT_FLOAT_EQ(probe->GetIntensity(), 0.6f);
  EXPECT_EQ(probe->RenderCount(), renders + 1);
  floor->RebakeRoomProbes();
  // Rebaking replaces the probe, so the earlier pointer must not be used past this point. The new
  // one has resolution 128, not the 256 set before.
  probe = Mono().ReflectProbe();
  EXPECT_EQ(probe->GetResolution(), 128);
  EXPECT_TRUE(probe->GetBoxProjection());
  EXPECT_GE(probe->RenderCount(), 1);  // a new probe, rendered
  floor->DisableRoomProbes();
  EXPECT_FALSE(probe->IsEnabled());
  engine::QualitySettings::SetRealtimeReflectionProbes(realtime);
}

}  // namespace
}  // namespace plan_testing
