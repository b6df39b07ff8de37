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
class RectTransform;
class Text;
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
  float marginBottom = 0;
  float widthAndHeightOfButton = 36;
  float offsetHeight = 0.24f, offsetWidth = 0.04f;
  float widthAndHeightOfEditWallsButton = 36;
  float widthAndHeightOfUndoRedoButton = 30;
  int d2d3TextSize = 14;
  float catalogPanelWidth = 260;
  int tabsButtonsLeftPadding = 40;
  std::optional<UISizeConfiguration> uISizeConfiguration;
  bool sized = false;  // the sizes were applied

  void ApplyCurrentSize();
  void SetButtonsSize();
  // The camera panel's place: (width − offsetWidth × width, height − offsetHeight × height).
  engine::Vector3 CameraPanelPosition(float width, float height) const;

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace DuduverudIzeriv
