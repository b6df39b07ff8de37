#pragma once
// OctaneRenderItem: one render of the render panel's lists: its preview loaded lazily, its name,
// its web page, and the select, delete and download events raised with the render's id (the item
// object's name). Parts left unset are found among its children by name ("Icon", "Title",
// "TitlePanel", "Delete", "Download"), so a copy of the template finds its own; Init binds the
// item's own button and those of its delete and download children to this item, replacing what
// the copy brought from the template. No lifecycle steps of its own.

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/catalog/ItemSpriteLoader.h"

namespace DuduverudIzeriv::OctaneNetwork {

class OctaneRenderItem : public engine::Component {
 public:
  engine::Handle<engine::ui::RawImage> _icon;
  engine::Handle<engine::ui::Text> _title;
  engine::Handle<ItemSpriteLoader> _iconLoader;
  engine::Handle<engine::SceneObject> _titlePanel;
  engine::Handle<engine::SceneObject> _deleteButton;
  std::string _viewUrl;
  engine::Event<std::string> onSelect, onDelete, onDownload;

  // `renderUrl` is not kept; an empty `iconUrl` hides the preview.
  void Init(const std::string& id, const std::string& renderName, const std::string& iconUrl,
            const std::string& renderUrl, const std::string& viewUrl, engine::Event<std::string>::Handler select,
            engine::Event<std::string>::Handler remove, engine::Event<std::string>::Handler download);
  // An empty text, or the item's id, hides the title panel.
  void SetTitle(const std::string& text);
  void UpdateItem(const std::string& viewUrl) { _viewUrl = viewUrl; }
  void SetAcitveDeleteButton(bool active);
  void OnSelect() { onSelect.Invoke(Id()); }
  void OnDelete() { onDelete.Invoke(Id()); }
  void OnDownload() { onDownload.Invoke(Id()); }
  void ReloadPreview(const std::string& url);
  bool IsIconLoaded() const;
  void OnViewInBrouser();
  void OnCopyLink();
  std::string Id() const { return GetSceneObject().GetName(); }

 private:
  void FindParts();
  void BindButtons();
};

}  // namespace DuduverudIzeriv::OctaneNetwork
