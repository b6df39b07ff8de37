// The furniture animations' player through the program itself (its start scene, headless): a
// piece whose model has a sliding drawer is placed and selected; the ring's «Анимация» slot shows
// the player's open button, a click opens the drawer and then shows the close button, a click on
// that closes it and the open button comes back. A received play of the piece (the online mode's
// message) is replayed by the player the start scene hands as the animations' replayer. The side
// panel's animation section closes and opens it too; a piece without moving parts has neither.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalog/model/Furniture.h"
#include "content/BundlesLoader.h"
#include "core/base/Provider.h"
#include "core/utils/UtilsHierarchy.h"
#include "editor/RoomTestGUI.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "furniture/FurnitureController.h"
#include "furniture/animation/AnimationController.h"
#include "furniture/animation/AnimationMenu.h"
#include "furniture/animation/AnimationSync.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "furniture/animation/TweenAnimation.h"
#include "scene/room/RoomObject.h"
#include "ui/catalog/PanelObjectsGroups.h"
#include "ui/panels/DescriptionMenu.h"
#include "tests/support/start/StartSceneFixture.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_animation_player_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using testing_support::StartSceneFixture;
using State = FurnitureAnimationState;

std::string PressOn(const SceneObject& object) {
  EXPECT_TRUE(object.ActiveInHierarchy()) << object.GetName();
  const engine::Rect r = engine::ui::RectTransform::Of(object)->GetScreenRect();
  const int x = static_cast<int>(r.x + r.width / 2), y = static_cast<int>(r.y + r.height / 2);
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 1\ndown 0\nwait 1\nup 0\nwait 2\n";
}

// A chest as its bundle holds it: a body and a drawer that slides 0.3 m out.
SceneObject* ChestModel() {
  SceneObject* model = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  model->SetName("Комод");
  model->GetTransform().SetPosition({500, 500, 500});
  model->AddComponent<FurnitureController>();
  SceneObject* drawer = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  drawer->SetName("Drawer");
  drawer->GetTransform().SetParent(&model->GetTransform(), false);
  drawer->GetTransform().SetLocalScale({0.8f, 0.2f, 0.8f});
  FurnitureAnimation* animation = FurnitureAnimation::CreateTweenAnimation(*model);
  auto target = std::make_shared<AnimationTarget>(&drawer->GetTransform(), AnimationType::Move);
  target->deltaValue = {0, 0, -0.3f};
  animation->AddAnimation(target);
  return model;
}

bool Shown(const engine::Handle<SceneObject>& button) { return button.Exists() && button->ActiveInHierarchy(); }

TEST(AnimationPlayerRoad, TheRingsAnimationButtonsOpenAndCloseThePieceAndAReceivedPlayIsReplayed) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  AnimationController* player = AnimationController::Instance();
  ASSERT_NE(player, nullptr) << "the start scene makes the player";
  EXPECT_EQ(Provider<IAnimationSyncController>::Get(), player) << "and hands it as the replayer";
  RoomTestGUI* editor = RoomTestGUI::Instance();
  ASSERT_NE(editor, nullptr);
  Furniture chest("Комод", Size());
  editor->CreateSimpleOrComplexFurniture(&chest, false);
  program.Frames(1);
  BundlesLoader::Instance()->DeliverBundle(chest.GetUrl(), ChestModel());
  program.Frames(3);
  ASSERT_TRUE(editor->CurrentRoomObject.Exists()) << "the chest is placed and selected";
  FurnitureController* fc = editor->currentFurnitureController.Get();
  ASSERT_NE(fc, nullptr);
  FurnitureAnimation* animation = fc->FurnAnim();
  ASSERT_NE(animation, nullptr);
  SceneObject* drawer = &fc->GetTransform().Find("Drawer")->GetSceneObject();
  const float closedZ = drawer->GetTransform().GetLocalPosition().z;

  // The ring of the chest holds «Анимация» with the open button only.
  editor->SetContextMenu();
  program.Frames(15);
  ASSERT_TRUE(HasButton(editor->ContextMenuButtons(), CircleButtons::Animation));
  AnimationMenu* menu = AnimationMenu::inst();
  ASSERT_NE(menu, nullptr) << "the ring's animation slot carries the menu";
  ASSERT_TRUE(Shown(menu->playForwardButton)) << "a closed chest offers to open";
  EXPECT_FALSE(Shown(menu->playReverceButton));
  EXPECT_FALSE(Shown(menu->pauseButton));

  program.Play(PressOn(*menu->playForwardButton), 2);
  EXPECT_EQ(animation->GetCurrentState(), State::Opening);
  EXPECT_TRUE(Shown(menu->pauseButton)) << "while it opens, pause";
  program.Frames(90);
  EXPECT_EQ(animation->GetCurrentState(), State::Opend);
  EXPECT_NEAR(drawer->GetTransform().GetLocalPosition().z, closedZ - 0.3f, 0.01f) << "the drawer is out";
  ASSERT_TRUE(Shown(menu->playReverceButton)) << "an open chest offers to close";
  EXPECT_FALSE(Shown(menu->playForwardButton));

  program.Play(PressOn(*menu->playReverceButton), 2);
  EXPECT_EQ(animation->GetCurrentState(), State::Closing);
  program.Frames(90);
  EXPECT_EQ(animation->GetCurrentState(), State::Closed);
  EXPECT_NEAR(drawer->GetTransform().GetLocalPosition().z, closedZ, 0.01f) << "the drawer is in";
  EXPECT_TRUE(Shown(menu->playForwardButton)) << "closed again: open";

  // A play received from another user opens the chest.
  auto* ro = dynamic_cast<RoomObject*>(editor->CurrentRoomObject.Get());
  ASSERT_NE(ro, nullptr);
  AnimationSync sync;
  sync.animationId = ro->UniqueName();
  sync.animationType = 0;
  Provider<IAnimationSyncController>::Get()->SyncAnimation(sync);
  program.Frames(90);
  EXPECT_EQ(animation->GetCurrentState(), State::Opend) << "the received play is replayed";

  // The side panel's «Расположение» holds the animation section: «Закрыть» and «Открыть».
  ASSERT_TRUE(editor->ClickContextMenuButton(CircleButtons::Settings));
  program.Frames(3);
  DescriptionMenu* side = DescriptionMenu::inst();
  ASSERT_NE(side, nullptr);
  ASSERT_TRUE(side->panelObjectsGroups.Exists());
  program.Frames(3);  // the tabs are filtered a frame after the panel filled them
  int placement = -1;
  for (std::size_t i = 0; i < side->panelObjectsGroups->panelGroups.size(); ++i)
    if (side->panelObjectsGroups->panelGroups[i].groupName == "Расположение") placement = static_cast<int>(i);
  ASSERT_GE(placement, 0);
  side->panelObjectsGroups->SelectGroup(placement);  // the tab's click
  program.Frames(3);
  ASSERT_TRUE(side->animationPanel.Exists() && side->animationPanel->ActiveInHierarchy())
      << "a piece with moving parts has the animation section";
  // Nothing of the panel lies over its buttons.
  for (const engine::Handle<SceneObject>& button : {side->openAnimation, side->closeAnimation}) {
    const engine::Rect r = engine::ui::RectTransform::Of(*button)->GetScreenRect();
    const auto hits = engine::ui::EventSystem::RaycastAll({r.x + r.width / 2, r.y + r.height / 2});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject.Get(), button.Get()) << "the topmost under " << button->GetName();
  }
  program.Play(PressOn(*side->closeAnimation), 2);
  EXPECT_EQ(animation->GetCurrentState(), State::Closing);
  program.Frames(90);
  EXPECT_EQ(animation->GetCurrentState(), State::Closed);
  program.Play(PressOn(*side->openAnimation), 2);
  EXPECT_EQ(animation->GetCurrentState(), State::Opening);
  program.Frames(90);
  EXPECT_EQ(animation->GetCurrentState(), State::Opend);
}

TEST(AnimationPlayerRoad, APieceWithoutMovingPartsHasNoAnimationSection) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  RoomTestGUI* editor = RoomTestGUI::Instance();
  ASSERT_NE(editor, nullptr);
  Furniture box("Тумба", Size());
  editor->CreateSimpleOrComplexFurniture(&box, false);
  program.Frames(1);
  SceneObject* model = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  model->SetName("Тумба");
  model->AddComponent<FurnitureController>();
  BundlesLoader::Instance()->DeliverBundle(box.GetUrl(), model);
  program.Frames(3);
  ASSERT_TRUE(editor->CurrentRoomObject.Exists());
  editor->SetContextMenu();
  program.Frames(15);
  EXPECT_FALSE(HasButton(editor->ContextMenuButtons(), CircleButtons::Animation)) << "no «Анимация» on the ring";
  ASSERT_TRUE(editor->ClickContextMenuButton(CircleButtons::Settings));
  program.Frames(3);
  DescriptionMenu* side = DescriptionMenu::inst();
  ASSERT_NE(side, nullptr);
  ASSERT_TRUE(side->animationPanel.Exists());
  EXPECT_FALSE(side->animationPanel->ActiveSelf()) << "and no animation section";
}

}  // namespace

}  // namespace app_animation_player_road_test_file
