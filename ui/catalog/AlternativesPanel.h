#pragma once
// AlternativesPanel: the panel of the right slot that lists what the selected object can be
// swapped for or fitted with: for a module the modules of its group (the module itself among
// them), for a composite item the fitting composite items of its catalog, for a piece with an
// activator the sensors it supports. A module choice replaces the selected module, an item choice
// the current composite object; a sensor is attached to the selected object and the panel goes
// back to the object's settings. The panel stays open after a replacement and reflects the
// selection it was opened for. It implements the editor's IAlternativesPanel (the F3 shortcut).
// The right slot takes it through `showInRightSlot` / `showPreviousPanel`, set by the program.
//
// AlternativeItem: one entry: icon and title of a module or a catalog item; a click chooses it;
// it cannot be dragged into the scene.

#include <functional>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "editor/tools/HotKeysManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

struct Furniture;
struct FurnitureElement;
class FurnitureController;
class IActivator;
class ItemSpriteLoader;
class ShowHideAnimation;

class AlternativeItem : public engine::Component,
                        public engine::ui::IPointerClickHandler,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IBeginDragHandler,
                        public engine::ui::IEndDragHandler {
 public:
  engine::Handle<engine::ui::Text> title;
  engine::Handle<engine::ui::Image> image;
  engine::Handle<engine::ui::RawImage> rawImage;
  engine::Handle<ItemSpriteLoader> itemSpriteLoader;
  std::function<void(const FurnitureElement*)> onSelect;
  std::function<void(const Furniture*)> onSelectFurniture;
  const FurnitureElement* furnitureElement = nullptr;  // owned by the catalog registry
  const Furniture* furniture = nullptr;

  void SetElementItem(const FurnitureElement* element, engine::ui::RectTransform* root,
                      std::function<void(const FurnitureElement*)> callback);
  void SetItem(const Furniture* item, engine::ui::RectTransform* root, std::function<void(const Furniture*)> callback);
  void Show(const std::string& path, const std::string& text);
  void OnSelect();

  void OnPointerClick(engine::ui::PointerEventData&) override { OnSelect(); }
  // Not draggable.
  void OnPointerDown(engine::ui::PointerEventData&) override {}
  void OnBeginDrag(engine::ui::PointerEventData&) override {}
  void OnEndDrag(engine::ui::PointerEventData&) override {}

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

class AlternativesPanel : public Singleton<AlternativesPanel>, public IAlternativesPanel {
 public:
  static constexpr const char* kPanelName = "AlternativesPanel";

  engine::Handle<AlternativeItem> alternativeItem;  // the entry template
  engine::Handle<engine::Transform> content;
  engine::Handle<ShowHideAnimation> showHideAnimation;  // optional
  engine::Handle<engine::ui::Image> icon;
  std::vector<engine::Handle<AlternativeItem>> items;
  // The right slot: make this panel its current one; return to its previous panel.
  std::function<void(AlternativesPanel&)> showInRightSlot;
  std::function<void()> showPreviousPanel;
  // The choices, the editor's by default (replace the module, replace the composite object,
  // attach the sensor); the settings panel reopened after a sensor was attached.
  std::function<void(const Furniture*)> replaceObject, replaceComplexObject, attachSensor;
  std::function<void()> reopenSettings;
  // Whether the sensor item suits the activator (the smart-home planner's sensor models); none:
  // no sensor suits an activator.
  std::function<bool(const Furniture& sensor, IActivator& activator)> supportsSensor;

  /* IAlternativesPanel */
  void ShowAlternativePanelBase(const Furniture* item) override;
  void ShowAlternativePanel(const FurnitureElement* element);
  void ShowAlternativePanel(const Furniture* furniture);
  void ShowAlternativePanel(const Furniture* furniture, const std::vector<FurnitureController*>& currentElements);
  void ShowAvailableSensors(const std::vector<IActivator*>& activators);
  void FillPanel(const std::vector<FurnitureElement*>& elements);
  void FillPanel(const std::vector<Furniture*>& furnitures);
  void FillPanelWithSensors(const std::vector<Furniture*>& sensors);
  void ClearPanel();
  // The entries listed, in order (also while the panel is hidden).
  std::vector<AlternativeItem*> Entries() const;

  void Show();
  void Hide();
  void ShowHide();
  void HideOnClick();
  std::string GetPanelName() const { return kPanelName; }
  engine::ui::RectTransform* GetRectTransform() { return engine::ui::RectTransform::Of(GetSceneObject()); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void MakeCurrent();
  AlternativeItem* NewEntry();
  void LayOutEntries();
};

}  // namespace DuduverudIzeriv
