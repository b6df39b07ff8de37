#pragma once
// FurnitureModuleMenu: the module constructor's side menu in the right-hand slot: module size,
// tabletop thickness and overhang, apron height, toggles of tabletop, apron, legs, facades and
// each of the five shell planks, wall, back wall and shelf thicknesses, the module's materials
// and the way out (save or not). It holds no module state: every control hands its value to the
// handler the module manager binds. FMFacadeObjectMenu: the block of a selected facade (or box
// with a front): its handle switch and its width and height in percent of its opening.
// Uses the Singleton creation step; OnStart takes the rectangle, OnDisable switches the opening
// button off.

#include <functional>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
namespace ui {
class InputField;
class RectTransform;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

struct Size;
class ColorPickerPanel;
class CustomMaterialsPanel;
class MaterialContainer;
class ShowHideAnimation;
class SizeValueInput;
class TexturesItemsPanel;
class ToggleButton;

// The module size: width, height and length fields, metres inside.
struct ModuleSizeValues {
  engine::Handle<SizeValueInput> x, y, z;
};

class FurnitureModuleMenu : public Singleton<FurnitureModuleMenu> {
 public:
  using BoolHandler = std::function<void(bool)>;
  using FloatHandler = std::function<void(float)>;

  engine::Handle<ShowHideAnimation> showHideAnimation;  // may be absent
  engine::Handle<engine::ui::InputField> title;
  ModuleSizeValues moduleSize;
  engine::Handle<SizeValueInput> tabletopHeight, tabletopDepth, apronHeight;
  engine::Handle<engine::ui::Toggle> tabletopToggle, apronToggle, legsToggle, facdesToggle;
  engine::Handle<SizeValueInput> wallThikness, backWallThikness, plankThikness;
  engine::Handle<engine::ui::Toggle> backWallToggle, leftkWallToggle, rigthWallToggle, bottomWallToggle, topWallToggle;
  engine::Handle<CustomMaterialsPanel> moduleMaterialsPanel;
  engine::Handle<ToggleButton> toggleButton;  // may be absent
  engine::Handle<engine::ui::RectTransform> rectTransform;
  // The way out of the constructor: true saves. The program binds it to the module mode.
  std::function<void(bool)> onFinish;

  /* BINDING */
  void SetTableTopToggleCallback(BoolHandler handler);
  void SetLegsToggleCallback(BoolHandler handler);
  void SetAppronToggleCallback(BoolHandler handler);
  void SetFacadesToggleCallback(BoolHandler handler);
  // Each makes its handlers the only ones of their fields.
  void SetTabletopSizeCallbacks(FloatHandler height, FloatHandler depth);
  void SetApronHeightCallback(FloatHandler handler);
  void SetWallsWidthCallbacks(FloatHandler planks, FloatHandler walls, FloatHandler backWall);
  void SetWallsToggleCallbacks(BoolHandler top, BoolHandler bottom, BoolHandler left, BoolHandler right,
                               BoolHandler back);
  // The size fields take the catalog size's limits (metres) and the handler of the whole size
  // (width, height, length); they show the catalog size until UpdateSize.
  void SetSizeCallback(const Size& size, std::function<void(const engine::Vector3&)> handler);
  void SetTitleText(const std::string& text, std::function<void(const std::string&)> handler);

  /* VALUES (metres), shown without raising the handlers */
  void SetParams(float tabletopHeightValue, float tabletopDepthValue, float apronHeightValue, float wallThiknessValue,
                 float backWallThiknessValue, float plankThiknessValue);
  void UpdateSize(float x, float y, float z);
  // The toggles' states without raising their handlers (tabletop, apron, legs, facades, then the
  // top, bottom, left, right and back planks).
  void SetToggles(bool tabletop, bool apron, bool legs, bool facades, bool top, bool bottom, bool left, bool right,
                  bool back);
  void InitMaterials(const std::vector<MaterialContainer*>& materials);

  /* PANEL */
  virtual void SetActivePanel(bool active);
  void ShowPanel();
  virtual void Show();
  virtual void Hide();
  void ShowHide();
  bool IsShown() const;
  std::string GetPanelName() const { return {}; }
  engine::ui::RectTransform* GetRectTransform() const { return rectTransform.Get(); }

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  std::vector<engine::ui::Toggle*> Toggles() const;
};

class FMFacadeObjectMenu : public Singleton<FMFacadeObjectMenu> {
 public:
  engine::Handle<engine::ui::Toggle> handleToggle;
  ModuleSizeValues percentValues;  // x: width share, y: height share, both in percent; z unused

  // Drops every handler of the toggle, shows `isOn` without raising anything, then adds `handler`.
  void SetHandleToggleCallback(bool isOn, std::function<void(bool)> handler);
  void SetPecentValues(float width, std::function<void(float)> onWidth, float height,
                       std::function<void(float)> onHeight);
  void SetActive(bool active);
  bool IsShown() const;
};

// Builds the menu (hidden) in the right-hand slot of `canvas`, with the facade block under it.
FurnitureModuleMenu& CreateFurnitureModuleMenu(engine::SceneObject& canvas, TexturesItemsPanel* textures,
                                               ColorPickerPanel* colors);

}  // namespace DuduverudIzeriv
