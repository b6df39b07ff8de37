/*
 * Turns PNG bytes into textures and sprites and shows them on one of two pages, the tiles or a
 * single room. AddTile records each sprite under its key and builds its tile; ShowRoom later picks
 * from those recorded sprites by key, so no picture is decoded twice. ShowRoom and ShowTiles swap
 * the active page and point the scroller at it. Clear goes back to the tiles page first and then
 * empties both pages and the sprite list.
 */
#include "ui/panels/HousePlanView.h"

#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace DuduverudIzeriv {

void HousePlanView::Set2DScreenshot(const Bytes& floorImage) { AddTile(kFloorKey, floorImage); }

void HousePlanView::FillPlanView(const std::vector<std::pair<std::string, Bytes>>& screenshots) {
  for (const auto& [key, png] : screenshots) AddTile(key, png);
}

// ShowTiles comes first so that the scroller and the back button no longer refer to a room whose
// pictures are about to go. The tile loops skip handles whose objects are already destroyed, and
// the lists are emptied after the loops have used them.
void HousePlanView::Clear() {
  ShowTiles();
  if (HousePlanViewItem* room = roomView.Get()) room->Clear();
  sprites.clear();
  // Out of the layout at once: tiles added in the same frame take the first places.
  auto takeAway = [](engine::SceneObject& tile) {
    tile.SetActive(false);
    tile.GetTransform().SetParent(nullptr, false);
    engine::Object::Destroy(&tile);
  };
  for (const auto& tile : tiles_)
    if (engine::ui::RawImage* image = tile.Get()) takeAway(image->GetSceneObject());
  for (const auto& view : items_)
    if (WallPlanItemView* itemView = view.Get()) takeAway(itemView->GetSceneObject());
  tiles_.clear();
  items_.clear();
  // With no tilesParent set, the tiles were children of this object and no rebuild is requested
  // here.
  if (engine::Transform* parent = tilesParent.Get())
    if (auto* parentRect = engine::ui::RectTransform::Of(parent->GetSceneObject()))
      engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*parentRect);
}

// Without a room page nothing changes, and ShownRoom stays as it was. A room that matches no key
// still opens, with the floor plan alone.
void HousePlanView::ShowRoom(const std::string& room) {
  HousePlanViewItem* view = roomView.Get();
  if (!view) return;
  std::shared_ptr<engine::ui::Sprite> floor;
  std::vector<std::shared_ptr<engine::ui::Sprite>> walls;
  for (const auto& [key, sprite] : sprites) {
    // The floor key is tested first, so it is not taken for a wall. If several entries have this
    // key, the last one added is shown.
    if (key == kFloorKey)
      floor = sprite;
    else if (key.substr(0, key.find('_')) == room)
      walls.push_back(sprite);
  }
  // FillItem appends to the images it finds, so the walls of the room shown before must be removed
  // first.
  view->Clear();
  view->FillItem(std::move(floor), walls);
  shownRoom_ = room;
  if (engine::Transform* tiles = tilesParent.Get()) tiles->GetSceneObject().SetActive(false);
  engine::SceneObject& page = view->GetSceneObject();
  page.SetActive(true);
  if (engine::SceneObject* back = backButton.Get()) back->SetActive(true);
  if (auto* pageRect = engine::ui::RectTransform::Of(page)) {
    engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*pageRect);
    pageRect->SetAnchoredPosition({0, 0});  // its top in view
    // The scroller holds a single content rectangle, so it has to follow the visible page;
    // ShowTiles sets it back.
    if (engine::ui::ScrollRect* scroller = scroll.Get()) scroller->content = pageRect;
  }
}

void HousePlanView::ShowTiles() {
  shownRoom_.clear();
  if (HousePlanViewItem* view = roomView.Get()) view->GetSceneObject().SetActive(false);
  if (engine::SceneObject* back = backButton.Get()) back->SetActive(false);
  engine::Transform* tiles = tilesParent.Get();
  // The room page and the back button are already hidden by now, so a view without a tiles parent
  // still leaves the room.
  if (!tiles) return;
  tiles->GetSceneObject().SetActive(true);
  if (engine::ui::ScrollRect* scroller = scroll.Get()) scroller->content = engine::ui::RectTransform::Of(tiles->GetSceneObject());
}

// Reads the plain pictures alone: tiles copied from the template are kept in items_ and do not
// appear in this result.
std::vector<engine::ui::RawImage*> HousePlanView::Tiles() const {
  std::vector<engine::ui::RawImage*> live;
  for (const auto& tile : tiles_) {
    if (engine::ui::RawImage* image = tile.Get()) live.push_back(image);
  }
  return live;
}

namespace {

// A sprite covering the whole texture, pivot at its centre.
std::shared_ptr<engine::ui::Sprite> WholeTextureSprite(engine::Texture2D* texture) {
  // The size is read from the texture itself, so the rectangle covers it whole: a 256 by 256
  // texture gives the rectangle 0, 0, 256, 256.
  const engine::Vector2 size(static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
  return engine::ui::Sprite::Create(texture, size, engine::Rect(0, 0, size.x, size.y), {0.5f, 0.5f});
}

}  // namespace

void WallPlanItemView::InitIcon(engine::Texture2D* texture) {
  engine::ui::Image* image = icon.Get();
  if (!image || !texture) return;
  image->SetSprite(WholeTextureSprite(texture));
}

// The copied handles still refer to the template's icon and buttons; remapping turns them to the
// matching objects of the copy.
void WallPlanItemView::OnCloned(const engine::CloneMap& map) {
  icon = map.Remap(icon);
  hide = map.Remap(hide);
  del = map.Remap(del);
}

void HousePlanViewItem::FillItem(std::shared_ptr<engine::ui::Sprite> floorSprite,
                                 const std::vector<std::shared_ptr<engine::ui::Sprite>>& wallSprites) {
  if (engine::ui::Image* floor = floorPlan.Get()) floor->SetSprite(std::move(floorSprite));
  engine::Transform* parent = wallsView.Get();
  // The floor image is set before this check, so a page without a walls parent still shows the
  // plan.
  if (!parent) return;
  for (const auto& sprite : wallSprites) {
    engine::SceneObject& object = engine::ui::CreateUIObject("WallImage", parent);
    engine::ui::RectTransform::Of(object)->SetSizeDelta({256, 256});
    auto* image = object.AddComponent<engine::ui::Image>();
    image->SetSprite(sprite);
    // Remembered so that Clear can find and remove this image; an image missing from the list
    // would stay on the page when the next room is shown.
    images.emplace_back(image);
  }
}

void HousePlanViewItem::Clear() {
  // Out of the walls' layout at once: images filled in the same frame take the first places.
  for (const auto& image : images)
    if (engine::ui::Image* shown = image.Get()) {
      engine::SceneObject& object = shown->GetSceneObject();
      object.SetActive(false);
      object.GetTransform().SetParent(nullptr, false);
      engine::Object::Destroy(&object);
    }
  images.clear();
  // Dropping the sprite also releases this page's share in it; the view's own list may still hold
  // it.
  if (engine::ui::Image* floor = floorPlan.Get()) floor->SetSprite(nullptr);
}

// The sprite is recorded before the tile is built, in both branches, so ShowRoom finds the picture
// whichever kind of tile shows it.
void HousePlanView::AddTile(const std::string& name, const Bytes& png) {
  engine::Texture2D* texture = engine::Texture2D::Create(256, 256, engine::TextureFormat::RGBA32, false);
  texture->SetName(name);
  texture->LoadImage(png);  // a broken picture is logged and leaves the texture blank
  // Made after the load, so that the sprite takes the size the texture has at that point.
  sprites.emplace_back(name, WholeTextureSprite(texture));
  engine::Transform* parent = tilesParent.IsNull() ? &GetTransform() : tilesParent.Get();
  if (const WallPlanItemView* templateItem = item.Get()) {
    engine::SceneObject* copy = engine::SceneObject::Instantiate(templateItem->GetSceneObject(), parent);
    copy->SetName(name);
    // The copy is switched on explicitly, so the template itself can stay inactive in the scene.
    copy->SetActive(true);
    if (auto* view = copy->GetComponent<WallPlanItemView>()) {
      view->InitIcon(texture);
      items_.emplace_back(view);
    }
    // A wall's tile opens its room.
    if (const std::size_t cut = name.find('_'); cut != std::string::npos && roomView.Exists()) {
      // The click can come long after this call, so the listener holds a handle and checks it
      // instead of keeping a raw pointer.
      const engine::Handle<HousePlanView> self(this);
      copy->AddComponent<engine::ui::Button>()->onClick.AddListener([self, room = name.substr(0, cut)] {
        if (self.Exists()) self->ShowRoom(room);
      });
    }
    // The tiles' layout (a grid, a list) places the new one.
    if (auto* parentRect = engine::ui::RectTransform::Of(parent->GetSceneObject()))
      engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*parentRect);
    return;
  }
  engine::SceneObject& object = engine::ui::CreateUIObject(name, parent);
  auto* image = object.AddComponent<engine::ui::RawImage>();
  image->SetTexture(texture, engine::Vector2(static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())));
  tiles_.emplace_back(image);
}

}  // namespace DuduverudIzeriv
