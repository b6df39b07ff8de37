/*
 * Shows a project's data in widgets that the tile may not have at the moment. SetRoomItem and
 * SetIcon store the data on the tile and let InitItem fill whatever widgets exist;
 * InitItemFromPool copies a borrowed view's widget handles into the tile and runs InitItem again,
 * so the data outlives the view. Once SetPool or SetRootRect has switched checking on, OnUpdate
 * runs Check, which borrows a view inside the viewport and returns it outside. Clicks go from the
 * view's callbacks through OnLoad, OnDelete and OnSaveToDisk to the owner's actions, which get the
 * tile's name.
 */
#include "projects/RoomItem.h"

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "net/UserDataController.h"

namespace DuduverudIzeriv {

namespace {

// Characters, not bytes, of UTF-8 text.
std::size_t CharacterCount(const std::string& text) {
  // Bytes of the form 10xxxxxx continue a character and are skipped: "Дом" takes 6 bytes and
  // counts as 3.
  std::size_t n = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::shared_ptr<engine::ui::Sprite> WholeSprite(engine::Texture2D* texture, engine::Vector2 pivot) {
  const engine::Vector2 size(static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
  return engine::ui::Sprite::Create(engine::Handle<engine::Object>(texture), size, engine::Rect(0, 0, size.x, size.y),
                                    pivot);
}

void SetActiveIf(const engine::Handle<engine::SceneObject>& o, bool active) {
  if (o.Exists()) o->SetActive(active);
}

}  // namespace

// Drops listeners already on the button before adding this view's own. The listener reads onSelect
// at the click, so a tile that borrows the view replaces onSelect without binding again.
void RoomItemPool::BindSelectButton() {
  engine::ui::Button* button = selectButton.Get();
  if (!button) return;
  button->onClick.RemoveAllListeners();
  const engine::Handle<RoomItemPool> self(this);
  button->onClick.AddListener([self] {
    if (self.Exists() && self->onSelect) self->onSelect();
  });
}

void RoomItem::SetRoomItem(const std::string& projectName, engine::Texture2D* texture, NameAction onSelect,
                           bool loadFromServer, bool isTemplateItem, NameAction onSave) {
  // A null texture keeps the earlier one. A local texture leaves haveTexture_ as it was, so Check
  // may still ask onLoadTexture for the icon.
  if (texture) {
    tex = texture;
    if (loadFromServer) haveTexture_ = true;
  }
  fromServer = loadFromServer;
  isTemplate = isTemplateItem;
  roomTitle = projectName;
  onSelectItem = std::move(onSelect);
  onSaveToDisk = std::move(onSave);
  InitItem();
}

void RoomItem::InitItem() {
  if (roomName.Exists()) roomName->SetText(roomTitle);
  // With both icon widgets present, rawIcon gets the picture and icon is left alone.
  if (!tex.Exists()) {
    SetDefaultTexture();
  } else if (rawIcon.Exists()) {
    rawIcon->SetTexture(engine::Handle<engine::Object>(tex.Get()),
                        {static_cast<float>(tex->GetWidth()), static_cast<float>(tex->GetHeight())});
  } else if (icon.Exists()) {
    icon->SetSprite(WholeSprite(tex.Get(), {0, 0}));
  }
  if (isTemplate) {
    SetActiveIf(cloud, false);
    SetActiveIf(cloudOff, false);
    SetActiveIf(template_, true);
    // Templates can be deleted by administrators only; in the other branch the button is shown to
    // everybody.
    SetActiveIf(delete_, UserDataController::IsUserAdmin());
  } else {
    SetActiveIf(cloud, fromServer);
    SetActiveIf(cloudOff, !fromServer);
    SetActiveIf(template_, false);
    SetActiveIf(delete_, true);
  }
  SetActiveIf(saveToDiskButton, static_cast<bool>(onSaveToDisk));
  // With the limit at 20, a title of 20 characters keeps its size and one of 21 shrinks.
  if (roomName.Exists())
    roomName->resizeTextForBestFit =
        bestFitRoomName && static_cast<float>(CharacterCount(roomTitle)) > bestFitMaxSymbols;
}

void RoomItem::SetIcon(engine::Texture2D* texture) {
  if (!texture) {
    SetDefaultTexture();
    return;
  }
  tex = texture;
  haveTexture_ = true;
  InitItem();
}

// Fills in the default only where no picture is shown, so it does not replace an icon that is
// already there.
void RoomItem::SetDefaultTexture() {
  if (rawIcon.Exists()) {
    if (!rawIcon->GetTexture().Exists() && defaultTexture.Exists())
      rawIcon->SetTexture(engine::Handle<engine::Object>(defaultTexture.Get()),
                          {static_cast<float>(defaultTexture->GetWidth()), static_cast<float>(defaultTexture->GetHeight())});
  } else if (icon.Exists() && !icon->GetSprite() && defaultTexture.Exists()) {
    icon->SetSprite(WholeSprite(defaultTexture.Get(), {0.5f, 0.5f}));
  }
}

// Takes the picture now in the widget as the default, so it has to run before a project's icon is
// put there. A texture of another kind gives an empty default.
void RoomItem::InitDefaultTexture() {
  if (rawIcon.Exists())
    defaultTexture = dynamic_cast<engine::Texture2D*>(rawIcon->GetTexture().Get());
  else if (icon.Exists() && icon->GetSprite())
    defaultTexture = dynamic_cast<engine::Texture2D*>(icon->GetSprite()->GetTexture().Get());
}

std::string RoomItem::GetName() const { return roomName.Exists() ? roomName->GetText() : roomTitle; }

void RoomItem::OnLoad() {
  if (onSelectItem) onSelectItem(GetName());
}

void RoomItem::OnDelete() {
  if (onDeleteProject) onDeleteProject(GetName());
}

void RoomItem::OnSaveToDisk() {
  if (onSaveToDisk) onSaveToDisk(GetName());
}

void RoomItem::SetRootRect(engine::ui::RectTransform* rect, std::function<void(int, RoomItem*)> loadTexture) {
  rootRect = rect;
  onLoadTexture = std::move(loadTexture);
  checkEnabled_ = true;
}

void RoomItem::SetPool(RoomViewsPool* viewPool, engine::ui::RectTransform* rect) {
  pool = viewPool;
  rootRect = rect;
  checkEnabled_ = true;
  // Borrows at once when the tile is already in view instead of waiting for the next Check.
  if (WithinRect()) InitItemFromPool();
}

void RoomItem::SetActive(bool active) {
  // Backup projects stay hidden whatever is asked here; SetActiveByFilter does not apply this
  // rule.
  if (LocationType == ProjectLocationType::Backup) {
    GetSceneObject().SetActive(false);
    return;
  }
  GetSceneObject().SetActive(active);
  if (active) InitItemFromPool();
}

void RoomItem::SetActiveByFilter(bool active) {
  GetSceneObject().SetActive(active);
  if (active) InitItemFromPool();
}

bool RoomItem::WithinRect() const {
  if (!rootRect.Exists()) return false;
  // Tests one point, the tile's own position, in the viewport's local space; the tile's size plays
  // no part.
  const engine::Vector3 local = rootRect->GetSceneObject().GetTransform().InverseTransformPoint(
      GetSceneObject().GetTransform().GetPosition());
  return rootRect->GetRect().Contains({local.x, local.y});
}

void RoomItem::InitItemFromPool() {
  // A tile holds at most one view, so repeated calls change nothing.
  if (!pool || roomPoolItem.Exists()) return;
  RoomItemPool* view = pool->Borrow<RoomItemPool>();
  if (!view) return;
  view->GetSceneObject().GetTransform().SetParent(&GetSceneObject().GetTransform(), false);
  roomPoolItem = view;
  auto* viewRect = engine::ui::RectTransform::Of(view->GetSceneObject());
  if (auto* own = engine::ui::RectTransform::Of(GetSceneObject()); own && viewRect) {
    viewRect->SetAnchoredPosition({0, 0});
    viewRect->SetSizeDelta(own->GetRect().size());
  }
  view->GetSceneObject().GetTransform().SetLocalPosition({0, 0, 0});
  background = view->background;
  roomName = view->roomName;
  icon = view->icon;
  rawIcon = view->rawIcon;
  cloud = view->cloud;
  cloudOff = view->cloudOff;
  template_ = view->template_;
  delete_ = view->delete_;
  saveToDiskButton = view->saveToDiskButton;
  InitItem();
  engine::Handle<RoomItem> self(this);
  view->onSelect = [self] {
    if (self.Exists()) self->OnLoad();
  };
  view->onDelete = [self] {
    if (self.Exists()) self->OnDelete();
  };
  view->onSaveToDisk = [self] {
    if (self.Exists()) self->OnSaveToDisk();
  };
}

// Empties the picture widgets before letting go of them; otherwise SetDefaultTexture would find
// this tile's picture in the view's next holder and keep it. The tile's own tex stays for the next
// borrowing.
void RoomItem::ReleaseTexture() {
  if (rawIcon.Exists()) rawIcon->SetTexture({}, {0, 0});
  if (icon.Exists()) icon->SetSprite(nullptr);
  background = {};
  roomName = {};
  icon = {};
  rawIcon = {};
  cloud = cloudOff = template_ = delete_ = saveToDiskButton = {};
}

void RoomItem::DeleteItemPool(bool resetParent) {
  (void)resetParent;
  RoomItemPool* view = roomPoolItem.Get();
  if (!view) return;
  ReleaseTexture();
  // The callbacks lead to this tile, so they are cleared before another tile can get the view.
  view->onSelect = view->onDelete = view->onSaveToDisk = nullptr;
  roomPoolItem = {};
  if (pool) pool->Return(&view->GetSceneObject());
}

void RoomItem::TestFillAttributes() {
  planAttributes_["Комнат"] = {"2"};
  planAttributes_["Тип"] = {"Квартира"};
}

void RoomItem::Check() {
  if (!WithinRect()) {
    DeleteItemPool(true);
    return;
  }
  InitItemFromPool();
  if (!haveTexture_ && onLoadTexture) {
    // Set before the call, so the icon is requested once even if the answer is slow or fails.
    haveTexture_ = true;
    onLoadTexture(ProjectId, this);
  }
  if (onLoadLocatTexture) onLoadLocatTexture(roomTitle, this);
}

void RoomItem::OnUpdate() {
  if (!checkEnabled_) return;
  const float now = engine::Time::GetTime();
  // lastUpdate starts at -1000, so the first check is due at once; with updateRate 1, a check at
  // 5.0 s is followed by one at 6.0 s or later.
  if (now - lastUpdate < updateRate) return;
  lastUpdate = now;
  Check();
}

// Hands a view still on loan back to the pool, with its callbacks cleared.
void RoomItem::OnDestroy() {
  if (roomPoolItem.Exists() && pool) {
    RoomItemPool* view = roomPoolItem.Get();
    view->onSelect = view->onDelete = view->onSaveToDisk = nullptr;
    pool->Return(&view->GetSceneObject());
  }
  roomPoolItem = {};
}

}  // namespace DuduverudIzeriv
