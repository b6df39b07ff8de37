/*
 * Turns list replies into item objects, the dropdown choices into a price, and clicks into calls
 * on the panoramas manager. Each item carries its panorama's id twice: as the name of its scene
 * object, by which replies and deletes find it, and as the value it hands back to the view's
 * select, delete and save handlers. Opening a panorama goes through the manager, which reports the
 * loaded texture back by an event that the view holds only while it waits. Services and scene
 * parts may be absent, so handles and instances are tested before use, and delayed callbacks reach
 * the view through a handle.
 */
#include "renders/panoramas/OctanePanoramaView.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/projects/CopyToClipboard.h"
#include "core/projects/OpenUrl.h"
#include "core/utils/UtilsUI.h"
#include "engine/scene/Transform.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/UserProfileManager.h"
#include "renders/orders/ProductService.h"
#include "renders/panoramas/OctanePanoramaRenderController.h"
#include "renders/panoramas/OctanePanoramasManager.h"
#include "renders/panoramas/Panorama.h"
#include "renders/panoramas/PanoramaManager.h"

namespace {

namespace dd = DuduverudIzeriv;

// `name` may be a path such as "TitlePanel/Title"; the result is null when no such child exists,
// and callers test for that.
engine::SceneObject* PanoramaItemChild(engine::SceneObject& root, const char* name) {
  engine::Transform* t = root.GetTransform().Find(name);
  return t ? &t->GetSceneObject() : nullptr;
}

// Replaces the options but keeps the selected position, not the selected text. The position is
// clamped to the new list: with 3 selected and three new values it becomes 2, and an empty list
// gives 0. The value is set without notification, so the callers raise their update event
// themselves, once, after the list is complete.
void FillPanoramaDropdown(engine::ui::Dropdown& dropdown, const std::vector<std::string>& values) {
  const int keep = dropdown.GetValue();
  dropdown.ClearOptions();
  dropdown.AddOptions(values);
  dropdown.SetValueWithoutNotify(values.empty() ? 0 : std::clamp<int>(keep, 0, static_cast<int>(values.size()) - 1));
  dropdown.RefreshShownValue();
}

// The index is checked against the options, so a missing dropdown, an empty list or a value out of
// range gives an empty text instead of a read past the end.
std::string SelectedText(const engine::Handle<engine::ui::Dropdown>& handle) {
  const engine::ui::Dropdown* dropdown = handle.Get();
  if (!dropdown || dropdown->options.empty()) return "";
  const int at = dropdown->GetValue();
  if (at < 0 || at >= static_cast<int>(dropdown->options.size())) return "";
  return dropdown->options[static_cast<std::size_t>(at)].text;
}

// Skips a missing button. The listener holds a handle and not the raw pointer, so a click after
// the view is destroyed does nothing. Listeners are added without removing earlier ones, so each
// button should be bound once, or one click runs the action twice.
template <class F>
void Bind(const engine::Handle<engine::ui::Button>& button, OctanePanoramaView* view, F action) {
  if (!button.Exists()) return;
  const engine::Handle<OctanePanoramaView> self(view);
  button->onClick.AddListener([self, action] {
    if (self.Exists()) (self.Get()->*action)();
  });
}

}  // namespace

// ---- OctanePanoramaItem ----

void OctanePanoramaItem::FindParts() {
  // Parts that are already set are kept; the rest are looked up by name. The loader is the one
  // part that is created when missing, because ReloadPreview cannot show an image without it.
  engine::SceneObject& root = GetSceneObject();
  if (!_icon.Exists())
    if (engine::SceneObject* o = PanoramaItemChild(root, "Icon")) _icon = o->GetComponent<engine::ui::RawImage>();
  if (!_title.Exists())
    if (engine::SceneObject* o = PanoramaItemChild(root, "TitlePanel/Title")) _title = o->GetComponent<engine::ui::Text>();
  if (!_titlePanel.Exists()) _titlePanel = PanoramaItemChild(root, "TitlePanel");
  if (!_deleteButton.Exists()) _deleteButton = PanoramaItemChild(root, "Delete");
  if (!_iconLoader.Exists()) {
    _iconLoader = root.GetComponent<dd::ItemSpriteLoader>();
    if (!_iconLoader.Exists()) _iconLoader = root.AddComponent<dd::ItemSpriteLoader>();
  }
}

void OctanePanoramaItem::BindButtons() {
  // A copy of the template does not inherit the template's run-time listeners: each item binds
  // its own buttons (the item itself selects; "Save", "View", "Copy" and "Delete" among its children).
  const engine::Handle<OctanePanoramaItem> self(this);
  // Clearing the listeners first means that binding the same item again leaves one action per
  // button. Children that are missing or carry no button are passed over.
  auto bind = [&](engine::SceneObject* o, void (OctanePanoramaItem::*action)()) {
    auto* button = o ? o->GetComponent<engine::ui::Button>() : nullptr;
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self, action] {
      if (self.Exists()) (self.Get()->*action)();
    });
  };
  engine::SceneObject& root = GetSceneObject();
  bind(&root, &OctanePanoramaItem::OnSelect);
  bind(PanoramaItemChild(root, "Save"), &OctanePanoramaItem::OnSave);
  bind(PanoramaItemChild(root, "View"), &OctanePanoramaItem::OnView);
  bind(PanoramaItemChild(root, "Copy"), &OctanePanoramaItem::OnCopyViewUrl);
  bind(_deleteButton.Get(), &OctanePanoramaItem::OnDelete);
}

void OctanePanoramaItem::Init(const std::string& id, const std::string& renderName, const std::string& iconUrl,
                              const std::string& /*renderUrl*/, const std::string& viewUrl, IdHandler onSelect,
                              IdHandler onDelete, IdHandler onSave) {
  // The parts come first, since BindButtons needs the delete button and ReloadPreview needs the
  // icon and its loader.
  FindParts();
  BindButtons();
  ReloadPreview(iconUrl);
  // The name must be the id: UpdateContent and RemoveItem find the item by it. It is also set
  // before SetTitle, which compares the title with it.
  GetSceneObject().SetName(id);
  _id = id;
  _viewUrl = viewUrl;
  if (onSelect) _onSelect.Add(std::move(onSelect));
  if (onDelete) _onDelete.Add(std::move(onDelete));
  if (onSave) _onSave.Add(std::move(onSave));
  SetTitle(renderName);
}

void OctanePanoramaItem::SetTitle(const std::string& text) {
  // A panorama without a title of its own may arrive with its id as the name. For id "42" and name
  // "42" the frame stays hidden; for "Kitchen" it is shown with that text.
  const bool shown = !text.empty() && text != GetSceneObject().GetName();
  if (_titlePanel.Exists()) _titlePanel->SetActive(shown);
  if (shown && _title.Exists()) _title->SetText(text);
}

void OctanePanoramaItem::SetActiveDeleteButton(bool active) {
  if (_deleteButton.Exists()) _deleteButton->SetActive(active);
}

// Without an address only the icon object is hidden; the loader is not started, so an item that
// never had an address still counts as not loaded and UpdateContent tries it again on the next
// reply.
void OctanePanoramaItem::ReloadPreview(const std::string& url) {
  if (!_icon.Exists()) return;
  if (url.empty()) {
    _icon->GetSceneObject().SetActive(false);
    return;
  }
  _icon->GetSceneObject().SetActive(true);
  if (dd::ItemSpriteLoader* loader = _iconLoader.Get()) loader->Init(nullptr, url, _icon.Get());
}

// A download in progress counts as loaded, which keeps a list refresh from starting it a second
// time.
bool OctanePanoramaItem::IsIconLoaded() const {
  const dd::ItemSpriteLoader* loader = _iconLoader.Get();
  return loader && loader->IsLoadedOrLoading();
}

void OctanePanoramaItem::OnView() {
  if (!_viewUrl.empty()) dd::OpenUrl::Open(_viewUrl);
}

void OctanePanoramaItem::OnCopyViewUrl() { dd::CopyToClipboard::Copy(_viewUrl); }

// ---- OctanePanoramaView: choices and price ----

void OctanePanoramaView::OnStart() {
  const engine::Handle<OctanePanoramaView> self(this);
  if (qualityDropdown.Exists())
    qualityDropdown->onValueChanged.AddListener([self](int) {
      if (self.Exists()) self->onUpdateQuality.Invoke();
    });
  if (resolutionDropdown.Exists())
    resolutionDropdown->onValueChanged.AddListener([self](int) {
      if (self.Exists()) self->onUpdateResolution.Invoke();
    });
  // The defaults make the panel usable at once. Products that are already loaded replace them
  // right away, as their event may have passed; the subscription covers a later load.
  FillDropdownsByDefault();
  if (ProductSystem::ProductService* products = ProductSystem::ProductService::Instance()) {
    if (products->ProductsLoaded()) FillDropdownsFromProductService();
    products->OnProductsLoaded.Add({this, &OctanePanoramaView::FillDropdownsFromProductService});
  }
  Bind(updatePanoramasListButton, this, &OctanePanoramaView::OnUpdatePanoramasListButtonClick);
  Bind(makeRender, this, &OctanePanoramaView::OnClickMakeRender);
}

void OctanePanoramaView::OnDestroy() {
  // Takes back the subscription made in OnStart, so the product service does not keep a handler of
  // a destroyed view.
  if (ProductSystem::ProductService* products = ProductSystem::ProductService::Instance())
    products->OnProductsLoaded.Remove({this, &OctanePanoramaView::FillDropdownsFromProductService});
}

void OctanePanoramaView::OnEnable() {
  if (GetSceneObject().ActiveSelf()) {
    // The items may still sit in another window's container, so they are brought back before the
    // list is requested. The controller's request is preferred; the manager is asked only when
    // there is no controller.
    SetContainer(container.Get());
    if (renderController.Exists()) renderController->GetRenderesListForPanel();
    else if (manager.Exists()) manager->GetRenders();
    StartTask(UpdateLayouts());
  }
  onEnable.Invoke();
}

std::string OctanePanoramaView::GetSelectedResolution() const { return SelectedText(resolutionDropdown); }
std::string OctanePanoramaView::GetSelectedQualityName() const { return SelectedText(qualityDropdown); }
// The level is the position in the dropdown, not a property of the name: with the default names
// "высокое" gives 2. Reordering the names therefore changes the level. Without a dropdown it is 0.
int OctanePanoramaView::GetSelectedQualityLevel() const {
  return qualityDropdown.Exists() ? qualityDropdown->GetValue() : 0;
}
bool OctanePanoramaView::IsAutoLighting() const { return autoLightingToggle.Exists() && autoLightingToggle->GetIsOn(); }

bool OctanePanoramaView::IsUseRoomPosition() const {
  if (!useCameraPositionToggle.Exists() || !useRoomPositionToggle.Exists()) return false;
  return useRoomPositionToggle->GetIsOn();
}

void OctanePanoramaView::UseCameraPosition() {
  if (useCameraPositionToggle.Exists()) useCameraPositionToggle->SetIsOn(true);
}

void OctanePanoramaView::SetCost(int price, int userBalance) {
  if (cost.Exists()) cost->SetText(std::to_string(price));
  if (balance.Exists()) balance->SetText(std::to_string(userBalance));
}

// Runs after the dropdowns are filled. A choice made by the user only raises the update event, so
// the price for it has to come from a listener calling SetCost. If either service is absent, the
// old texts stay.
void OctanePanoramaView::RefreshCost() {
  const ProductSystem::ProductService* products = ProductSystem::ProductService::Instance();
  const dd::UserProfileManager* profiles = dd::UserProfileManager::Instance();
  if (products && profiles)
    SetCost(products->GetPanoramaPrice(GetSelectedQualityName(), GetSelectedResolution()),
            profiles->GetUserTotalBalance());
}

void OctanePanoramaView::FillResolutionDropDown(const std::vector<std::string>& values) {
  if (resolutionDropdown.Exists()) FillPanoramaDropdown(*resolutionDropdown, values);
  // Raised even when the dropdown is missing or the selection did not move, because the text
  // behind the same position may have changed.
  onUpdateResolution.Invoke();
  RefreshCost();
}

void OctanePanoramaView::FillQualityDropDown(const std::vector<std::string>& values) {
  if (qualityDropdown.Exists()) FillPanoramaDropdown(*qualityDropdown, values);
  onUpdateQuality.Invoke();
  RefreshCost();
}

void OctanePanoramaView::FillDropdownsFromProductService() {
  const ProductSystem::ProductService* products = ProductSystem::ProductService::Instance();
  if (!products) return;
  FillResolutionDropDown(products->GetPanoramaResolutionNames());
  FillQualityDropDown(products->GetPanoramaQualityNames());
}

void OctanePanoramaView::FillDropdownsByDefault() {
  FillResolutionDropDown(defaultResolutionNames);
  FillQualityDropDown(defaultQualityNames);
}

// ---- lists and items ----

namespace {

// A handle stays in the list after its object is destroyed elsewhere. The callers read item names
// without a test, so they run this first.
void DropDestroyedPanoramaItems(OctanePanoramaView::Items& items) {
  std::erase_if(items, [](const engine::Handle<OctanePanoramaItem>& item) { return !item.Exists(); });
}

}  // namespace

void OctanePanoramaView::UpdateMyPanoramas(const Entries& content) {
  // Switching lists hides the other list's items instead of destroying them, so they are still
  // there for the next merge. This runs before destroyed items are dropped, hence the test in
  // SetActiveItems.
  SetActiveItems(_items, true);
  SetActiveItems(_templatesItems, false);
  UpdateContent(content, _items, false);
}

void OctanePanoramaView::UpdateTempaltes(const Entries& content) {
  SetActiveItems(_items, false);
  SetActiveItems(_templatesItems, true);
  UpdateContent(content, _templatesItems, true);
}

// With items a and b and a reply of b and c, b is updated, c is created and a is destroyed. An
// empty reply destroys every item of the list. Items that stay keep their title and their
// handlers; only the web address and, if needed, the preview are renewed.
void OctanePanoramaView::UpdateContent(const Entries& content, Items& items, bool isTemplate) {
  DropDestroyedPanoramaItems(items);
  // The items by name, so that a long reply merges in one pass; names and ids are looked at in
  // place, as neither changes during the merge.
  std::unordered_map<std::string_view, OctanePanoramaItem*> byName;
  byName.reserve(items.size() + content.size());
  for (auto& item : items) byName.emplace(item->GetSceneObject().GetName(), item.Get());
  std::unordered_set<std::string_view> listed;
  listed.reserve(content.size());
  for (const auto& entry : content) {
    listed.insert(entry.id);
    if (auto held = byName.find(entry.id); held != byName.end()) {
      OctanePanoramaItem& item = *held->second;
      // The preview had no address before or was never started, so it is tried with the address of
      // this reply, and the item moves to the front.
      if (!item.IsIconLoaded()) {
        item.ReloadPreview(entry.url);
        item.GetTransform().SetAsFirstSibling();
      }
      item.UpdateItem(entry);
      continue;
    }
    const OctanePanoramaItem* templateItem = template_.Get();
    RectTransform* parent = _currentContainer.Exists() ? _currentContainer.Get() : container.Get();
    // Without a template or a parent nothing can be created, but the loop goes on: items already
    // held are still updated, and those no longer listed are still removed below.
    if (!templateItem || !parent) continue;
    engine::SceneObject* copy = engine::SceneObject::Instantiate(templateItem->GetSceneObject(), &parent->GetTransform());
    copy->GetTransform().SetParent(&parent->GetTransform(), false);
    copy->SetActive(true);
    OctanePanoramaItem* item = copy->GetComponent<OctanePanoramaItem>();
    item->Init(entry.id, entry.name, entry.url, entry.renderUrl, entry.GetViewUrl(),
               {this, &OctanePanoramaView::OnSelectItem}, {this, &OctanePanoramaView::OnDeleteItem},
               {this, &OctanePanoramaView::OnSavePanorama});
    items.emplace_back(item);
    // Registering the new item makes a repeated id in the same reply update it instead of creating
    // a second one. The key points into `content`, which outlives the map.
    byName.emplace(entry.id, item);
    item->SetActiveDeleteButton(!isTemplate);
    // Either address missing marks the entry as unfinished. Each such item goes to the very front,
    // so of two unfinished ones the later in the reply stands first.
    if (entry.renderUrl.empty() || entry.url.empty()) copy->GetTransform().SetAsFirstSibling();
  }
  // `listed` points into `content`, so destroying items does not disturb it. `byName` may hold
  // names of destroyed objects from here on and must not be used any more. Immediate destruction
  // takes the old items out of the container before the layout is rebuilt.
  std::erase_if(items, [&](const engine::Handle<OctanePanoramaItem>& item) {
    if (listed.contains(item->GetSceneObject().GetName())) return false;
    engine::Object::DestroyImmediate(&item->GetSceneObject());
    return true;
  });
  // A hidden panel skips the rebuild; OnEnable starts one when the panel is shown.
  if (GetSceneObject().ActiveSelf() && GetSceneObject().ActiveInHierarchy()) StartTask(UpdateLayouts());
}

void OctanePanoramaView::SetActiveItems(Items& items, bool active) {
  for (auto& item : items)
    if (item.Exists()) item->GetSceneObject().SetActive(active);
}

void OctanePanoramaView::ClearItems(Items& items) {
  for (auto& item : items)
    if (item.Exists()) engine::Object::DestroyImmediate(&item->GetSceneObject());
  items.clear();
}

void OctanePanoramaView::ClearItems() { ClearItems(_items); }
void OctanePanoramaView::ClearTemplatesItems() { ClearItems(_templatesItems); }

// The target is remembered, so items created by later replies go there too. With a null target the
// present items lose their parent, and new ones fall back to `container`.
void OctanePanoramaView::SetContainer(RectTransform* target) {
  _currentContainer = target;
  for (auto& item : _items)
    if (item.Exists()) item->GetTransform().SetParent(target ? &target->GetTransform() : nullptr, true);
}

void OctanePanoramaView::SetViewContainer() { SetContainer(container.Get()); }

bool OctanePanoramaView::IsShown() const { return GetSceneObject().ActiveInHierarchy(); }

engine::Task OctanePanoramaView::UpdateLayouts() {
  // The view can be destroyed during the waits, so after them only these local handles are used.
  // The outer container is rebuilt one frame after the inner group, when the inner sizes are
  // settled.
  const engine::Handle<OctanePanoramaView> self(this);
  const engine::Handle<RectTransform> root = rootContainer;
  co_await dd::UtilsUI::RebuildLayout(layoutGroup);
  co_await engine::NextFrame();
  if (self.Exists() && root.Exists()) self->StartTask(dd::UtilsUI::RebuildLayout(root));
}

// ---- buttons and item handlers ----

void OctanePanoramaView::InitViewerButton() {
  // Bind adds to the listeners already there, so this should run once per view.
  Bind(saveCurrentPanoramaButton, this, &OctanePanoramaView::OnSaveCurrentPanorama);
  Bind(openInBrowserCurrentPanoramaButton, this, &OctanePanoramaView::OnViewCurrentPanorama);
  Bind(copyViewUrlCurrentPanoramaButton, this, &OctanePanoramaView::OnCopyCurrentPanoramaUrl);
  Bind(closePanoramaButton, this, &OctanePanoramaView::OnClosePanoramaButtonClick);
  Bind(openCurrentProjectPanorama, this, &OctanePanoramaView::OnClickOpenPanoramaProject);
  Bind(nextPanoramaButton, this, &OctanePanoramaView::OnShowNextPanorama);
  Bind(previousPanoramaButton, this, &OctanePanoramaView::OnShowPreviousPanorama);
}

// Kept apart from the other viewer buttons because it also makes the button visible; a panel on
// which this is not called leaves the button as the scene has it.
void OctanePanoramaView::InitPanoramaVrButton() {
  if (!panoramaVrButton.Exists()) return;
  Bind(panoramaVrButton, this, &OctanePanoramaView::OnShowPanoramaVR);
  panoramaVrButton->GetSceneObject().SetActive(true);
}

void OctanePanoramaView::OnShowPanoramaVR() {
  if (manager.Exists()) manager->ShowPanoramaVR();
}

void OctanePanoramaView::OnClickMakeRender() {
  if (manager.Exists()) manager->MakeRender();
}

// Uses the plain list request, not the variant OnEnable uses, which spares a guest a repeated
// question.
void OctanePanoramaView::OnUpdatePanoramasListButtonClick() {
  if (manager.Exists() && manager->controller.Exists()) manager->controller->GetRenderesList();
}

void OctanePanoramaView::OnSelectItem(const std::string& itemId) {
  dd::PanoramaSystem::OctanePanoramasManager* mgr = manager.Get();
  if (!mgr) return;
  // The subscription is made before OpenRender, so a load that finishes inside the call is not
  // missed. The flag prevents a second subscription when another item is chosen while the first
  // still loads.
  if (!loadedSubscribed_) {
    mgr->onSuccessLoadedPanorama.Add({this, &OctanePanoramaView::OnPanoramaLoaded});
    loadedSubscribed_ = true;
  }
  if (!mgr->OpenRender(itemId)) {
    engine::ui::DialogManager::ShowToast("Не удалось открыть панораму");
    // No load will follow a failed open, so the subscription is taken back and the overlay stays
    // as it was.
    mgr->onSuccessLoadedPanorama.Remove({this, &OctanePanoramaView::OnPanoramaLoaded});
    loadedSubscribed_ = false;
    return;
  }
  // When the overlay is already open, as with next and previous, the viewer mode is on and nothing
  // more has to be shown.
  if (closePanoramaPanel.Exists() && closePanoramaPanel->ActiveSelf()) return;
  mgr->SetActivePanoramaViewerMode(true);
  if (closePanoramaPanel.Exists()) closePanoramaPanel->SetActive(true);
  const dd::PanoramaSystem::PanoramaManager* scene = mgr->panoramaManager.Get();
  const dd::PanoramaSystem::Panorama* current = scene ? scene->CurrentActivePanorama() : nullptr;
  // The loading sign appears only while the texture is absent. If it was ready at once,
  // OnPanoramaLoaded may already have run, and nothing would hide the sign afterwards.
  if ((!current || !current->LoadedTexture()) && closePanoramaPanelLoading.Exists())
    closePanoramaPanelLoading->SetActive(true);
}

// Serves one load: it removes itself, and the next OnSelectItem subscribes again.
void OctanePanoramaView::OnPanoramaLoaded(dd::PanoramaSystem::Panorama* /*pan*/) {
  if (closePanoramaPanelLoading.Exists()) closePanoramaPanelLoading->SetActive(false);
  if (manager.Exists()) manager->onSuccessLoadedPanorama.Remove({this, &OctanePanoramaView::OnPanoramaLoaded});
  loadedSubscribed_ = false;
}

void OctanePanoramaView::OnShowNextPanorama() {
  if (!manager.Exists()) return;
  // The id is copied, so it stays valid whatever the manager does with its entries while the
  // panorama is opened.
  if (const auto* entry = manager->GetNextPanorama()) OnSelectItem(std::string(entry->id));
}

void OctanePanoramaView::OnShowPreviousPanorama() {
  if (!manager.Exists()) return;
  if (const auto* entry = manager->GetPreviousPanorama()) OnSelectItem(std::string(entry->id));
}

void OctanePanoramaView::OnDeleteItem(const std::string& itemId) {
  if (!manager.Exists()) return;
  const engine::Handle<OctanePanoramaView> self(this);
  // The id is captured by value because the answer comes later and RemoveItem destroys the item
  // that supplied it.
  manager->DeleteRender(itemId, [self, itemId] {
    if (self.Exists()) self->RemoveItem(itemId);
  });
}

// Searches the user's items only, as templates have their delete button hidden. An id that is not
// found is no error: a list reply may have removed the item before the delete was confirmed.
void OctanePanoramaView::RemoveItem(const std::string& id) {
  if (id.empty()) return;
  DropDestroyedPanoramaItems(_items);
  auto held = std::find_if(_items.begin(), _items.end(),
                           [&](const auto& item) { return item->GetSceneObject().GetName() == id; });
  if (held == _items.end()) return;
  engine::Object::DestroyImmediate(&(*held)->GetSceneObject());
  _items.erase(held);
}

void OctanePanoramaView::OnSavePanorama(const std::string& id) {
  const auto* entry = manager.Exists() ? manager->GetPanoramaResultEntry(id) : nullptr;
  // An entry without a render address has no image to download yet, so the user gets the same
  // message as for an unknown id.
  if (!entry || entry->renderUrl.empty()) {
    engine::ui::DialogManager::ShowToast("Не удалось сохранить панораму");
    return;
  }
  manager->DownloadPanoramaTextureFromUrl(entry->renderUrl);
}

void OctanePanoramaView::OnClosePanoramaButtonClick() {
  if (closePanoramaPanel.Exists()) closePanoramaPanel->SetActive(false);
  if (manager.Exists()) manager->SetActivePanoramaViewerMode(false);
}

// Unlike the item handlers, this and the next three pass no id: the manager applies them to the
// panorama that is currently active.
void OctanePanoramaView::OnSaveCurrentPanorama() {
  if (manager.Exists()) manager->SaveCurrentActivePanorama();
}
void OctanePanoramaView::OnViewCurrentPanorama() {
  if (manager.Exists()) manager->ViewInWebCurrentPanorama();
}
void OctanePanoramaView::OnCopyCurrentPanoramaUrl() {
  if (manager.Exists()) manager->CopyCurrentPanoramaViewUrl();
}
void OctanePanoramaView::OnClickOpenPanoramaProject() {
  if (manager.Exists()) manager->OpenProjectCurrentActivePanorama();
}
