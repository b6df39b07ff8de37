#pragma once
// The information forms of a catalog item before it is placed.
//
// FurnitureInformationForm: the small form beside a card: picture, name, size, maker, price and
// description; a row without a value hides. BigFurnitureInformationFormView: the big form a card
// asks for instead of placing its item at once: the same facts with an editable price and the
// place and view buttons.
// FurnitureInformationFormManager: places and fills both forms; the big form closes with the
// catalog list. FurnitureInformationController: on a card, opens the small form a delay after the
// pointer entered it, when the pointer is still there.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "core/base/Singleton.h"

namespace DuduverudIzeriv {

struct Furniture;
class FurnitureItem;
class FurnitureElementItem;
class CatalogMenu;
class FurnitureInformationController;

// The widgets both information forms have: the form, the name and pictures, and the rows of size,
// maker, price and description (each row an object and its value text).
struct InformationFormParts {
  engine::Handle<engine::SceneObject> informationForm;
  engine::Handle<engine::ui::Text> furnitureName;
  engine::Handle<engine::ui::Image> furnitureIcon;
  engine::Handle<engine::SceneObject> sizeGameObj;
  engine::Handle<engine::SceneObject> factoryGameObj;
  engine::Handle<engine::ui::Text> factoryFurniture;
  engine::Handle<engine::SceneObject> priceGameObj;
  engine::Handle<engine::ui::Text> priceFurniture;
  engine::Handle<engine::SceneObject> descriptionObj;
  engine::Handle<engine::ui::Text> descriptionFurniture;
  engine::Handle<engine::ui::RawImage> rawImage;

  // The maker's row: shown with the maker's name unless there is none or makers are hidden.
  void ShowMaker(const std::string& creator, bool hidden);
  // The description row grows to the description wrapped at its width, and the form grows by as
  // much with its top edge kept, never taller than `maxFormHeight` (no bound when not positive);
  // a hidden or one-line description gives the form back its built height.
  void FitDescription(float maxFormHeight);

 private:
  float builtFormHeight_ = -1, builtRowHeight_ = 0;
};

class FurnitureInformationForm : public engine::Component, public InformationFormParts {
 public:
  // Set from the company's application configuration: no form shows the maker.
  static inline bool hideFactoryName = false;

  engine::Handle<engine::ui::Text> furnituresize;

  // Fills and shows the form; `texture` goes to the texture picture when there is one.
  void ViewFurnitureInformationForm(const std::string& name, std::shared_ptr<engine::ui::Sprite> icon,
                                    engine::Handle<engine::Object> texture, engine::Vector2 textureSize,
                                    const std::string& width, const std::string& height, const std::string& depth,
                                    const std::string& creator, const std::string& price,
                                    const std::string& description);
};

class BigFurnitureInformationFormView : public engine::Component, public InformationFormParts {
 public:
  static inline bool hideFactoryName = false;

  engine::Handle<engine::ui::Text> furnitureSize;
  engine::Handle<engine::ui::InputField> editablePrice;
  engine::Handle<engine::SceneObject> placeObjectButton, viewObjectButton;
  Furniture* furniture = nullptr;  // the item shown; owned by the catalog registry

  // The form's picture becomes a copy of the card's.
  void SetFurnitureItem(const FurnitureItem& item);
  void FiilFurnitureInformation(const FurnitureItem& card);
  // The price input's action: the typed price becomes the shown item's edited price.
  void SetEditablePrice(const std::string& price);
  void OnClickOnFurniture();

  /* The panel operations */
  void Show() { GetSceneObject().SetActive(true); }
  void Hide() { GetSceneObject().SetActive(false); }
  void ShowHide() {}
  // Not supported: a panel host must not ask this view for its name.
  std::string GetPanelName() const;
  engine::ui::RectTransform* GetRectTransform() { return engine::ui::RectTransform::Of(GetSceneObject()); }

 protected:
  // Binds the place and view buttons.
  void OnStart() override;
};

class FurnitureInformationFormManager : public Singleton<FurnitureInformationFormManager> {
 public:
  static constexpr float kFormOffsetY = -65;

  engine::Handle<engine::SceneObject> furnitureInformationForm;
  engine::Handle<engine::SceneObject> bigFurnitureInformationForm;  // optional
  engine::Handle<engine::ui::RectTransform> furnitureItemsPanel;
  engine::Handle<engine::ui::RectTransform> canvas;
  engine::Handle<CatalogMenu> catalogMenu;  // found in the scene when not set
  engine::Handle<FurnitureItem> furnitureItem;
  engine::Handle<FurnitureElementItem> elementItem;
  float transformX = 0, transformY = 0;

  // The small form beside a catalog card, or beside a module card.
  void Show(FurnitureItem& card);
  void Show(FurnitureElementItem& item);
  void SendInformationAtForm(const FurnitureItem& card, FurnitureInformationForm& form);
  void SendInformationAtForm(const FurnitureElementItem& item, FurnitureInformationForm& form);
  void Hide();
  // The big form for a card; false without a big form or in the single-furniture view.
  bool ShowBigFurnitureInformationForm(FurnitureItem& card);
  void SendInformationAtBigForm();
  void HideBigInformationForm();
  // The big form's view button: the item in the single-furniture view.
  void SetViewMode();
  // The big form's place button: places the item; a modular item closes the form.
  void InstanceFurnitureOnClick();
  // The delay of a card's controller: at its end, with the pointer still there, the small form.
  void StartDelay(FurnitureInformationController& controller);
  void CancelDelay(const FurnitureInformationController& controller);

 protected:
  void OnStart() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  FurnitureInformationForm* SmallForm() const;
  // Right of the cards panel, level with the card, clear of the bottom; false without a form.
  FurnitureInformationForm* PlaceSmallForm(const engine::SceneObject& card);
  BigFurnitureInformationFormView* BigForm() const;
  // A form grown to its description is moved up or down as far as needed to stand in the canvas.
  void KeepInsideCanvas(FurnitureInformationForm& form) const;
  engine::Subscription catalogHidden_;
  engine::Handle<FurnitureInformationController> pending_;
  float pendingSince_ = 0;
};

class FurnitureInformationController : public engine::Component,
                                       public engine::ui::IPointerEnterHandler,
                                       public engine::ui::IPointerExitHandler {
 public:
  float timeDelay = 0.8f;  // seconds
  bool mouseEnter = false;

  // Starts the delay again; at its end, with the pointer still on the card, the small form opens.
  void ShowFurnitureInformation();
  // Entering starts the delay; leaving ends it and hides the small form.
  void OnPointerEnter(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;

 protected:
  void OnDisable() override;
};

}  // namespace DuduverudIzeriv
