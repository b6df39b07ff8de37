#pragma once
// Steps of the whole road that stand on their own: each plays a user's work through the
// program's controls and asserts on the program's state (and on the screen, by simple measures).

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/StartSceneFixture.h"

namespace DuduverudIzeriv {
class CupboardManager;
class CupboardPanel;
class FurnitureItem;
class RoomItem;
class RoomObject;
}

namespace road {

// Opens a group of the main menu and clicks one of its rows; false when either is not there.
bool ClickMenuRow(testing_support::StartSceneFixture& program, const std::string& group, const std::string& row);

// The catalog browser opened at a subcatalog of a catalog from its main list: the item's card
// (a test failure and none when any of them is not there).
DuduverudIzeriv::FurnitureItem* OpenCard(testing_support::StartSceneFixture& program, const std::string& catalog,
                                         const std::string& subcatalog, const std::string& name);

// The projects window's shown tile of a project, or none.
DuduverudIzeriv::RoomItem* ProjectTile(const std::string& name);

// Writes the screen of a step under its name (when the road keeps its screens).
using ShotFn = std::function<void(const std::string&)>;

// The picture at half its width and height, each pixel the mean of four (the kept screens stay small).
engine::Texture2D HalfSize(const engine::Texture2D& picture);

// Frames until `done`, bounded by wall time (a loaded machine runs slowly).
bool StepsUntil(testing_support::StartSceneFixture& program, const std::function<bool()>& done, int seconds = 120);

// The program's content root set for one test (as `--content` sets it) and set back after it.
using testing_support::ContentRootScope;

// Frames until the catalog loader has loaded the catalogs and is idle.
bool WaitForCatalogs(testing_support::StartSceneFixture& program);

// The selected piece turned by a value typed into the "Поворот" tab of the transform panel in the
// bottom strip, the turn undone and done again; its "Размер" tab shows its catalog size.
void TurnAndSizeInTheTransformPanel(testing_support::StartSceneFixture& program, DuduverudIzeriv::RoomObject& piece);

// The open wardrobe constructor's view: all eight corners of the wardrobe inside the screen left
// of the wardrobe's panel, and its picture at least two fifths of the screen high.
void ExpectTheWardrobeWholeAndLargeInView(const DuduverudIzeriv::CupboardManager& manager,
                                          const DuduverudIzeriv::CupboardPanel& panel);

// The catalog's made-to-order wardrobe ("Спальня", its made-to-order wardrobes) dragged from its
// card into the start room: the wardrobe constructor opens on it over the room. Gives the
// constructor's panel (a test failure and none when it does not open).
DuduverudIzeriv::CupboardPanel* DragInTheMadeToOrderWardrobe(testing_support::StartSceneFixture& program);

// A wardrobe and a kitchen run, each from its catalog card dragged into the room. The dropped
// wardrobe opens the wardrobe constructor over the room: made to size, its facade given a local
// texture from the doors' material row, kept with the toolbar's "Сохранить". The dropped kitchen
// set's "Edit" opens the kitchen mode: its modules placed from the kitchen menu, closed with "ДА".
// The placed pieces are added to `placed`. The textures are written into `dataFolder`/Textures
// first, as a user's own pictures.
void MakeAWardrobeAndAKitchen(testing_support::StartSceneFixture& program, const ShotFn& shot,
                              const std::filesystem::path& dataFolder, std::vector<DuduverudIzeriv::RoomObject*>& placed);

// From the material panels: the walls of the first room painted, its floor given a local texture,
// and the catalog of textures' "Кирпич.png" tile dragged onto `piece` (one that takes the user's
// own materials), whose saved record then names it.
void ChangeMaterials(testing_support::StartSceneFixture& program, const ShotFn& shot, DuduverudIzeriv::RoomObject& piece);

// The texture addresses the piece's saved record gives its changed materials.
std::vector<std::string> SavedTexturesOf(DuduverudIzeriv::RoomObject& piece);
// The piece's materials that show the picture of the texture file `name` (loaded, not only named).
int MaterialsShowing(DuduverudIzeriv::RoomObject& piece, const std::string& name);

// One line of the estimate: the piece's name and its price.
struct EstimateRow {
  std::string name;
  long price = 0;
};

// The open estimate window's "PDF" and "Excel" buttons, the estimate server the demo server on a
// temporary folder; the stored PDF draws each of `rows`' names and the workbook holds each row's
// name and price.
void ExportTheEstimate(testing_support::StartSceneFixture& program, const std::filesystem::path& dataFolder,
                       const std::vector<EstimateRow>& rows);

}  // namespace road
