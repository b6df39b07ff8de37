// The particle effect of a furniture model through the program itself (its start scene, headless): the demo
// pack's pot, its bundle as the demo factory writes it, is placed, its settings opened from the
// ring; the side panel's «Расположение» tab has the «Анимация» section with «Открыть», which lifts the lid and, once it is
// off, lets the steam out: the placed copy's emitter plays and its particles are drawn in the
// steam's mesh; «Закрыть» puts the lid back and the steam dies away. The ring of the pot clicked in
// the room does the same with its «Анимация» ▶ and ◀, pressed with the pointer (its buttons follow
// the pot's state from the ring's first show on).
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

#include "catalog/model/Furniture.h"
#include "content/BundlesLoader.h"
#include "core/utils/UtilsHierarchy.h"
#include "editor/RoomTestGUI.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/math/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "furniture/FurnitureController.h"
#include "furniture/animation/AnimationMenu.h"
#include "engine/render/Camera.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "scene/room/RoomObject.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackSteamPot.h"
#include "ui/catalog/PanelObjectsGroups.h"
#include "ui/panels/DescriptionMenu.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_steam_pot_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using testing_support::StartSceneFixture;
using testing_support::StepFramesUntil;

// The pot's model as the program reads it from the demo pack's bundle.
SceneObject* PotModel(std::string& error) {
  const std::string bytes = demo_factory::SteamPotBundle();
  engine::AssetBundle* bundle = engine::AssetBundle::LoadFromMemory(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "df-steam-pot_android", &error);
  if (!bundle) return nullptr;
  auto* model = dynamic_cast<SceneObject*>(bundle->LoadAllAssets().at(0));
  if (!model) error = "the bundle holds no model";
  return model;
}

void Click(const engine::Handle<SceneObject>& button) {
  ASSERT_TRUE(button.Exists());
  ASSERT_TRUE(button->ActiveInHierarchy()) << button->GetName() << " is shown";
  auto* b = button->GetComponent<engine::ui::Button>();
  ASSERT_NE(b, nullptr);
  b->onClick.Invoke();
}

// The input script's press on the middle of `object`.
std::string PressOnRingButton(const SceneObject& object) {
  EXPECT_TRUE(object.ActiveInHierarchy()) << object.GetName();
  const engine::Rect r = engine::ui::RectTransform::Of(object)->GetScreenRect();
  const int x = static_cast<int>(r.x + r.width / 2), y = static_cast<int>(r.y + r.height / 2);
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 1\ndown 0\nwait 1\nup 0\nwait 2\n";
}

// The placed pot, its bundle delivered; null when it did not arrive.
FurnitureController* PlacePot(StartSceneFixture& program, RoomTestGUI& editor, Furniture& pot) {
  editor.CreateSimpleOrComplexFurniture(&pot, false);
  program.Frames(1);
  std::string error;
  SceneObject* model = PotModel(error);
  EXPECT_NE(model, nullptr) << error;
  if (!model) return nullptr;
  BundlesLoader::Instance()->DeliverBundle(pot.GetUrl(), model);
  program.Frames(3);
  return editor.CurrentRoomObject.Exists() ? editor.currentFurnitureController.Get() : nullptr;
}

std::size_t DrawnVertices(const engine::ParticleSystem& steam) {
  const auto* filter = steam.GetSceneObject().GetComponent<engine::MeshFilter>();
  const engine::Mesh* mesh = filter ? filter->GetSharedMesh() : nullptr;
  return mesh ? mesh->GetVertexCount() : 0;
}

TEST(SteamPotRoad, TheSidePanelsOpenLetsThePotsSteamOutAndCloseStopsIt) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  RoomTestGUI* editor = RoomTestGUI::Instance();
  ASSERT_NE(editor, nullptr);
  Furniture pot(demo_factory::kSteamPotName, Size());
  editor->CreateSimpleOrComplexFurniture(&pot, false);
  program.Frames(1);
  std::string error;
  SceneObject* model = PotModel(error);
  ASSERT_NE(model, nullptr) << error;
  BundlesLoader::Instance()->DeliverBundle(pot.GetUrl(), model);
  program.Frames(3);
  ASSERT_TRUE(editor->CurrentRoomObject.Exists()) << "the pot is placed and selected";
  FurnitureController* fc = editor->currentFurnitureController.Get();
  ASSERT_NE(fc, nullptr);
  auto* steam = fc->GetSceneObject().GetComponentInChildren<engine::ParticleSystem>(true);
  ASSERT_NE(steam, nullptr) << "the placed copy's steam";
  ASSERT_NE(steam->GetSceneObject().GetComponent<engine::Renderer>(), nullptr);
  engine::Transform* lid = UtilsHierarchy::FindChildWithNameRecursively(&fc->GetTransform(), demo_factory::kSteamPotLid);
  ASSERT_NE(lid, nullptr);
  const float lidClosedY = lid->GetLocalPosition().y;
  EXPECT_FALSE(steam->IsAlive()) << "no steam while the lid is on";

  editor->SetContextMenu();
  program.Frames(15);
  ASSERT_TRUE(editor->ClickContextMenuButton(CircleButtons::Settings));
  program.Frames(6);
  DescriptionMenu* side = DescriptionMenu::inst();
  ASSERT_NE(side, nullptr);
  ASSERT_TRUE(side->panelObjectsGroups.Exists());
  bool placementTab = false;
  for (std::size_t i = 0; i < side->panelObjectsGroups->panelGroups.size(); ++i)
    if (side->panelObjectsGroups->panelGroups[i].groupName == "Расположение") {
      side->panelObjectsGroups->SelectGroup(static_cast<int>(i));  // the tab's click
      placementTab = true;
    }
  ASSERT_TRUE(placementTab) << "the side panel's «Расположение» tab";
  program.Frames(3);
  ASSERT_TRUE(side->animationPanel.Exists() && side->animationPanel->ActiveInHierarchy())
      << "furniture that opens has the animation section";

  Click(side->openAnimation);  // «Открыть»
  ASSERT_TRUE(StepFramesUntil(program, [&] { return steam->IsPlaying() && steam->Particles().size() >= 30; }, 60))
      << "the lid off, the steam rises";
  EXPECT_GT(lid->GetLocalPosition().y, lidClosedY + 0.1f) << "the lid is lifted";
  EXPECT_EQ(fc->FurnAnim()->GetCurrentState(), FurnitureAnimationState::Opend);
  EXPECT_EQ(DrawnVertices(*steam), steam->Particles().size() * 8) << "every puff drawn in the steam's mesh";
  const engine::Vector3 rim = steam->GetTransform().GetPosition();
  float highest = rim.y;
  for (const auto& puff : steam->Particles()) highest = std::max(highest, puff.position.y);
  EXPECT_GT(highest, rim.y + 0.25f) << "the puffs rise over the pot";

  Click(side->closeAnimation);  // «Закрыть»
  ASSERT_TRUE(StepFramesUntil(program, [&] { return !steam->IsPlaying(); }, 60)) << "the lid back, no more steam";
  EXPECT_NEAR(lid->GetLocalPosition().y, lidClosedY, 1e-3f);
  ASSERT_TRUE(StepFramesUntil(program, [&] { return !steam->IsAlive(); }, 60)) << "the last puffs die away";
  EXPECT_EQ(DrawnVertices(*steam), 0u) << "and none is drawn";
}

TEST(SteamPotRoad, TheRingOfAClickedPotLetsTheSteamOutWithItsPlayButtonAndStopsItWithItsBackButton) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  RoomTestGUI* editor = RoomTestGUI::Instance();
  ASSERT_NE(editor, nullptr);
  Furniture pot(demo_factory::kSteamPotName, Size());
  FurnitureController* fc = PlacePot(program, *editor, pot);
  ASSERT_NE(fc, nullptr) << "the pot is placed and selected";
  RoomObject* piece = editor->CurrentRoomObject.Get();
  auto* steam = fc->GetSceneObject().GetComponentInChildren<engine::ParticleSystem>(true);
  ASSERT_NE(steam, nullptr);
  // Let go, then clicked in the room as a person clicks it: its ring shows for the first time.
  editor->OnChangeCurrentSelection(nullptr, false);
  editor->HideContextManu(true);
  program.Frames(30);
  const engine::Vector3 at = engine::Camera::GetMain()->WorldToScreenPoint(piece->WorldBoundsCenter());
  program.Play("move " + std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y)) +
                   "\nwait 1\ndown 0\nwait 1\nup 0\nwait 2\n",
               30);
  ASSERT_EQ(editor->CurrentRoomObject.Get(), piece) << "the click selected the pot";
  AnimationMenu* menu = AnimationMenu::inst();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->playForwardButton.Exists() && menu->playForwardButton->ActiveInHierarchy())
      << "the closed pot's ring offers ▶ the first time it shows";
  program.Play(PressOnRingButton(*menu->playForwardButton), 2);
  ASSERT_TRUE(StepFramesUntil(program, [&] { return steam->IsPlaying() && !steam->Particles().empty(); }, 60))
      << "the lid off, the steam rises";
  ASSERT_TRUE(StepFramesUntil(program, [&] { return menu->playReverceButton->ActiveInHierarchy(); }, 30))
      << "the open pot's ring offers ◀";
  program.Play(PressOnRingButton(*menu->playReverceButton), 2);
  ASSERT_TRUE(StepFramesUntil(program, [&] { return !steam->IsAlive(); }, 60)) << "the lid back, the steam gone";
  EXPECT_EQ(fc->FurnAnim()->GetCurrentState(), FurnitureAnimationState::Closed);
}

}  // namespace

}  // namespace app_steam_pot_road_test_file
