// The house plan window: the floor's plan picture and one picture of each wall, in rows of three
// down a scrolling list, over the panels. A wall's picture opens its room's page: the floor's plan
// above the room's walls, in the same rows; «Назад» goes back to the pictures.
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/panels/HousePlanView.h"
#include "ui/panels/ScreenFrameKit.h"

namespace DuduverudIzeriv::screen_frame {

namespace {

constexpr float kHousePlanTile = 256, kHousePlanGap = 10;

// The tile template: a pale square with the picture inside, its shape kept.
WallPlanItemView& HousePlanTileTemplate(SceneObject& window) {
  SceneObject& tile = ui::CreateUIObject("WallPlanItem", &window.GetTransform());
  Place(tile, {0, 1}, {0, 1}, {0, 0}, {kHousePlanTile, kHousePlanTile});
  tile.AddComponent<ui::Image>()->SetColor(engine::Color(0.93f, 0.94f, 0.96f, 1));
  auto* item = tile.AddComponent<WallPlanItemView>();
  SceneObject& icon = ui::CreateUIObject("Icon", &tile.GetTransform());
  auto* iconRect = ui::RectTransform::Of(icon);
  iconRect->SetAnchorMin({0, 0});
  iconRect->SetAnchorMax({1, 1});
  iconRect->SetSizeDelta({-8, -8});
  auto* image = icon.AddComponent<ui::Image>();
  image->preserveAspect = true;
  image->SetRaycastTarget(false);
  item->icon = image;
  tile.SetActive(false);
  return *item;
}

// The room's page under the viewport: the floor's plan across the list's width, the room's walls
// in rows of three below it. Hidden until a wall's picture is pressed.
HousePlanViewItem& HousePlanRoomPage(SceneObject& viewport, float listWidth) {
  SceneObject& page = ui::CreateUIObject("RoomView", &viewport.GetTransform());
  Place(page, {0, 1}, {0, 1}, {0, 0}, {listWidth, 0});
  auto* column = page.AddComponent<ui::VerticalLayoutGroup>();
  column->spacing = kHousePlanGap;
  column->childForceExpandHeight = false;
  page.AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* item = page.AddComponent<HousePlanViewItem>();
  SceneObject& floor = ui::CreateUIObject("FloorPlan", &page.GetTransform());
  auto* floorImage = floor.AddComponent<ui::Image>();
  floorImage->preserveAspect = true;
  floorImage->SetRaycastTarget(false);
  auto* floorSize = floor.AddComponent<ui::LayoutElement>();
  floorSize->preferredHeight = floorSize->minHeight = kHousePlanTile;
  item->floorPlan = floorImage;
  SceneObject& walls = ui::CreateUIObject("Walls", &page.GetTransform());
  auto* grid = walls.AddComponent<ui::GridLayoutGroup>();
  grid->cellSize = {kHousePlanTile, kHousePlanTile};
  grid->spacing = {kHousePlanGap, kHousePlanGap};
  grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  item->wallsView = &walls.GetTransform();
  page.SetActive(false);
  return *item;
}

}  // namespace

HousePlanView& BuildHousePlanWindow(SceneObject& canvasObject) {
  constexpr float kColumns = 3;
  constexpr float kListWidth = kColumns * kHousePlanTile + (kColumns - 1) * kHousePlanGap;
  SceneObject& window = Window(canvasObject, "HousePlanWindow", "План дома", {kListWidth + 40, 660});
  SceneObject& viewport = ui::CreateUIObject("Viewport", &window.GetTransform());
  Place(viewport, {0, 1}, {0, 1}, {20, -56}, {kListWidth, 584});
  viewport.AddComponent<ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  viewport.AddComponent<ui::Mask>();
  SceneObject& content = ui::CreateUIObject("Tiles", &viewport.GetTransform());
  auto& contentRect = Place(content, {0, 1}, {0, 1}, {0, 0}, {kListWidth, 0});
  auto* grid = content.AddComponent<ui::GridLayoutGroup>();
  grid->cellSize = {kHousePlanTile, kHousePlanTile};
  grid->spacing = {kHousePlanGap, kHousePlanGap};
  grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = static_cast<int>(kColumns);
  content.AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = viewport.AddComponent<ui::ScrollRect>();
  scroll->content = &contentRect;
  scroll->horizontal = false;
  auto* view = window.AddComponent<HousePlanView>();
  view->item = &HousePlanTileTemplate(window);
  view->tilesParent = &content.GetTransform();
  view->scroll = scroll;
  view->roomView = &HousePlanRoomPage(viewport, kListWidth);
  // Left of «Закрыть» while a room shows; the title leaves it room.
  if (engine::Transform* title = window.GetTransform().Find("Title"))
    ui::RectTransform::Of(title->GetSceneObject())->SetSizeDelta({kListWidth - 220, 32});
  SceneObject& back = NamedButton(window, "HousePlanBackButton", "Назад", {-112, -10}, {1, 1});
  ui::RectTransform::Of(back)->SetPivot({1, 1});
  const engine::Handle<HousePlanView> self(view);
  back.GetComponent<ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->ShowTiles();
  });
  back.SetActive(false);
  view->backButton = &back;
  return *view;
}

}  // namespace DuduverudIzeriv::screen_frame
