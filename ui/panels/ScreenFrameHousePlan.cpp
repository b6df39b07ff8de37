// The house plan window: the floor's plan picture and one picture of each wall, in rows of three
// down a scrolling list, over the panels.
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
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
  return *view;
}

}  // namespace DuduverudIzeriv::screen_frame
