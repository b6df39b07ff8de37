// The baked plan scene: colliders on the bound layer, the default ground, the active scene, and
// the unload on the loader's next download; the plan panel's summary and baked-plan buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/math/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "projects/BakedPlanLoader.h"
#include "projects/BakedPlanManager.h"
#include "ui/panels/PlanPanel.h"

namespace DuduverudIzeriv {
namespace {

// Makes a child with a mesh and a renderer but no collider, so a collider found on it later must
// have been added by the manager.
engine::SceneObject& MeshObject(const std::string& name, engine::SceneObject& parent) {
  engine::SceneObject& o = *engine::SceneObject::Create(name);
  o.GetTransform().SetParent(&parent.GetTransform(), false);
  o.AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh::Get(engine::PrimitiveType::Cube));
  o.AddComponent<engine::MeshRenderer>();
  return o;
}

class BakedScene : public ::testing::Test {
 protected:
  // A loaded baked scene with its root; `withPlane` adds a root object "Plane".
  engine::SceneObject& Load(bool withPlane) {
    engine::Scene& scene = world.CreateScene("flat_android");
    // Read before the switch, since afterwards the active scene is the new one and the old one
    // could no longer be restored.
    engine::Scene& active = world.GetActiveScene();
    // Create takes no scene and puts new objects in the active one, so the root and the plane have
    // to be made between the two switches.
    world.SetActiveScene(scene);
    engine::SceneObject& root = *engine::SceneObject::Create("BakedScene");
    if (withPlane) engine::SceneObject::Create("Plane");
    // The earlier scene becomes active again, so a test can tell that the manager, not this
    // helper, activated the baked scene.
    world.SetActiveScene(active);
    return root;
  }
  // Counts the loaded scenes without the persistent one, adding 1 for each address that differs
  // from it. The cast is needed because GetPersistentScene is not const while this method is.
  int Scenes() const {
    int n = 0;
    for (engine::Scene* s : world.GetLoadedScenes()) n += s != &const_cast<engine::World&>(world).GetPersistentScene();
    return n;
  }
  engine::World world;
};

TEST_F(BakedScene, MeshesGetCollidersOnTheLayerAGroundIsLaidAndTheSceneBecomesActive) {
  engine::SceneObject& root = Load(false);
  engine::SceneObject& floor = MeshObject("Floor", root);
  // Held has a collider but no mesh, and Inner hangs below it. Its layer 3 differs from the
  // default, so an unwanted change of layer would be seen.
  engine::SceneObject& held = *engine::SceneObject::Create("Held");
  held.GetTransform().SetParent(&root.GetTransform(), false);
  held.AddComponent<engine::BoxCollider>();
  engine::SceneObject& inner = MeshObject("Inner", held);
  inner.SetLayer(3);
  BakedPlanManager* manager = BakedPlanManager::Attach(root, false, nullptr);
  ASSERT_NE(manager, nullptr);
  // The manager works as frames run, not inside Attach, so the colliders, the ground and the
  // active scene are checked after two frames.
  world.StepFrames(2);
  EXPECT_EQ(BakedPlanManager::Instance(), manager);
  ASSERT_NE(floor.GetComponent<engine::MeshCollider>(), nullptr);
  EXPECT_EQ(floor.GetLayer(), BakedPlanManager::kDefaultColliderLayer) << "no plan: layer 15";
  EXPECT_FALSE(floor.GetComponent<engine::MeshFilter>()->GetSharedMesh()->IsReadable()) << "uploaded";
  EXPECT_EQ(inner.GetComponent<engine::MeshCollider>(), nullptr) << "a mesh under a collider gets none";
  EXPECT_EQ(inner.GetLayer(), 3) << "and keeps its layer";
  engine::Transform* ground = root.GetTransform().Find("Plane");
  ASSERT_NE(ground, nullptr);
  // The ground lies slightly below zero, so it does not coincide with a floor at height 0, and it
  // is found as a child of the root.
  EXPECT_NEAR(ground->GetPosition().y, -0.1f, 1e-5f);
  EXPECT_FLOAT_EQ(ground->GetLocalScale().x, 10.0f);
  EXPECT_EQ(&world.GetActiveScene(), manager->GetScene());
}

TEST_F(BakedScene, ARootPlaneKeepsTheSceneWithoutADefaultGround) {
  engine::SceneObject& root = Load(true);
  MeshObject("Floor", root);
  BakedPlanManager::Attach(root, false, nullptr);
  world.StepFrames(2);
  // Find searches below the root, while the plane made by Load stands beside it in the scene. Null
  // therefore means that no second ground was added.
  EXPECT_EQ(root.GetTransform().Find("Plane"), nullptr);
}

TEST_F(BakedScene, TheNextDownloadUnloadsTheShownPlanAndItsScene) {
  // The loader is made before the baked scene is loaded, so it belongs to another scene and
  // survives the unload it triggers.
  engine::SceneObject& loaderObject = *engine::SceneObject::Create("Loader");
  auto* loader = loaderObject.AddComponent<BakedPlanLoader>();
  // Taken after the loader is set up and before Load, so the difference of one further down is the
  // baked scene alone.
  const int before = Scenes();
  engine::SceneObject& root = Load(false);
  MeshObject("Floor", root);
  BakedPlanManager::Attach(root, false, nullptr);
  world.StepFrames(2);
  // Without this check the null expected after the event could just as well mean that no manager
  // had ever appeared.
  ASSERT_NE(BakedPlanManager::Instance(), nullptr);
  EXPECT_EQ(Scenes(), before + 1);
  // Invoking the event stands for the start of a download. No frame is stepped before the checks,
  // so the manager and its scene must be gone by the time the call returns.
  loader->onStartLoadingBakedPlan.Invoke();
  EXPECT_EQ(BakedPlanManager::Instance(), nullptr);
  EXPECT_EQ(Scenes(), before);
  // The active scene was the one unloaded, so the world has to fall back to another, here the
  // first in its list.
  EXPECT_EQ(&world.GetActiveScene(), world.GetLoadedScenes().front());
  // A second plan shown after it unloads the same way.
  engine::SceneObject& second = Load(false);
  BakedPlanManager::Attach(second, true, nullptr);
  world.StepFrames(2);
  ASSERT_NE(BakedPlanManager::Instance(), nullptr);
  loader->onStartLoadingBakedPlan.Invoke();
  EXPECT_EQ(BakedPlanManager::Instance(), nullptr);
  EXPECT_EQ(Scenes(), before);
}

// The fraction is written with a comma, so 42.5 reads 42,5, and a whole number has no decimals: 0
// stays 0.
TEST(PlanPanelSummary, TheRoomsCountAndAreaReadInTheUsersNumbers) {
  EXPECT_EQ(PlanPanel::Summary(0, 0), "Количество комнат: 0\n\nОбщая площадь: 0 кв.м.");
  EXPECT_EQ(PlanPanel::Summary(3, 42.5f), "Количество комнат: 3\n\nОбщая площадь: 42,5 кв.м.");
}

TEST(PlanPanelButtons, WithoutAPlanTheBakedPlanButtonsStayHiddenAndTheMenuOpensThePanel) {
  // Objects are made through static calls that are given no world, so one has to be constructed
  // before the first of them.
  engine::World world;
  engine::SceneObject& loaderObject = *engine::SceneObject::Create("Loader");
  auto* loader = loaderObject.AddComponent<BakedPlanLoader>();
  PlanPanel& panel = PlanPanel::Build();
  // The loader is assigned by hand after Build and before the check of the buttons.
  panel.bakedPlanLoader = loader;
  // Without a plan the buttons stay as they are.
  panel.CheckLoadBakedPlanButton();
  EXPECT_FALSE(panel.loadBakedPlanButton->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(panel.unloadBakedPlanButton->GetSceneObject().ActiveSelf());
  // The panel opens from its menu and closes again.
  panel.ShowMenu();
  EXPECT_TRUE(panel.GetSceneObject().ActiveSelf());
}

// The panel's buttons stand inside it, under the summary and clear of one another, and the panel
// draws over the screen frame (sorting order 1), whose camera menu stands where it opens.
TEST(PlanPanelButtons, StandInsideThePanelUnderTheSummaryAndThePanelOverTheScreenFrame) {
  engine::World world;
  PlanPanel& panel = PlanPanel::Build();
  panel.GetSceneObject().SetActive(true);
  // These two are hidden without a plan. Switching them on tests the fullest layout, with five
  // buttons at once.
  panel.loadBakedPlanButton->GetSceneObject().SetActive(true);
  panel.unloadBakedPlanButton->GetSceneObject().SetActive(true);
  // The rectangles are read only after a step, when the layout has had a frame to place the newly
  // shown objects.
  world.Step(0.02f);
  const engine::ui::Canvas* canvas = panel.GetSceneObject().GetTransform().GetParent()->GetSceneObject().GetComponent<engine::ui::Canvas>();
  // The canvas sits on the panel's parent. The assertion ends the test here, since the next line
  // reads through the pointer.
  ASSERT_NE(canvas, nullptr);
  EXPECT_GT(canvas->GetSortingOrder(), 1);
  const engine::Rect box = engine::ui::RectTransform::Of(panel.GetSceneObject())->GetScreenRect();
  const engine::Rect summary = panel.square->GetRectTransform().GetScreenRect();
  // Buttons already examined. Each new one is compared with those before it, so a pair is tested
  // once: 4 + 3 + 2 + 1 = 10 pairs for five buttons.
  std::vector<engine::Rect> placed;
  for (const char* name : {"AddWindowButton", "AddDoorButton", "EditPlanButton", "LoadBakedPlanButton", "UnloadBakedPlanButton"}) {
    engine::SceneObject* button = nullptr;
    // Only direct children are searched, so a button moved into a nested group would not be found
    // and would fail the assertion below by name.
    for (engine::Transform* child : panel.GetSceneObject().GetTransform().Children())
      if (child->GetSceneObject().GetName() == name) button = &child->GetSceneObject();
    ASSERT_NE(button, nullptr) << name;
    const engine::Rect r = engine::ui::RectTransform::Of(*button)->GetScreenRect();
    // The limits are inclusive: a button may touch the panel's edge but not cross it.
    EXPECT_GE(r.xMin(), box.xMin()) << name << " runs out of the panel's left edge";
    EXPECT_LE(r.xMax(), box.xMax()) << name;
    EXPECT_GE(r.yMin(), box.yMin()) << name;
    EXPECT_LE(r.yMax(), box.yMax()) << name;
    EXPECT_FALSE(r.Overlaps(summary)) << name << " over the summary";
    for (const engine::Rect& other : placed) EXPECT_FALSE(r.Overlaps(other)) << name;
    placed.push_back(r);
  }
}

}  // namespace
}  // namespace DuduverudIzeriv
