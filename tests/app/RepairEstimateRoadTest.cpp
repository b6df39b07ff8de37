// The repair estimate through the program itself: the default room's walls papered from the
// textures panel with a wallpaper that carries its repair specification, the estimate window's
// repair tab lists a line per wall, floor and ceiling with the rolls and their prices and the
// room's total; a works row added from the preset popup is saved with the project and is back
// when the project is opened again.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog/model/MaterialTexture.h"
#include "content/TextureContainer.h"
#include "scene/materials/MaterialContainer.h"
#include "core/projects/RoomSaver.h"
#include "engine/core/FileUtil.h"
#include "engine/core/NumberFormat.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "plan/WallPartMono.h"
#include "prices/estimates/CustomMaterialsAndWorksSelection.h"
#include "prices/estimates/EstimateCustom.h"
#include "prices/estimates/EstimateForm.h"
#include "prices/estimates/EstimateRepairView.h"
#include "prices/estimates/EstimateTableController.h"
#include "prices/model/IRoomWallPictures.h"
#include "core/base/Provider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "scene/room/WallController.h"
#include "tests/app/PricesRoadSupport.h"
#include "tests/support/TempDir.h"

namespace {

using namespace DuduverudIzeriv;
using namespace prices_road;

// Writes a 32 by 32 checkerboard of 8 pixel squares, the parity of the two square numbers choosing
// the colour: pixel (9, 3) gives 1 + 0, odd, the darker one; pixel (9, 12) gives 1 + 1, even, the
// light one. It returns void because ASSERT_TRUE needs that, and a failed write leaves only this
// helper, not the calling test.
void WritePng(const std::filesystem::path& file) {
  engine::Texture2D image(32, 32, engine::TextureFormat::RGBA32, false);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      image.SetPixel(x, y, ((x / 8 + y / 8) % 2) ? engine::Color(0.8f, 0.6f, 0.2f, 1) : engine::Color(0.9f, 0.9f, 0.8f, 1));
  image.Apply();
  const std::vector<std::uint8_t> png = image.EncodeToPNG();
  ASSERT_TRUE(engine::WriteFileAtomic(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size())));
}

// The walls of the first room on the current floor, in the order of its wall parts; parts without
// a wall controller are left out. A missing plan, area or room gives an empty list, which the
// callers turn into a failure by asking for at least three walls.
std::vector<WallController*> RoomWalls() {
  PlanManager* plan = engine::World::Current().FindObjectOfType<PlanManager>();
  std::vector<WallController*> walls;
  if (!plan || !plan->Area()) return walls;
  const auto rooms = plan->Area()->CurrentFloor()->Rooms();
  if (rooms.empty()) return walls;
  for (WallPartMono* part : rooms.front()->WallParts())
    if (part && part->FC()) walls.push_back(part->FC());
  return walls;
}

std::string TextOf(const engine::Handle<engine::ui::Text>& text) { return text.Exists() ? text->GetText() : "<none>"; }

// The first room's view in the repair tab, or null unless exactly one floor is shown and it has a
// room. It is looked up anew on each call because the tab replaces its views when it is filled
// again; in a polling loop null simply means not yet.
Plan::EstimateRoomItemView* ShownRoom() {
  auto* repair = engine::World::Current().FindObjectOfType<EstimateRepairView>();
  if (!repair || repair->floors.size() != 1) return nullptr;
  auto* floor = repair->floors[0]->GetComponent<Plan::EstimateFloorViewItem>();
  return floor && !floor->Rooms().empty() ? floor->Rooms()[0].Get() : nullptr;
}

// The stages build on each other: the papered walls give the estimate its rolls, the open repair
// tab gives the works table its add button, and the row added there is what the saved project must
// bring back.
TEST(RepairEstimateRoad, PaperedWallsShowTheirRollsAndAnAddedWorkComesBackWithTheProject) {
  testing_support::TempDir data;
  std::filesystem::create_directories(data / "Textures");
  // Written before the program starts over this folder; the file name is also the name of the tile
  // clicked below.
  WritePng(data / "Textures" / "Обои.png");
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  const std::vector<WallController*> walls = RoomWalls();
  ASSERT_GE(walls.size(), 3u) << "the default room has its walls";

  // The walls papered from the textures panel, the wallpaper's specification set in its catalog.
  program.Play(Click(*Under("TexturesCanvas", "Текстуры")));
  // Each click is played by itself because Under looks its object up at once and the result is
  // dereferenced: what an earlier click opens must be there before the next lookup.
  program.Play(Click(*Under("TexturesCanvas", "AdvancedTexturesPanel/Rooms/Комната 1")));
  program.Play(Click(*Under("TexturesCanvas", "AdvancedTexturesPanel/Стены")));
  program.Play(Click(*Under("TexturesCanvas", "TexturesItemsPanel/Catalogs/Локальные текстуры")));
  program.Play(Click(*Under("TexturesCanvas", "TexturesItemsPanel/Tiles/Обои.png")), 5);
  // The wallpaper's catalog record with its repair specification: the texture loaders do not tie
  // a shown picture to its record yet, so the walls' pictures are tied to it here.
  MaterialTexture wallpaper;
  wallpaper.name = "Обои";
  // The price of one roll, which the line checks below multiply by the amount: 3 rolls would come
  // to 2400.
  wallpaper.price = 800;
  wallpaper.roomRepairType = RoomRepairType::Wallaper;
  wallpaper.specs.sizeX = 0.53f;
  wallpaper.specs.sizeY = 10.05f;
  for (WallController* wall : walls)
    for (MaterialContainer* mc : wall->GetMaterials(false)) {
      // Without a texture container the tile's click did not reach this wall, and the next line
      // would dereference null.
      ASSERT_NE(mc->GetTextureContainer(), nullptr) << "the wall is papered";
      // The containers point to this one local record, so its price and roll size hold for every
      // wall of the room.
      mc->GetTextureContainer()->textureData = &wallpaper;
    }
  program.Play(Click(*Under("TexturesCanvas", "TexturesItemsPanel/Назад")));
  engine::ui::DialogManager::Instance().HideAll();

  // The estimate window, then its repair tab.
  program.Play(Click(*Under("EstimateButtonsCanvas", "Смета")));
  auto* form = engine::World::Current().FindObjectOfType<Plan::EstimateForm>();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->GetSceneObject().ActiveSelf());
  // Taken before the tab is switched, as the picture the repair tab is compared with further down.
  const engine::Texture2D furnitureTab = program.Shot(true);
  program.Play(Click(*Under("EstimateCanvas", "EstimateForm/Tabs/Ремонт")), 5);
  ASSERT_TRUE(form->estimateRepairView->ActiveSelf());
  Plan::EstimateRoomItemView* room = ShownRoom();
  ASSERT_NE(room, nullptr);
  std::vector<EstimateRepairItemView*> lines;
  // Only direct children carrying a line component are gathered, in table order; the checks below
  // rely on that order, with the walls first and the total last.
  for (engine::Transform* child : room->wallsTable->GetTransform().Children())
    if (auto* line = child->GetSceneObject().GetComponent<EstimateRepairItemView>()) lines.push_back(line);
  // The room's list holds the walls first, then the floor and the ceiling. Four walls make 6
  // entries, so wallCount is 4 and the table has 7 lines with the total. With fewer than two
  // entries the unsigned subtraction would wrap to a huge number, which the next check stops
  // before it is used as a loop bound.
  const std::size_t wallCount = room->RoomData().roomRepair.size() - 2;
  ASSERT_EQ(wallCount, walls.size());
  ASSERT_EQ(lines.size(), wallCount + 3) << "a line per wall, the floor, the ceiling and the total";
  float total = 0;
  for (std::size_t i = 0; i < wallCount; ++i) {
    SCOPED_TRACE(i);
    const RoomRepair& wall = room->RoomData().roomRepair[i].data;
    EXPECT_EQ(wall.roomRepairType, RoomRepairType::Wallaper);
    EXPECT_GE(wall.Amount(), 1.0f);
    EXPECT_FLOAT_EQ(wall.FinalPrice(), wall.Amount() * 800);
    // A search from position 0 that must answer 0 is a "starts with" test. Walls are numbered from
    // 1, so i = 0 expects "Стена 1", and the line break in the prefix keeps "Стена 10" from
    // passing for it. What follows the break is not compared.
    EXPECT_EQ(TextOf(lines[i]->type).rfind("Стена " + std::to_string(i + 1) + "\n", 0), 0u);
    EXPECT_EQ(TextOf(lines[i]->amount), engine::NumberFormat::ToText(wall.Amount()) + " шт.");
    total += wall.FinalPrice();
  }
  EXPECT_GT(total, 0.0f);
  EXPECT_EQ(TextOf(lines.back()->type), "Итого");
  // The sum was gathered from the walls alone, so this also holds the floor and ceiling to adding
  // nothing: only the walls were papered.
  EXPECT_EQ(TextOf(lines.back()->price), engine::NumberFormat::ToText(total) + " руб.");
  const engine::Texture2D repairTab = program.Shot(true);
  // Only for looking at the result by eye: when the variable names a folder, the tab's picture is
  // written there. The outcome of the write is not checked, so it cannot fail the test.
  if (const char* dump = std::getenv("REPAIR_ROAD_SHOTS")) {
    const auto png = repairTab.EncodeToPNG();
    engine::WriteFileAtomic(std::filesystem::path(dump) / "repair.png",
                            std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  }
  // The share is taken over the whole 1920 by 1080 picture, 2,073,600 pixels, so more than about
  // 8,294 of them must differ.
  EXPECT_GT(testing_support::ChangedShare(furnitureTab, repairTab, 0, 0, 1920, 1080), 0.004f)
      << "the repair tab shows its blocks";

  // A works row from the popup (the works catalog as the content loader hands it over).
  EstimateCustom* custom = EstimateCustom::Instance();
  ASSERT_NE(custom, nullptr);
  // One preset is merged in, which is why the popup must offer exactly one item; its name is then
  // the mark looked for in the saved project.
  custom->MergeWorks(R"({"listEstimateCustom":[{"name":"Поклейка обоев","price":250,"amount":1,"units":"м2",
                                                 "workType":"Стены"}]})");
  ASSERT_TRUE(room->customWorksTable.Exists());
  // Scrolled down to the works table's add button, as the user does.
  engine::SceneObject& add = room->customWorksTable->view->button->GetSceneObject();
  auto* repairView = engine::World::Current().FindObjectOfType<EstimateRepairView>();
  engine::ui::RectTransform* content = repairView->panel.Get();
  const engine::Rect viewport =
      engine::ui::RectTransform::Of(content->GetTransform().GetParent()->GetSceneObject())->GetScreenRect();
  const engine::Rect button = engine::ui::RectTransform::Of(add)->GetScreenRect();
  // Screen y grows upwards here. A button lower than 10 above the viewport's bottom edge is lifted
  // until it stands 60 above it: with the viewport at 100 and the button at -240 the content moves
  // up by 100 + 60 + 240 = 400, and the button lands at 160. A button already higher is left where
  // it is.
  if (button.y < viewport.y + 10)
    content->SetAnchoredPosition(content->GetAnchoredPosition() + engine::Vector2(0, viewport.y + 60 - button.y));
  // Lets the moved content settle before the button is clicked.
  program.Frames(2);
  program.Play(Click(add));
  CustomMaterialsAndWorksSelection* popup = CustomMaterialsAndWorksSelection::inst();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->GetSceneObject().ActiveSelf()) << "the add button opens the presets";
  ASSERT_EQ(popup->items.size(), 1u);
  program.Play(Click(*popup->items[0].Get()));
  EXPECT_FALSE(popup->GetSceneObject().ActiveSelf());
  // The new row is checked twice, in the estimate's own list, which is what gets emptied and
  // restored below, and in the table that shows it.
  ASSERT_EQ(custom->GetCustomWorks().objects.size(), 1u);
  EXPECT_EQ(room->customWorksTable->view->Rows().size(), 1u);

  // Saved, the lists emptied, the project opened again: the row is back.
  const std::string project = ProjectSaver::RoomSaver::inst()->SerializeToJson();
  // Tells a row that was never saved from one that was saved but not read back.
  EXPECT_NE(project.find("Поклейка обоев"), std::string::npos);
  // Without this the old row would still be in the list, and the wait below would succeed even if
  // the loading restored nothing.
  custom->Clear();
  ProjectSaver::RoomSaver::inst()->LoadFromJson(project);
  // Loading may take several frames. The count must be exactly one, so a list holding the row
  // twice does not satisfy the wait.
  ASSERT_TRUE(StepUntil(program, [&] { return custom->GetCustomWorks().objects.size() == 1; }));
  EXPECT_EQ(custom->GetCustomWorks().objects[0].name, "Поклейка обоев");
  program.Frames(5);
  engine::ui::DialogManager::Instance().HideAll();
  program.Play(Click(*Under("EstimateButtonsCanvas", "Смета")));
  program.Play(Click(*Under("EstimateCanvas", "EstimateForm/Tabs/Ремонт")), 5);
  // Looked up again because the view found earlier belongs to the tab as it was before the project
  // was reloaded.
  Plan::EstimateRoomItemView* reopened = ShownRoom();
  ASSERT_NE(reopened, nullptr);
  ASSERT_TRUE(reopened->customWorksTable.Exists());
  EXPECT_EQ(reopened->customWorksTable->view->Rows().size(), 1u);
}

// One sprite is followed along its whole way: from the floor's picture to the image that draws it,
// and on to the enlarged view.
TEST(RepairEstimateRoad, AOneFloorPlanShowsItsPictureWhichAClickOpensEnlarged) {
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  program.Play(Click(*Under("EstimateButtonsCanvas", "Смета")));
  program.Play(Click(*Under("EstimateCanvas", "EstimateForm/Tabs/Ремонт")), 5);
  auto* repair = engine::World::Current().FindObjectOfType<EstimateRepairView>();
  ASSERT_NE(repair, nullptr);
  ASSERT_EQ(repair->floors.size(), 1u);
  auto* floor = repair->floors[0]->GetComponent<Plan::EstimateFloorViewItem>();
  ASSERT_NE(floor, nullptr);
  ASSERT_TRUE(floor->floorImageParent.Exists());
  EXPECT_TRUE(floor->floorImageParent->ActiveSelf()) << "one floor: its picture's place shows";
  ASSERT_TRUE(floor->floorImage.Exists());
  // The sprite stays null until the picture is delivered, and the size check after this reads the
  // texture, so the test must stop here if it never comes.
  ASSERT_TRUE(StepUntil(program, [&] { return floor->floorImage->Picture().sprite != nullptr; }))
      << "the plan picture arrives when the screenshot service has taken it";
  EXPECT_GT(floor->floorImage->Picture().texture->GetWidth(), 0);
  EXPECT_EQ(floor->floorImage->Picture().sprite, floor->floorImage->image->GetSprite());
  program.Frames(3);

  engine::ui::DialogManager::Instance().HideAll();
  // The start loading screen covers the window until the program has started; on a busy machine
  // that comes after the estimate opened, so both pictures would show only it.
  ASSERT_TRUE(StepUntil(program, [] {
    const engine::SceneObject* loading = engine::SceneObject::Find("LoadingView");
    return loading == nullptr || !loading->ActiveInHierarchy();
  })) << "the start loading screen goes once the program has started";
  const engine::Texture2D before = program.Shot(true);
  program.Play(Click(floor->floorImage->GetSceneObject()), 3);
  // Looked up only after the click, since the first click is what makes the enlarged view.
  engine::SceneObject* zoomObject = Under("EstimateCanvas", ZoomImage::GetPanelName());
  ASSERT_NE(zoomObject, nullptr);
  auto* zoom = zoomObject->GetComponent<ZoomImage>();
  ASSERT_NE(zoom, nullptr);
  EXPECT_TRUE(zoomObject->ActiveSelf()) << "a click opens the picture enlarged";
  // The enlarged view shows the very same sprite; no second picture is taken for it.
  EXPECT_EQ(zoom->Picture().sprite, floor->floorImage->Picture().sprite);
  // Only the beginning of the title is fixed; the number of rooms that follows is left open.
  EXPECT_EQ(TextOf(zoom->title).rfind("Этаж 1\nКоличество комнат ", 0), 0u) << TextOf(zoom->title);
  const engine::Texture2D opened = program.Shot(true);
  // A fifth of the window is 414,720 pixels, far more than a small change such as a highlighted
  // button would give.
  EXPECT_GT(testing_support::ChangedShare(before, opened, 0, 0, 1920, 1080), 0.2f) << "the enlarged view covers the window";
  program.Play(Click(*Under("EstimateCanvas", ZoomImage::GetPanelName() + "/Закрыть")));
  // Closing switches the view off but keeps the object, which is still read here and is shown
  // again by the next click.
  EXPECT_FALSE(zoomObject->ActiveSelf());
  // A second click finds the view made before.
  program.Play(Click(floor->floorImage->GetSceneObject()), 3);
  EXPECT_TRUE(zoomObject->ActiveSelf());
  // If each click made its own view, the two clicks would bring this count to three.
  EXPECT_EQ(engine::World::Current().FindObjectsOfType<ZoomImage>(true).size(), 2u) << "the template and one view";
}

// Two things have to finish one after the other, the store taking its pictures and the tab being
// filled again with them, and each has its own wait below.
TEST(RepairEstimateRoad, TheWallPicturesButtonPhotographsTheRoomsWallsIntoTheirBlock) {
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  ASSERT_NE(Provider<IRoomWallPictures>::Get(), nullptr) << "the start scene hands the wall picture store";
  const std::vector<WallController*> walls = RoomWalls();
  ASSERT_GE(walls.size(), 3u);
  program.Play(Click(*Under("EstimateButtonsCanvas", "Смета")));
  program.Play(Click(*Under("EstimateCanvas", "EstimateForm/Tabs/Ремонт")), 5);
  Plan::EstimateRoomItemView* room = ShownRoom();
  ASSERT_NE(room, nullptr);
  ASSERT_TRUE(room->imagesPlace.Exists());
  EXPECT_FALSE(room->imagesPlace->GetSceneObject().ActiveSelf()) << "no wall pictures yet: their row is hidden";
  // The tab is built again when the pictures are in: the room's view is not kept.
  const std::string roomName = room->RoomData().roomName;

  engine::ui::DialogManager::Instance().HideAll();
  auto* repair = engine::World::Current().FindObjectOfType<EstimateRepairView>();
  ASSERT_TRUE(repair->wallPicturesButton.Exists());
  program.Play(Click(repair->wallPicturesButton->GetSceneObject()));
  IRoomWallPictures* store = Provider<IRoomWallPictures>::Get();
  // This would also pass at once if the click had started nothing; the picture count checked next
  // rules that out.
  ASSERT_TRUE(StepUntil(program, [&] { return !store->TakingWallPictures(); }));
  EXPECT_EQ(store->GetWallPictures(roomName).size(), walls.size()) << "a picture per wall of the room";
  // The room is looked up on every step because its view is replaced while the tab is filled
  // again; a null view or a row still hidden means waiting on.
  ASSERT_TRUE(StepUntil(program, [&] {
    Plan::EstimateRoomItemView* refilled = ShownRoom();
    return refilled && refilled->imagesPlace.Exists() && refilled->imagesPlace->GetSceneObject().ActiveSelf();
  })) << "the tab is filled again with the pictures";
  Plan::EstimateRoomItemView* refilled = ShownRoom();
  std::size_t shown = 0;
  for (engine::Transform* child : refilled->imagesPlace->GetTransform().Children()) {
    auto* image = child->GetSceneObject().GetComponent<engine::ui::Image>();
    // Counts the visible images that really have a sprite. The room's own image is left out, since
    // in the same row it would make 5 out of four walls.
    if (child->GetSceneObject().ActiveSelf() && image && image != refilled->roomImage.Get() && image->GetSprite()) ++shown;
  }
  EXPECT_EQ(shown, walls.size());
  EXPECT_TRUE(repair->wallPicturesButton->IsInteractable()) << "the button is offered again";
  program.Frames(3);
  engine::ui::RectTransform* row = refilled->imagesPlace.Get();
  // Measured while the row is still shown, because it is switched off below for the second
  // picture.
  const engine::Rect place = row->GetScreenRect();
  const engine::Texture2D withPictures = program.Shot(true);
  // Hiding the row gives a picture of the same window without it, so the difference inside its
  // rectangle comes from the wall pictures.
  row->GetSceneObject().SetActive(false);
  program.Frames(2);
  const engine::Texture2D without = program.Shot(true);
  // Compared only when the row lies wholly within the window's height: one from 700 to 1200 is
  // skipped, and the sprite count above then stands alone. For a row of 800 by 200, 160,000
  // pixels, more than 8,000 must differ.
  if (place.y > 0 && place.yMax() < 1080) {
    EXPECT_GT(testing_support::ChangedShare(without, withPictures, static_cast<int>(place.x), static_cast<int>(place.y),
                                            static_cast<int>(place.xMax()), static_cast<int>(place.yMax())),
              0.05f)
        << "the wall pictures are drawn in the room's block";
  }
}

}  // namespace
