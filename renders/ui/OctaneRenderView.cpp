/*
 * Keeps the render panel's controls and its two item lists, the user's renders and the templates,
 * in step with what its callers supply. Both lists go through FillRenderesItems, which matches
 * items to previews by object name, reuses the matches, copies the template for new ids and
 * destroys the rest. Items are held by handles that can outlive their objects, so lists are swept
 * or checked before a handle is followed. New items go to the current container, which
 * SetContainer can switch and OnEnable sets back to the view's own.
 */
#include "renders/ui/OctaneRenderView.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/utils/UtilsUI.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv::OctaneNetwork {

namespace {

// Keeps the selected position, not the selected text, and clamps it to the new list: position 3
// with two new values becomes 1, and an empty list gives 0. The value is set without notifying, so
// the callers report the selection themselves.
void Fill(engine::ui::Dropdown& dropdown, const std::vector<std::string>& values) {
  const int keep = dropdown.GetValue();
  dropdown.ClearOptions();
  dropdown.AddOptions(values);
  dropdown.SetValueWithoutNotify(values.empty() ? 0 : std::min<int>(keep, static_cast<int>(values.size()) - 1));
  dropdown.RefreshShownValue();
}

}  // namespace

void OctaneRenderView::OnStart() {
  onStart.Invoke();
  // The resolution is reported after onStart, so a handler that fills the dropdown there has its
  // values in place first.
  if (renderResolutionDropdown.Exists()) OnSelectResolution(renderResolutionDropdown->GetValue());
}

void OctaneRenderView::OnEnable() {
  onEnable.Invoke();
  SetViewContainer();
}

// Listeners receive the option's text rather than its index. The range check also covers an empty
// dropdown, whose value 0 is already past the end, so nothing is raised.
void OctaneRenderView::OnSelectResolution(int index) {
  const engine::ui::Dropdown* dropdown = renderResolutionDropdown.Get();
  if (!dropdown || index < 0 || index >= static_cast<int>(dropdown->options.size())) return;
  onSelectResolution.Invoke(dropdown->options[static_cast<std::size_t>(index)].text);
}

void OctaneRenderView::FillResolutionDropdown(const std::vector<std::string>& values) {
  engine::ui::Dropdown* dropdown = renderResolutionDropdown.Get();
  if (!dropdown) return;
  Fill(*dropdown, values);
  OnSelectResolution(dropdown->GetValue());
}

void OctaneRenderView::FillQualityDropdown(const std::vector<std::string>& values) {
  engine::ui::Dropdown* dropdown = renderQualityDropdown.Get();
  if (!dropdown) return;
  Fill(*dropdown, values);
  OnSelectQuality(dropdown->GetValue());
}

// Gives an empty string when there is no dropdown, no option or no valid selection, so callers
// need no separate check.
std::string OctaneRenderView::GetQualityName() const {
  const engine::ui::Dropdown* dropdown = renderQualityDropdown.Get();
  if (!dropdown || dropdown->options.empty()) return "";
  const int at = dropdown->GetValue();
  if (at < 0 || at >= static_cast<int>(dropdown->options.size())) return "";
  return dropdown->options[static_cast<std::size_t>(at)].text;
}

void OctaneRenderView::SetCost(int costValue, int balance) {
  if (cost.Exists()) cost->SetText(std::to_string(costValue));
  if (availableBalance.Exists()) availableBalance->SetText(std::to_string(balance));
  if (pricePanel.Exists() && !pricePanel->ActiveSelf()) {
    // The panel grows by the rows it now shows.
    pricePanel->SetActive(true);
    // Growing only on the change from hidden to shown keeps repeated cost updates from making the
    // panel taller each time.
    if (auto* rect = engine::ui::RectTransform::Of(GetSceneObject()))
      rect->SetSizeDelta(rect->GetSizeDelta() + engine::Vector2(0, kPriceRowsHeight));
  }
}

void OctaneRenderView::SetStatus(const std::string& text) {
  if (status.Exists()) status->SetText(text);
}

void OctaneRenderView::LockViewRenderButton(bool lock) {
  if (!viewRender.Exists()) return;
  viewRender->SetEnabled(!lock);
  // A locked button reads pale, so that it does not look like one that does nothing.
  if (auto* label = viewRender->GetComponentInChildren<engine::ui::Text>())
    label->SetColor(lock ? engine::Color(0.6f, 0.6f, 0.62f, 1) : engine::Color(0.1f, 0.1f, 0.1f, 1));
}

void OctaneRenderView::SetActiveRenderButton(bool active) {
  if (makeRender.Exists()) makeRender->GetSceneObject().SetActive(active);
}

void OctaneRenderView::SetActiveCancelRenderButton(bool active) {
  if (cancelRender.Exists()) cancelRender->GetSceneObject().SetActive(active);
}

namespace {

// Must run before code that follows the handles unchecked, as the search in RemoveItem and the map
// in FillRenderesItems do.
void DropDestroyed(std::vector<engine::Handle<OctaneRenderItem>>& items) {
  std::erase_if(items, [](const engine::Handle<OctaneRenderItem>& item) { return !item.Exists(); });
}

void DestroyAll(std::vector<engine::Handle<OctaneRenderItem>>& items) {
  for (auto& item : items)
    if (item.Exists()) engine::Object::DestroyImmediate(&item->GetSceneObject());
  items.clear();
}

}  // namespace

// Switches which list is visible before filling it, so a null `previews` still shows the user's
// renders, with the items they already have.
void OctaneRenderView::FillMyRenderes(const std::vector<RenderPreview>* previews, ItemHandler onSelectPreview,
                                      ItemHandler onDeletePreview, ItemHandler onDownloadRender) {
  SetActiveItems(_items, true);
  SetActiveItems(_templatesItems, false);
  FillRenderesItems(_items, previews, false, std::move(onSelectPreview), std::move(onDeletePreview),
                    std::move(onDownloadRender));
}

void OctaneRenderView::FillTempalteRenderes(const std::vector<RenderPreview>* previews, ItemHandler onSelectPreview,
                                            ItemHandler onDeletePreview, ItemHandler onDownloadRender) {
  SetActiveItems(_items, false);
  SetActiveItems(_templatesItems, true);
  FillRenderesItems(_templatesItems, previews, true, std::move(onSelectPreview), std::move(onDeletePreview),
                    std::move(onDownloadRender));
}

// Null `previews` leaves the list as it is, while an empty vector removes every item. For example,
// with items b and c held and previews a and b, a is created, b is updated and c is destroyed.
void OctaneRenderView::FillRenderesItems(std::vector<engine::Handle<OctaneRenderItem>>& items,
                                         const std::vector<RenderPreview>* previews, bool isTemplate,
                                         ItemHandler onSelectPreview, ItemHandler onDeletePreview,
                                         ItemHandler onDownloadRender) {
  if (!previews) return;
  DropDestroyed(items);
  // The items by their render's id: a refill of a long list looks each render up once.
  std::unordered_map<std::string, OctaneRenderItem*> held;
  held.reserve(items.size() + previews->size());
  // Raw pointers are enough here because nothing in the list is destroyed until the loop over the
  // previews has ended. If two items share a name, emplace keeps the first.
  for (auto& item : items) held.emplace(item->GetSceneObject().GetName(), item.Get());
  // The views borrow the ids inside `previews`, which must stay unchanged until the removal step
  // below is done.
  std::unordered_set<std::string_view> listed;
  listed.reserve(previews->size());
  for (const RenderPreview& preview : *previews) {
    listed.insert(preview.id);
    if (const auto found = held.find(preview.id); found != held.end()) {
      OctaneRenderItem& item = *found->second;
      // Only an item whose preview is neither loaded nor loading is retried and moved to the
      // front; the others keep their place and picture.
      if (!item.IsIconLoaded()) {
        item.ReloadPreview(preview.url);
        item.GetTransform().SetAsFirstSibling();
      }
      // The page address is refreshed even when the preview is fine, as it may differ from the one
      // given at creation.
      item.UpdateItem(preview.viewUrl);
      continue;
    }
    const OctaneRenderItem* templateItem = octaneRenderItem.Get();
    engine::ui::RectTransform* parent = _currentContainer.Exists() ? _currentContainer.Get() : container.Get();
    if (!templateItem || !parent) return;
    engine::SceneObject* copy = engine::SceneObject::Instantiate(templateItem->GetSceneObject(), &parent->GetTransform());
    copy->GetTransform().SetParent(&parent->GetTransform(), false);
    copy->SetActive(true);
    OctaneRenderItem* item = copy->GetComponent<OctaneRenderItem>();
    // The handlers are passed as copies, not moved, since every further new item in this loop
    // needs them too.
    item->Init(preview.id, preview.name, preview.url, preview.renderUrl, preview.viewUrl, onSelectPreview,
               onDeletePreview, onDownloadRender);
    items.emplace_back(item);
    // Registering the new item at once means a second preview with the same id updates it instead
    // of making another copy.
    held.emplace(preview.id, item);
    // Comes after Init, which finds the delete button in the copy; templates do not offer
    // deletion.
    item->SetAcitveDeleteButton(!isTemplate);
    // A render that is not ready goes to the front, so of two such new ones in a row the later
    // ends up first.
    if (!preview.IsReady()) copy->GetTransform().SetAsFirstSibling();
  }
  // Renders deleted on the server lose their items.
  std::erase_if(items, [&](const engine::Handle<OctaneRenderItem>& item) {
    // The name is read before the object is destroyed, and returning true then drops the dead
    // handle from the list.
    if (listed.contains(item->GetSceneObject().GetName())) return false;
    engine::Object::DestroyImmediate(&item->GetSceneObject());
    return true;
  });
  if (GetSceneObject().ActiveInHierarchy()) StartTask(UpdateLayouts());
}

void OctaneRenderView::SetActiveItems(std::vector<engine::Handle<OctaneRenderItem>>& items, bool active) {
  for (auto& item : items)
    if (item.Exists()) item->GetSceneObject().SetActive(active);
}

// Searches the user's renders only. The handle itself stays in `_items` and is swept out by a
// later DropDestroyed once the object is gone.
void OctaneRenderView::RemoveItem(const std::string& id) {
  if (id.empty()) return;
  DropDestroyed(_items);
  auto held = std::find_if(_items.begin(), _items.end(), [&](const auto& item) { return item->Id() == id; });
  if (held == _items.end()) return;
  engine::Object::Destroy(&(*held)->GetSceneObject());
}

// Moves the existing user items and sets where later copies go. With a null target the items are
// left without a parent, and new copies fall back to `container`.
void OctaneRenderView::SetContainer(engine::ui::RectTransform* target) {
  _currentContainer = target;
  for (auto& item : _items)
    if (item.Exists()) item->GetTransform().SetParent(target ? &target->GetTransform() : nullptr, true);
}

void OctaneRenderView::SetViewContainer() {
  // The comparison avoids reparenting every item each time the view is enabled in its own
  // container.
  if (_currentContainer.Get() != container.Get()) SetContainer(container.Get());
}

void OctaneRenderView::ClearItems() { DestroyAll(_items); }

void OctaneRenderView::ClearTemplatesItems() { DestroyAll(_templatesItems); }

// Rebuilds the inner group first and the root one frame later, so that the root is measured after
// its contents have been laid out.
engine::Task OctaneRenderView::UpdateLayouts() {
  // Both handles are taken before the first wait, because the view may be destroyed while the task
  // is suspended; after that only they are used, not the members.
  const engine::Handle<OctaneRenderView> self(this);
  const engine::Handle<engine::ui::RectTransform> root = rootContainer;
  co_await UtilsUI::RebuildLayout(layoutGroup);
  co_await engine::NextFrame();
  if (self.Exists() && root.Exists()) self->StartTask(UtilsUI::RebuildLayout(root));
}

}  // namespace DuduverudIzeriv::OctaneNetwork
