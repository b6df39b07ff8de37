/*
 * Loads an item's icon when it comes into view and lets it go when it leaves. With a root
 * rectangle, OnUpdate compares the icon's position with it and CheckInsideRect acts on each
 * change; without one, Init loads at once. LoadTexture asks the shared loader, whose callback
 * hands a cache entry to SetTexture. Several items can show one entry, so each registers its scene
 * object in assignToObjects, and DropUser decides whether the entry can be given up.
 */
#include "ui/catalog/ItemSpriteLoader.h"

#include <algorithm>
#include <iterator>

#include "content/TexturesLoader.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"

namespace DuduverudIzeriv {

namespace {

engine::Vector2 SizeOf(const engine::ui::RectTransform& rect) {
  const engine::Rect r = rect.GetRect();
  return {r.width, r.height};
}

void SetSize(engine::ui::RectTransform& rect, engine::Vector2 size) {
  rect.SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, size.x);
  rect.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, size.y);
}

// One axis is enough: 120 × 80 counts as larger than 100 × 100.
bool Larger(engine::Vector2 a, engine::Vector2 b) { return a.x > b.x || a.y > b.y; }

engine::Vector2 Div(engine::Vector2 v, float d) { return {v.x / d, v.y / d}; }

}  // namespace

void ItemSpriteLoader::Init(engine::ui::RectTransform* root, const std::string& address, engine::ui::Image* image) {
  rootRect = root;
  url = address;
  icon = image;
  // Without a root there is nothing to watch, so the texture is requested now and the component's
  // updates are switched off.
  if (!root) {
    LoadTexture();
    SetEnabled(false);
  }
}

void ItemSpriteLoader::Init(engine::ui::RectTransform* root, const std::string& address, engine::ui::RawImage* image) {
  rootRect = root;
  url = address;
  rawImage = image;
  if (!root) {
    LoadTexture();
    SetEnabled(false);
  }
}

engine::ui::Graphic* ItemSpriteLoader::IconGraphic() const {
  if (engine::ui::Image* image = icon.Get()) return image;
  return rawImage.Get();
}

// Tests only the position point of the graphic, in the root's local space, so an icon partly in
// view counts as outside once that point has left.
bool ItemSpriteLoader::IsInsideRect() const {
  engine::ui::Graphic* graphic = IconGraphic();
  engine::ui::RectTransform* root = rootRect.Get();
  if (!graphic || !root) return false;
  const engine::Vector3 world = graphic->GetTransform().GetPosition();
  const engine::Vector3 local = root->GetTransform().InverseTransformPoint(world);
  return root->GetRect().Contains({local.x, local.y});
}

void ItemSpriteLoader::OnUpdate() {
  if (rootRect.Exists())
    CheckInsideRect(IsInsideRect());
  else
    InsideRect = true;
}

// Only the flag is cleared; the request itself is not cancelled, and its callback can still
// deliver the texture.
void ItemSpriteLoader::OnDisable() { textureIsLoading = false; }

void ItemSpriteLoader::CheckInsideRect(bool inside) {
  // Work is done only on a change, so staying inside or outside costs no loads or deletions per
  // frame.
  if (inside == InsideRect) return;
  InsideRect = inside;
  if (inside) {
    if (!texture.Exists() && !textureIsLoading) LoadTexture();
    if (hideIconOutsideRect) {
      if (engine::ui::Graphic* graphic = IconGraphic()) graphic->SetEnabled(true);
      if (engine::ui::RawImage* raw = rawImage.Get(); raw && texture.Exists())
        raw->SetTexture(texture, {static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())});
    }
    return;
  }
  if (!texture.Exists()) return;
  // Hiding keeps the texture for a quick return; otherwise the icon is dropped and loaded again on
  // the next entry.
  if (hideIconOutsideRect) {
    if (engine::ui::Graphic* graphic = IconGraphic()) graphic->SetEnabled(false);
  } else {
    DeleteIcon();
  }
}

// Removes this item and users already destroyed, which would otherwise keep the entry in use.
// Returns true when nobody is left.
bool ItemSpriteLoader::DropUser(TextureContainer& entry) {
  auto& users = entry.assignToObjects;
  const engine::SceneObject* self = &GetSceneObject();
  users.erase(std::remove_if(users.begin(), users.end(),
                             [&](const engine::Handle<engine::SceneObject>& user) {
                               return !user.Exists() || user.Get() == self;
                             }),
              users.end());
  return users.empty();
}

void ItemSpriteLoader::DeleteIcon() {
  if (!texture.Exists() || !TexturesLoader::Instance()) return;
  // Keeps hold of the texture after the member is reset, for the destruction below.
  engine::Handle<engine::Texture2D> shown = texture;
  texture.Reset();
  if (engine::ui::Image* image = icon.Get(); image && image->GetSprite()) image->SetSprite(nullptr);
  TextureContainer* entry = textureConteiner.Get();
  // With items A and B on one entry, A leaving gives false and the texture stays; B leaving gives
  // true. An item without an entry counts as the last user.
  const bool lastUser = !entry || DropUser(*entry);
  if (engine::ui::RawImage* raw = rawImage.Get(); raw && raw->GetTexture().Exists()) {
    raw->SetTexture({}, {});
    // Other items may show the same cached texture; it is freed only by its last user.
    if (lastUser) engine::Object::DestroyImmediate(shown.Get());
  }
  if (entry && lastUser) entry->isShowing = false;
}

void ItemSpriteLoader::LoadTexture() {
  // A texture already known to be missing is not requested again while this entry is held.
  if (TextureContainer* entry = textureConteiner.Get(); entry && entry->TextureNotFound()) return;
  TexturesLoader* loader = TexturesLoader::Instance();
  if (!loader) {
    engine::Log::Error("No texture loader for the icon " + url);
    return;
  }
  // Set before the request, so that a callback arriving during the call can clear it.
  textureIsLoading = true;
  if (engine::SceneObject* indicator = progressIndicator.Get()) indicator->SetActive(true);
  // The callback holds a handle instead of a plain pointer, because the item may be destroyed
  // while the texture loads.
  engine::Handle<ItemSpriteLoader> self = this;
  loader->LoadTexture(
      url,
      [self](TextureContainer* entry) {
        if (ItemSpriteLoader* loader = self.Get()) loader->SetTexture(entry);
      },
      false, true, TextureSettings ? &*TextureSettings : nullptr);
}

void ItemSpriteLoader::SetIconTextureSettings() {
  // The type name is qualified because the member TextureSettings hides it here. The settings
  // affect only loads started afterwards.
  DuduverudIzeriv::TextureSettings settings;
  settings.enableMipMaps = false;
  settings.markNonReadable = false;
  settings.overrideTextureFormat = true;
  TextureSettings = settings;
}

void ItemSpriteLoader::SetTexture(TextureContainer* entry) {
  if (!entry) return;
  if (engine::ui::Graphic* graphic = IconGraphic()) graphic->SetEnabled(true);
  if (engine::SceneObject* indicator = progressIndicator.Get()) indicator->SetActive(false);
  textureConteiner = entry;
  texture = entry->texture.As<engine::Texture2D>();
  if (engine::Texture2D* tex = texture.Get()) {
    const float w = static_cast<float>(tex->GetWidth()), h = static_cast<float>(tex->GetHeight());
    LoadedTextureSize = {w, h};
    if (engine::ui::Image* image = icon.Get()) {
      // A texture smaller than the square gives the whole texture.
      const float sw = useTextureSize ? w : std::min(w, static_cast<float>(size));
      // With size at 256, a 512 × 200 texture gives a 256 × 200 sprite taken from its origin.
      const float sh = useTextureSize ? h : std::min(h, static_cast<float>(size));
      image->SetSprite(engine::ui::Sprite::Create(texture, {w, h}, engine::Rect(0, 0, sw, sh), {0, 0}));
    } else if (engine::ui::RawImage* raw = rawImage.Get()) {
      raw->SetTexture(texture, {w, h});
      if (useTextureSize) raw->SetNativeSize();
    }
    auto& users = entry->assignToObjects;
    engine::SceneObject* self = &GetSceneObject();
    // An item that receives the same entry again is listed once.
    if (std::none_of(users.begin(), users.end(), [&](const auto& u) { return u.Get() == self; }))
      users.emplace_back(self);
  }
  textureIsLoading = false;
  entry->isShowing = true;
  // Raised even when the entry holds no texture, so listeners should check GetTexture.
  onTextureLoaded.Invoke();
  if (NativeSizeWithCorrection && GetSceneObject().ActiveInHierarchy()) StartTask(CorrectIconSize());
}

// Takes the picture off the graphic and leaves the entry's user list, but destroys nothing.
// Forgetting the entry also lets LoadTexture ask again after a missing texture.
void ItemSpriteLoader::ResetTexture() {
  if (engine::ui::RawImage* raw = rawImage.Get()) raw->SetTexture({}, {});
  if (engine::ui::Image* image = icon.Get()) image->SetSprite(nullptr);
  if (TextureContainer* entry = textureConteiner.Get()) DropUser(*entry);
  texture.Reset();
  textureConteiner.Reset();
}

void ItemSpriteLoader::ReleaseTexture() {
  TextureContainer* entry = textureConteiner.Get();
  if (!entry) return;
  // Only the last user lets the loader free the entry; other items keep showing it.
  if (!DropUser(*entry)) return;
  entry->isUsing = false;
  entry->isShowing = false;
  entry->isLoading = false;
}

// Reads the cache entry, not the texture member, so it can still return a texture after DeleteIcon
// has emptied that member.
engine::Texture2D* ItemSpriteLoader::GetTexture() const {
  TextureContainer* entry = textureConteiner.Get();
  return entry ? entry->texture.As<engine::Texture2D>().Get() : nullptr;
}

std::optional<std::vector<std::uint8_t>> ItemSpriteLoader::GetTextureBytes() const {
  engine::Texture2D* tex = GetTexture();
  if (!tex) return std::nullopt;
  return tex->EncodeToPNG();
}

bool ItemSpriteLoader::IsLoadedOrLoading() const { return GetTexture() != nullptr || textureIsLoading; }

// Replaces all earlier listeners; an empty callback just removes them.
void ItemSpriteLoader::SetTextureLoadedCallback(std::function<void()> callbck) {
  onTextureLoaded.Clear();
  if (callbck) onTextureLoaded.Add(std::move(callbck));
}

void ItemSpriteLoader::SetTextureSize(engine::Vector2 newSize) {
  if (!texture.Exists()) return;
  engine::ui::Graphic* graphic = rawImage.Exists() ? static_cast<engine::ui::Graphic*>(rawImage.Get()) : icon.Get();
  if (!graphic) return;
  engine::ui::RectTransform& rect = graphic->GetRectTransform();
  // With both anchors at the centre, the size delta is the icon's actual size, whatever the parent
  // measures.
  rect.SetAnchorMin({0.5f, 0.5f});
  rect.SetAnchorMax({0.5f, 0.5f});
  rect.SetSizeDelta(newSize);
}

// Starts at the texture's own size and shrinks once per frame until the icon fits its parent. The
// handles are tested after each wait, since either object may be destroyed meanwhile.
engine::Task ItemSpriteLoader::CorrectIconSize() {
  engine::Handle<engine::ui::Graphic> graphic =
      rawImage.Exists() ? engine::Handle<engine::ui::Graphic>(rawImage.Get()) : engine::Handle<engine::ui::Graphic>(icon.Get());
  if (!graphic.Exists()) co_return;
  engine::Handle<engine::ui::RectTransform> rect = &graphic->GetRectTransform();
  engine::Handle<engine::ui::RectTransform> parent = rect->GetParentRectTransform();
  SetSize(*rect, LoadedTextureSize);
  co_await engine::NextFrame();
  if (!rect.Exists() || !parent.Exists()) co_return;
  const engine::Vector2 native = SizeOf(*rect);
  // Each step is a fraction of the native size, not of the step before. A 400 × 400 icon in a 200
  // × 200 parent goes to about 308, 267 and 200, then stops. The last step, 160 here, is not
  // checked, so an icon over 2.5 times its parent stays larger.
  const engine::Vector2 steps[] = {Div(native, 1.3f), Div(native, 1.5f), native * 0.5f, Div(native, 2.5f)};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    if (!Larger(SizeOf(*rect), SizeOf(*parent))) co_return;
    SetSize(*rect, steps[i]);
    if (i + 1 < std::size(steps)) {
      co_await engine::NextFrame();
      if (!rect.Exists() || !parent.Exists()) co_return;
    }
  }
}

}  // namespace DuduverudIzeriv
