/*
 * Turns a copy of the item template into the entry of one render. Init resolves the parts, rewires
 * the buttons, names the object after the render and then loads the preview and title. The id
 * lives only in that name: the click events and the title test read it when they run, so renaming
 * the object changes what is reported. Refills later touch the entry through UpdateItem and
 * ReloadPreview without running Init again.
 */
#include "renders/ui/OctaneRenderItem.h"

#include "core/projects/CopyToClipboard.h"
#include "core/projects/OpenUrl.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

namespace DuduverudIzeriv::OctaneNetwork {

namespace {

// Accepts a path such as "TitlePanel/Title" as well as a plain name, and gives null when nothing
// matches, which makes every part optional for the callers.
engine::SceneObject* Child(engine::SceneObject& root, const char* name) {
  engine::Transform* t = root.GetTransform().Find(name);
  return t ? &t->GetSceneObject() : nullptr;
}

}  // namespace

void OctaneRenderItem::FindParts() {
  engine::SceneObject& root = GetSceneObject();
  if (!_icon.Exists())
    if (engine::SceneObject* o = Child(root, "Icon")) _icon = o->GetComponent<engine::ui::RawImage>();
  if (!_title.Exists())
    if (engine::SceneObject* o = Child(root, "TitlePanel/Title")) _title = o->GetComponent<engine::ui::Text>();
  if (!_titlePanel.Exists()) _titlePanel = Child(root, "TitlePanel");
  if (!_deleteButton.Exists()) _deleteButton = Child(root, "Delete");
  if (!_iconLoader.Exists()) {
    _iconLoader = root.GetComponent<ItemSpriteLoader>();
    // The loader sits on the item itself and is added when absent, so ReloadPreview has one to use
    // after FindParts.
    if (!_iconLoader.Exists()) _iconLoader = root.AddComponent<ItemSpriteLoader>();
  }
}

void OctaneRenderItem::Init(const std::string& id, const std::string& renderName, const std::string& iconUrl,
                            const std::string& /*renderUrl*/, const std::string& viewUrl,
                            engine::Event<std::string>::Handler select, engine::Event<std::string>::Handler remove,
                            engine::Event<std::string>::Handler download) {
  // This comes first because ReloadPreview and SetTitle use the handles it fills and do nothing to
  // a part that is unset.
  FindParts();
  BindButtons();
  GetSceneObject().SetName(id);
  ReloadPreview(iconUrl);
  _viewUrl = viewUrl;
  // These add to the handlers already held, unlike the button listeners, which are replaced; the
  // render view therefore runs Init once per copy.
  if (select) onSelect.Add(std::move(select));
  if (remove) onDelete.Add(std::move(remove));
  if (download) onDownload.Add(std::move(download));
  // The title is compared with Id(), so the object must have its name by now. With id "r17", the
  // title "r17" hides the panel and "Kitchen" shows it.
  SetTitle(renderName);
}

void OctaneRenderItem::BindButtons() {
  auto bind = [](engine::SceneObject* o, engine::ui::UIEvent<>::Handler action) {
    engine::ui::Button* button = o ? o->GetComponent<engine::ui::Button>() : nullptr;
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
  };
  engine::SceneObject& root = GetSceneObject();
  bind(&root, {this, &OctaneRenderItem::OnSelect});
  bind(Child(root, "Delete"), {this, &OctaneRenderItem::OnDelete});
  bind(Child(root, "Download"), {this, &OctaneRenderItem::OnDownload});
}

void OctaneRenderItem::SetTitle(const std::string& text) {
  const bool shown = !text.empty() && text != Id();
  if (_titlePanel.Exists()) _titlePanel->SetActive(shown);
  if (shown && _title.Exists()) _title->SetText(text);
}

void OctaneRenderItem::SetAcitveDeleteButton(bool active) {
  if (_deleteButton.Exists()) _deleteButton->SetActive(active);
}

void OctaneRenderItem::ReloadPreview(const std::string& url) {
  if (!_icon.Exists()) return;
  if (url.empty()) {
    _icon->GetSceneObject().SetActive(false);
    return;
  }
  _icon->GetSceneObject().SetActive(true);
  // The loader gets the address and the image it is to fill; the preview object has been switched
  // on above, as an earlier empty address may have hidden it.
  if (ItemSpriteLoader* loader = _iconLoader.Get()) loader->Init(nullptr, url, _icon.Get());
}

// A load still in progress counts too, which keeps a refill from starting the same preview again.
bool OctaneRenderItem::IsIconLoaded() const {
  const ItemSpriteLoader* loader = _iconLoader.Get();
  return loader && loader->IsLoadedOrLoading();
}

void OctaneRenderItem::OnViewInBrouser() { OpenUrl::Open(_viewUrl); }

void OctaneRenderItem::OnCopyLink() { CopyToClipboard::Copy(_viewUrl); }

}  // namespace DuduverudIzeriv::OctaneNetwork
