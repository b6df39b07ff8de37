#pragma once
// OctanePanoramaView: the panel of the render service's panoramas: the order's resolution,
// quality, automatic light and position (player camera or nearest room centre, two toggles of one
// group), the price against the balance, the order and list buttons, and the user's or the
// company's template panoramas as items (OctanePanoramaItem) named by the panorama's id. While a
// panorama is open its viewer overlay offers close, save, web page, copy address, project, next,
// previous and VR. It holds no service logic: orders, lists and deletes go through the server
// panoramas manager and its order controller. The projects window borrows the user's items
// (SetContainer). Lifecycle: OnStart fills the dropdowns (defaults until the products load) and
// binds the buttons; OnEnable brings the items home, asks for the user's list and raises onEnable.
// OctanePanoramaItem: one panorama of the lists; its parts are found among its children by name
// ("Icon", "TitlePanel", "TitlePanel/Title", "Delete") when not set.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "renders/panoramas/PanoramaResultEntry.h"
#include "ui/catalog/ItemSpriteLoader.h"

namespace DuduverudIzeriv {
namespace PanoramaSystem {
class OctanePanoramasManager;
class Panorama;
}  // namespace PanoramaSystem
namespace OctaneNetwork {
class OctanePanoramaRenderController;
}
}  // namespace DuduverudIzeriv

class OctanePanoramaItem : public engine::Component {
 public:
  using IdHandler = engine::Event<std::string>::Handler;

  engine::Handle<engine::ui::Text> _title;
  engine::Handle<engine::SceneObject> _titlePanel;
  engine::Handle<engine::ui::RawImage> _icon;
  engine::Handle<DuduverudIzeriv::ItemSpriteLoader> _iconLoader;
  engine::Handle<engine::SceneObject> _deleteButton;  // may be missing
  std::string _id;
  std::string _viewUrl;
  engine::Event<std::string> _onSelect, _onDelete, _onSave;

  // `renderUrl` is not kept; an empty `iconUrl` hides the preview.
  void Init(const std::string& id, const std::string& renderName, const std::string& iconUrl,
            const std::string& renderUrl, const std::string& viewUrl, IdHandler onSelect, IdHandler onDelete,
            IdHandler onSave);
  // An empty text, or the item's own name, hides the title frame.
  void SetTitle(const std::string& text);
  void SetActiveDeleteButton(bool active);
  void UpdateItem(const std::string& viewUrl) { _viewUrl = viewUrl; }
  // The entry's web page (its viewUrl + "/vr"), written into the kept text.
  void UpdateItem(const DuduverudIzeriv::PanoramaSystem::PanoramaResultEntry& entry) {
    _viewUrl.assign(entry.viewUrl).append("/vr");
  }
  void ReloadPreview(const std::string& url);
  bool IsIconLoaded() const;
  void OnSelect() { _onSelect.Invoke(_id); }
  void OnDelete() { _onDelete.Invoke(_id); }
  void OnSave() { _onSave.Invoke(_id); }
  void OnView();
  void OnCopyViewUrl();

 private:
  void FindParts();
  void BindButtons();
};

class OctanePanoramaView : public engine::Component {
 public:
  template <class T>
  using Handle = engine::Handle<T>;
  using RectTransform = engine::ui::RectTransform;
  using Entries = std::vector<DuduverudIzeriv::PanoramaSystem::PanoramaResultEntry>;
  using Items = std::vector<Handle<OctanePanoramaItem>>;

  Handle<engine::ui::Dropdown> resolutionDropdown;
  Handle<engine::ui::Dropdown> qualityDropdown;
  Handle<engine::ui::Toggle> autoLightingToggle;
  Handle<engine::ui::Button> updatePanoramasListButton;
  Handle<engine::ui::Button> makeRender;
  Handle<engine::SceneObject> closePanoramaPanel;
  Handle<engine::ui::Button> closePanoramaButton;
  Handle<engine::SceneObject> closePanoramaPanelLoading;
  Handle<engine::ui::Button> panoramaVrButton;
  Handle<engine::ui::Text> status;
  Handle<engine::ui::Toggle> useCameraPositionToggle;
  Handle<engine::ui::Toggle> useRoomPositionToggle;
  Handle<engine::ui::Button> saveCurrentPanoramaButton;
  Handle<engine::ui::Button> openInBrowserCurrentPanoramaButton;
  Handle<engine::ui::Button> copyViewUrlCurrentPanoramaButton;
  Handle<engine::ui::Button> openCurrentProjectPanorama;
  Handle<engine::ui::Text> cost;
  Handle<engine::ui::Text> balance;
  Handle<engine::ui::Button> nextPanoramaButton;
  Handle<engine::ui::Button> previousPanoramaButton;
  Handle<DuduverudIzeriv::PanoramaSystem::OctanePanoramasManager> manager;
  Handle<DuduverudIzeriv::OctaneNetwork::OctanePanoramaRenderController> renderController;
  Handle<OctanePanoramaItem> template_;
  Handle<RectTransform> container;
  Handle<RectTransform> layoutGroup;
  Handle<RectTransform> rootContainer;  // may be missing
  Handle<RectTransform> _currentContainer;
  Items _items;
  Items _templatesItems;
  std::vector<std::string> defaultResolutionNames{"1000x500", "2000x1000", "3000x1500"};
  std::vector<std::string> defaultQualityNames{"низкое", "среднее", "высокое", "очень высокое"};

  engine::Event<> onUpdateResolution;
  engine::Event<> onUpdateQuality;
  engine::Event<> onEnable;
  engine::Event<> onShowCameraSettings;

  // The choices; empty texts without options.
  std::string GetSelectedResolution() const;
  int GetSelectedQualityLevel() const;
  std::string GetSelectedQualityName() const;
  bool IsAutoLighting() const;
  // False when either position toggle is missing.
  bool IsUseRoomPosition() const;
  void UseCameraPosition();
  void SetCost(int price, int userBalance);
  void FillResolutionDropDown(const std::vector<std::string>& values);
  void FillQualityDropDown(const std::vector<std::string>& values);
  void FillDropdownsFromProductService();
  void FillDropdownsByDefault();

  // The lists: the user's items shown and the templates hidden, or the other way round.
  void UpdateMyPanoramas(const Entries& content);
  void UpdateTempaltes(const Entries& content);
  // Merges a list reply into `items`: new finished entries appended in the reply's order,
  // unfinished ones first, items of entries no longer listed destroyed.
  void UpdateContent(const Entries& content, Items& items, bool isTemplate);
  void SetActiveItems(Items& items, bool active);
  void ClearItems();
  void ClearTemplatesItems();
  void ClearItems(Items& items);
  // The user's items move under `target`, keeping their world placement; templates stay.
  void SetContainer(RectTransform* target);
  void SetViewContainer();
  bool IsShown() const;

  // The buttons and the items' handlers.
  void InitViewerButton();
  void InitPanoramaVrButton();
  void OnShowPanoramaVR();
  void OnShowCameraSettings() { onShowCameraSettings.Invoke(); }
  void OnClickMakeRender();
  void OnUpdatePanoramasListButtonClick();
  void OnSelectItem(const std::string& itemId);
  void OnShowNextPanorama();
  void OnShowPreviousPanorama();
  void OnPanoramaLoaded(DuduverudIzeriv::PanoramaSystem::Panorama* pan);
  // Asks before deleting; the item goes once the service has confirmed the delete.
  void OnDeleteItem(const std::string& itemId);
  void RemoveItem(const std::string& id);
  void OnSavePanorama(const std::string& id);
  void OnClosePanoramaButtonClick();
  void OnSaveCurrentPanorama();
  void OnViewCurrentPanorama();
  void OnCopyCurrentPanoramaUrl();
  void OnClickOpenPanoramaProject();

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Task UpdateLayouts();
  void RefreshCost();

  bool loadedSubscribed_ = false;
};
