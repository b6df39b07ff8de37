// A lamp through the program itself (its start scene, headless): its model arrives through the
// bundle loader, the plan's 2D button switches its light off and 3D back on, its context menu
// gets the lamp switch, F2 opens its light panel, a drag on the brightness slider changes the
// light and Ctrl+Z takes the change back. A sky box chosen in the light settings window arrives
// through the bundle loader and becomes the scene's sky.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "catalog/model/Furniture.h"
#include "content/BundlesLoader.h"
#include "core/utils/UtilsHierarchy.h"
#include "editor/RoomTestGUI.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "furniture/FurnitureController.h"
#include "materials/lighting/LightAnimation.h"
#include "materials/lighting/LightOptions.h"
#include "materials/lighting/LightSettings.h"
#include "materials/lighting/LightsManager.h"
#include "materials/lighting/SkyBoxManager.h"
#include "tests/support/start/StartSceneFixture.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_lamp_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using testing_support::StartSceneFixture;

// A press and release at a share (fx, fy, from the top left) of an object's screen rectangle.
std::string ClickAt(const SceneObject& object, float fx = 0.5f, float fy = 0.5f) {
  EXPECT_TRUE(object.ActiveInHierarchy()) << object.GetName();
  const engine::Rect r = engine::ui::RectTransform::Of(object)->GetScreenRect();
  const int x = static_cast<int>(r.x + r.width * fx), y = static_cast<int>(r.y + r.height * fy);
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 1\ndown 0\nwait 1\nup 0\nwait 2\n";
}

SceneObject& Named(const std::string& path) {
  SceneObject* found = nullptr;
  for (SceneObject* canvas : {SceneObject::Find("TexturesCanvas"), SceneObject::Find("PlanCanvas")})
    if (canvas && !found)
      if (engine::Transform* t = canvas->GetTransform().Find(path)) found = &t->GetSceneObject();
  if (!found) found = SceneObject::Find(path);
  if (!found) throw std::runtime_error("no object " + path);
  return *found;
}

// The lamp's model as its bundle holds it: a body and a bulb with a point light.
SceneObject* LampModel() {
  SceneObject* model = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  model->SetName("Торшер");
  model->GetTransform().SetPosition({500, 500, 500});
  model->AddComponent<FurnitureController>();
  SceneObject* bulb = SceneObject::Create("Bulb");
  bulb->GetTransform().SetParent(&model->GetTransform(), false);
  bulb->GetTransform().SetLocalPosition({0, 0.4f, 0});
  auto* light = bulb->AddComponent<engine::Light>();
  light->SetType(engine::LightType::Point);
  light->SetIntensity(1);
  light->SetRange(4);
  return model;
}

TEST(LampRoad, ALampGoesDarkIn2DAndLightsAgainIn3DAndItsPanelEditsItsLightWithUndo) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  RoomTestGUI* editor = RoomTestGUI::Instance();
  ASSERT_NE(editor, nullptr);
  Furniture lamp("Торшер", Size());
  editor->CreateSimpleOrComplexFurniture(&lamp, false);
  program.Frames(1);
  BundlesLoader::Instance()->DeliverBundle(lamp.GetUrl(), LampModel());
  program.Frames(3);
  ASSERT_TRUE(editor->CurrentRoomObject.Exists()) << "the lamp is placed and selected";
  FurnitureController* fc = editor->currentFurnitureController.Get();
  ASSERT_NE(fc, nullptr);
  engine::Light* light = fc->GetComponentInChildren<engine::Light>();
  ASSERT_NE(light, nullptr);
  ASSERT_EQ(LightsManager::Instance()->GetLightsAmount(), 1) << "registered when the editor added it";
  EXPECT_EQ(light->GetShadows(), engine::LightShadows::Soft);

  // The context menu of the lamp offers its switch.
  editor->SetContextMenu();
  ASSERT_TRUE(HasButton(editor->ContextMenuButtons(), CircleButtons::Light));
  ASSERT_NE(fc->GetComponent<LightAnimation>(), nullptr);
  ASSERT_TRUE(editor->ClickContextMenuButton(CircleButtons::Light));
  EXPECT_FALSE(light->IsEnabled());
  ASSERT_TRUE(editor->ClickContextMenuButton(CircleButtons::Light));
  EXPECT_TRUE(light->IsEnabled());

  // F2 opens the settings of the selection: for a lamp, its light panel.
  auto* panel = program.World().FindObjectOfType<LightOptions>(true);
  ASSERT_NE(panel, nullptr);
  panel->Hide();  // placing the lamp showed its settings already
  program.Play("tap f2\nwait 2\n");
  ASSERT_TRUE(panel->IsShown());
  EXPECT_EQ(panel->ShownLight(), light);
  // A press at three quarters of the brightness track (0 to 8) sets 6.
  program.Play(ClickAt(panel->intensity->GetSceneObject(), 0.75f), 5);
  EXPECT_NEAR(light->GetIntensity(), 6, 0.2f);
  program.Frames(40);  // the undo step is recorded half a second after the change
  program.Play("key-down lctrl\nwait 1\ntap z\nwait 1\nkey-up lctrl\n");
  EXPECT_FLOAT_EQ(light->GetIntensity(), 1) << "Ctrl+Z takes the change back";
  EXPECT_FLOAT_EQ(panel->intensity->GetValue(), 1);

  // The plan's 2D button switches it off, 3D back on.
  program.Play(ClickAt(Named("2D")), 5);
  EXPECT_FALSE(light->IsEnabled()) << "lamps are dark in the 2D plan";
  program.Play(ClickAt(Named("3D")), 5);
  EXPECT_TRUE(light->IsEnabled()) << "and light again in 3D";
}

TEST(LampRoad, ASkyBoxChosenInTheLightSettingsWindowArrivesThroughTheBundleLoader) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  SkyBoxManager* sky = SkyBoxManager::Instance();
  ASSERT_NE(sky, nullptr);
  ASSERT_TRUE(sky->skyBoxLoader.Exists()) << "the start scene holds the sky box loader";
  sky->skyboxes = {"Вечер"};  // configured before the window fills its list
  program.Frames(5);
  program.Play(ClickAt(Named("Освещение")));
  auto* view = program.World().FindObjectOfType<LightSettingsView>(true);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->skyboxes->options.size(), 2u);
  EXPECT_EQ(view->skyboxes->options[1].text, "Вечер");
  view->skyboxes->SetValue(1);  // the user's choice
  program.Frames(2);
  const std::string url = sky->skyBoxLoader->URL();
  EXPECT_NE(url.find("/Skyboxes/Вечер"), std::string::npos) << url;
  engine::Material* evening = engine::Material::Create(engine::Shader::Find("Skybox/Procedural"));
  evening->SetName("Вечер");
  BundlesLoader::Instance()->DeliverBundleAsset(url, evening);
  program.Frames(3);
  EXPECT_EQ(engine::RenderSettings::GetSkybox(), evening);
  EXPECT_EQ(engine::RenderSettings::GetAmbientMode(), engine::AmbientMode::Skybox);
  EXPECT_EQ(view->ambientLightMode->GetValue(), 1) << "\"Skybox\" chosen";
  engine::RenderSettings::Reset();
}

}  // namespace

}  // namespace app_lamp_road_test_file
