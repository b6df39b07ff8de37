#pragma once
// DescriptionMenu: the side panel of the selected object, in the right panel slot. The editor
// fills it for a piece of furniture, a composite object, a wall or a floor; it is one column of
// sections, each shown, hidden and bound for the object's kind. With nothing selected it shows a
// placeholder that offers to reselect the last composite or simple object. Every view reference
// may be absent: the step that uses it is skipped. Lifecycle: OnStart binds the panel's buttons.

#include <functional>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "prices/OrderInformation.h"
#include "ui/panels/DummySelectedObjetPanel.h"
#include "ui/panels/IPanel.h"
#include "ui/panels/SelectedObjectPanels.h"
#include "ui/panels/TransformParamsValues.h"
#include "ui/panels/WallRoomPanels.h"
#include "ui/toolkit/ShowHideAnimation.h"
#include "ui/toolkit/SizeValueInput.h"

namespace DuduverudIzeriv {

namespace Cupboard::Doors {
class CupboardDoorsConstuctor;
class CupboardDoorsController;
}  // namespace Cupboard::Doors

class CharacterMenu;
class CompositionLoaderPanel;
class RoomFurnituresListView;

class MaterialsPanel;
class CustomMaterialsPanel;

class FurnitureController;
class ObjectIcon;
class PanelObjectsGroups;
class AdditionalPartsGroupView;
class FurnitureMaterialsPanel;
class KitchenOptions;

class DescriptionMenu : public Singleton<DescriptionMenu>, public IPanel {
 public:
  std::string titleText = "Настройка мебели";
  engine::Handle<engine::ui::Text> title, description;
  engine::Handle<TransformParamsValues> size, position, rotation;
  engine::Handle<SizeValueInput> topModulesHeight;
  engine::Handle<engine::SceneObject> descriptionSection;
  // The price, seller and order button of the shown piece.
  engine::Handle<OrderInformation> orderInformation;
  engine::Handle<MaterialsPanel> materials;  // the piece's upholstery presets
  // The material editor of a piece whose materials are its own, on its own tab.
  engine::Handle<CustomMaterialsPanel> customMaterialsPanel;
  engine::Handle<engine::SceneObject> destroyButton;
  engine::Handle<PlinthTogglesView> plinths;
  engine::Handle<WallAdditionalPanelMenu> wallPanel;
  engine::Handle<RoomPanel> roomPanel;
  engine::Handle<ShowHideAnimation> showHideAnimation;
  std::function<void()> onDestroy;
  engine::Handle<engine::ui::ScrollRect> scrollRect;
  engine::Handle<engine::ui::RectTransform> contentPanel;
  engine::Handle<engine::SceneObject> aliginButton, closeComplexObjectMenu, goToOrderPanel, stickAliginPanel,
      selectComplexObject;
  engine::Handle<engine::ui::RectTransform> content;
  engine::Handle<engine::ui::Toggle> dragStatic, showInEstimate;
  engine::Handle<PrimitivePanel> primitivePanel;
  engine::Handle<WallDescriptionPanel> wallMenu;
  // The sensor menu of a selected device or parameter badge (an ISensorMenu component), a child
  // panel.
  engine::Handle<engine::Component> sensorMenu;
  // The dances of a selected walking figure (ShowCharacterMenu), a child panel.
  engine::Handle<CharacterMenu> characterMenu;
  // The connection panel of a selected device (an ISensorHubPanel component), a child panel.
  engine::Handle<engine::Component> sensorHubPanel;
  engine::Handle<DummySelectedObjetPanel> dummySelectedObjetPanel;
  engine::Handle<engine::SceneObject> dummyText;
  engine::Handle<RelativeTransformPanel> relativeTransformPanel;
  engine::Handle<FlipPanel> flipPanel;
  engine::Handle<engine::SceneObject> commonSettingsPanel;
  engine::Handle<engine::ui::Toggle> useTabletopInPrice, useSingleTabletopInPrice;
  engine::Handle<engine::SceneObject> groupObjectsButton;
  engine::Handle<FacadeSidePanel> facadeSidePanel;
  // The open and close buttons of a piece with moving parts, in their section.
  engine::Handle<engine::SceneObject> animationPanel, openAnimation, closeAnimation;
  // The transformation section of a transformable piece (a table that extends), and its slider
  // from closed (0) to open (1).
  engine::Handle<engine::SceneObject> objectTranformation;
  engine::Handle<engine::ui::Slider> objectTranformationSlider;
  engine::Handle<ObjectIcon> objectIcon;                  // the item's picture, favourite and replace
  engine::Handle<PanelObjectsGroups> panelObjectsGroups;  // the sections grouped on tabs
  engine::Handle<AdditionalPartsGroupView> additionalPartsGroupView;  // the piece's additional parts
  engine::Handle<FurnitureMaterialsPanel> furnitureMaterialsPanel;    // the piece's material presets
  // The doors section of a free-standing sliding-door set and the controller that fills it.
  engine::Handle<engine::SceneObject> doorsSection;
  engine::Handle<Cupboard::Doors::CupboardDoorsController> doorsController;
  // The compositions of the shown piece (its room object's composition loader); may be absent.
  engine::Handle<CompositionLoaderPanel> compositionLoaderPanel;
  // The shown piece's child objects (the modules of a set, the pieces attached to it); may be absent.
  engine::Handle<RoomFurnituresListView> attachedObjects;
  // Raised whenever the panel hides; the controller one with the shown controller.
  engine::Event<> onHide;
  std::function<void(FurnitureController*)> onHideControllerDescription;
  engine::Event<> onHideByButton;
  std::string objectName;
  engine::Handle<FurnitureController> currentFurnitureController, currentSimpleFurnitureController,
      _currentComplexController;
  std::string _defaultSettingsGroupName;
  // What the editor's buttons of the panel do (bound on the first frame).
  std::function<void()> alignObjects, closeComplexObject, showOrderPanel, selectComplex, groupObjects, updatePrice;

  /* FILLING */
  void SetDescription(const Furniture* furniture, FurnitureController* furC);
  // Fills the price block: price text, seller, link, whether the price may be typed.
  void SetOrderInformation(const std::string& price, const std::string& seller, const std::string& url,
                           bool isEditablePrice);
  // Prices the shown piece again (through the price queue when there is one) and then shows its
  // new price in the price block, its seller, link and editing as they were filled.
  void UpdateShownPrice();
  // The full fill; `mats` and the size argument are not read (the controller's own are shown).
  virtual void SetDescription(const std::string& name, const std::string& titleValue, const std::string& descriptionValue,
                              const std::string& orderInformation, const std::string& price, const std::string& url,
                              FurnitureController* furC, bool enableDestroy, bool canEditPrice);
  void SetWallDescription(FurnitureController* wallC);
  void SetWallMenu();
  void HideStaticToggles();
  void ShowPlinthsToggls(std::function<void(bool)> toggleTop, std::function<void(bool)> toggleBottom, bool top,
                         bool bottom);
  void ShowAdditionalWallPanel(std::function<void(bool)> toggle, std::function<void()> onHidePanel, bool active);
  void HideObjectIcon();
  // Opens the parts panel of the additional-parts group of that name.
  void SelectAdditionalPartsGroup(const std::string& groupName);
  // The piece's material presets in the materials section; a choice goes to ChangeTextureCommand.
  void ShowFurnitureMaterials(FurnitureController& furC, bool resetMaterials = true);

  /* SHOWING AND HIDING */
  void Show() override;
  void Hide() override;
  void ShowHide() override;
  virtual void ShowMenu();
  void HideByButton();
  virtual bool IsShown() const;
  bool IsMenuShowenForThisObject(const FurnitureController* furC) const;
  virtual void ShowCurrentFurniture(const std::string& lastComplexObjectName, const std::string& lastSimpleName);
  void ShowCurrentFurniture(const Furniture* furniture, FurnitureController* furC);
  void ShowLastSimpleFurniture();
  void ReopenMenu();
  void HideCurrentFurniture(const FurnitureController* fc);
  std::string GetPanelName() override { return {}; }
  engine::ui::RectTransform* GetRectTransform() override { return PanelRect(*this); }

  /* FOR THE EDITOR AND CONSTRUCTORS */
  void ShowPositionPanel(float x, float y, float z, std::function<void(const engine::Vector3&)> callback);
  void ShowRotationPanel(float x, float y, float z, std::function<void(const engine::Vector3&)> callback);
  void SetPositionAndRotation(float px, float py, float pz, float rx, float ry, float rz);
  void UpdateSizePanel(float x, float y, float z, Units units);
  void UpdatePositionPanel(float x, float y, float z, Units units);
  void UpdateRotationPanel(float x, float y, float z);
  void ShowAlliginButton(bool show);
  // The doors controller bound to the set and its item, and the doors section shown.
  void ShowDoorsPanel(Cupboard::Doors::CupboardDoorsConstuctor* cdc, Furniture* furniture);
  void ShowStickAlignButtons(bool show);
  void RemeberComplexObject() { _currentComplexController = currentFurnitureController; }
  void ResetComplexObject() { _currentComplexController.Reset(); }
  // With neither controller the connection panel hides; otherwise it shows and is filled for the
  // device, or without one for the parameter badge.
  void ShowSensorHubPanel(engine::Component* sensorController, engine::Component* sensorParamController);
  // With neither controller the sensor menu hides; otherwise it shows and is filled for the
  // device, or without one for the parameter badge.
  void ShowSensorMenu(engine::Component* sensorController, engine::Component* sensorParamController);
  // When the shown piece's furniture component carries a figure's animation driver: its dances in
  // the character menu, a choice played at once; otherwise the menu hides.
  void ShowCharacterMenu();
  // The list of the shown piece's children, a click on a line selecting that child; hidden when it
  // has none or is a static composition.
  void ShowAttachedObjects();
  // The kitchen options panel beside the side panel for a kitchen set's options; with none it
  // hides (a set's panel does not stay over the room once another piece, or none, is shown).
  void ShowKitchenOptionsPanel(KitchenOptions* options);
  // Finds the furniture sensor menu (an IFurnitureSensorMenu component) among the panel's
  // children, or forgets it when `enable` is false.
  virtual void InitFurnitureSensorMenu(bool enable);
  bool SensorMenuEnabled() const { return furnitureSensorMenu_.Exists(); }
  // Fills the furniture sensor menu, when the panel has one, for the shown furniture.
  void SetActiveAddSensorButton();
  void UpdateFacadeSide();
  // Play the furniture animations' player forward (open) or backward (close).
  void AnimationOpen();
  void AnimationClose();
  void SetSettingsGroup(const std::string& groupName) { _defaultSettingsGroupName = groupName; }
  // Shows the transformation section for a shown piece with an active transformation on itself or
  // among its children, its slider at the transformation's value; hides it otherwise.
  void ShowObjectTransformation();

  /* THE PANEL'S OWN CONTROLS */
  void SetFurnitureStatic(bool locked);
  void SetFurnitureEstimate(bool estimate);
  // Global switches, exclusive: one on turns the other off.
  void UseTabletopInPrice(bool value);
  void UseSingleTabletopInPrice(bool value);
  // The transformation slider: the value goes to the first active transformation of the shown
  // piece or its children, which sets the moving parts and refits the piece a moment later.
  void UpdateObjectTransformation(float value);
  // Asks the editor to select the shown piece's room object and bring the camera's target to it.
  void SelectAndFocusModule();
  void OnDelete();

 protected:
  void OnStart() override;
  void OnEnable() override;

 private:
  void SetAdditionalParts(FurnitureController& fc);
  // The piece's own materials in the material editor, shown when it has any.
  void SetCustomMaterials(FurnitureController& fc);
  void SetSizeSection(FurnitureController& fc, bool hasObjects);
  void SetSwitches(FurnitureController& fc, bool attached);
  void SetTabletopSwitches(FurnitureController& fc, bool complex);
  void SetUpperModules(FurnitureController& fc);
  void BindRoom(FloorController& floor);
  // The price block again with the shown piece's current price.
  void ShowCurrentPrice();
  // The description's block as tall as its text's lines need (never lower than it was built);
  // the sections under it move down or up by as much.
  void FitDescription();
  float descriptionBuiltHeight_ = 0;
  engine::Handle<engine::Component> furnitureSensorMenu_;
  // What the price block was last filled with besides the price.
  std::string shownSeller_, shownUrl_;
  bool shownEditablePrice_ = false;
  // Whether the shown object's block shows a price at all (a wall's or a floor's does not).
  bool shownPriced_ = false;
  // Given to the repriced piece; it shows the price of the piece shown when the price arrives.
  engine::Delegate<void(float)> shownPriceHandler_;
};

}  // namespace DuduverudIzeriv
