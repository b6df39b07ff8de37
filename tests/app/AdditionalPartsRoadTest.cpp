// The additional parts of a placed piece through the program itself (its start scene, headless,
// scripted input): its settings panel lists the piece's part groups, tabletops first; a part
// chosen in a group's list becomes the piece's part as one undo step, which Ctrl+Z takes back.
#include <gtest/gtest.h>

#include <string>

#include "catalog/model/registry/FurnitureData.h"
#include "core/commands/ChangeRoomObjectCommand.h"
#include "core/commands/CommandsHandler.h"
#include "editor/RoomTestGUI.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "furniture/FurnitureController.h"
#include "tests/support/start/RoadPieces.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/catalog/AdditionalPartsViews.h"
#include "ui/panels/DescriptionMenu.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using testing_support::StartSceneFixture;

// Middle of the object's on-screen rectangle, in the coordinates the scripted pointer uses. The
// object must carry a RectTransform, since the result of Of is dereferenced unchecked.
engine::Vector2 Centre(const SceneObject& o) {
  const engine::Rect r = engine::ui::RectTransform::Of(o)->GetScreenRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// Builds the input script for one left click: move, press, release, with waits between so that
// each is handled apart. The position is fixed when the text is built and the fraction is cut off
// (a centre at 640.5 gives 640), so the object must already be laid out and stay put until the
// script has played.
std::string ClickAt(const SceneObject& o) {
  const engine::Vector2 c = Centre(o);
  return "move " + std::to_string(static_cast<int>(c.x)) + " " + std::to_string(static_cast<int>(c.y)) +
         "\nwait 1\ndown 0\nwait 1\nup 0\nwait 2\n";
}

// The tabletops group stands second here on purpose: finding it first in the panel shows that the
// panel reorders the groups. Each group's current part is the first of its two, so a dropdown
// starts at index 0.
const char* kCatalog = R"({"catalogName":"Road","catalogs":[{"name":"Кухни","id":151,"subCatatlogs":[{"name":"Столы","id":152,
  "furnitures":[{"name":"Остров","id":153,"price":40000,"size":{"width":1.2,"height":0.9,"length":0.8},
    "additionalParts":[
      {"name":"Декор","currentPart":"Планка","parts":[{"name":"Планка"},{"name":"Карниз"}]},
      {"name":"Столешницы","currentPart":"Дуб","parts":[{"name":"Дуб"},{"name":"Ясень"}]}]}]}]}]})";

TEST(AdditionalPartsRoad, ThePiecesPartGroupsAreListedAndAChosenPartIsTakenAndUndone) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  FurnitureData* registry = testing_support::MergeCatalogText(kCatalog);
  ASSERT_NE(registry, nullptr);
  // The piece lies in the nested catalog 152, yet it is looked up by name from the top catalog
  // 151.
  Furniture* island = registry->GetCatalogById(151)->GetFurniture("Остров");
  ASSERT_NE(island, nullptr);
  ASSERT_NE(testing_support::PlaceDelivered(program, *island, testing_support::CubeModel("Остров"), 6), nullptr)
      << "the piece is placed and selected";
  RoomTestGUI* editor = RoomTestGUI::Instance();
  FurnitureController* fc = editor->currentFurnitureController.Get();
  ASSERT_NE(fc, nullptr);
  DescriptionMenu* settings = testing_support::ShowSelectedSettings(program);
  ASSERT_NE(settings, nullptr);
  AdditionalPartsGroupView* parts = settings->additionalPartsGroupView.Get();
  ASSERT_NE(parts, nullptr) << "the settings panel's additional parts";
  ASSERT_TRUE(parts->GetSceneObject().ActiveInHierarchy());
  // Stops the test before the indexing below could run past the end.
  ASSERT_EQ(parts->items.size(), 2u);
  EXPECT_EQ(parts->items[0]->GetSceneObject().GetName(), "Столешницы") << "tabletops first";
  ASSERT_EQ(parts->items[0]->dropdowns.size(), 1u);
  AdditionalPartsDropdownView* tops = parts->items[0]->dropdowns[0].Get();
  EXPECT_EQ(tops->partsDropdown->GetValue(), 0) << "the piece's part, Дуб";

  CommandsHandler* undo = CommandsHandler::Instance();
  ASSERT_NE(undo, nullptr);
  // Open the list and pick "Ясень".
  program.Play(ClickAt(tops->partsDropdown->GetSceneObject()), 3);
  // One entry more than the group's two parts. Entry 1 stands for "Ясень", the part with index 1,
  // as the dropdown's value confirms after the choice.
  const auto& entries = tops->partsDropdown->Items();
  ASSERT_EQ(entries.size(), 3u) << "the open list's entries";
  ASSERT_TRUE(entries[1].toggle.Exists());
  EXPECT_TRUE(tops->partsDropdown->IsExpanded()) << "the click opened the list";
  // The list's entry switched on, as its click does.
  entries[1].toggle->SetIsOn(true);
  program.Frames(10);
  EXPECT_EQ(fc->GetSelectedAdditionalPart("Столешницы"), "Ясень");
  EXPECT_EQ(tops->partsDropdown->GetValue(), 1);
  // Calling back() on an empty stack would be undefined, hence the assertion first; the cast then
  // yields null if the last command is of another type.
  ASSERT_FALSE(undo->commands.empty());
  EXPECT_NE(dynamic_cast<ChangeRoomObjectCommand*>(undo->commands.back().get()), nullptr)
      << "the choice is the undo stack's last step";
  // Taken after the choice and compared relatively, so steps recorded earlier, such as the
  // placement, don't matter: a cursor of 2 must become 1.
  const int cursor = undo->currentCommandNumber;

  // Ctrl+Z takes the step back.
  program.Play("move 1200 500\nwait 1\nkey-down lctrl\nwait 1\ntap z\nwait 1\nkey-up lctrl\n", 10);
  EXPECT_EQ(undo->currentCommandNumber, cursor - 1) << "undone";
}

}  // namespace
