/*
 * Builds a company list by hand and checks that a row's title takes the name and not the
 * description, that selecting a row sets and clears its flag, and that clearing the list empties
 * it at once while the row objects are gone after the next frame.
 */
#include "core/app/CompanyConfigSelection.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/catalog/ItemSpriteLoader.h"

namespace {

using namespace DuduverudIzeriv;

TEST(CompanyConfigSelection, ARowShowsTheNameNotTheDescriptionAndTheListClearsItsRows) {
  engine::World world;
  auto* view = engine::ui::CreateUIObject("View", nullptr).AddComponent<CompanyConfigSelectionView>();
  // The view is its own container, and the rows are created under it.
  view->container = &view->GetSceneObject();
  // Handles can still be asked whether a row exists after it is destroyed, which a raw pointer
  // could not answer.
  std::vector<engine::Handle<engine::SceneObject>> rows;
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& row = engine::ui::CreateUIObject("Row", &view->GetTransform());
    auto* item = row.AddComponent<CompanyConfigSelectionItem>();
    item->title = engine::ui::CreateUIObject("Title", &row.GetTransform()).AddComponent<engine::ui::Text>();
    item->icon = engine::ui::CreateUIObject("Icon", &row.GetTransform()).AddComponent<engine::ui::RawImage>();
    item->itemSpriteLoader = row.AddComponent<ItemSpriteLoader>();
    item->InitItem("Компания " + std::to_string(i), "Описание", "Icons/c" + std::to_string(i) + ".png");
    EXPECT_EQ(item->title->GetText(), "Компания " + std::to_string(i));
    view->items.emplace_back(item);
    rows.emplace_back(&row);
  }
  view->items[1]->OnSelect(true);
  EXPECT_TRUE(view->items[1]->IsSelected);
  view->items[1]->OnSelect(false);
  EXPECT_FALSE(view->items[1]->IsSelected);
  view->ClearItems();
  EXPECT_TRUE(view->items.empty());
  // Destroyed objects are checked only after a frame has run.
  world.StepFrames(1);
  for (const auto& row : rows) EXPECT_FALSE(row.Exists());
}

}  // namespace
