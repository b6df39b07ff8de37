// The program's start scene with the lighting effects it shows in a window: the sun's shadow map
// in cascades over the view, and the room's reflection probe that the plan floor switches on.
#include <gtest/gtest.h>

#include "engine/gfx/QualitySettings.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/render/ReflectionProbe.h"
#include "materials/MaterialsInstaller.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "tests/support/start/StartSceneFixture.h"

namespace {

using testing_support::ChangedShare;
using testing_support::MeanColor;
using testing_support::StartSceneFixture;

float Brightness(const engine::Color& c) { return c.r + c.g + c.b; }

TEST(StartLighting, TheSunsCascadedShadowsFallInTheDefaultRoomUpToTheShadowDistance) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  engine::QualitySettings::Reset();
  DuduverudIzeriv::ShowLightingEffects(program.World());
  program.Frames(3);
  // The default room from the start view: its floor lit through the open top on the left and
  // shadowed by the right-hand wall, about 14 m from the camera (the third of four cascades).
  auto litFloor = [](const engine::Texture2D& shot) { return Brightness(MeanColor(shot, 800, 620, 960, 680)); };
  auto shadedFloor = [](const engine::Texture2D& shot) { return Brightness(MeanColor(shot, 1060, 600, 1140, 660)); };
  const engine::Texture2D cascaded = program.Shot();
  EXPECT_EQ(engine::QualitySettings::GetShadowCascades(), 4);
  EXPECT_GT(litFloor(cascaded), shadedFloor(cascaded) + 0.6f) << litFloor(cascaded) << " " << shadedFloor(cascaded);

  // One map over the whole distance puts the shadows in the same places.
  engine::QualitySettings::SetShadowCascades(1);
  program.Frames(2);
  const engine::Texture2D single = program.Shot();
  EXPECT_LT(ChangedShare(cascaded, single, 440, 300, 1480, 1000), 0.02f);
  EXPECT_GT(litFloor(single), shadedFloor(single) + 0.6f);

  // With the shadow distance short of the room, the last cascade ends before it: no shadow.
  engine::QualitySettings::SetShadowCascades(4);
  engine::QualitySettings::SetShadowDistance(8);
  program.Frames(2);
  const engine::Texture2D near = program.Shot();
  EXPECT_LT(std::abs(litFloor(near) - shadedFloor(near)), 0.6f) << litFloor(near) << " " << shadedFloor(near);
  engine::QualitySettings::Reset();
}

TEST(StartLighting, TheRoomsProbeIsDrawnWhenTheFloorSwitchesItOnAndTheRoomReflectsIt) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  engine::QualitySettings::Reset();
  DuduverudIzeriv::ShowLightingEffects(program.World());
  program.Frames(3);
  // The room's surfaces start matte; a mirror-like floor shows what it reflects.
  for (engine::MeshRenderer* r : program.World().FindObjectsOfType<engine::MeshRenderer>())
    if (engine::Material* m = r->GetSharedMaterial(); m && r->GetSceneObject().GetName() == "Пол") {
      m->SetFloat("_Glossiness", 0.9f);
      m->SetFloat("_Metallic", 1.0f);
    }
  program.Frames(1);
  const engine::Texture2D before = program.Shot();
  auto* plan = program.World().FindObjectOfType<DuduverudIzeriv::PlanManager>();
  ASSERT_NE(plan, nullptr);
  DuduverudIzeriv::PlanArea::PlanFloor& floor = *plan->Area()->FirstFloor();
  // The program's probes start switched off; the floor switches them on and asks for a render.
  auto probes = [&] { return program.World().FindObjectsOfType<engine::ReflectionProbe>(); };
  EXPECT_TRUE(probes().empty());
  floor.UpdateRoomProbes(true, 128, true, 1.0f);
  ASSERT_EQ(probes().size(), 1u);
  engine::ReflectionProbe& probe = *probes().front();
  EXPECT_FALSE(probe.IsFinishedRendering(probe.RenderCount()));
  program.Frames(1);
  EXPECT_TRUE(probe.IsFinishedRendering(probe.RenderCount()));
  program.Frames(1);
  // The room's surfaces reflect it; the ground around the room does not change.
  const engine::Texture2D reflecting = program.Shot();
  EXPECT_GT(ChangedShare(before, reflecting, 560, 300, 1360, 1020, 3), 0.02f);
  EXPECT_LT(ChangedShare(before, reflecting, 0, 0, 400, 1080, 3), 0.001f);
  floor.DisableRoomProbes();
  program.Frames(2);
  EXPECT_LT(ChangedShare(before, program.Shot(), 560, 300, 1360, 1020, 3), 0.002f);
}

}  // namespace
