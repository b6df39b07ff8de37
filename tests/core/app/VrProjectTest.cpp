/*
 * Starts VR from a packed project file in a temporary streaming folder, once with a readable file
 * and once with none or a broken one. Success must hide the 2D canvas and the gizmo, hand the JSON
 * to the plan and change the graphics; failure must log an error and leave all of that as it was.
 */
#include "tests/core/app/PlanModeMenusFixture.h"

namespace plan_mode_menus_test {

class VrProject : public PlanModeMenus {
 protected:
  VrProject() {
    engine::Paths::SetStreamingAssetsPath(data.Path());
    auto* menus = SceneObject::Create("menus")->AddComponent<MenuManager>();
    canvas = SceneObject::Create("Canvas2D");
    menus->_2dCanvas = canvas;
    gizmo = SceneObject::Create("gizmo")->AddComponent<Gizmo>();
    saver->SetCurrent();
  }
  ~VrProject() override { engine::Paths::SetStreamingAssetsPath({}); }

  testing_support::TempDir data;
  SceneObject* canvas;
  Gizmo* gizmo;
};

TEST_F(VrProject, StartVrOpensThePackedProjectWithVrGraphics) {
  std::filesystem::create_directories(data / "ProjectsDat");
  // The file goes through the saver's own writer because plain text under this name is refused, as
  // the broken case below shows.
  FileJsonSaver::WriteProjectFile((data / "ProjectsDat/VR_template.dat").string(), R"({"roomName":"VR"})");
  mode->StartVR();
  EXPECT_FALSE(canvas->ActiveSelf());
  EXPECT_EQ(plan->json, R"({"roomName":"VR"})");
  EXPECT_EQ(catalogs->shown, 1);  // the scene was prepared first
  EXPECT_FALSE(quality->postEffects);
  EXPECT_EQ(quality->level, 2);
  EXPECT_TRUE(quality->occlusion);
  EXPECT_FALSE(gizmo->shown);
}

TEST_F(VrProject, MissingOrBrokenPackedProjectChangesNothing) {
  struct Case {
    const char* name;
    const char* bytes;  // null: no file
  };
  // Order matters, since both cases share one folder: the missing case must run before the other
  // writes the file.
  for (const Case& c : {Case{"missing", nullptr}, Case{"not a container", "plain text"}}) {
    SCOPED_TRACE(c.name);
    if (c.bytes) {
      std::filesystem::create_directories(data / "ProjectsDat");
      std::ofstream(data / "ProjectsDat/VR_template.dat") << c.bytes;
    }
    // Without this, the first case's error would satisfy the second case's check.
    log.Clear();
    mode->StartVR();
    EXPECT_TRUE(log.Has(engine::LogType::Error, "cannot open the VR project"));
    EXPECT_TRUE(canvas->ActiveSelf());
    EXPECT_TRUE(plan->json.empty());
    EXPECT_EQ(quality->level, -1);
    EXPECT_TRUE(gizmo->shown);
  }
}

}  // namespace plan_mode_menus_test
