// A baked plan in the program itself (its start scene, headless): with a user logged in, the
// baking server lists a finished bake named like the open project; the plan panel then offers its
// load button, which downloads the baked scene ("BakedScene" root, two meshes with their lightmap,
// no "Plane") from the server. The scene is drawn in its lightmap's colour on a ground laid under
// it, its meshes stand on the plan's bound layer so that an object placed there lands on the baked
// floor, and the panel offers the unload button. Unloading brings the plan back with one scene; a
// second time the toolbar's baked-plan button unloads it.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "content/CatalogLoader.h"
#include "engine/net/WebRequest.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/UserDataController.h"
#include "plan/PlanManager.h"
#include "projects/BakedPlanLoader.h"
#include "projects/BakedPlanManager.h"
#include "tests/support/GlbWriter.h"
#include "tests/support/ProgramServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/panels/PlanPanel.h"
#include "ui/panels/TopPanelButtonsManager.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

constexpr const char* kPlan = "flat";
const engine::Color kLightmap(0.1f, 0.85f, 0.1f, 1);

std::string LightmapPng() {
  engine::Texture2D picture(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) picture.SetPixel(x, y, kLightmap);
  const std::vector<std::uint8_t> png = picture.EncodeToPNG();
  return {png.begin(), png.end()};
}

// The baked scene: a wide floor and a block, white, both lit by the one lightmap.
std::string BakedScene() {
  testing_support::GlbWriter glb("scene");
  const int root = glb.AddGroup("BakedScene");
  const int floor = glb.AddBox({"BakedFloor", "White", {0, -0.05f, 0}, {60, 0.1f, 60}, {1, 1, 1, 1}}, 0, root);
  const int block = glb.AddBox({"BakedBlock", "White", {4, 1, 4}, {2, 2, 2}, {1, 1, 1, 1}}, 0, root);
  for (int node : {floor, block}) {
    tinygltf::Value::Object lightmap;
    lightmap["index"] = tinygltf::Value(0);
    lightmap["scaleOffset"] = tinygltf::Value(tinygltf::Value::Array{tinygltf::Value(1.0), tinygltf::Value(1.0),
                                                                     tinygltf::Value(0.0), tinygltf::Value(0.0)});
    tinygltf::Value::Object extras;
    extras["lightmap"] = tinygltf::Value(lightmap);
    glb.Model().nodes[node].extras = tinygltf::Value(extras);
  }
  const std::string png = LightmapPng();
  glb.AddImage({png.begin(), png.end()});
  tinygltf::Value::Object entry;
  entry["color"] = tinygltf::Value(0);
  tinygltf::Value::Object extras = glb.Model().asset.extras.Get<tinygltf::Value::Object>();
  extras["lightmaps"] = tinygltf::Value(tinygltf::Value::Array{tinygltf::Value(entry)});
  glb.Model().asset.extras = tinygltf::Value(extras);
  return glb.Bytes();
}

// The company's content server and the baking server in one: configurations, the finished
// bakes (for a logged-in user) and the baked scene file.
class Servers {
 public:
  Servers() {
    server_.CompanyConfig();
    server_.Json("/api/v2/baked_scenes/completed", R"([{"title":"Квартира","name":"flat_android","path":")" +
                                                       server_.Url() + R"(/BakedScenes/","bakeId":"42"}])");
    const std::string scene = BakedScene();
    server_.Routes().Get("/BakedScenes/flat_android", [scene](const httplib::Request&, httplib::Response& res) {
      res.set_content(scene, "model/gltf-binary");
    });
  }
  int Hits(const std::string& path) const { return server_.Hits(path); }

 private:
  testing_support::ProgramServer server_;
};

bool StepUntil(StartSceneFixture& program, const std::function<bool()>& done, int seconds = 90) {
  return testing_support::StepFramesUntil(program, done, seconds);
}

bool Visible(const engine::Handle<engine::ui::Button>& button) {
  return button.Exists() && button->GetSceneObject().ActiveInHierarchy();
}

int SceneCount() {
  engine::World& world = engine::World::Current();
  int n = 0;
  for (engine::Scene* s : world.GetLoadedScenes()) n += s != &world.GetPersistentScene();
  return n;
}

TEST(BakedPlanRoad, TheProjectsBakeLoadsFromThePlanPanelLitByItsLightmapAndUnloadsAgain) {
  Servers servers;
  testing_support::TempDir cache;
  engine::WebRequest::SetCacheFolder(cache.Path().string());
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StepUntil(program, [] {
    const CatalogLoader* l = CatalogLoader::Instance();
    return l && l->CatalogLoaded && !l->IsLoading();
  }));
  PlanManager* plan = PlanManager::Inst.Get();
  ASSERT_NE(plan, nullptr);
  plan->roomName = kPlan;  // the open project
  const int scenesBefore = SceneCount();

  // The user's finished bakes, listed by the baking server.
  UserDataController::SetJwtToken("baked-plan-token");
  BakedPlanLoader* loader = BakedPlanLoader::inst();
  ASSERT_NE(loader, nullptr);
  loader->InitCloudPlans();
  ASSERT_TRUE(StepUntil(program, [&] { return loader->IsPlanBaked(kPlan); }));

  // The plan panel offers the project's baked plan.
  PlanPanel* panel = program.World().FindObjectOfType<PlanPanel>(true);
  ASSERT_NE(panel, nullptr);
  panel->ShowMenu();
  program.Frames(2);
  ASSERT_TRUE(panel->GetSceneObject().ActiveInHierarchy());
  EXPECT_NE(panel->square->GetText().find("Количество комнат: "), std::string::npos);
  EXPECT_NE(panel->square->GetText().find(" кв.м."), std::string::npos);
  ASSERT_TRUE(Visible(panel->loadBakedPlanButton));
  EXPECT_FALSE(Visible(panel->unloadBakedPlanButton));
  const engine::Texture2D before = program.Shot();

  panel->loadBakedPlanButton->onClick.Invoke();
  ASSERT_TRUE(StepUntil(program, [] {
    BakedPlanManager* m = BakedPlanManager::Instance();
    return m && engine::World::Current().GetActiveScene().GetName() != "" &&
           &engine::World::Current().GetActiveScene() == m->GetScene();
  })) << "the baked scene becomes the active scene";
  program.Frames(3);
  EXPECT_EQ(servers.Hits("/BakedScenes/flat_android"), 1);
  EXPECT_EQ(SceneCount(), scenesBefore + 1);

  // Its meshes stand on the plan's bound layer; a ground lies under them.
  BakedPlanManager* baked = BakedPlanManager::Instance();
  const int layer = plan->planArea->areaBoundLayer;
  int lit = 0;
  for (engine::MeshRenderer* r : baked->GetSceneObject().GetComponentsInChildren<engine::MeshRenderer>()) {
    const std::string& name = r->GetSceneObject().GetName();
    if (name != "BakedFloor" && name != "BakedBlock") continue;
    EXPECT_NE(r->GetComponent<engine::MeshCollider>(), nullptr) << name;
    EXPECT_EQ(r->GetSceneObject().GetLayer(), layer) << name;
    lit += r->GetLightmapIndex() == 0;
  }
  EXPECT_EQ(lit, 2);
  engine::Transform* ground = baked->GetTransform().Find("Plane");
  ASSERT_NE(ground, nullptr);
  EXPECT_NEAR(ground->GetPosition().y, -0.1f, 1e-4f);
  EXPECT_EQ(engine::LightmapSettings::Count(), 1);

  // An object dropped beside the room lands on the baked floor.
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast(engine::Ray({12, 5, 12}, {0, -1, 0}), hit, 20, 1 << layer));
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
  EXPECT_EQ(hit.collider->GetSceneObject().GetName(), "BakedFloor");

  // The screen shows the baked floor in the lightmap's colour.
  const engine::Texture2D after = program.Shot();
  const float changed = testing_support::ChangedShare(before, after, 0, 0, after.GetWidth(), after.GetHeight());
  EXPECT_GT(changed, 0.2f);
  const engine::Color mean = testing_support::MeanColor(after, 0, 0, after.GetWidth(), after.GetHeight() / 4);
  EXPECT_GT(mean.g, mean.r + 0.2f) << mean.r << " " << mean.g << " " << mean.b;
  EXPECT_GT(mean.g, mean.b + 0.2f) << mean.r << " " << mean.g << " " << mean.b;

  // The panel now offers the unload button only; unloading brings the plan back.
  panel->CheckLoadBakedPlanButton();
  EXPECT_TRUE(Visible(panel->unloadBakedPlanButton));
  EXPECT_FALSE(Visible(panel->loadBakedPlanButton));
  panel->unloadBakedPlanButton->onClick.Invoke();
  program.Frames(3);
  EXPECT_EQ(BakedPlanManager::Instance(), nullptr);
  EXPECT_EQ(SceneCount(), scenesBefore);
  EXPECT_EQ(SceneCount(), 1);
  EXPECT_TRUE(plan->GetSceneObject().ActiveInHierarchy());
  EXPECT_TRUE(plan->planArea.Exists());
  EXPECT_TRUE(Visible(panel->loadBakedPlanButton));
  EXPECT_FALSE(engine::Physics::Raycast(engine::Ray({12, 5, 12}, {0, -1, 0}), hit, 20, 1 << layer))
      << "the baked floor is gone";

  // Clicked again, the load button brings the baked plan back; the toolbar then offers its own
  // button, whose click unloads it as well.
  TopPanelButtonsManager* toolbar = TopPanelButtonsManager::inst();
  ASSERT_NE(toolbar, nullptr);
  EXPECT_FALSE(Visible(toolbar->bakedPlanButton)) << "no baked plan, no toolbar button";
  program.Play(testing_support::ClickAt(panel->loadBakedPlanButton->GetSceneObject()));
  ASSERT_TRUE(StepUntil(program, [] {
    BakedPlanManager* m = BakedPlanManager::Instance();
    return m && &engine::World::Current().GetActiveScene() == m->GetScene();
  })) << "the baked scene is shown again";
  program.Frames(3);
  EXPECT_EQ(servers.Hits("/BakedScenes/flat_android"), 2);
  ASSERT_TRUE(Visible(toolbar->bakedPlanButton));
  EXPECT_EQ(toolbar->bakedPlanButton->GetComponentInChildren<engine::ui::Text>(true)->GetText(),
            "Выйти из статичной сцены");
  EXPECT_TRUE(Visible(panel->unloadBakedPlanButton));
  program.Play(testing_support::ClickAt(toolbar->bakedPlanButton->GetSceneObject()), 3);
  EXPECT_EQ(BakedPlanManager::Instance(), nullptr);
  EXPECT_EQ(SceneCount(), 1);
  EXPECT_FALSE(Visible(toolbar->bakedPlanButton));
  EXPECT_FALSE(toolbar->bakedPlanPanel->ActiveSelf());
  EXPECT_TRUE(Visible(panel->loadBakedPlanButton)) << "the open plan panel offers the load button again";
  EXPECT_FALSE(Visible(panel->unloadBakedPlanButton));
  EXPECT_FALSE(engine::Physics::Raycast(engine::Ray({12, 5, 12}, {0, -1, 0}), hit, 20, 1 << layer));
  UserDataController::DeleteToken();
  engine::WebRequest::SetCacheFolder({});
}

}  // namespace
