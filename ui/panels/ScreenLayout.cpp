/*
 * Sizes and places the main screen's panels, from configured entries or from the current screen.
 * The toolbar part copies the "mobile" entry into its own fields at start, pushes those fields to
 * the widgets in one ordered pass, and then moves the camera panel on every update. The catalog
 * column works from presets looked up by type: one method writes a preset to the widgets and
 * another reads the widgets back into it. The right panel is rescaled only on screens judged to be
 * phones. Widgets are held by handles that are tested before use, so an absent one is skipped and
 * the rest are still laid out.
 */
#include "ui/panels/ScreenLayout.h"

#include <algorithm>
#include <cmath>

#include "core/utils/UIExtensions.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/RightSlotPlacement.h"
#include "ui/toolkit/ToggleButton.h"

namespace DuduverudIzeriv {

// Works backwards from a world position to the anchored position that puts the pivot there: it
// finds the anchor's world point in the parent, takes the distance to the target and divides by
// the parent's scale. Only the minimum anchor is read, so the result holds for a rect whose two
// anchors coincide.
void SetPivotWorldPosition(engine::ui::RectTransform& rect, engine::Vector3 position) {
  const engine::ui::RectTransform* parent = rect.GetParentRectTransform();
  if (!parent) {
    // With no parent rect there is no anchor or scale to undo, so the position is used as it is.
    rect.SetAnchoredPosition({position.x, position.y});
    return;
  }
  engine::Vector3 c[4];
  parent->GetWorldCorners(c);
  const engine::Rect local = parent->GetRect();
  // World units per local unit, from the opposite corners 0 and 2; an empty parent counts as
  // unscaled. A parent 960 wide that spans 0 to 1920 gives 2. With anchor x 0.5 the anchor point
  // is 960, and a target of 1200 becomes (1200 - 960) / 2 = 120.
  const float sx = local.width > 0 ? (c[2].x - c[0].x) / local.width : 1;
  const float sy = local.height > 0 ? (c[2].y - c[0].y) / local.height : 1;
  const engine::Vector2 anchor = rect.GetAnchorMin();
  const float ax = c[0].x + (c[2].x - c[0].x) * anchor.x, ay = c[0].y + (c[2].y - c[0].y) * anchor.y;
  // A parent scaled to nothing gives a scale of 0; that axis then gets 0 instead of a division by
  // zero.
  rect.SetAnchoredPosition({sx != 0 ? (position.x - ax) / sx : 0, sy != 0 ? (position.y - ay) / sy : 0});
}

// Returns the first entry with this name, or null. The pointer leads into the configuration's own
// list, so it must not be kept across changes to that list.
const UISizeConfigEntity* UISizeConfiguration::Find(const std::string& name) const {
  for (const UISizeConfigEntity& e : uiSizeConfigEntities)
    if (e.name == name) return &e;
  return nullptr;
}

/* RIGHT PANEL */

float RightPanelScale::DiagonalInches(int width, int height, float dpi) {
  // Written as a negation so that NaN is caught along with zero and negative values. The result 0
  // stands for an unknown size.
  if (!(dpi > 0)) return 0;
  const float w = static_cast<float>(width) / dpi, h = static_cast<float>(height) / dpi;
  return std::sqrt(w * w + h * h);
}

bool RightPanelScale::IsPhoneScreen(int width, int height, float dpi) {
  const int longer = std::max(width, height), shorter = std::min(width, height);
  if (shorter <= 0) return false;
  // Integer division drops the fraction: 1920 x 1080 gives 1 and 2400 x 1080 gives 2. A screen at
  // least twice as long as wide is thus a phone whatever its diagonal. Below that the diagonal
  // decides: 1920 x 1080 at 400 dpi is about 5.5 inches, a phone, while at 96 dpi it is about 23
  // inches and not one.
  const int ratio = longer / shorter;
  return !(ratio <= 1 && DiagonalInches(width, height, dpi) > 6.5f);
}

void RightPanelScale::OnCreate() {
  Apply(engine::Screen::Width(), engine::Screen::Height(), engine::Screen::Dpi());
}

void RightPanelScale::Apply(int width, int height, float dpi) {
  // A screen that says nothing of its size is left as built.
  if (width <= 0 || height <= 0 || !(dpi > 0)) return;
  // The density check must come first, since an unknown density gives a diagonal of 0, which would
  // pass for a phone on any squarer screen.
  if (!IsPhoneScreen(width, height, dpi)) return;
  inited_ = true;
  // An all-zero scale means none was set; applying it would shrink the panel to nothing.
  if (!(scaleMobile.x == 0 && scaleMobile.y == 0 && scaleMobile.z == 0)) GetTransform().SetLocalScale(scaleMobile);
  GetTransform().SetAsLastSibling();
}

// The margin is stated for a canvas 1080 units high and grows in proportion: 54 becomes 72 on a
// canvas 1440 high. Without a canvas the height falls back to 1080, which returns the margin
// unchanged.
float RightPanelScale::TopMarginOffset() const {
  const float h = canvasRectTransform.Exists() ? canvasRectTransform->GetRect().height : 1080;
  return topMarginOffset * h / 1080;
}

float RightPanelScale::BottompMarginOffset() const {
  const float h = canvasRectTransform.Exists() ? canvasRectTransform->GetRect().height : 1080;
  return bottomMarginOffset * h / 1080;
}

/* TOOLBAR SIZES */

void TopPanelChangerSize::OnStart() {
  // With no configuration at all the fields keep their values and are still applied below. A
  // configuration that lacks the entry returns before anything is applied, so that path does not
  // set the sized flag.
  if (uISizeConfiguration) {
    const UISizeConfigEntity* mobile = uISizeConfiguration->Find("mobile");
    // Without a "mobile" entry the layout stays as built.
    if (!mobile) return;
    marginBottom = mobile->marginBottom;
    widthAndHeightOfButton = mobile->widthAndHeightOfButton;
    offsetHeight = mobile->offsetHeight;
    offsetWidth = mobile->offsetWidth;
    widthAndHeightOfEditWallsButton = mobile->widthAndHeightOfEditWallsButton;
    widthAndHeightOfUndoRedoButton = mobile->widthAndHeightOfUndoRedoButton;
    d2d3TextSize = mobile->d2d3TextSize;
    // The catalog column and the tab padding keep their own sizes whatever the entry says.
    catalogPanelWidth = 260;
    tabsButtonsLeftPadding = 40;
  }
  ApplyCurrentSize();
}

// Makes the buttons square, apart from the one object recognised by its scene name, which gets a
// fixed width. Renaming that object would turn it into a square button too.
void TopPanelChangerSize::SetButtonsSize() {
  for (const auto& b : buttons) {
    if (!b.Exists()) continue;
    if (b->GetSceneObject().GetName() == "CatalogPanel")
      b->SetSizeDelta({250, 0});
    else
      b->SetSizeDelta({widthAndHeightOfButton, widthAndHeightOfButton});
    // Here the toggle's icon size follows the button size, with the fraction cut off.
    // UpdateTogglesButtonsSize replaces it with a separate icon size when the toolbar is not
    // centered.
    if (ToggleButton* toggle = b->GetSceneObject().GetComponent<ToggleButton>())
      toggle->SetButtonElementsSize(static_cast<int>(widthAndHeightOfButton), toggleButtonTextFontSize,
                                    toggleButtonTextHeight);
  }
}

void TopPanelChangerSize::Set2d3dTextSize() {
  for (const auto& t : d2d3)
    if (t.Exists()) t->fontSize = d2d3TextSize;
}

// Has to run after SetButtonsSize, which writes the same toggle elements; in the other order the
// smaller or larger dedicated icon size would be lost.
void TopPanelChangerSize::UpdateTogglesButtonsSize() {
  for (const auto& b : buttons)
    if (b.Exists())
      if (ToggleButton* toggle = b->GetSceneObject().GetComponent<ToggleButton>())
        toggle->SetButtonElementsSize(toggleButtonIconSize, toggleButtonTextFontSize, toggleButtonTextHeight);
}

void TopPanelChangerSize::SetShadowsPanel() {
  // The groups are laid out at once because the shadows below copy these panels' rects. Without it
  // they could take the sizes from before the latest change.
  for (const auto* panel : {&leftTopPanel, &rightTopPanel})
    if (panel->Exists()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*panel->Get());
  if (mainLoadingShadow.Exists()) {
    const float topShadow = topLoadingShadow.Exists() ? topLoadingShadow->GetRect().height : 0.0f;
    // Moves only the top edge and keeps the right one. With marginBottom 0 and a top shadow 90
    // high, the edge lies 90 below its anchor, directly under that shadow.
    mainLoadingShadow->SetOffsetMax({mainLoadingShadow->GetOffsetMax().x, marginBottom - topShadow});
  }
  if (leftTopLoadingShadow.Exists() && leftTopPanel.Exists()) UIExtensions::SetMatchOtherRectTransform(*leftTopLoadingShadow, *leftTopPanel);
  if (rightTopLoadingShadow.Exists() && rightTopPanel.Exists()) UIExtensions::SetMatchOtherRectTransform(*rightTopLoadingShadow, *rightTopPanel);
}

// Pushes the current fields to the widgets and can be called again after they change. The order
// matters: button sizes first, then the overrides for the toolbar that is not centered, and the
// shadows last, because they measure the panels the earlier steps resized.
void TopPanelChangerSize::ApplyCurrentSize() {
  SetButtonsSize();
  for (const auto& b : editWallsButtons)
    if (b.Exists()) b->SetSizeDelta({widthAndHeightOfEditWallsButton, widthAndHeightOfEditWallsButton});
  for (const auto& b : undoRedoButtons)
    if (b.Exists()) b->SetSizeDelta({widthAndHeightOfUndoRedoButton, widthAndHeightOfUndoRedoButton});
  Set2d3dTextSize();
  for (const auto& i : indicators)
    if (i.Exists()) i->SetAnchoredPosition({i->GetAnchoredPosition().x, 0});
  if (catalogPanel.Exists()) catalogPanel->SetSizeDelta({catalogPanelWidth, catalogPanel->GetSizeDelta().y});
  if (topPanelNotCentered) {
    Set2d2dNotCentered();
    UpdateTogglesButtonsSize();
  }
  SetShadowsPanel();
  sized = true;
}

// The offsets are fractions of the screen, measured from its right and top edges. On 1920 x 1080,
// offsets of 0.1 and 0.2 give x 1728 and y 864.
engine::Vector3 TopPanelChangerSize::CameraPanelPosition(float width, float height) const {
  return {width - offsetWidth * width, height - offsetHeight * height, 0};
}

engine::Vector3 TopPanelChangerSize::CameraPanelPosition(float width, float height, float slotTop,
                                                         float pixelsPerUnit) const {
  // Its top (the pivot) under the head, as CameraMenuLoweredBy puts it for the panels hanging under it.
  engine::Vector3 at = CameraPanelPosition(width, height);
  // The slot's measures are in canvas units, so they are turned into pixels before being taken
  // from the screen height. The smaller y is the lower one: if the three add up to 100 units at 2
  // pixels each, the limit on a 1080 screen is 880. A configured 950 is lowered to it, while 864
  // stays.
  at.y = std::min(at.y, height - (slotTop + kRightSlotHeadHeight + kCameraMenuGapUnderHead) * pixelsPerUnit);
  return at;
}

// The position is worked out anew on every update, so it follows a change of screen size, canvas
// scale or slot top with no event needed.
void TopPanelChangerSize::OnUpdate() {
  if (!cameraPanel.Exists()) return;
  // The canvas's pixels per unit, from the panel's parent (the canvas) as it stands on the screen.
  float pixelsPerUnit = 1;
  if (const engine::ui::RectTransform* parent = cameraPanel->GetParentRectTransform()) {
    engine::Vector3 c[4];
    parent->GetWorldCorners(c);
    const float units = parent->GetRect().height;
    // A canvas that has no height yet keeps the factor at 1, which avoids a division by zero.
    if (units > 0) pixelsPerUnit = (c[2].y - c[0].y) / units;
  }
  SetPivotWorldPosition(*cameraPanel, CameraPanelPosition(static_cast<float>(engine::Screen::Width()),
                                                         static_cast<float>(engine::Screen::Height()),
                                                         RightSlotTopNow(), pixelsPerUnit));
}

}  // namespace DuduverudIzeriv

namespace DuduverudIzeriv {

/* TOOLBAR LAYOUTS */

void TopPanelChangerSize::Set2d2dNotCentered() {
  // Only the horizontal position changes here, and the helper below likewise changes widths alone,
  // so heights and vertical positions stay as built.
  if (mode3d2d.Exists()) mode3d2d->SetAnchoredPosition({d2d3AnchoredPositionX, mode3d2d->GetAnchoredPosition().y});
  auto width = [](const engine::Handle<engine::ui::RectTransform>& r, float w) {
    if (r.Exists()) r->SetSizeDelta({w, r->GetSizeDelta().y});
  };
  width(showUpButtonsPanel, static_cast<float>(showupButtonsPanelWidth));
  width(topPanel, static_cast<float>(toggleButtonsPanelWidth));
  width(undoRedoPanel, static_cast<float>(undoRedoButtonsPanelWidth));
  width(leftTopPanel, static_cast<float>(leftPanelWidth));
}

// The flag is stored as well as acted on, so a later ApplyCurrentSize repeats this layout instead
// of putting the toggles back to the button size. The shadows come last because the left panel's
// width has just changed.
void TopPanelChangerSize::SetPanelNotCenterd() {
  topPanelNotCentered = true;
  Set2d2dNotCentered();
  UpdateTogglesButtonsSize();
  SetShadowsPanel();
}

// Only the left offset is written, so the right edge stays put and the panel widens to the left.
// SetNormalContextMenu sets the same offset back from the normal size.
void TopPanelChangerSize::SetBigContextPanel() {
  if (contextMenuPanel.Exists())
    contextMenuPanel->SetOffsetMin({-contextMenuPanelBigSize, contextMenuPanel->GetOffsetMin().y});
}

void TopPanelChangerSize::SetNormalContextMenu() {
  if (contextMenuPanel.Exists())
    contextMenuPanel->SetOffsetMin({-contextMenuPanelNornalSize, contextMenuPanel->GetOffsetMin().y});
}

/* THE CATALOG COLUMN'S PRESETS */

UILeftPanelSizeConfigEntity* UILeftPanelSizeConfig::GetConfig(LeftPanelSizeType type) {
  // The first entry of the type wins, and null means there is none. The pointer is writable on
  // purpose: SaveCurrentSizeSettings stores its readings through it.
  for (UILeftPanelSizeConfigEntity& e : uILeftPanelSizeConfigEntity)
    if (e.leftPanelSizeType == type) return &e;
  return nullptr;
}

namespace {

// Changes one axis and keeps the other; an empty handle is ignored, so callers need no test of
// their own.
void Width(const engine::Handle<engine::ui::RectTransform>& r, float w) {
  if (r.Exists()) r->SetSizeDelta({w, r->GetSizeDelta().y});
}

void Height(const engine::Handle<engine::ui::RectTransform>& r, float h) {
  if (r.Exists()) r->SetSizeDelta({r->GetSizeDelta().x, h});
}

}  // namespace

// Writes a whole preset to the column's widgets. It returns false, with nothing touched, when the
// type has no entry; callers use that to skip their further adjustments.
bool UILeftPanelSizeManager::ApplySize(LeftPanelSizeType type) {
  const UILeftPanelSizeConfigEntity* c = uiLeftPanelSizeConfig.GetConfig(type);
  if (!c) return false;
  if (leftPanel.Exists()) {
    leftPanel->SetAnchoredPosition({c->leftPanelOffsetPosition, leftPanel->GetAnchoredPosition().y});
    Width(leftPanel, c->leftPanelWidth);
  }
  // One cell size serves all three furniture grids, so the items look alike wherever they are
  // listed.
  const engine::Vector2 cell{c->furnitureItemWidth, c->furnitureItemHeight};
  if (furnitureElementsGroup.Exists()) furnitureElementsGroup->cellSize = cell;
  if (furnitureElements.Exists()) furnitureElements->cellSize = cell;
  if (catalogItem.Exists()) catalogItem->preferredHeight = c->catalogItemHeight;
  if (subcatalogItem.Exists()) subcatalogItem->preferredHeight = c->subcatalogItemHeight;
  if (searchInput.Exists()) {
    // Minimum and preferred width are set together so that a layout group cannot squeeze the field
    // below the preset; the rect is set too, for when no group drives it.
    searchInput->minWidth = c->searchInputWidth;
    searchInput->preferredWidth = c->searchInputWidth;
    if (auto* rect = engine::ui::RectTransform::Of(searchInput->GetSceneObject())) Width(rect, c->searchInputWidth);
  }
  Height(elemetnsSectionTitle, c->elementsTitleHeight);
  // The title's rect was just given its height; the minimum keeps a layout group from making it
  // smaller.
  if (elemetnsSectionTitle.Exists())
    if (auto* element = elemetnsSectionTitle->GetSceneObject().GetComponent<engine::ui::LayoutElement>())
      element->minHeight = c->elementsTitleHeight;
  if (furntiuresItemsGrid.Exists()) {
    furntiuresItemsGrid->cellSize = cell;
    furntiuresItemsGrid->spacing = {c->furnitureLayoutSpaceX, c->furnitureLayoutSpaceY};
  }
  if (catalogsLayout.Exists()) catalogsLayout->spacing = c->catalogsLayoutSapce;
  if (catalogCategoriesLayout.Exists()) catalogCategoriesLayout->spacing = c->catalogsCategoryLayotSpace;
  Height(catalogCategoryItem, c->catalogCategoryItemHeight);
  Height(catalogAllCategoryItem, c->catalogCategoryItemHeight);
  Width(catalogTitleSection, c->catatlogTitleSectionWidth);
  // The undo/redo section keeps its size while the catalog title section is hidden.
  if (undoRedoSection.Exists() && catalogTitleSection.Exists() && catalogTitleSection->GetSceneObject().ActiveSelf()) {
    Width(undoRedoSection, c->undoRedoSectionWidth);
    undoRedoSection->SetAnchoredPosition({c->undoRedoPosX, undoRedoSection->GetAnchoredPosition().y});
  }
  Width(bigInforamtionPanel, c->bigInformationPanelWidth);
  Width(moduleSearchInput, c->moduleSearchInputWidth);
  return true;
}

void UILeftPanelSizeManager::SetSizeWithCatalogCategoriesPanel(bool withTitle) {
  // ApplySize runs in both cases, since it stands first in the condition. The heights for rows
  // with text must follow it, because it writes the plain heights to the same widgets.
  if (!ApplySize(LeftPanelSizeType::WithCategories) || !withTitle) return;
  const UILeftPanelSizeConfigEntity* c = uiLeftPanelSizeConfig.GetConfig(LeftPanelSizeType::WithCategories);
  // A height of 0 means the preset has no values for rows with text, so the plain ones just
  // applied remain.
  if (!c || c->catalogsCategoryHeightWithText == 0) return;
  const float h = c->catalogsCategoryHeightWithText;
  if (catalogItem.Exists()) catalogItem->preferredHeight = h;
  Height(catalogCategoryItem, h);
  Height(catalogAllCategoryItem, h);
  if (catalogCategoriesLayout.Exists() && catalogCategoryPanel.Exists()) {
    catalogCategoriesLayout->padding.top = static_cast<float>(c->catalogsCategoryTopPaddingWithText);
    catalogCategoryPanel->padding.top = static_cast<float>(c->catalogsCategoryTopPaddingWithText);
  }
}

// The result is ignored: without a matching entry the column simply keeps its present size.
void UILeftPanelSizeManager::SetSizeWithoutCatalogCategoriesPanel() { ApplySize(LeftPanelSizeType::WhithoutCategories); }

// The reverse of ApplySize: reads the live widgets into the entry chosen by typeToSave, in memory
// only. A value whose widget is absent keeps what the entry had. Sizes are taken as they stand, so
// row heights set for text would be stored as the plain ones.
void UILeftPanelSizeManager::SaveCurrentSizeSettings() {
  UILeftPanelSizeConfigEntity* c = uiLeftPanelSizeConfig.GetConfig(typeToSave);
  if (!c) return;
  if (leftPanel.Exists()) {
    c->leftPanelOffsetPosition = leftPanel->GetAnchoredPosition().x;
    c->leftPanelWidth = leftPanel->GetSizeDelta().x;
  }
  // The cell size is read from this grid alone, as ApplySize gives the three grids the same one.
  if (furnitureElementsGroup.Exists()) {
    c->furnitureItemWidth = furnitureElementsGroup->cellSize.x;
    c->furnitureItemHeight = furnitureElementsGroup->cellSize.y;
  }
  if (catalogItem.Exists()) c->catalogItemHeight = catalogItem->preferredHeight;
  if (subcatalogItem.Exists()) c->subcatalogItemHeight = subcatalogItem->preferredHeight;
  if (searchInput.Exists()) c->searchInputWidth = searchInput->preferredWidth;
  if (elemetnsSectionTitle.Exists()) c->elementsTitleHeight = elemetnsSectionTitle->GetSizeDelta().y;
  if (catalogCategoriesLayout.Exists()) c->catalogsCategoryLayotSpace = catalogCategoriesLayout->spacing;
  if (catalogCategoryItem.Exists()) c->catalogCategoryItemHeight = catalogCategoryItem->GetSizeDelta().y;
  if (catalogsLayout.Exists()) c->catalogsLayoutSapce = catalogsLayout->spacing;
  if (furntiuresItemsGrid.Exists()) {
    c->furnitureLayoutSpaceX = furntiuresItemsGrid->spacing.x;
    c->furnitureLayoutSpaceY = furntiuresItemsGrid->spacing.y;
  }
  if (catalogTitleSection.Exists()) c->catatlogTitleSectionWidth = catalogTitleSection->GetSizeDelta().x;
  // Read even while the catalog title section is hidden, although ApplySize writes these two
  // values only when that section is active.
  if (undoRedoSection.Exists()) {
    c->undoRedoSectionWidth = undoRedoSection->GetSizeDelta().x;
    c->undoRedoPosX = undoRedoSection->GetAnchoredPosition().x;
  }
  if (bigInforamtionPanel.Exists()) c->bigInformationPanelWidth = bigInforamtionPanel->GetSizeDelta().x;
}

/* TALLER CATALOG ROWS */

void IncrementCatalogElements::OnCreate() {
  if (!item.Exists()) item = GetSceneObject().GetComponent<engine::ui::LayoutElement>();
  // The original height must be remembered before OnEnable overwrites it; otherwise OnDisable
  // would bring back the changed height.
  if (item.Exists()) olditemHeigt = item->preferredHeight;
}

// A copy has to point at its own layout element; with the source's handle it would resize the
// source's row.
void IncrementCatalogElements::OnCloned(const engine::CloneMap& map) { item = map.Remap(item); }

void IncrementCatalogElements::OnEnable() {
  if (item.Exists()) item->preferredHeight = itemHeight;
}

// Puts back the height remembered at creation, so a change made to the row from elsewhere while
// this was enabled is dropped.
void IncrementCatalogElements::OnDisable() {
  if (item.Exists()) item->preferredHeight = olditemHeigt;
}

}  // namespace DuduverudIzeriv
