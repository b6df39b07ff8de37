#pragma once
// CupboardPanel: the wardrobe editor's panel of the right-hand slot with its three sub-panels:
// the body (sizes, walls configuration, side boxes, base, materials), the doors (the sliding-door
// panel) and the settings (the room cover's materials, dimension lines, doors shown). The panels
// hold no wardrobe state: they show values and hand the user's changes to the editor's callbacks.
// Uses the Singleton creation step; OnEnable/OnDisable set the top toggle button.

#include <functional>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "core/base/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace engine {
class SceneObject;
namespace ui {
class Dropdown;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class ColorPickerPanel;
class CustomMaterialsPanel;
class MaterialContainer;
class SizeValueInput;
class TexturesItemsPanel;
class ToggleButton;
namespace Cupboard::Doors {
class CupboardDoorsPanel;
}

class CupboardBodyPanel : public engine::Component {
 public:
  engine::Handle<SizeValueInput> heightInput, widthInput, lengthInput;
  engine::Handle<engine::ui::Dropdown> wallsConfigurationDropdawn, baseDropdawn;
  engine::Handle<CustomMaterialsPanel> wallBoxMaterial, backWallMaterial;
  engine::Handle<SizeValueInput> leftSide, rightSide;
  engine::Handle<engine::ui::Dropdown> socleDropdown;
  engine::Handle<engine::ui::Toggle> leftRightSides;  // may be absent

  void SetSize(float height, engine::Vector2 heightRange, float width, engine::Vector2 widthRange, float length,
               engine::Vector2 lengthRange);
  void SetLeftSize(float value, float minimum, float maximum, std::function<void(float)> onChange);
  void SetRightSize(float value, float minimum, float maximum, std::function<void(float)> onChange);
  void SetWallBoxMaterial(MaterialContainer* material, std::function<void()> onColor = {},
                          std::function<void()> onTexture = {});
  void SetBackWallMaterial(MaterialContainer* material, std::function<void()> onColor = {},
                           std::function<void()> onTexture = {});
  void SetWallsConfigurationDropdawn(const std::vector<std::string>& texts);
  std::string GetWallsConfigurationDropdawnCurrentItem(int index) const;
  void SetSocleDropdown(const std::vector<std::string>& texts, int current, std::function<void(int)> onSelect);
  void SetSidesCallback(std::function<void(bool)> callback);
};

class CupboardSettingsPanel : public engine::Component {
 public:
  engine::Handle<CustomMaterialsPanel> walls, ceiling, floor;
  engine::Handle<engine::ui::Toggle> metricsSwitch, doorsSwitch;
  std::function<void(bool)> onSwitchMetrics, onSwitchShowDoors;

  void SetWallsMaterialPanel(MaterialContainer* material);
  void SetCeilingMaterialPanel(MaterialContainer* material);
  void SetFloorMaterialPanel(MaterialContainer* material);
  // Shows or hides the three room material panels.
  void SetActiveRoomMaterials(bool active);
  void OnSwitchMetrics(bool value) {
    if (onSwitchMetrics) onSwitchMetrics(value);
  }
  void OnSwitchShowDoors(bool value) {
    if (onSwitchShowDoors) onSwitchShowDoors(value);
  }
};

class CupboardPanel : public Singleton<CupboardPanel> {
 public:
  engine::Handle<engine::ui::Slider> quadHeight;
  engine::Handle<engine::ui::Dropdown> wallsConfigurationDropdawn;
  engine::Handle<engine::ui::Text> title;
  engine::Handle<CustomMaterialsPanel> doorsQuadMaterial, wallBoxMaterial, doorsMaterial;
  engine::Handle<CupboardBodyPanel> bodyPanel;
  engine::Handle<Cupboard::Doors::CupboardDoorsPanel> doorsPanel;
  engine::Handle<CupboardSettingsPanel> settingsPanel;
  engine::Handle<engine::ui::ScrollRect> scrollRect;
  engine::Handle<engine::ui::RectTransform> content;
  engine::Handle<engine::ui::Text> price;
  engine::Handle<ToggleButton> toggleButton;  // may be absent
  std::function<void()> onShowDoorsPanel;
  std::function<void(bool)> onFinish;  // the save (true) and close (false) buttons
  std::function<void()> onEstimate;    // the estimate button
  engine::Handle<engine::SceneObject> currentPanel;

  void ShowBodyPanel();
  void ShowDoorsPanel();
  void ShowSettings();
  void SetCurrentPanel(engine::SceneObject* panel);
  virtual void ShowCupboardPanel(const Furniture* fur);
  void ShowCupboardPanel();
  void SetCupboardPanel();
  void SetActive(bool active);
  void Show();
  virtual void Hide();
  void ShowHide();
  void ShowHideMenu();
  virtual void ShowMenu();
  bool IsShown() const;
  void SetSize(float height, engine::Vector2 heightRange, float width, engine::Vector2 widthRange, float length,
               engine::Vector2 lengthRange);
  void SetQaudSize(float height);
  void SetWallsConfigurationDropdawn(const std::vector<std::string>& texts);
  std::string GetWallsConfigurationDropdawnCurrentItem(int index) const;
  void SetDoorsBorderMaterial(MaterialContainer* material, std::function<void()> onColor = {},
                              std::function<void()> onTexture = {});
  void SetWallBoxMaterial(MaterialContainer* material, std::function<void()> onColor = {},
                          std::function<void()> onTexture = {});
  void SetBackWallMaterial(MaterialContainer* material, std::function<void()> onColor = {},
                           std::function<void()> onTexture = {});
  void SetDoorsMaterial(MaterialContainer* material, std::function<void()> onColor = {},
                        std::function<void()> onTexture = {});
  engine::ui::RectTransform* GetRectTransform() const;
  // The panel has no name of its own: the empty text.
  std::string GetPanelName() const { return {}; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Task SetQuadSize(float height);
};

// Builds the panel in the right-hand slot under `canvas`, hidden, with its sub-panels and their
// switch buttons.
CupboardPanel& CreateCupboardPanel(engine::SceneObject& canvas, TexturesItemsPanel* textures, ColorPickerPanel* colors);

}  // namespace DuduverudIzeriv
