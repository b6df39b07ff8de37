// A project tile: it borrows a pooled view only inside the viewport (returned within about a
// second once scrolled out, taken again with the same data when back), asks for a cloud icon once,
// shrinks names longer than 20 characters, and a backup tile stays hidden unless a filter shows it.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "projects/RoomItem.h"

namespace {

using namespace DuduverudIzeriv;

// Sets up a 400 by 400 viewport, a pool of two views and a factory for tiles placed inside that
// viewport.
class Tiles : public ::testing::Test {
 protected:
  Tiles() {
    engine::SceneObject& viewportObject = engine::ui::CreateUIObject("viewport", nullptr);
    viewport = engine::ui::RectTransform::Of(viewportObject);
    viewport->SetSizeDelta({400, 400});
    holder = &engine::ui::CreateUIObject("pool", nullptr);
    // The view every pooled copy is made from; it stays out of the viewport.
    engine::SceneObject& o = engine::ui::CreateUIObject("view", nullptr);
    auto* view = o.AddComponent<RoomItemPool>();
    view->roomName = engine::ui::CreateUIObject("name", &o.GetTransform()).AddComponent<engine::ui::Text>();
    view->rawIcon = engine::ui::CreateUIObject("icon", &o.GetTransform()).AddComponent<engine::ui::RawImage>();
    view->cloud = &engine::ui::CreateUIObject("cloud", &o.GetTransform());
    view->cloudOff = &engine::ui::CreateUIObject("cloudOff", &o.GetTransform());
    view->template_ = &engine::ui::CreateUIObject("template", &o.GetTransform());
    view->delete_ = &engine::ui::CreateUIObject("delete", &o.GetTransform());
    view->saveToDiskButton = &engine::ui::CreateUIObject("save", &o.GetTransform());
    o.SetActive(false);
    // Two views in the pool: Free() reads 1 while one tile holds a view and 2 once it is given
    // back.
    pool = std::make_unique<RoomViewsPool>(o, &holder->GetTransform(), 2);
  }
  // SetPool comes last, so the name, callbacks and viewport are already set when the tile takes
  // its view; the tests find that view without stepping the world.
  RoomItem* Tile(const std::string& name, bool cloud) {
    engine::SceneObject& o = engine::ui::CreateUIObject(name, &viewport->GetSceneObject().GetTransform());
    engine::ui::RectTransform::Of(o)->SetSizeDelta({100, 40});
    auto* tile = o.AddComponent<RoomItem>();
    tile->SetRoomItem(name, nullptr, [this](const std::string& n) { opened = n; }, cloud, false, {});
    // Adds up ids instead of counting calls. With ProjectId 1 the sum equals the number of
    // requests, so a second request would give 2.
    tile->SetRootRect(viewport, [this](int id, RoomItem*) { iconAsks += id; });
    tile->ProjectId = 1;
    tile->SetPool(pool.get(), viewport);
    return tile;
  }
  // Runs at 60 frames a second. The tests pass 1.2, about 72 frames, to outlast the roughly one
  // second a tile may take to notice that it moved.
  void Seconds(float s) {
    for (float t = 0; t < s; t += 1.0f / 60) world.Step(1.0f / 60);
  }

  engine::World world;
  engine::ui::RectTransform* viewport = nullptr;
  engine::SceneObject* holder = nullptr;
  // Declared after the world, so it is destroyed first, while the world still exists.
  std::unique_ptr<RoomViewsPool> pool;
  std::string opened;
  int iconAsks = 0;
};

TEST_F(Tiles, ATileHoldsAViewOnlyInsideTheViewportAndAsksForItsCloudIconOnce) {
  RoomItem* tile = Tile("Кухня", true);
  EXPECT_TRUE(tile->roomPoolItem.Exists());
  EXPECT_EQ(pool->Free(), 1u);
  ASSERT_TRUE(tile->roomName.Exists());
  EXPECT_EQ(tile->roomName->GetText(), "Кухня");
  EXPECT_TRUE(tile->cloud->ActiveSelf());
  EXPECT_FALSE(tile->cloudOff->ActiveSelf());
  EXPECT_FALSE(tile->saveToDiskButton->ActiveSelf()) << "no save action, no button";
  Seconds(1.2f);
  EXPECT_EQ(iconAsks, 1);
  // 2000 units away in a viewport 400 high, so no part of the tile can still be inside.
  engine::ui::RectTransform::Of(tile->GetSceneObject())->SetAnchoredPosition({0, 2000});
  Seconds(1.2f);
  EXPECT_FALSE(tile->roomPoolItem.Exists()) << "scrolled out, the view goes back";
  EXPECT_EQ(pool->Free(), 2u);
  engine::ui::RectTransform::Of(tile->GetSceneObject())->SetAnchoredPosition({0, 0});
  Seconds(1.2f);
  ASSERT_TRUE(tile->roomPoolItem.Exists());
  // The view came back from the pool, so the text has to be written into it again from the tile's
  // own data.
  EXPECT_EQ(tile->roomName->GetText(), "Кухня");
  EXPECT_EQ(iconAsks, 1) << "one icon request however often it is seen";
  tile->OnLoad();
  EXPECT_EQ(opened, "Кухня");
}

TEST_F(Tiles, LongNamesShrinkAndBackupsStayHiddenUnlessAFilterShowsThem) {
  // Exactly 20 characters, the longest name that keeps its size. In UTF-8 it takes 38 bytes, so a
  // limit measured in bytes would wrongly shrink it.
  RoomItem* twenty = Tile(std::string("Двадцать знаков ровн"), false);
  EXPECT_FALSE(twenty->NameShrinks());
  // 21 characters, given to the same tile: setting the item again must work out the shrinking
  // afresh.
  twenty->SetRoomItem("Двадцать один знак ро", nullptr, {}, false, false, {});
  EXPECT_TRUE(twenty->NameShrinks());
  RoomItem* backup = Tile("Бэкап", false);
  backup->LocationType = ProjectLocationType::Backup;
  // A plain SetActive(true) does not show a backup tile; only the filter call below does.
  backup->SetActive(true);
  EXPECT_FALSE(backup->GetSceneObject().ActiveSelf());
  backup->SetActiveByFilter(true);
  EXPECT_TRUE(backup->GetSceneObject().ActiveSelf());
}

}  // namespace
