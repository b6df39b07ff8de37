// The AR menu's buttons and panels as the AR back ends drive them.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "ui/panels/ARMenu.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;

TEST(ArMenuTest, ButtonsPanelsAndTheResetActionFollowTheBackEnd) {
  engine::World world;
  ARMenu* menu = SceneObject::Create("ARMenu")->AddComponent<ARMenu>();
  // Each of the six fields gets an object of its own, so a call that toggles one part can't show
  // up on another.
  for (auto* field : {&menu->menu, &menu->scanPlaneMessage, &menu->instantButton, &menu->trackingButton,
                      &menu->resetButton, &menu->materialsPanel})
    *field = SceneObject::Create("part");
  menu->ShowMenu();
  EXPECT_TRUE(menu->menu->ActiveSelf());
  menu->SetActiveInstantButton(true);
  EXPECT_TRUE(menu->instantButton->ActiveSelf());
  EXPECT_FALSE(menu->trackingButton->ActiveSelf());
  // The tracking button is already off here, so it is turned on by hand to give the hide something
  // to change.
  menu->trackingButton->SetActive(true);
  menu->HideTrackingButtons();
  EXPECT_FALSE(menu->trackingButton->ActiveSelf());
  EXPECT_FALSE(menu->instantButton->ActiveSelf());

  menu->SetActiveMaterialsPanel(true);  // no items: stays hidden
  EXPECT_FALSE(menu->materialsPanel->ActiveSelf());
  // One child is enough for the panel to count as filled, so the same call that was refused above
  // now opens it.
  SceneObject::Create("item")->GetTransform().SetParent(&menu->materialsPanel->GetTransform());
  menu->SetActiveMaterialsPanel(true);
  EXPECT_TRUE(menu->materialsPanel->ActiveSelf());
  menu->ClearMaterialsPanel();
  // No frame runs between the clear and this check, so the items must leave the parent at once.
  EXPECT_EQ(menu->materialsPanel->GetTransform().GetChildCount(), 0u);

  int first = 0, second = 0;
  menu->SetResetButtonCallback([&] { ++first; });
  // A callback set while another is still waiting is not taken: one press runs the first once and
  // the second never.
  menu->SetResetButtonCallback([&] { ++second; });
  menu->OnResetButton();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  menu->HideMenu();
  EXPECT_FALSE(menu->menu->ActiveSelf());
}

}  // namespace
