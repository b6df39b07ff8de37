// The single-furniture view's menu slide through the program itself (its start scene, headless):
// with the company's new layout the category strip starts wide and the catalog list stands beside
// it; viewing a piece slides the menu in from the screen's left edge while the strip narrows and the
// list follows its edge; going back slides the menu out and the strip widens again.
#include <gtest/gtest.h>

#include <string>

#include "catalog/model/Furniture.h"
#include "core/app/AppConfigManager.h"
#include "core/app/ProjectManager.h"
#include "editor/RoomTestGUI.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "furniture/FurnitureController.h"
#include "net/AppConfig.h"
#include "tests/support/start/RoadPieces.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/catalog/CatalogCategoryPanel.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/FurnitureMenu.h"
#include "ui/toolkit/ShowHideAnimation.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using testing_support::StartSceneFixture;

engine::Rect ScreenRect(const SceneObject& o) { return engine::ui::RectTransform::Of(o)->GetScreenRect(); }

// The catalog list's left edge against the strip's right edge, in pixels.
float Gap(const CatalogCategoryPanel& strip, const SceneObject& browser) {
  const engine::Rect s = ScreenRect(strip.GetSceneObject()), b = ScreenRect(browser);
  return b.x - (s.x + s.width);
}

TEST(FurnitureMenuSlideRoad, TheMenuSlidesInWithTheViewWhileTheStripNarrowsAndTheListFollowsIt) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  CatalogMenuManager* catalogs = CatalogMenuManager::inst();
  ASSERT_NE(catalogs, nullptr);
  CatalogCategoryPanel* strip = catalogs->catalogCategoryPanel.Get();
  ASSERT_NE(strip, nullptr);
  engine::Transform* browserAt = strip->GetTransform().GetParent()->Find("Browser");
  ASSERT_NE(browserAt, nullptr);
  SceneObject* browser = &browserAt->GetSceneObject();
  FurnitureMenu* menu = FurnitureMenu::inst();
  ASSERT_NE(menu, nullptr);
  ShowHideAnimation* slide = menu->showHideAnimation.Get();
  ASSERT_NE(slide, nullptr) << "the menu's own slide";
  EXPECT_FALSE(menu->inited);

  // The company's configuration with the new layout ties the strip to the menu's slide.
  AppConfigManager* config = AppConfigManager::inst.Get();
  ASSERT_NE(config, nullptr);
  AppConfig newLayout;
  newLayout.inited = true;
  newLayout.newUI = true;
  newLayout.showCatalogCategoriesPanel = true;
  config->ApplyAppConfig(&newLayout, "Демо");
  program.Frames(2);
  ASSERT_TRUE(menu->inited);
  ASSERT_TRUE(strip->GetSceneObject().ActiveInHierarchy());
  EXPECT_NEAR(ScreenRect(strip->GetSceneObject()).width, strip->bigWidth, 0.5f) << "the strip starts wide";
  EXPECT_NEAR(Gap(*strip, *browser), 0, 0.5f) << "the list stands beside the wide strip, not under it";
  EXPECT_NEAR(engine::ui::RectTransform::Of(menu->GetSceneObject())->GetAnchoredPosition().x, strip->smallWidth, 0.01f)
      << "the menu beside the strip's narrow width";
  const engine::Rect panelHidden = ScreenRect(slide->GetSceneObject());
  EXPECT_LE(panelHidden.x + panelHidden.width, 0.5f) << "the menu waits past the screen's left edge";

  // The start loading screen gone first (the first picture waits for it): the slide's pictures
  // are then taken at once, while the menu moves.
  (void)program.Shot(true);

  // A placed piece, viewed alone.
  RoomTestGUI* editor = RoomTestGUI::Instance();
  ASSERT_NE(editor, nullptr);
  Furniture item("Комод", Size(0.8f, 0.8f, 0.5f));
  testing_support::PlaceWithArrivingCube(program, item);
  ASSERT_TRUE(editor->CurrentRoomObject.Exists());
  editor->ViewCurrentFurniture();
  program.Frames(1);
  ProjectManager* modes = ProjectManager::Instance();
  ASSERT_TRUE(modes && modes->IsFurnitureViewMode());
  ASSERT_TRUE(menu->backToRoomButton->ActiveInHierarchy());
  const engine::Rect button = ScreenRect(*menu->backToRoomButton.Get());
  const engine::Texture2D starting = program.Shot(true);
  EXPECT_TRUE(slide->IsSliding()) << "sliding in";
  EXPECT_LT(button.x, strip->smallWidth) << "the button still on its way";

  // A quarter of a second later: the menu is in, the strip narrow, the list at its edge.
  program.Frames(30);
  EXPECT_FALSE(slide->IsSliding());
  const engine::Rect panelShown = ScreenRect(slide->GetSceneObject());
  EXPECT_NEAR(panelShown.x, strip->smallWidth, 0.5f) << "the menu stands beside the narrow strip";
  const engine::Rect buttonShown = ScreenRect(*menu->backToRoomButton.Get());
  EXPECT_GT(buttonShown.x - button.x, 100.0f) << "the button came in from the left";
  const engine::Texture2D shown = program.Shot(true);
  const int bx = static_cast<int>(buttonShown.x), by = static_cast<int>(buttonShown.y);
  const int bw = static_cast<int>(buttonShown.width), bh = static_cast<int>(buttonShown.height);
  EXPECT_GT(testing_support::ChangedShare(starting, shown, bx, by, bx + bw, by + bh, 2), 0.3f)
      << "the button is drawn where it came to";
  if (strip->GetSceneObject().ActiveInHierarchy()) {
    EXPECT_NEAR(ScreenRect(strip->GetSceneObject()).width, strip->smallWidth, 0.5f) << "the strip narrowed";
    EXPECT_NEAR(Gap(*strip, *browser), 0, 0.5f) << "the list follows the strip's edge";
  } else {
    EXPECT_NEAR(engine::ui::RectTransform::Of(strip->GetSceneObject())->GetSizeDelta().x, strip->smallWidth, 0.5f);
  }

  // Back in the room: the menu slides out and the strip widens again, the list with it.
  program.Play(testing_support::ClickAt(*menu->backToRoomButton.Get()), 3);
  EXPECT_FALSE(modes->IsFurnitureViewMode());
  program.Frames(30);
  const engine::Rect panelOut = ScreenRect(slide->GetSceneObject());
  EXPECT_LE(panelOut.x + panelOut.width, 0.5f) << "slid out past the left edge";
  ASSERT_TRUE(strip->GetSceneObject().ActiveInHierarchy());
  EXPECT_NEAR(ScreenRect(strip->GetSceneObject()).width, strip->bigWidth, 0.5f) << "the strip widened";
  EXPECT_NEAR(Gap(*strip, *browser), 0, 0.5f) << "the list beside it";
}

}  // namespace
