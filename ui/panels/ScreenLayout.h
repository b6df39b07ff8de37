#pragma once
// The sizes of the screen frame: UISizeConfiguration holds named size presets (UISizeConfigEntity);
// TopPanelChangerSize takes the one named "mobile" on its first frame (none: the layout stays as
// built) and sizes the toolbar's buttons and the panels around it, and each frame keeps the
// camera panel at its place relative to the screen. RightPanelScale enlarges the right panel on a
// phone (aspect of 2:1 or more, or a diagonal of 6.5 inches or less).

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::ui {
class GridLayoutGroup;
class LayoutElement;
class RectTransform;
class Text;
class VerticalLayoutGroup;
}  // namespace engine::ui

namespace DuduverudIzeriv {

// Places the rectangle's pivot at a world position (an overlay canvas: the screen is the world
// plane) through its anchored position, which drives its transform.
void SetPivotWorldPosition(engine::ui::RectTransform& rect, engine::Vector3 position);

struct UISizeConfigEntity {
  std::string name;
  bool useInEditor = false;
  float marginBottom = -20;
  float widthAndHeightOfButton = 48;
  float offsetHeight = 0.24f;
  float offsetWidth = 0.04f;
  float widthAndHeightOfEditWallsButton = 40;
  float widthAndHeightOfUndoRedoButton = 32;
  int d2d3TextSize = 40;
  float catalogPanelWidth = 274;
  float topPanelPaddingLeft = 40;
};

struct UISizeConfiguration {
  std::vector<UISizeConfigEntity> uiSizeConfigEntities;
  const UISizeConfigEntity* Find(const std::string& name) const;
};

class RightPanelScale : public engine::Component {
 public:
  engine::Vector3 scaleMobile{1.3f, 1.3f, 1.3f};
  float topMarginOffset = 0, bottomMarginOffset = 0;  // for a canvas 1080 units high
  engine::Handle<engine::ui::RectTransform> canvasRectTransform;
  bool Inited() const { return inited_; }
  // A phone by its pixels and dots per inch: the integer quotient of the sides is 2 or more, or the
  // diagonal is 6.5 inches or less.
  static bool IsPhoneScreen(int width, int height, float dpi);
  static float DiagonalInches(int width, int height, float dpi);
  // Scales the panel when the screen is a phone's.
  void Apply(int width, int height, float dpi);
  float TopMarginOffset() const;
  float BottompMarginOffset() const;

 protected:
  void OnCreate() override;

 private:
  bool inited_ = false;
};

class TopPanelChangerSize : public engine::Component {
 public:
  std::vector<engine::Handle<engine::ui::RectTransform>> buttons;  // the toolbar's buttons
  std::vector<engine::Handle<engine::ui::RectTransform>> editWallsButtons, undoRedoButtons, indicators;
  std::vector<engine::Handle<engine::ui::Text>> d2d3;
  engine::Handle<engine::ui::RectTransform> cameraPanel, catalogPanel;
  // The context menu's panel (its left edge), the 2D/3D switch and the panels around it; each may
  // be absent.
  engine::Handle<engine::ui::RectTransform> contextMenuPanel, mode3d2d, showUpButtonsPanel, topPanel, undoRedoPanel,
      leftTopPanel, rightTopPanel;
  // The loading shadows over the screen and over the two top panels; each may be absent.
  engine::Handle<engine::ui::RectTransform> mainLoadingShadow, leftTopLoadingShadow, rightTopLoadingShadow,
      topLoadingShadow;
  float contextMenuPanelNornalSize = 1410, contextMenuPanelBigSize = 1700;
  float d2d3AnchoredPositionX = -100;
  int showupButtonsPanelWidth = 509, toggleButtonsPanelWidth = 930, undoRedoButtonsPanelWidth = 130,
      leftPanelWidth = 737;
  bool topPanelNotCentered = false;
  float marginBottom = 0;
  float widthAndHeightOfButton = 36;
  float offsetHeight = 0.24f, offsetWidth = 0.04f;
  float widthAndHeightOfEditWallsButton = 36;
  float widthAndHeightOfUndoRedoButton = 30;
  int d2d3TextSize = 14;
  float catalogPanelWidth = 260;
  int tabsButtonsLeftPadding = 40;
  // The toolbar's toggles' icon, caption font and caption height off the centre.
  int toggleButtonIconSize = 34, toggleButtonTextHeight = 60, toggleButtonTextFontSize = 16;
  std::optional<UISizeConfiguration> uISizeConfiguration;
  bool sized = false;  // the sizes were applied

  void ApplyCurrentSize();
  // The buttons square (the catalog's one 250 by 0), each toggle's icon that size.
  void SetButtonsSize();
  // The 2D/3D labels' font size.
  void Set2d3dTextSize();
  // Every toolbar toggle (a ToggleButton on a button of `buttons`) gets the off-centre sizes.
  void UpdateTogglesButtonsSize();
  // The top panels laid out again; the main loading shadow's top at the margin less the top
  // shadow's height; the two top shadows over the two top panels.
  void SetShadowsPanel();
  // The 2D/3D switch off the centre and the fixed widths of the panels around it.
  void Set2d2dNotCentered();
  void SetPanelNotCenterd();
  void SetBigContextPanel();
  void SetNormalContextMenu();
  // The camera panel's place: (width − offsetWidth × width, height − offsetHeight × height).
  engine::Vector3 CameraPanelPosition(float width, float height) const;
  // The same, lowered as far as needed to stand kCameraMenuGapUnderHead under the head of the
  // right edge's panels (kRightSlotHeadHeight under their top `slotTop`, in canvas units of
  // `pixelsPerUnit` screen pixels; CameraMenuLoweredBy tells the panels under it as much): a block
  // at the top right (the company's logo with its change-company button) pushes that head down
  // over where the camera panel stood.
  engine::Vector3 CameraPanelPosition(float width, float height, float slotTop, float pixelsPerUnit) const;

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace DuduverudIzeriv

namespace DuduverudIzeriv {

/* THE CATALOG COLUMN'S PRESETS */

enum class LeftPanelSizeType { WhithoutCategories = 0, WithCategories = 1 };

struct UILeftPanelSizeConfigEntity {
  std::string name;
  int platform = 0;
  LeftPanelSizeType leftPanelSizeType = LeftPanelSizeType::WhithoutCategories;
  float leftPanelOffsetPosition = 0, leftPanelWidth = 0, furnitureItemWidth = 0, furnitureItemHeight = 0,
        catalogItemHeight = 0, subcatalogItemHeight = 0, elementsTitleHeight = 0, searchInputWidth = 0,
        catalogCategoryItemHeight = 0, catalogsLayoutSapce = 0, catalogsCategoryLayotSpace = 0,
        furnitureLayoutSpaceX = 0, furnitureLayoutSpaceY = 0, catatlogTitleSectionWidth = 0,
        undoRedoSectionWidth = 0, undoRedoPosX = 0, bigInformationPanelWidth = 0, moduleSearchInputWidth = 0,
        catalogsCategoryHeightWithText = 0;
  int catalogsCategoryTopPadding = 0, catalogsCategoryTopPaddingWithText = 0;
};

struct UILeftPanelSizeConfig {
  std::vector<UILeftPanelSizeConfigEntity> uILeftPanelSizeConfigEntity;
  // The first preset of that type, or null.
  UILeftPanelSizeConfigEntity* GetConfig(LeftPanelSizeType type);
};

// Sizes the catalog column's widgets by the preset of the column's state (categories strip shown
// or not). Every widget but the column may be absent.
class UILeftPanelSizeManager : public engine::Component {
 public:
  UILeftPanelSizeConfig uiLeftPanelSizeConfig;
  engine::Handle<engine::ui::RectTransform> leftPanel;
  engine::Handle<engine::ui::LayoutElement> catalogItem, subcatalogItem;
  engine::Handle<engine::ui::GridLayoutGroup> furnitureElementsGroup, furnitureElements, furntiuresItemsGrid;
  engine::Handle<engine::ui::RectTransform> elemetnsSectionTitle;
  engine::Handle<engine::ui::VerticalLayoutGroup> catalogsLayout, catalogCategoriesLayout;
  engine::Handle<engine::ui::VerticalLayoutGroup> catalogCategoryPanel;
  engine::Handle<engine::ui::RectTransform> catalogCategoryItem, catalogAllCategoryItem;
  engine::Handle<engine::ui::LayoutElement> searchInput;
  engine::Handle<engine::ui::RectTransform> catalogTitleSection, undoRedoSection, bigInforamtionPanel;
  engine::Handle<engine::ui::RectTransform> moduleSearchInput;
  LeftPanelSizeType typeToSave = LeftPanelSizeType::WhithoutCategories;

  void SetSizeWithCatalogCategoriesPanel(bool withTitle);
  void SetSizeWithoutCatalogCategoriesPanel();
  // Reads the widgets' present sizes back into the preset of typeToSave.
  void SaveCurrentSizeSettings();
  // False when there is no preset of that type (nothing changes).
  bool ApplySize(LeftPanelSizeType type);
};

// A catalog row that is taller while enabled.
class IncrementCatalogElements : public engine::Component {
 public:
  float itemHeight = 0;
  engine::Handle<engine::ui::LayoutElement> item;
  float olditemHeigt = 0;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace DuduverudIzeriv
