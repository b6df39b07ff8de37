#pragma once
// OctaneRenderView: the render panel: quality and resolution of the order, the automatic-light
// switch, the cost against the balance, the order and cancel buttons and the status line. It is
// passive: it raises events and the order controller fills it. Lifecycle: OnStart raises onStart
// and reports the resolution dropdown's selection; OnEnable raises onEnable and brings the user's
// items back into the panel's own container. The lists keep one item per render of the server's
// list, named by the render's id; the projects window may borrow the user's items (SetContainer).

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/tasks/Task.h"
#include "renders/orders/RenderRecords.h"
#include "renders/ui/OctaneRenderItem.h"

namespace DuduverudIzeriv::OctaneNetwork {

class OctaneRenderView : public engine::Component {
 public:
  static constexpr float kPriceRowsHeight = 60;

  engine::Handle<engine::ui::Text> status;
  engine::Handle<engine::ui::Button> makeRender;
  engine::Handle<engine::ui::Button> viewRender;
  engine::Handle<engine::ui::Dropdown> renderResolutionDropdown;
  engine::Handle<engine::ui::Dropdown> renderQualityDropdown;
  engine::Handle<engine::ui::Button> cancelRender;
  engine::Handle<engine::ui::Toggle> autolight;
  engine::Handle<engine::ui::Text> cost;
  engine::Handle<engine::ui::Text> availableBalance;
  engine::Handle<OctaneRenderItem> octaneRenderItem;  // the template of a list item
  engine::Handle<engine::ui::RectTransform> container;
  engine::Handle<engine::ui::RectTransform> layoutGroup;
  engine::Handle<engine::ui::RectTransform> rootContainer;
  engine::Handle<engine::ui::RectTransform> fullscreenPanelContainer;
  engine::Handle<engine::ui::RectTransform> _currentContainer;
  std::vector<engine::Handle<OctaneRenderItem>> _items;
  std::vector<engine::Handle<OctaneRenderItem>> _templatesItems;
  engine::Handle<engine::SceneObject> pricePanel;  // the cost and balance rows, shown by SetCost

  engine::Event<> onStart;
  engine::Event<> onUpdateList;
  engine::Event<> onEnable;
  engine::Event<std::string> onSelectResolution;
  engine::Event<int> onSelectQuality;
  engine::Event<bool> onUseAutoLight;
  engine::Event<> onShowCameraSettings;

  void OnUpdateList() { onUpdateList.Invoke(); }
  // Raises onSelectResolution with the text of option `index`; nothing for an index the dropdown
  // does not have.
  void OnSelectResolution(int index);
  void OnSelectQuality(int index) { onSelectQuality.Invoke(index); }
  void OnUseAutoLight(bool use) { onUseAutoLight.Invoke(use); }
  void OnShowCameraSettings() { onShowCameraSettings.Invoke(); }

  // Replace the options and report the current selection as if the user had chosen it.
  void FillResolutionDropdown(const std::vector<std::string>& values);
  void FillQualityDropdown(const std::vector<std::string>& values);
  // The selected quality option's text; "" without options.
  std::string GetQualityName() const;
  void SetCost(int costValue, int balance);
  void SetStatus(const std::string& text);
  // True disables the view-render button.
  void LockViewRenderButton(bool lock);
  void SetActiveRenderButton(bool active);
  void SetActiveCancelRenderButton(bool active);

  using ItemHandler = engine::Event<std::string>::Handler;
  // The user's renders shown (the templates hidden), or the company's template renders.
  void FillMyRenderes(const std::vector<RenderPreview>* previews, ItemHandler onSelectPreview,
                      ItemHandler onDeletePreview, ItemHandler onDownloadRender);
  void FillTempalteRenderes(const std::vector<RenderPreview>* previews, ItemHandler onSelectPreview,
                            ItemHandler onDeletePreview, ItemHandler onDownloadRender);
  // One item per preview: new ones at the end, unfinished ones moved to the top, items of renders
  // no longer listed destroyed. Without a list nothing changes.
  void FillRenderesItems(std::vector<engine::Handle<OctaneRenderItem>>& items,
                         const std::vector<RenderPreview>* previews, bool isTemplate, ItemHandler onSelectPreview,
                         ItemHandler onDeletePreview, ItemHandler onDownloadRender);
  void SetActiveItems(std::vector<engine::Handle<OctaneRenderItem>>& items, bool active);
  void RemoveItem(const std::string& id);
  // The user's items move under `target`, keeping their world placement; templates stay.
  void SetContainer(engine::ui::RectTransform* target);
  void SetViewContainer();
  void ClearItems();
  void ClearTemplatesItems();

 protected:
  void OnStart() override;
  void OnEnable() override;

 private:
  engine::Task UpdateLayouts();
};

}  // namespace DuduverudIzeriv::OctaneNetwork
