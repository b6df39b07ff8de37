// Texture tiles (set-up kinds, the pooled visuals held only while visible, the choice), the texture
// drag controller's drop rules, the colour palette and the copy tool's modes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalog/model/CatalogTexture.h"
#include "catalog/model/SubcatalogTexture.h"
#include "catalog/model/TexturePreset.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/TextureContainer.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/editor/ColorsCollection.h"
#include "materials/textures/DragTextureController.h"
#include "materials/textures/TextureItem.h"
#include "materials/textures/TexturesColor.h"
#include "scene/materials/IMaterialSurface.h"
#include "tests/support/LogCapture.h"
#include "ui/toolkit/DragItem.h"
#include "content/TexturesLoader.h"

// This file's own names, apart from the other files compiled in its unit.
namespace materials_texture_tiles_test_file {

namespace {

using namespace DuduverudIzeriv;

// Both anchors sit on the parent's lower-left corner, so the size delta is the plain size and the
// position is that of the box's middle. The viewport made with {500, 500} and {400, 400} thus
// covers 300 to 700 on both axes.
engine::ui::RectTransform& Box(engine::SceneObject& o, engine::Vector2 at, engine::Vector2 size) {
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  return *rect;
}

// Fixture with a canvas, a 400 by 400 viewport on it and a pool of tile visuals built from a
// template. Tiles made here get no pool by themselves: a test that wants borrowed visuals calls
// SetPool, the others give the tile a picture by hand or do without.
class TextureTilesTest : public ::testing::Test {
 protected:
  TextureTilesTest() {
    canvas = &engine::ui::CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<engine::ui::Canvas>();
    viewport = &engine::ui::CreateUIObject("Viewport", &canvas->GetTransform());
    Box(*viewport, {500, 500}, {400, 400});
    visualTemplate = &engine::ui::CreateUIObject("Visual", &canvas->GetTransform());
    // The template carries its own picture and title, wired up before the pool is built from it,
    // since the tiles read both through the visual they borrow.
    auto* visual = visualTemplate->AddComponent<TextureItemPool>();
    visual->rawImage = visualTemplate->AddComponent<engine::ui::RawImage>();
    engine::SceneObject& text = engine::ui::CreateUIObject("Title", &visualTemplate->GetTransform());
    visual->title = text.AddComponent<engine::ui::Text>();
    // The template lies on the same canvas as the tiles, so it is switched off to keep it from
    // counting as something shown.
    visualTemplate->SetActive(false);
    pool = std::make_unique<TextureItemPoolList>(*visualTemplate, *canvas);
    engine::SceneObject::Create("TexturesLoader")->AddComponent<TexturesLoader>();
  }
  // The tile is anchored to the viewport's middle, so the position is an offset from there. {0, 0}
  // is in plain view, while {0, 900} is far above the upper edge, which lies only 200 from the
  // middle.
  TextureItem& Tile(const char* name, engine::Vector2 at) {
    engine::SceneObject& o = engine::ui::CreateUIObject(name, &viewport->GetTransform());
    auto* rect = engine::ui::RectTransform::Of(o);
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta({50, 50});
    return *o.AddComponent<TextureItem>();
  }
  // Counts 60 frames to the second and adds one, because the cast cuts off any fraction.
  // Seconds(1.1f) steps 67 frames, just past the one second the tiles are allowed.
  void Seconds(float s) { world.StepFrames(static_cast<int>(s * 60) + 1); }

  // Declared before the pool, so the world is there when the constructor body makes its objects
  // and is destroyed only after the pool has gone.
  engine::World world;
  engine::SceneObject* canvas = nullptr;
  engine::SceneObject* viewport = nullptr;
  engine::SceneObject* visualTemplate = nullptr;
  std::unique_ptr<TextureItemPoolList> pool;
};

// Three tiles are set up through two SetItem overloads. The user's own texture and the saved
// colour can both be deleted, yet only the texture has the edit mark, so neither flag may be
// derived from the other.
TEST_F(TextureTilesTest, TheSetUpKindsNameTheTileAndShowTheMarksOfTheUsersOwnTextures) {
  TextureItem& own = Tile("a", {0, 0});
  own.SetItem("file:///x/mine.png", "mine.png", nullptr, nullptr, true, true, "Текстуры");
  EXPECT_EQ(own.GetSceneObject().GetName(), "mine.png");
  EXPECT_EQ(own.url, "mine.png") << "a local texture of the user uses its name";
  EXPECT_TRUE(own.CanDelete());
  EXPECT_TRUE(own.editIconActive);
  TextureItem& shop = Tile("b", {0, 0});
  shop.SetItem("http://host/wood.png", "wood.png", nullptr, nullptr, false, false, "Дерево");
  EXPECT_EQ(shop.url, "http://host/wood.png");
  EXPECT_FALSE(shop.CanDelete());
  // The flag is changed after the set-up, so the mark has to be brought up to date by SetAsLocal
  // and not just once in SetItem.
  shop.SetAsLocal(true);
  EXPECT_TRUE(shop.editIconActive) << "the edit mark follows the local flag";
  TextureItem& colour = Tile("c", {0, 0});
  colour.SetItem(engine::Color(1, 0, 0, 1), "#FF0000", nullptr, true, "Сохраненные цвета");
  EXPECT_TRUE(colour.IsSetted());
  EXPECT_TRUE(colour.CanDelete());
  EXPECT_FALSE(colour.editIconActive);
}

// Covers choosing tiles that have no picture to wait for. The callback must still run, with null
// for the empty picture tile and with the colour for a preset colour tile.
TEST_F(TextureTilesTest, APictureTileMadeWithoutAPictureHandsNoneWhenChosenAndColourTilesTheirColour) {
  TextureItem& empty = Tile("a", {0, 0});
  int calls = 0;
  // Starts as a non-null marker that is never dereferenced. Had it started as null, the check
  // below could not tell a callback that handed over null from one that left the variable alone.
  engine::Texture* got = reinterpret_cast<engine::Texture*>(1);
  empty.SetItem(nullptr, "", "Без фрезеровки", [&](engine::Texture* t) { ++calls, got = t; }, false, false, "");
  empty.OnSelect();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, nullptr);
  TextureItem& preset = Tile("b", {0, 0});
  // This tile has no pool to borrow a visual from, so it gets a picture component of its own
  // before the colour is set.
  preset.rawImage = preset.GetSceneObject().AddComponent<engine::ui::RawImage>();
  engine::Color chosen;
  preset.SetPresetColor({0.2f, 0.4f, 0.6f, 1}, "Синий", [&](const engine::Color& c) { chosen = c; });
  preset.OnSelect();
  EXPECT_FLOAT_EQ(chosen.b, 0.6f);
  // A preset colour has no address, which keeps such a tile from being taken for one whose picture
  // is to be loaded.
  EXPECT_TRUE(preset.url.empty());
}

// Follows one tile through the whole cycle of borrowing a visual, giving it back on leaving the
// view and borrowing again on return, with the pool's free count checked along the way.
TEST_F(TextureTilesTest, OnlyVisibleTilesHoldAVisualAndAScrolledOutTileDropsItsPictureWithinASecond) {
  TextureItem& inside = Tile("inside", {0, 0});
  TextureItem& outside = Tile("outside", {0, 900});
  // SetPool itself tests the visibility: the tile in view has its visual right after the call,
  // with no frame stepped in between.
  for (TextureItem* t : {&inside, &outside}) t->SetPool(pool.get(), engine::ui::RectTransform::Of(*viewport));
  EXPECT_EQ(pool->Size(), 12u) << "twelve made at once";
  EXPECT_TRUE(inside.currentPoolItem.Exists());
  EXPECT_FALSE(outside.currentPoolItem.Exists());
  // Of the twelve visuals one is lent to the inside tile, which leaves eleven. The outside tile
  // takes none.
  EXPECT_EQ(pool->FreeCount(), 11u);
  inside.titleText = "Дуб";
  engine::Texture2D* picture = engine::Texture2D::Create(4, 4);
  TextureContainer entry("http://host/oak.png");
  entry.texture = picture;
  inside.url = "http://host/oak.png";
  // Showing a container's picture also marks the container as showing. The mark has to be taken
  // back when the tile lets go, or the picture would count as in use for good.
  inside.SetTexture(&entry);
  EXPECT_TRUE(entry.isShowing);
  // Scrolled out of view: within a second the picture and the visual go.
  engine::ui::RectTransform::Of(inside.GetSceneObject())->SetAnchoredPosition({0, 900});
  Seconds(1.1f);
  EXPECT_FALSE(inside.texture.Exists());
  EXPECT_FALSE(entry.isShowing) << "the loader may free it";
  EXPECT_FALSE(inside.currentPoolItem.Exists());
  EXPECT_EQ(pool->FreeCount(), 12u);
  // Back in view: a visual again, with the title it keeps.
  engine::ui::RectTransform::Of(inside.GetSceneObject())->SetAnchoredPosition({0, 0});
  // Called directly, so the test does not depend on when the tile's own periodic check comes
  // round.
  inside.UpdateVisibility();
  ASSERT_TRUE(inside.currentPoolItem.Exists());
  // The title was set as titleText on the tile and the visual was returned meanwhile, so the text
  // has to be written again into whichever visual the tile gets now.
  EXPECT_EQ(inside.title->GetText(), "Дуб");
  // More visible tiles than made: the pool makes another batch.
  for (int i = 0; i < 12; ++i) Tile("more", {0, 0}).SetPool(pool.get(), engine::ui::RectTransform::Of(*viewport));
  // The inside tile and the twelve new ones make thirteen in view, one more than the first batch
  // holds. The pool grows by a whole batch of twelve, not by the single visual that was short.
  EXPECT_EQ(pool->Size(), 24u);
}

// The panel lays its tiles by their top-left corner from the view's top-left corner: the first
// row's corners lie on the view's top edge, and those tiles are in view as much as the next row's.
TEST_F(TextureTilesTest, TilesOfTheFirstRowLaidByTheirTopCornerOnTheViewsTopEdgeAreInView) {
  // Lays a tile as the panel does, with anchor and pivot both top-left. Y is then the distance of
  // the tile's top edge from the view's top edge, counted negative downwards. The return type is
  // spelled out because a lambda would otherwise return the tile by value.
  const auto corner = [&](const char* name, engine::Vector2 at) -> TextureItem& {
    engine::SceneObject& o = engine::ui::CreateUIObject(name, &viewport->GetTransform());
    auto* rect = engine::ui::RectTransform::Of(o);
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta({50, 50});
    return *o.AddComponent<TextureItem>();
  };
  TextureItem& first = corner("first row", {10, 0});
  TextureItem& second = corner("second row", {10, -60});
  TextureItem& below = corner("below the view", {10, -400});
  // The view reaches from 0 down to -400. The tiles' corners lie at 0, -60 and -400 and their
  // middles at -25, -85 and -425. Two of the corners lie exactly on an edge, so the corner alone
  // does not tell the first row from the tile below the view.
  for (TextureItem* t : {&first, &second, &below}) t->SetPool(pool.get(), engine::ui::RectTransform::Of(*viewport));
  EXPECT_TRUE(first.IsVisible());
  EXPECT_TRUE(first.currentPoolItem.Exists());
  EXPECT_TRUE(second.IsVisible());
  EXPECT_FALSE(below.IsVisible()) << "its top corner on the bottom edge, the whole tile under it";
}

// The picture a tile shows now.
engine::Object* Shown(const TextureItem& tile) { return tile.rawImage.Exists() ? tile.rawImage->GetTexture().Get() : nullptr; }

// A tile's preview stays its look: the tile's own picture arriving later does not replace it, and
// scrolled out and back (the pictures dropped meanwhile) the tile shows the preview again.
TEST_F(TextureTilesTest, APreviewStaysTheTilesLookWhenItsPictureArrivesAndAfterAScrollOutAndBack) {
  // The tile lies in view, so the SetPool call that follows lends it a visual at once. The ASSERT
  // after it matters because Shown answers null for a tile without a picture component.
  TextureItem& tile = Tile("preset", {0, 0});
  tile.SetPool(pool.get(), engine::ui::RectTransform::Of(*viewport));
  ASSERT_TRUE(tile.rawImage.Exists());
  engine::Texture2D* picture = engine::Texture2D::Create(4, 4);
  engine::Texture2D* previewPicture = engine::Texture2D::Create(2, 2);
  TextureContainer entry("http://host/oak.png");
  entry.texture = picture;
  TextureContainer preview("http://host/oak-preview.png");
  preview.texture = previewPicture;
  tile.url = "http://host/oak.png";
  // Address and container are set as a pair, before the tile's own picture arrives. The picture is
  // 4 by 4 and the preview 2 by 2, two separate objects, so comparing pointers shows which one is
  // on display.
  tile.previewUrl = preview.url;
  tile.previewContainer = &preview;
  tile.SetTexture(&entry);
  EXPECT_EQ(Shown(tile), previewPicture) << "the picture took the preview's place";
  engine::ui::RectTransform::Of(tile.GetSceneObject())->SetAnchoredPosition({0, 900});
  Seconds(1.1f);
  // The preview container follows the same showing mark as the tile's own picture: cleared when
  // the tile leaves the view, set again when it returns.
  EXPECT_FALSE(preview.isShowing) << "the loader may free the preview";
  engine::ui::RectTransform::Of(tile.GetSceneObject())->SetAnchoredPosition({0, 0});
  tile.UpdateVisibility();
  EXPECT_EQ(Shown(tile), previewPicture) << "back in view without its preview";
  EXPECT_TRUE(preview.isShowing);
  // The picture arrives a second time, now after the scroll. The preview has to win here too, not
  // only on the first arrival.
  tile.SetTexture(&entry);
  EXPECT_EQ(Shown(tile), previewPicture);
}

// A local texture's tile (no visibility test: its picture is at hand) drops the picture when its
// panel hides and shows it again when the panel shows: the first tile of a list stays whole when
// the list is filled again for a texture added after it.
TEST_F(TextureTilesTest, ALocalTileShowsItsPictureAgainWhenItsPanelShowsAgain) {
  TextureItem& tile = Tile("mine.png", {0, 0});
  // No SetPool is called for this tile, so its picture component is its own and stays with it when
  // the panel hides. Only the texture in it is dropped.
  tile.rawImage = tile.GetSceneObject().AddComponent<engine::ui::RawImage>();
  engine::Texture2D* picture = engine::Texture2D::Create(4, 4);
  TextureContainer entry("mine.png");
  entry.texture = picture;
  tile.SetItem(picture, "file:///x/mine.png", "mine.png", nullptr, true, true, "Локальные текстуры");
  // The container is attached after SetItem. It is what carries the showing mark, which has to go
  // off and on again together with the picture.
  tile.textureConteiner = &entry;
  ASSERT_EQ(Shown(tile), picture);
  // The tile's parent is switched off, not the tile itself, which is how a closing panel reaches
  // its tiles.
  viewport->SetActive(false);
  EXPECT_EQ(Shown(tile), nullptr) << "a hidden tile holds no picture";
  EXPECT_FALSE(entry.isShowing);
  viewport->SetActive(true);
  EXPECT_EQ(Shown(tile), picture) << "blank when shown again";
  EXPECT_TRUE(entry.isShowing);
  // Letting go of the picture while hidden must not change what kind of tile this is.
  EXPECT_TRUE(tile.IsTexture());
}

// A surface as the drag controller finds it on a hit object.
struct Surface : engine::Component, IMaterailApplyer {
  // What was handed over, in order and not owned. A null entry counts too: it stands for a texture
  // being taken off the surface.
  std::vector<TextureContainer*> applied;
  void ApplyMaterialContainer(TextureContainer* tc) override { applied.push_back(tc); }
};

// Adds what a drop needs to the tile fixture: a camera at z -10, a wall 100 units wide and high at
// the origin, and a surface on it that records what it is given. A ray through the middle of the
// screen therefore meets the wall.
class TextureDragTest : public TextureTilesTest {
 protected:
  TextureDragTest() {
    auto* camera = engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
    // The tag marks this camera as the main one, the one drop rays are expected to start from.
    camera->GetSceneObject().SetTag("MainCamera");
    camera->GetTransform().SetPosition({0, 0, -10});
    wall = engine::SceneObject::Create("Wall");
    wall->AddComponent<engine::BoxCollider>()->SetSize({100, 100, 0.2f});
    surface = wall->AddComponent<Surface>();
    icon = engine::ui::CreateUIObject("Icon", &canvas->GetTransform()).AddComponent<DragItem>();
    icon->image = icon->GetSceneObject().AddComponent<engine::ui::Image>();
    // The icon travels with the pointer, so it is left out of the interface raycasts and cannot be
    // hit in place of what lies beneath it.
    icon->image->SetRaycastTarget(false);
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    drag = engine::SceneObject::Create("Drag")->AddComponent<DragTextureController>();
    drag->furIcon = icon;
    tile = &Tile("tile", {0, 0});
    entry.texture = engine::Texture2D::Create(4, 4);
    // This container is what a drop passes on. The test compares its address, so the surface must
    // receive this very object and no copy of it.
    tile->textureConteiner = &entry;
  }
  // The dragging flag is static and outlives the world. A test that ends in the middle of a drag
  // would otherwise leave it set for the next one.
  ~TextureDragTest() override { DragItemController::ResetDragging(); }
  // The press is given in two ways: the input driver holds the button down for code that polls the
  // mouse, and the tile's pointer handler is called directly with the same position. The caller
  // moves the mouse there first, as nothing here does.
  void Press(engine::Vector2 at) {
    driveInput.MouseDown(0);
    world.StepFrames(1);
    engine::ui::PointerEventData data;
    data.position = at;
    tile->OnPointerDown(data);
  }

  engine::InputDriver driveInput;
  engine::SceneObject* wall = nullptr;
  Surface* surface = nullptr;
  DragItem* icon = nullptr;
  DragTextureController* drag = nullptr;
  TextureItem* tile = nullptr;
  TextureContainer entry{"file:///tiles/blue.png"};
};

// The same gesture is made twice and ends both times in the middle of the screen, over the wall.
// Only the distance differs, 20 pixels against 30, so the 25 pixel threshold alone decides whether
// anything is applied.
TEST_F(TextureDragTest, AReleaseBefore25PixelsSidewaysAppliesNothingAndPastThemDropsOnTheSurface) {
  const engine::Vector2 centre{static_cast<float>(engine::Screen::Width()) / 2, static_cast<float>(engine::Screen::Height()) / 2};
  driveInput.MoveMouse({centre.x + 20, centre.y});
  world.StepFrames(1);
  Press({centre.x + 20, centre.y});
  driveInput.MoveMouse(centre);  // 20 pixels
  world.StepFrames(1);
  EXPECT_FALSE(DragItemController::isDragging);
  // The button is released before the second gesture, so that one starts from a fresh press and
  // its distance is not added to the first.
  driveInput.MouseUp(0);
  world.StepFrames(2);
  EXPECT_TRUE(surface->applied.empty());

  driveInput.MoveMouse({centre.x + 30, centre.y});
  world.StepFrames(1);
  Press({centre.x + 30, centre.y});
  driveInput.MoveMouse(centre);  // 30 pixels
  world.StepFrames(1);
  EXPECT_TRUE(DragItemController::isDragging);
  driveInput.MouseUp(0);
  world.StepFrames(2);
  ASSERT_EQ(surface->applied.size(), 1u);
  EXPECT_EQ(surface->applied[0], &entry);
  // The controller remembers the object that took the texture. DeleteLastTexture has nothing else
  // to go by, as it is called without a target.
  EXPECT_EQ(drag->cachedTextureTarget.Get(), wall);

  // The no-texture tile's click: the last target takes no texture, then is forgotten.
  drag->DeleteLastTexture();
  ASSERT_EQ(surface->applied.size(), 2u);
  EXPECT_EQ(surface->applied[1], nullptr);
  // The first removal also forgot the target, so this one finds none and the count stays at two.
  drag->DeleteLastTexture();
  EXPECT_EQ(surface->applied.size(), 2u);
}

TEST_F(TextureDragTest, ADropOnNothingClearsTheTargetAndATileWithACallbackNeverStartsADrag) {
  // The target is planted by hand as if an earlier drop had hit the wall, so that the drop into
  // nothing has something to clear.
  drag->cachedTextureTarget = wall;
  driveInput.MoveMouse({5, 5});  // a corner: the ray misses the wall
  world.StepFrames(1);
  // At x 500 the box covers 450 to 550, well out of the way of the camera's ray. The wall still
  // exists, so a call that reached its surface would be recorded.
  wall->GetTransform().SetPosition({500, 0, 0});
  drag->OnDropItem();
  EXPECT_EQ(drag->cachedTextureTarget.Get(), nullptr);
  drag->DeleteLastTexture();
  // With the target cleared the removal must not fall back on the wall hit earlier.
  EXPECT_TRUE(surface->applied.empty());

  // A tile with a select callback belongs to a picker that wants the choice itself. Pressing it
  // must leave the controller without a current item, so that no drag can follow.
  tile->onSelectTextureContainer = [](TextureContainer*) {};
  Press({10, 10});
  EXPECT_EQ(drag->currentFurnitureItem, nullptr);
}

// Fixture for the saved colours. These tests go through the settings store, which outlives a
// single test, so the key is deleted both before and after each of them.
class PaletteTest : public ::testing::Test {
 protected:
  PaletteTest() {
    engine::Settings::DeleteKey(UserColors::kKey);
    registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
  }
  ~PaletteTest() override { engine::Settings::DeleteKey(UserColors::kKey); }
  // A frame is stepped so that the component's start-up, which reads the stored colours, has run
  // before the caller uses it. A test that wants something in the store has to write it before
  // this call.
  TexturesColor* Start() {
    auto* palette = engine::SceneObject::Create("TexturesColor")->AddComponent<TexturesColor>();
    world.StepFrames(1);
    return palette;
  }
  // Looks the subcatalog up anew each time and answers null when the catalog or the subcatalog is
  // not there. A pointer kept from an earlier call would dangle once the registry is replaced.
  SubcatalogTexture* Palette() {
    CatalogTexture* c = registry->GetTextureCatalog("Цветовая палитра");
    return c ? c->GetSubcatalogByName("Сохраненные цвета") : nullptr;
  }
  engine::World world;
  FurnitureData* registry = nullptr;
};

// Four colours are added and two are kept. The second red is an exact repeat. The third has alpha
// 0.3, but the hex name holds no alpha, so it is #FF0000 again and counts as the same colour.
TEST_F(PaletteTest, AColourIsSavedOnceWhateverItsAlphaAndComesBackInOrderAfterARestart) {
  TexturesColor* palette = Start();
  std::vector<std::string> told;
  palette->onAddNewColor.Add([&](const MaterialTexture& t) { told.push_back(t.hexColor); });
  palette->AddColor({1, 0, 0, 1});
  palette->AddColor({1, 0, 0, 1});
  palette->AddColor({1, 0, 0, 0.3f});
  palette->AddColor({0, 0, 1, 1});
  // Listeners hear of a colour only when it is really new; a repeat must not make them add a
  // second tile.
  EXPECT_EQ(told, (std::vector<std::string>{"#FF0000", "#0000FF"}));
  ASSERT_NE(Palette(), nullptr);
  ASSERT_EQ(Palette()->textures.size(), 2u);
  EXPECT_EQ(Palette()->textures[0].name, "#FF0000");
  EXPECT_TRUE(Palette()->textures[0].canDelete);
  EXPECT_TRUE(registry->GetTextureCatalog("Цветовая палитра")->canAddColor);
  // The colour is in the store as soon as it is added, with no separate save and no need for the
  // palette to be closed properly.
  EXPECT_NE(engine::Settings::GetString(UserColors::kKey).find("#FF0000"), std::string::npos);

  // A restart: a new scene builds the palette from the store, in saved order.
  engine::Object::DestroyImmediate(&palette->GetSceneObject());
  // The registry goes as well as the palette. If it stayed, its textures would still be in memory
  // and the check below would prove nothing about the store.
  engine::Object::DestroyImmediate(&registry->GetSceneObject());
  registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
  Start();
  ASSERT_NE(Palette(), nullptr);
  ASSERT_EQ(Palette()->textures.size(), 2u);
  EXPECT_EQ(Palette()->textures[0].hexColor, "#FF0000");
  EXPECT_EQ(Palette()->textures[1].hexColor, "#0000FF");
}

// Goes through the answers of the delete route one by one: not the palette's business, not found,
// removed, removed although its name is no colour, and no subcatalog to look in.
TEST_F(PaletteTest, TheDeleteRouteRemovesAColourAndLogsWhatItCannotRemove) {
  TexturesColor* palette = Start();
  palette->AddColor({0, 1, 0, 1});
  testing_support::LogCapture log;
  // The second argument tells a picture tile from a colour tile. With true the call is refused
  // even though the name matches a saved colour.
  EXPECT_FALSE(palette->OnDeleteTextureItem("#00FF00", true)) << "a picture tile is none of the palette's";
  EXPECT_EQ(Palette()->textures.size(), 1u);
  EXPECT_FALSE(palette->OnDeleteTextureItem("#123456", false));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Couldnt remove! #123456::Сохраненные цвета"));
  EXPECT_TRUE(palette->OnDeleteTextureItem("#00FF00", false));
  EXPECT_TRUE(Palette()->textures.empty());
  // The colour has to leave the store along with the list, or it would be back at the next start.
  EXPECT_EQ(engine::Settings::GetString(UserColors::kKey).find("#00FF00"), std::string::npos);
  // Puts an entry straight into the list, past AddColor, because no colour could give it a name
  // that does not parse as one.
  Palette()->textures.push_back(TexturesColor::CreateTextureFromColor({0, 0, 0, 1}));
  Palette()->textures.back().name = "не цвет";
  // The name cannot be turned back into a colour, which is logged, but the answer is still true.
  // The user can get rid of such a tile.
  EXPECT_TRUE(palette->OnDeleteTextureItem("не цвет", false));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Couldnt parce color! не цвет::Сохраненные цвета"));
  // Renaming what the palette looks for makes its lookup fail. The missing subcatalog has to be
  // reported by the name that was sought.
  palette->subcatalogName = "Нет такого";
  EXPECT_FALSE(palette->OnDeleteTextureItem("#000000", false));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "[TexturesColor] not found textures subcatalog Нет такого"));
}

// Adding a colour normally rewrites the stored list. After a failed read the palette knows nothing
// of what was saved, so writing would replace the user's whole list with the one new colour.
TEST_F(PaletteTest, AnUnreadableStoredListIsNeverWrittenOver) {
  engine::Settings::SetString(UserColors::kKey, "{broken");
  TexturesColor* palette = Start();
  palette->AddColor({1, 1, 0, 1});
  EXPECT_EQ(engine::Settings::GetString(UserColors::kKey), "{broken");
}

}  // namespace

namespace {

using namespace DuduverudIzeriv;

// Fixture with a panel over three catalogs. Each subcatalog gets two textures, a picture named
// after it with .png and the colour #102030, so the tile names tell which subcatalog is open.
class TexturesPanelTest : public ::testing::Test {
 protected:
  TexturesPanelTest() {
    registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    // Everything goes through the registry, and the panel receives the result in SetData. Catalogs
    // that a test adds later reach the panel only through another SetData or SetUsersData.
    auto add = [&](const char* catalog, std::vector<const char*> subs) {
      CatalogTexture& c = registry->CreateTextureCatalog(catalog);
      c.visible = true;
      for (const char* sub : subs) {
        SubcatalogTexture* s = registry->CreateTextureSubcatalog(sub, &c);
        MaterialTexture t;
        t.name = std::string(sub) + ".png";
        s->textures.push_back(t);
        MaterialTexture colour;
        colour.name = "#102030";
        colour.hexColor = "#102030";
        s->textures.push_back(colour);
      }
    };
    add("Дерево", {"Дуб", "Бук"});
    add("Облачные текстуры", {"Текстуры", "Мои"});
    add("Цвета профелей", {"Профили"});
    canvas = &engine::ui::CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<engine::ui::Canvas>();
    panel = &CreateTexturesItemsPanel(*canvas);
    panel->SetData(registry->textures);
  }
  engine::World world;
  FurnitureData* registry = nullptr;
  engine::SceneObject* canvas = nullptr;
  TexturesItemsPanel* panel = nullptr;
};

// Opens two catalogs, leaves each on its second subcatalog and comes back. The wood catalog
// returns to the second one, the cloud catalog to its first.
TEST_F(TexturesPanelTest, CatalogsReopenTheirLastSubcatalogButTheCloudOneItsFirst) {
  // The fixture marks three catalogs visible, but the profile colours are not among the names the
  // panel offers. The flag alone does not bring a catalog into the list.
  EXPECT_EQ(panel->CatalogNames(), (std::vector<std::string>{"Дерево", "Облачные текстуры"}));
  panel->ShowTexturesPanel("Дерево");
  EXPECT_EQ(panel->currentSubcatalog, "Дуб");
  panel->OnSelectSubcatalog("Бук");
  panel->ShowTexturesPanel("Облачные текстуры");
  panel->OnSelectSubcatalog("Мои");
  panel->ShowTexturesPanel("Дерево");
  EXPECT_EQ(panel->currentSubcatalog, "Бук");
  panel->ShowTexturesPanel("Облачные текстуры");
  EXPECT_EQ(panel->currentSubcatalog, "Текстуры");
}

TEST_F(TexturesPanelTest, TheNoTextureTileComesFirstAndItsClickGoesToTheBoundHandlerElseToTheDragRoute) {
  panel->ShowTexturesPanel("Дерево");
  // The no-texture tile is kept apart as deleteButton and is not among these names. Its place in
  // the row is therefore checked by position below.
  EXPECT_EQ(panel->TileNames(), (std::vector<std::string>{"Дуб.png", "#102030"}));
  ASSERT_TRUE(panel->deleteButton.Exists());
  const float noTextureX = engine::ui::RectTransform::Of(*panel->deleteButton)->GetAnchoredPosition().x;
  const float firstX = engine::ui::RectTransform::Of(*panel->Tile("Дуб.png"))->GetAnchoredPosition().x;
  EXPECT_LT(noTextureX, firstX);
  // As long as no change handler is bound, picking a tile means dragging it. Binding a handler
  // further down ends this mode at once.
  EXPECT_TRUE(panel->InDragMode());
  int dragRoute = 0, bound = 0;
  panel->onDeleteTexture = [&] { ++dragRoute; };
  panel->DeleteTexture();
  // Adds one only when the container is null, so the count shows both that the handler ran and
  // that it was told to take the texture off.
  panel->onChangeTextureContainer = [&](TextureContainer* tc) { bound += tc == nullptr; };
  EXPECT_FALSE(panel->InDragMode());
  // The second click has both routes to choose from. The bound handler wins and the drag route
  // stays at one call.
  panel->DeleteTexture();
  EXPECT_EQ(dragRoute, 1);
  EXPECT_EQ(bound, 1);
  // The title is not shown word for word: the thickness 27 appears as 26, and the instance suffix
  // is cut off together with the space before it.
  panel->SetTitle("Столешницы 27 мм");
  EXPECT_EQ(panel->title->GetText(), "Столешницы 26 мм");
  panel->SetTitle("Фасад (Instance)");
  EXPECT_EQ(panel->title->GetText(), "Фасад");
}

// Tiles live as long as the panel is open. Changing the subcatalog only hides them, while
// disabling the panel destroys them and forgets the handlers bound for that showing.
TEST_F(TexturesPanelTest, SwitchingSubcatalogsKeepsTheirTilesAndDisablingThePanelDropsThemAndItsHandlers) {
  panel->ShowTexturesPanel("Дерево");
  engine::SceneObject* oak = panel->Tile("Дуб.png");
  ASSERT_NE(oak, nullptr);
  panel->OnSelectSubcatalog("Бук");
  EXPECT_FALSE(oak->ActiveSelf()) << "the tiles of the subcatalog left stay, hidden";
  // The cache key is the catalog and the subcatalog joined by an underscore. Two tiles are
  // counted, the picture and the colour, without the no-texture tile.
  EXPECT_EQ(panel->CachedTileCount("Дерево_Дуб"), 2u);
  panel->OnSelectSubcatalog("Дуб");
  // The pointers are compared, so a tile built anew under the same name would fail here.
  EXPECT_EQ(panel->Tile("Дуб.png"), oak) << "no new tile for a subcatalog seen before";
  EXPECT_TRUE(oak->ActiveSelf());
  EXPECT_EQ(panel->TileNames(), (std::vector<std::string>{"Дуб.png", "#102030"}));

  // Counted through a shared count: the panel is disabled once more when the fixture ends.
  auto disabled = std::make_shared<int>(0);
  // The count is captured by value as a shared pointer. It stays alive for the last call, which
  // comes after the local variable has gone.
  panel->onDisable.Add([disabled] { ++*disabled; });
  panel->onChangeColor = [](const engine::Color&) {};
  panel->Hide();
  world.StepFrames(1);
  EXPECT_EQ(*disabled, 1);
  // A handler belongs to whoever opened the panel. If it survived the closing, the next opener's
  // choices would also go to the previous one.
  EXPECT_FALSE(panel->onChangeColor);
  EXPECT_EQ(panel->CachedTileCount("Дерево_Дуб"), 0u);
  EXPECT_EQ(panel->CachedTileCount("Дерево_Бук"), 0u);
  EXPECT_TRUE(panel->TileNames().empty());
  panel->ShowTexturesPanel("Дерево");
  EXPECT_EQ(panel->TileNames(), (std::vector<std::string>{"Дуб.png", "#102030"})) << "the next showing rebuilds";
}

TEST_F(TexturesPanelTest, TheCatalogListShowsOnlyWithTwoCatalogsAndTheTabArrowsMoveByOneNthWithinTheRow) {
  ASSERT_TRUE(panel->catalogsRoot.Exists());
  EXPECT_TRUE(panel->catalogsRoot->ActiveSelf());
  // The list is cut down to the first catalog, which leaves nothing to choose between.
  panel->SetData({registry->textures.front()});
  EXPECT_FALSE(panel->catalogsRoot->ActiveSelf()) << "a single catalog needs no list";

  CatalogTexture& three = registry->CreateTextureCatalog("Камень");
  three.visible = true;
  for (const char* sub : {"Гранит", "Мрамор", "Сланец"}) registry->CreateTextureSubcatalog(sub, &three);
  // The user's catalog is added to the one set before and does not replace it. That makes two, so
  // the list is shown again.
  panel->SetUsersData(&three);
  EXPECT_TRUE(panel->catalogsRoot->ActiveSelf());
  panel->ShowTexturesPanel("Камень");
  EXPECT_EQ(panel->SubcatalogTabCount(), 3u);
  EXPECT_TRUE(panel->subcatatlogItemsArrows->ActiveSelf());
  panel->ScrollSubcatalogItemsRight();
  // With three tabs one press of the arrow moves the row by a third of its whole travel.
  EXPECT_NEAR(panel->SubcatalogScrollPosition(), 1.0f / 3, 1e-5f);
  // Five more steps would lead to 6/3, but the position is held at 1. The five steps back from
  // there would lead to -2/3 and are held at 0.
  for (int i = 0; i < 5; ++i) panel->ScrollSubcatalogItemsRight();
  EXPECT_FLOAT_EQ(panel->SubcatalogScrollPosition(), 1.0f);
  for (int i = 0; i < 5; ++i) panel->ScrollSubCatalogItemsLeft();
  EXPECT_FLOAT_EQ(panel->SubcatalogScrollPosition(), 0.0f);
  panel->ShowTexturesPanel("Дерево");
  EXPECT_EQ(panel->SubcatalogTabCount(), 2u);
}

// The panel's own tiles use the pool: those within the tiles' area hold a visual, those further
// down do not, and closing the panel returns them all.
TEST_F(TexturesPanelTest, TilesInTheTilesAreaBorrowTheirPictureAndTitleFromThePoolAndGiveThemBack) {
  EXPECT_EQ(panel->PoolSize(), 12u) << "made with the panel";
  EXPECT_EQ(panel->FreePoolVisuals(), 12u);
  CatalogTexture& many = registry->CreateTextureCatalog("Много");
  many.visible = true;
  SubcatalogTexture* sub = registry->CreateTextureSubcatalog("Все", &many);
  for (int i = 1; i <= 20; ++i) {
    MaterialTexture colour;
    // The names run from #102011 for the first to #102030 for the twentieth. Each is also a
    // readable colour, so it serves as name and value alike.
    colour.name = "#1020" + std::to_string(10 + i);
    colour.hexColor = colour.name;
    sub->textures.push_back(colour);
  }
  // The panel is given the registry's list again, as the new catalog was added after the fixture
  // had filled the panel.
  panel->SetData(registry->textures);
  panel->ShowTexturesPanel("Много");
  ASSERT_EQ(panel->TileNames().size(), 20u);

  const auto* first = panel->Tile("#102011")->GetComponent<TextureItem>();
  ASSERT_TRUE(first->currentPoolItem.Exists()) << "the first row lies in the tiles' area";
  const TextureItemPool* visual = first->currentPoolItem.Get();
  // A borrowed visual is hung under its tile, so it moves with the tile when the list is scrolled.
  EXPECT_EQ(visual->GetTransform().GetParent(), &first->GetTransform());
  ASSERT_TRUE(visual->rawImage.Exists() && visual->title.Exists());
  EXPECT_EQ(&visual->rawImage->GetSceneObject(), &visual->GetSceneObject()) << "the copy's own picture";
  EXPECT_EQ(visual->rawImage->GetColor(), first->textureColor) << "a colour tile shows its colour";
  EXPECT_EQ(visual->title->GetText(), "#102011");
  const auto* last = panel->Tile("#102030")->GetComponent<TextureItem>();
  EXPECT_FALSE(last->currentPoolItem.Exists()) << "past the tiles' area: no visual";

  // Six rows of three, the no-texture tile first, have their middles in the 600 high area (the
  // sixth's on its lower edge): 17 tiles hold visuals, and the pool grew by one batch.
  EXPECT_EQ(panel->PoolSize(), 24u);
  // Visuals in use are those made less those free: 24 less 7 gives 17.
  EXPECT_EQ(panel->PoolSize() - panel->FreePoolVisuals(), 17u);
  panel->Hide();
  EXPECT_EQ(panel->FreePoolVisuals(), panel->PoolSize()) << "every tile gave its visual back";
}

// Three presets of different kinds, one with a picture, one with a colour and one with only an
// address, are shown together, filtered by catalog, and each is then chosen in its own way.
TEST_F(TexturesPanelTest, PresetTexturesOfTwoCatalogsAreFilteredByCatalogWithAllFirst) {
  struct Row {
    const char* name;
    const char* catalog;
    bool picture;
    const char* url;
  } rows[] = {{"Дуб", "Дерево", true, ""},
              {"Красный", "Цвета", false, ""},
              {"Ясень", "Дерево", false, "https://textures.test/ash.png"}};
  std::vector<std::unique_ptr<Presets::TexturePreset>> owned;
  std::vector<Presets::TexturePreset*> presets;
  for (const Row& r : rows) {
    auto preset = std::make_unique<Presets::TexturePreset>();
    preset->textureName = r.name;
    preset->SetTexturesCatalogName(r.catalog);
    if (r.picture) preset->texture = engine::Texture2D::Create(4, 4);
    // Only the row with neither picture nor address gets a colour, so each preset has exactly one
    // source for its look.
    if (!r.picture && !*r.url) preset->color = engine::Color(1, 0, 0, 1);
    preset->url = r.url;
    // The plain pointer is taken before the owner is moved away. Moving the unique_ptr leaves the
    // preset where it is, so the pointer stays good as long as the owned list lives.
    presets.push_back(preset.get());
    owned.push_back(std::move(preset));
  }
  engine::Texture2D* chosenPicture = nullptr;
  engine::Color chosenColor;
  panel->onChangeTexture = [&](engine::Texture2D* t) { chosenPicture = t; };
  panel->onChangeColor = [&](const engine::Color& c) { chosenColor = c; };
  // A catalog is opened first, so its bar and its no-texture tile are there and the presets have
  // something to hide.
  panel->ShowTexturesPanel("Дерево");
  panel->FillTextureItems(presets);
  EXPECT_EQ(panel->TileNames(), (std::vector<std::string>{"Дуб", "Красный", "Ясень"}));
  EXPECT_FALSE(panel->deleteButton->ActiveSelf()) << "no catalog bar over presets";
  EXPECT_FALSE(panel->catalogsRoot->ActiveSelf());
  // Two presets come from the same catalog, yet it is offered once. The entry for all comes first,
  // at index 0.
  EXPECT_EQ(panel->FilterOptions(), (std::vector<std::string>{"Все", "Дерево", "Цвета"}));

  panel->filterDropdown->SetValue(1);
  EXPECT_TRUE(panel->Tile("Дуб")->ActiveSelf());
  EXPECT_FALSE(panel->Tile("Красный")->ActiveSelf());
  // The hidden tile keeps its old place, the second. The third tile moves up into it, so their
  // positions are equal.
  EXPECT_EQ(engine::ui::RectTransform::Of(*panel->Tile("Ясень"))->GetAnchoredPosition(),
            engine::ui::RectTransform::Of(*panel->Tile("Красный"))->GetAnchoredPosition())
      << "the tiles left close up";
  panel->filterDropdown->SetValue(0);
  EXPECT_TRUE(panel->Tile("Красный")->ActiveSelf());

  panel->Tile("Дуб")->GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_EQ(chosenPicture, owned[0]->texture.Get());
  panel->Tile("Красный")->GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_EQ(chosenColor, engine::Color(1, 0, 0, 1));

  // The address tile's loaded picture is kept in its preset before it is handed on.
  engine::Texture2D* loaded = engine::Texture2D::Create(2, 2);
  auto* ash = panel->Tile("Ясень")->GetComponent<TextureItem>();
  // The tile's callback is called with a picture made here, in place of a finished download, so
  // the test needs no network.
  ash->onSelectTexture(loaded);
  EXPECT_EQ(owned[2]->texture.Get(), loaded);
  EXPECT_EQ(chosenPicture, loaded);

  // One catalog: no filter; the catalog bar comes back with the next catalog opened.
  panel->FillTextureItems(std::vector<Presets::TexturePreset*>{presets[0], presets[2]});
  EXPECT_TRUE(panel->FilterOptions().empty());
  EXPECT_FALSE(panel->filterDropdown->GetSceneObject().ActiveSelf());
  panel->ShowTexturesPanel("Дерево");
  EXPECT_TRUE(panel->deleteButton->ActiveSelf());
  EXPECT_TRUE(panel->catalogsRoot->ActiveSelf());
}

// Whether a preset tile can be chosen depends on the panel's handlers. The first filling happens
// with none bound, and its tile ends up without select callbacks.
TEST_F(TexturesPanelTest, PresetTilesWithoutPickHandlersChooseNothingAndPicturesHandTheirPicture) {
  Presets::TexturePreset colour;
  colour.textureName = "Синий";
  colour.color = engine::Color(0, 0, 1, 1);
  panel->FillTextureItems(std::vector<Presets::TexturePreset*>{&colour});
  EXPECT_FALSE(panel->Tile("Синий")->GetComponent<TextureItem>()->HasSelectCallbacks());

  engine::Texture2D* milling = engine::Texture2D::Create(4, 4);
  milling->SetName("Фреза 1");
  engine::Texture2D* chosen = nullptr;
  // Bound before the pictures are filled in, as a tile gets its callbacks when it is made.
  panel->onChangeTexture = [&](engine::Texture2D* t) { chosen = t; };
  panel->FillTextureItems(std::vector<engine::Texture*>{milling, nullptr});
  // The null in the list of pictures is skipped and does not become a blank tile.
  ASSERT_EQ(panel->TileNames().size(), 1u);
  EXPECT_TRUE(panel->FilterOptions().empty());
  // The name is taken from the panel's own list, so the check does not depend on how a tile is
  // named after its picture.
  engine::SceneObject* tile = panel->Tile(panel->TileNames().front());
  tile->GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_EQ(chosen, milling);
}

}  // namespace

}  // namespace materials_texture_tiles_test_file
