#include "projects/BakedPlanView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace DuduverudIzeriv {

namespace {

constexpr std::size_t kMaxPictureBytes = std::size_t{16} << 20;

bool IsOn(const engine::Handle<engine::ui::Toggle>& toggle) { return toggle.Exists() && toggle->GetIsOn(); }

// Tiles came, went or moved: the container's layout places them again.
void Relayout(engine::Transform* container) {
  if (!container) return;
  if (engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(container->GetSceneObject()))
    engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace

/* TILE */

std::string BakedPlanViewItem::Title() const { return title.Exists() ? title->GetText() : GetSceneObject().GetName(); }

void BakedPlanViewItem::SetItem(const BakedPlanInfo& info, TileAction select, TileAction remove) {
  id_ = info.id;
  GetSceneObject().SetName(info.name);
  if (id_.empty()) id_ = GetSceneObject().GetName();
  if (icon.Exists()) icon->GetSceneObject().SetActive(!info.url.empty());
  if (title.Exists()) title->SetText(GetSceneObject().GetName());
  onSelect.Clear();
  onDelete.Clear();
  if (select) onSelect.Add(std::move(select));
  if (remove) onDelete.Add(std::move(remove));
  const engine::Handle<BakedPlanViewItem> self(this);
  if (selectButton.Exists()) {
    selectButton->onClick.RemoveAllListeners();
    selectButton->onClick.AddListener([self] {
      if (self.Exists()) self->OnSelect();
    });
  }
  if (deleteButton.Exists()) {
    deleteButton->onClick.RemoveAllListeners();
    deleteButton->onClick.AddListener([self] {
      if (self.Exists()) self->OnDelete();
    });
  }
}

void BakedPlanViewItem::OnCloned(const engine::CloneMap& map) {
  icon = map.Remap(icon);
  title = map.Remap(title);
  status = map.Remap(status);
  selectButton = map.Remap(selectButton);
  deleteButton = map.Remap(deleteButton);
}

void BakedPlanViewItem::LoadIcon(const std::string& url) {
  if (url.empty()) return;
  if (icon.Exists()) icon->GetSceneObject().SetActive(true);
  GetTransform().SetAsFirstSibling();
  Relayout(GetTransform().GetParent());
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
    engine::Log::Error("[BakedPlanViewItem] The picture " + url + " is not a web address");
    return;
  }
  if (picture_.IsRunning()) StopTask(picture_);
  picture_ = StartTask(LoadPicture(url));
}

engine::Task BakedPlanViewItem::LoadPicture(std::string url) {
  auto request = engine::WebRequest::Get(url);
  request->SetMaxBodySize(kMaxPictureBytes);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Error("[BakedPlanViewItem] The picture " + url + " did not load: " + request->Error());
    co_return;
  }
  engine::Texture2D* texture = engine::Texture2D::Create(256, 256);
  const std::vector<std::uint8_t> bytes = request->Bytes();
  if (!texture->LoadImage(bytes, false, url)) {
    engine::Object::Destroy(texture);
    engine::Log::Error("[BakedPlanViewItem] The picture " + url + " cannot be read");
    co_return;
  }
  if (icon.Exists())
    icon->SetTexture(texture, {static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())});
}

/* WINDOW */

bool BakedPlanView::IsWindowsPlatformOn() const { return IsOn(windowsPlatform); }
bool BakedPlanView::IsAndroidPlatformOn() const { return IsOn(androidPlatform); }
bool BakedPlanView::IsiOsPlatformOn() const { return IsOn(iosPlatform); }
bool BakedPlanView::IsWebPlatformOn() const { return IsOn(webPlatform); }

void BakedPlanView::OnDeleteBakingPlan(BakedPlanViewItem* tile) {
  engine::Log::Info("OnDeleteBakingPlan");
  onDeleteBakingPlan.Invoke(tile);
}

void BakedPlanView::SetActiveBakePlanButton() {
  if (bakePlanButton.Exists()) bakePlanButton->SetActive(true);
  if (cancelBakePlanButton.Exists()) cancelBakePlanButton->SetActive(false);
}

void BakedPlanView::RemoveBakedPlanItem(BakedPlanViewItem* tile) {
  engine::Log::Info("RemoveBakedPlanItem");
  if (!tile) return;
  const engine::Handle<BakedPlanViewItem> handle(tile);
  items.erase(std::remove(items.begin(), items.end(), handle), items.end());
  // Out of the layout now; gone at the end of the frame.
  tile->GetSceneObject().SetActive(false);
  engine::Object::Destroy(&tile->GetSceneObject());
  Relayout(container.Get());
}

void BakedPlanView::FillBakedItems(const std::vector<BakedPlanInfo>& infos,
                                   const BakedPlanViewItem::TileAction& onSelect) {
  std::erase_if(items, [](const engine::Handle<BakedPlanViewItem>& h) { return !h.Exists(); });
  const engine::Handle<BakedPlanView> self(this);
  const BakedPlanViewItem::TileAction onDelete = [self](BakedPlanViewItem* tile) {
    if (self.Exists()) self->OnDeleteBakingPlan(tile);
  };
  for (const BakedPlanInfo& info : infos) {
    const std::string key = info.id.empty() ? info.name : info.id;
    const auto known = std::find_if(items.begin(), items.end(),
                                    [&](const engine::Handle<BakedPlanViewItem>& h) { return h->Id() == key; });
    if (known != items.end()) {
      (*known)->SetItem(info, onSelect, onDelete);
      continue;
    }
    if (!bakedPlanViewItem.Exists() || !container.Exists()) break;
    engine::SceneObject* copy = engine::SceneObject::Instantiate(*bakedPlanViewItem, container.Get());
    if (!copy) break;
    copy->SetActive(true);
    auto* tile = copy->GetComponent<BakedPlanViewItem>();
    if (!tile) continue;
    tile->SetItem(info, onSelect, onDelete);
    tile->LoadIcon(info.url);
    items.emplace_back(tile);
  }
  Relayout(container.Get());
}

std::vector<BakedPlanViewItem*> BakedPlanView::ShownItems() const {
  std::vector<BakedPlanViewItem*> out;
  if (!container.Exists()) return out;
  for (std::size_t i = 0; i < container->GetChildCount(); ++i)
    if (auto* tile = container->GetChild(i)->GetSceneObject().GetComponent<BakedPlanViewItem>())
      if (tile->GetSceneObject().ActiveSelf()) out.push_back(tile);
  return out;
}

}  // namespace DuduverudIzeriv
