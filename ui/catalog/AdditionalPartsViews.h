#pragma once
// The additional parts of one piece of furniture (tabletops, sinks, hobs, ovens, handles, …).
//
// AdditionalPartsGroupView: one entry (AdditionalPartsItemView) per group of at least two parts
// (the empty part "Отсутствует" counts), tabletops, sinks, hobs, ovens and handles first, then the
// other groups by their number of parts; a non-zero sortId places a group by that value. Entries
// are kept while the same furniture is shown and rebuilt for another one.
// AdditionalPartsItemView: a group's chooser (pictures when its parts have icons, else a drop-down
// of names), the anchor positions of its replaceable part ("Положение " 1, 2, …) and the amount
// of a priced part (whole numbers), and, for a group whose transform is enabled, inputs for the
// offset, scale and rotation of its part's model.
// AdditionalPartsImageView: the chosen part's picture; pressing it lists the parts as cards in
// AdditionalPartsPanel (the right slot's panel), parts whose conditions fail greyed out.
// AdditionalPartsDropdownView: the parts by name; parts whose conditions fail are greyed and
// cannot be chosen. A refresh after the user's own choice keeps that choice.

#include <functional>
#include <string>
#include <vector>

#include "catalog/model/AditionalPartsGroup.h"
#include "catalog/model/AdditionalParts.h"
#include "catalog/model/Size.h"
#include "engine/math/Vector3.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "ui/catalog/BaseItemsPanel.h"
#include "ui/toolkit/CustomizeDropdown.h"

namespace DuduverudIzeriv {

class FurnitureController;
class SizeValueInput;

using PartChoice = std::function<void(const AdditionalParts&)>;

// Three inputs of one vector (a part's model offset, scale or rotation) shown from a size record;
// the editor panels' value inputs implement it.
class ITransformParamsInput : public engine::Component {
 public:
  virtual void SetSize(const Size& size) = 0;
  // Bit i on: axis i (x, y, z) may be edited.
  virtual void SetContraintsFlags(int flags) = 0;
  virtual void SetCallback(std::function<void(const engine::Vector3&)> callback) = 0;
  virtual void SetChangeVariantCallback(std::function<void(const BaseSize&)> callback) = 0;
  virtual void SetActiveBottomDivider(bool active) = 0;
};
using OnGetSelectedPart = std::function<std::string(const std::string&)>;

class AdditionalPartsDropdownView : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> title;
  engine::Handle<CustomizeDropdown> partsDropdown;
  engine::Color disabledColor{0.6f, 0.6f, 0.6f, 1};
  bool lockRefresh = false;
  PartChoice onSelectItem;
  std::vector<std::string> partsNames;
  std::vector<AdditionalParts*> parts;  // the group's, owned by the catalog record

  void SetParts(std::vector<AdditionalParts*> groupParts, const std::string& name, const std::string& currentPart,
                PartChoice selectPart);
  // The drop-down's choice; an index outside the parts is ignored.
  void OnSelectItem(int index);
  void RefreshParts();
  // The open list's entries: parts whose conditions fail greyed and not interactive.
  void UpdateItems(const std::vector<CustomizeDropdown::DropdownCustomItem>& entries);
  static bool Fails(const AdditionalParts& part);

 protected:
  void OnStart() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool listening_ = false;
};

class AdditionalPartsPanel;

class AdditionalPartsImageView : public engine::Component {
 public:
  static constexpr const char* kEmptyPart = "Отсутствует";

  engine::Handle<engine::ui::Text> title;
  engine::Handle<BaseItemView> icon;
  std::vector<ItemInfo> items;
  std::vector<AdditionalParts*> parts;
  PartChoice selectPart;

  void SetParts(std::vector<AdditionalParts*> groupParts, const std::string& name, const std::string& currentPart,
                PartChoice callback);
  void SetCurrent(const std::string& currentPart);
  // Lists the parts in the parts panel and makes it the right slot's panel.
  void OnSelect(const std::string& part = {});
  void ChangePart(const std::string& part);
  void UpdateItems();
  void AddEmptyItemIfNeeded();

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  AdditionalParts* Find(const std::string& name) const;
  std::string groupName_;
  // The empty choice of a group that has none; lives with this view.
  AdditionalParts emptyPart_;
};

class AdditionalPartsItemView : public engine::Component {
 public:
  engine::Handle<AdditionalPartsDropdownView> dropdownTemplate;
  engine::Handle<AdditionalPartsImageView> imageTemplate;
  engine::Handle<ITransformParamsInput> position, scale, rotation;  // optional
  engine::Handle<engine::SceneObject> anchorsPanel;
  engine::Handle<engine::ui::Dropdown> anchorsDropdown;
  engine::Handle<engine::ui::Text> anchorsTitle;
  engine::Handle<SizeValueInput> amountInput;
  std::vector<engine::Handle<AdditionalPartsDropdownView>> dropdowns;
  std::vector<engine::Handle<AdditionalPartsImageView>> iamges;
  bool amountInited = false;
  PartChoice onSelectPart;

  void Init(AditionalPartsGroup& apg, PartChoice callback, const std::string& selected);
  void CreateSelectionItem(AditionalPartsGroup& parts, const std::string& selected);
  void SetTransforms(AditionalPartsGroup& apg);
  void SetAnchorsDropdown(AditionalPartsGroup& apg);
  void SetAmountInput(FurnitureController* controller, const std::string& groupName, const std::string& partName);
  void SelectGroup(const std::string& name);
  void RefreshItems();
  void OnSelectPart(const AdditionalParts& part);
  void Clear();

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Handle<FurnitureController> amountController_;
  std::string groupName_;
};

class AdditionalPartsGroupView : public engine::Component {
 public:
  engine::Handle<engine::ui::RectTransform> content;
  engine::Handle<AdditionalPartsItemView> additionalPartsItemView;
  engine::Handle<AdditionalPartsItemView> additionalPartsItemViewWithTransform;  // optional
  std::vector<engine::Handle<AdditionalPartsItemView>> items;
  PartChoice onSelectPart;
  OnGetSelectedPart onGetCurrentSelectedPart;
  std::vector<AditionalPartsGroup*> group;  // the furniture's, owned by it
  engine::Handle<FurnitureController> currentFC;

  void Show(std::vector<AditionalPartsGroup*> groups, PartChoice selectPart, OnGetSelectedPart getSelected,
            FurnitureController* furnitureController);
  void FillItems();
  void SelectGroup(const std::string& name);
  void RefreshItems();
  void Show() { GetSceneObject().SetActive(true); }
  void Hide() { GetSceneObject().SetActive(false); }
  bool IsActive() const { return GetSceneObject().ActiveSelf(); }
  void Clear();
  void ClearAllItems();
  void OnSelectPart(const AdditionalParts& part);
  // The place of a group in the list: larger first.
  static int GroupKey(AditionalPartsGroup* g);

 protected:
  void OnEnable() override;
};

// The right slot takes it through `showInRightSlot` / `showPreviousPanel`, set by the program.
class AdditionalPartsPanel : public BaseItemsPanel {
 public:
  static constexpr const char* kPanelName = "AdditionalPartsPanel";
  static inline std::function<void(AdditionalPartsPanel&)> showInRightSlot;
  static inline std::function<void()> showPreviousPanel;

  static AdditionalPartsPanel* inst();

  /* The panel operations */
  void Show() { GetSceneObject().SetActive(true); }
  void Hide() { GetSceneObject().SetActive(false); }
  void ShowHide();
  std::string GetPanelName() const { return kPanelName; }
  engine::ui::RectTransform* GetRectTransform() { return engine::ui::RectTransform::Of(GetSceneObject()); }
  void ShowPreviousPanel();
  // Into the right slot, or shown by itself without one.
  void ShowInRightSlot();
  // One card per part of the group (the group prepared first), titled after it and shown in the
  // right slot; a card's choice hands its part on.
  void FillItemsWithAdditionalParts(AditionalPartsGroup& aditionalPartsGroup, PartChoice onSelectPart);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static inline engine::Handle<AdditionalPartsPanel> instance_;
};

}  // namespace DuduverudIzeriv
