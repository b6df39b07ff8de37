/*
 * Runs a catalog tile that shows a picture or a colour and, when given a pool, borrows its visual
 * parts from it while it is in view. The set-up methods store the address, title, marks and
 * callbacks in the tile itself, so that a borrowed visual can be dressed from them at any time.
 * OnUpdate then steps through UpdateVisibility: in view, the tile takes a visual, restores its
 * look and loads a missing picture; out of view, it lets go of the picture and returns the visual.
 * Loaded containers arrive in SetTexture, and the tile marks them as showing or in use through
 * their flags.
 */
#include "materials/textures/TextureItem.h"

#include <utility>

#include "content/TextureContainer.h"
#include "content/TexturesLoader.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "materials/textures/DragTextureController.h"

namespace DuduverudIzeriv {

/* THE POOL */

TextureItemPoolList::TextureItemPoolList(engine::SceneObject& visualTemplate, engine::SceneObject& parent, int batch)
    : template_(&visualTemplate), parent_(&parent), batch_(batch > 0 ? batch : 1) {
  MakeBatch();
}

// Adds batch_ inactive copies of the template to the free list. A copy without a TextureItemPool
// component is not entered, and with the template or the parent gone nothing is made.
void TextureItemPoolList::MakeBatch() {
  if (!template_.Exists() || !parent_.Exists()) return;
  for (int i = 0; i < batch_; ++i) {
    engine::SceneObject* copy = engine::SceneObject::Instantiate(*template_, &parent_->GetTransform());
    copy->SetActive(false);
    if (auto* visual = copy->GetComponent<TextureItemPool>()) {
      free_.emplace_back(visual);
      ++made_;
    }
  }
}

// Takes the visual returned last and grows the pool when none is free: with a batch of 10, the
// eleventh Get in a row makes ten more and leaves nine free. Visuals destroyed in the meantime are
// dropped first, so the handle taken from the list is a live one. Null means that no visual could
// be made.
TextureItemPool* TextureItemPoolList::Get() {
  std::erase_if(free_, [](const engine::Handle<TextureItemPool>& v) { return !v.Exists(); });
  if (free_.empty()) MakeBatch();
  if (free_.empty()) return nullptr;
  TextureItemPool* visual = free_.back().Get();
  free_.pop_back();
  visual->GetSceneObject().SetActive(true);
  return visual;
}

// A visual must come back once per Get. The list is not searched for duplicates, and a second
// entry would give the same visual to two tiles; ReturnPoolItem clears its handle before calling
// this.
void TextureItemPoolList::Return(TextureItemPool* visual) {
  if (!visual) return;
  visual->GetSceneObject().SetActive(false);
  if (parent_.Exists()) visual->GetTransform().SetParent(&parent_->GetTransform(), false);
  free_.emplace_back(visual);
}

/* SET-UP */

namespace {

std::shared_ptr<engine::ui::Sprite> SpriteOf(engine::Texture* picture) {
  if (!picture) return nullptr;
  return engine::ui::Sprite::Create(engine::Handle<engine::Object>(picture),
                                    {static_cast<float>(picture->GetWidth()), static_cast<float>(picture->GetHeight())},
                                    {0, 0, 128, 128}, {0, 0});
}

}  // namespace

// A picture still being loaded counts too, so the answer does not flip to false while a load is
// under way.
bool TextureItem::IsTexture() const {
  const TextureContainer* tc = textureConteiner.Get();
  return (tc && (tc->texture.Exists() || tc->isLoading)) || texture.Exists() || textureIsLoading;
}

// The flags are kept beside the objects because a pooled tile has no marks while out of view;
// InitItemFromPool applies them to the next visual.
void TextureItem::SetMarks(bool showDelete, bool showEdit) {
  deleteIconActive = showDelete;
  editIconActive = showEdit;
  if (engine::SceneObject* d = deleteIcon.Get()) d->SetActive(showDelete);
  if (engine::SceneObject* e = editIcon.Get()) e->SetActive(showEdit);
}

void TextureItem::SetItem(const std::string& address, const std::string& name, engine::ui::RectTransform* root,
                          OnContainer onSelect, bool users, bool local, const std::string& subcatalogName) {
  GetSceneObject().SetName(name);
  // A texture that is both the user's and local is addressed by its name: with both flags, "brick"
  // becomes the url, while one flag alone keeps `address`.
  url = users && local ? name : address;
  rootRect = root;
  onSelectTextureContainer = std::move(onSelect);
  isUsers = users;
  isLocal = local;
  subcatalog = subcatalogName;
  useColor = false;
  const bool own = !name.empty() && (users || local);
  SetMarks(own, own);
  titleText = name;
  if (title.Exists()) title->SetText(name);
}

void TextureItem::SetItem(const engine::Color& color, const std::string& name, OnColor onSelect, bool canDelete,
                          const std::string& subcatalogName) {
  GetSceneObject().SetName(name);
  SetMarks(canDelete, false);
  titleText = name;
  if (title.Exists()) title->SetText(name);
  textureColor = color;
  onSelectColor = std::move(onSelect);
  subcatalog = subcatalogName;
  useColor = true;
  if (TexturesLoader* loader = TexturesLoader::Instance()) {
    // The callback holds a handle, not `this`, because the tile may be gone by the time the
    // container arrives.
    const engine::Handle<TextureItem> self(this);
    loader->LoadTextureColor(name, color, [self](TextureContainer* tc) {
      if (self.Exists()) self->SetTexture(tc);
    });
  }
  SetIcon(color);
}

void TextureItem::SetPresetColor(const engine::Color& color, const std::string& colorName, OnColor onSelect) {
  GetSceneObject().SetName(colorName);
  // An empty url keeps UpdateVisibility from loading a picture for a colour tile.
  url.clear();
  SetIcon(color);
  textureColor = color;
  titleText = colorName;
  if (title.Exists()) title->SetText(colorName);
  onSelectColor = std::move(onSelect);
  useColor = true;
}

void TextureItem::SetItem(engine::Texture* picture, const std::string& pictureUrl, const std::string& textureName,
                          OnPicture onSelect, bool local, bool users, const std::string& subcatalogName) {
  const std::string shown = textureName.empty() && picture ? picture->GetName() : textureName;
  GetSceneObject().SetName(shown);
  url = pictureUrl;
  onSelectTexture = std::move(onSelect);
  isLocal = local;
  isUsers = users;
  subcatalog = subcatalogName;
  useColor = false;
  titleText = shown;
  if (title.Exists()) title->SetText(shown);
  SetMarks(local || users, local || users);
  // A tile set up without a picture stands for "no texture": OnSelect may then pass null to the
  // callback.
  enableNulltexture = picture == nullptr;
  if (picture) {
    texture = picture;
    SetIcon(picture);
  }
  if (TexturesLoader* loader = TexturesLoader::Instance()) textureConteiner = loader->GetTextureContainer(picture);
}

void TextureItem::SetPresetUrl(const std::string& textureUrl, const std::string& textureName, OnPicture onSelect,
                               engine::ui::RectTransform* root) {
  GetSceneObject().SetName(textureName);
  SetMarks(false, false);
  // Nothing is loaded here; the picture is fetched when a visibility step finds the tile in view.
  url = textureUrl;
  titleText = textureName;
  if (title.Exists()) title->SetText(textureName);
  onSelectTexture = std::move(onSelect);
  enableNulltexture = false;
  useColor = false;
  rootRect = root;
}

void TextureItem::SetAsLocal(bool local) {
  isLocal = local;
  editIconActive = local;
  if (engine::SceneObject* e = editIcon.Get()) e->SetActive(local);
}

void TextureItem::SetCallbacks(std::function<void(const std::string&, TextureItem*)> onDelete,
                               std::function<void(const std::string&, const std::string&, bool)> onEdit,
                               std::function<void()> onAdd) {
  // Delete and edit handlers are replaced in every case, so a null argument clears them. A null
  // `onAdd` keeps the add handler already set.
  onDeleteTexture = {};
  if (onDelete) onDeleteTexture.Add(std::move(onDelete));
  onEditTexture = {};
  if (onEdit) onEditTexture.Add(std::move(onEdit));
  if (onAdd) {
    onAddTexture = {};
    onAddTexture.Add(std::move(onAdd));
  }
}

void TextureItem::ResetCallbacks() {
  onSelectTextureContainer = nullptr;
  onSelectTexture = nullptr;
  onSelectColor = nullptr;
}

/* LOOK */

void TextureItem::SetIcon(engine::Texture* picture) {
  // The raw image takes precedence and accepts null, which clears it. The sprite branch leaves its
  // image alone when there is no picture.
  if (engine::ui::RawImage* raw = rawImage.Get()) {
    raw->SetTexture(engine::Handle<engine::Object>(picture),
                    picture ? engine::Vector2{static_cast<float>(picture->GetWidth()), static_cast<float>(picture->GetHeight())}
                            : engine::Vector2{0, 0});
    raw->SetEnabled(true);
  } else if (picture && icon.Exists()) {
    icon->SetSprite(SpriteOf(picture));
  }
}

void TextureItem::SetIcon(const engine::Color& color) {
  // Tints the visual at hand and nothing else. A colour that has to survive a change of visual
  // must also be in textureColor, which ApplyLook reads.
  if (engine::ui::RawImage* raw = rawImage.Get())
    raw->SetColor(color);
  else if (engine::ui::Image* image = icon.Get())
    image->SetColor(color);
}

engine::Color TextureItem::GetColor() const {
  if (const engine::ui::RawImage* raw = rawImage.Get()) return raw->GetColor();
  if (const engine::ui::Image* image = icon.Get()) return image->GetColor();
  return textureColor;
}

void TextureItem::SetPreview(const std::string& previewAddress) {
  previewUrl = previewAddress;
  TexturesLoader* loader = TexturesLoader::Instance();
  if (!loader || previewAddress.empty()) return;
  const engine::Handle<TextureItem> self(this);
  // Raised before the call, so that a callback run inside LoadTexture can lower it for good.
  previewIsLoading = true;
  loader->LoadTexture(
      previewAddress,
      [self](TextureContainer* tc) {
        if (!self.Exists()) return;
        self->previewIsLoading = false;
        if (!tc) return;
        self->previewContainer = tc;
        tc->isShowing = true;
        // A preview that could not be read leaves the tile's own picture shown.
        if (engine::Texture* shown = self->ShownPicture()) self->SetIcon(shown);
      },
      false, false, nullptr);
}

void TextureItem::SetPreview(engine::Texture* preview) {
  if (!preview) return;
  previewTexture = preview;
  SetIcon(preview);
}

void TextureItem::SetActiveProgressIndicator(bool active) {
  if (engine::SceneObject* p = progressIndicator.Get()) p->SetActive(active);
}

void TextureItem::ShowFullTitle() {
  if (!title.Exists()) return;
  if (auto* fitter = title->GetSceneObject().GetComponent<engine::ui::ContentSizeFitter>()) fitter->SetEnabled(true);
}

void TextureItem::HideFullTitle() {
  if (!title.Exists()) return;
  if (auto* fitter = title->GetSceneObject().GetComponent<engine::ui::ContentSizeFitter>()) fitter->SetEnabled(false);
  // The fitter has changed the height, so the stored one is put back with the width kept. A stored
  // height of 0 means there is none to restore.
  if (defaultTitleHeight != 0)
    if (auto* rect = engine::ui::RectTransform::Of(title->GetSceneObject()))
      rect->SetSizeDelta({rect->GetSizeDelta().x, defaultTitleHeight});
}

/* POOL AND VISIBILITY */

void TextureItem::SetPool(TextureItemPoolList* itemsPool, engine::ui::RectTransform* root) {
  pool = itemsPool;
  // The root has to be set before CreatePoolItem, whose visibility test needs it. A tile already
  // in view gets its visual at once instead of at the next step.
  rootRect = root;
  CreatePoolItem();
}

void TextureItem::CreatePoolItem() {
  if (IsVisible()) InitItemFromPool();
}

bool TextureItem::IsVisible() const {
  const engine::ui::RectTransform* root = rootRect.Get();
  // Without a root the tile counts as out of view. OnUpdate and OnEnable test the root themselves
  // first, so a tile that has none is not treated as hidden there.
  if (!root) return false;
  // The tile's middle: a tile placed by its top corner has that corner on the view's top edge in
  // the first row, which the edge test leaves outside.
  engine::Vector3 at = GetTransform().GetPosition();
  if (const engine::ui::RectTransform* own = engine::ui::RectTransform::Of(GetSceneObject())) {
    const engine::Vector2 middle = own->GetRect().center();
    at = GetTransform().TransformPoint({middle.x, middle.y, 0});
  }
  // The point is brought into the root's own space because GetRect is expressed in it. One point
  // decides: a tile scrolled more than halfway past an edge is out of view.
  const engine::Vector3 local = root->GetTransform().InverseTransformPoint(at);
  return root->GetRect().Contains({local.x, local.y});
}

engine::Texture* TextureItem::ShownPicture() const {
  // A preview handed over as a texture comes first, then the picture of a loaded preview, then the
  // tile's own texture.
  if (previewTexture.Exists()) return previewTexture.Get();
  if (const TextureContainer* preview = previewContainer.Get())
    if (auto* picture = dynamic_cast<engine::Texture*>(preview->texture.Get())) return picture;
  return texture.Get();
}

void TextureItem::RestoreLook() {
  if (!texture.Exists())
    if (TextureContainer* tc = textureConteiner.Get(); tc && tc->texture.Exists()) {
      // DeleteIcon drops the tile's handle but keeps the container, so a picture the container
      // still holds is taken back here without a new load.
      texture = dynamic_cast<engine::Texture*>(tc->texture.Get());
      tc->isShowing = true;
    }
  if (TextureContainer* preview = previewContainer.Get()) {
    if (preview->texture.Exists())
      preview->isShowing = true;
    else if (!previewUrl.empty() && !previewIsLoading)
      SetPreview(previewUrl);
  }
  if (engine::Texture* shown = ShownPicture()) SetIcon(shown);
}

void TextureItem::OnEnable() {
  // A tile shown again (its panel reopened, its subcatalog chosen again) shows what it showed; one
  // out of view waits for its visibility step.
  if (rootRect.Exists() && !IsVisible()) return;
  RestoreLook();
}

void TextureItem::ApplyLook() {
  engine::Texture* picture = ShownPicture();
  if (engine::ui::RawImage* raw = rawImage.Get()) {
    // The visual may come from another tile, so colour and picture are both written again; on a
    // raw image a null picture clears the former one.
    raw->SetColor(textureColor);
    SetIcon(picture);
  } else if (engine::ui::Image* image = icon.Get()) {
    image->SetColor(textureColor);
    if (picture) image->SetSprite(SpriteOf(picture));
  }
}

void TextureItem::InitItemFromPool() {
  if (!pool || currentPoolItem.Exists()) return;
  TextureItemPool* visual = pool->Get();
  if (!visual) return;
  currentPoolItem = visual;
  // Its own layout kept, at no offset: a visual stretched over its parent covers the tile.
  visual->GetTransform().SetParent(&GetTransform(), false);
  if (auto* rect = engine::ui::RectTransform::Of(visual->GetSceneObject()))
    rect->SetAnchoredPosition({0, 0});
  else
    visual->GetTransform().SetLocalPosition({0, 0, 0});
  // Under the tile's own parts (its marks, its progress indicator), which stay on top.
  visual->GetTransform().SetAsFirstSibling();
  // From here the tile's part handles point into the borrowed visual, and the setters work on it
  // unchanged. Without a visual these handles may be empty, hence the Exists tests throughout.
  title = visual->title;
  icon = visual->icon;
  rawImage = visual->rawImage;
  deleteIcon = visual->deleteIcon;
  editIcon = visual->editIcon;
  ApplyLook();
  if (title.Exists()) title->SetText(titleText);
  SetMarks(deleteIconActive, editIconActive);
  const engine::Handle<TextureItem> self(this);
  auto bind = [&](engine::SceneObject* mark, void (TextureItem::*handler)()) {
    auto* button = mark ? mark->GetComponent<engine::ui::Button>() : nullptr;
    if (!button) return;
    // A reused visual still carries the listeners of the tile that had it before, and its buttons
    // would act on that tile too.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self, handler] {
      if (self.Exists()) (self.Get()->*handler)();
    });
  };
  bind(deleteIcon.Get(), &TextureItem::OnDeleteButtonClick);
  bind(editIcon.Get(), &TextureItem::OnEdit);
}

void TextureItem::ReturnPoolItem() {
  TextureItemPool* visual = currentPoolItem.Get();
  // A tile that borrowed nothing leaves here, before the resets, and so keeps the parts it was
  // given directly.
  if (!visual) return;
  currentPoolItem.Reset();
  title.Reset();
  icon.Reset();
  rawImage.Reset();
  deleteIcon.Reset();
  editIcon.Reset();
  if (pool) pool->Return(visual);
}

void TextureItem::UpdateVisibility() {
  lastUpdate = engine::Time::GetTime();
  if (!IsVisible()) {
    // This must run before ReturnPoolItem, which resets the image handles DeleteIcon needs to
    // clear the picture from the visual. A tile without a url keeps its picture, since it has no
    // address to load it from again.
    if (texture.Exists() && !url.empty()) DeleteIcon();
    ReturnPoolItem();
    return;
  }
  // The visual comes first because RestoreLook draws into its parts. RestoreLook in turn precedes
  // the load test, so a picture still held by the container is not requested again. After a load
  // that brought no picture the test passes again at the next step.
  InitItemFromPool();
  RestoreLook();
  if (!texture.Exists() && !textureIsLoading && !url.empty()) LoadTexture();
}

void TextureItem::OnUpdate() {
  if (!rootRect.Exists()) return;
  // Limits the visibility work: with an updateRate of 0.5 and the last step at 10.0, a frame at
  // 10.25 returns and one at 10.5 runs.
  if (engine::Time::GetTime() - lastUpdate < updateRate) return;
  UpdateVisibility();
}

void TextureItem::LoadTexture() {
  TexturesLoader* loader = TexturesLoader::Instance();
  if (!loader) return;
  textureIsLoading = true;
  SetActiveProgressIndicator(true);
  const engine::Handle<TextureItem> self(this);
  loader->LoadTexture(
      url,
      [self](TextureContainer* tc) {
        if (self.Exists()) self->SetTexture(tc);
      },
      false, false, nullptr);
}

void TextureItem::SetTexture(TextureContainer* container) {
  // Ends a load whether it succeeded or not. A null container leaves the present look alone, but
  // the loading flag and the progress indicator are still lowered below.
  textureConteiner = container;
  if (container) {
    texture = dynamic_cast<engine::Texture*>(container->texture.Get());
    container->isShowing = true;
    // A preview, when held, keeps the tile's look; a tile without a picture shows the colour.
    if (engine::Texture* shown = ShownPicture())
      SetIcon(shown);
    else if (container->color.a != 0)
      SetIcon(container->color);
  }
  textureIsLoading = false;
  SetActiveProgressIndicator(false);
}

void TextureItem::DeleteIcon() {
  // Without a loader the picture could not be fetched again, so it is kept.
  if (!texture.Exists() || !TexturesLoader::Instance()) return;
  texture.Reset();
  if (engine::ui::Image* image = icon.Get()) image->SetSprite(nullptr);
  if (engine::ui::RawImage* raw = rawImage.Get()) raw->SetTexture(engine::Handle<engine::Object>(), {0, 0});
  if (TextureContainer* tc = textureConteiner.Get()) tc->isShowing = false;
  if (TextureContainer* tc = previewContainer.Get()) tc->isShowing = false;
}

void TextureItem::OnDestroy() {
  // The visual goes back to the pool while the tile still exists, so it can serve another tile.
  ReturnPoolItem();
  DragItemController::Forget(this);
}

/* CHOICE AND DRAG */

void TextureItem::OnSelect() {
  // The three selection callbacks are independent. A container or picture is reported once the
  // tile has its texture, so a click during the first load reports neither; a tile set up with a
  // null picture is the exception for onSelectTexture. The container is marked as in use before
  // the callback runs.
  if (onSelectTextureContainer && texture.Exists()) {
    if (TextureContainer* tc = textureConteiner.Get()) tc->isUsing = true;
    onSelectTextureContainer(textureConteiner.Get());
  }
  if (onSelectTexture && (enableNulltexture || texture.Exists())) {
    if (TextureContainer* tc = textureConteiner.Get()) tc->isUsing = true;
    onSelectTexture(texture.Get());
  }
  if (onSelectColor) onSelectColor(GetColor());
}

void TextureItem::OnDelete() {
  // Listeners get the url, or the object's name for tiles without one, such as preset colours.
  // They must leave the tile alive, because it is hidden right after they return.
  onDeleteTexture.Invoke(url.empty() ? GetSceneObject().GetName() : url, this);
  GetSceneObject().SetActive(false);
}

namespace {

bool DragSource(const TextureItem& item) {
  // A tile with selection callbacks is chosen by click and does not start a drag. For the others
  // panelInDragMode decides, and when it is not set dragging is allowed.
  if (item.HasSelectCallbacks()) return false;
  return !TextureItem::panelInDragMode || TextureItem::panelInDragMode();
}

}  // namespace

void TextureItem::OnPointerDown(engine::ui::PointerEventData& data) {
  DragTextureController* drag = DragTextureController::Inst();
  if (!drag || !DragSource(*this)) return;
  drag->SetCurrentItem(this, {data.position.x, data.position.y, 0});
  engine::Texture* raw = nullptr;
  std::shared_ptr<engine::ui::Sprite> sprite;
  if (const engine::ui::RawImage* r = rawImage.Get())
    raw = dynamic_cast<engine::Texture*>(r->GetTexture().Get());
  else if (const engine::ui::Image* i = icon.Get())
    sprite = i->GetSprite();
  // The look is read from the visual the user pressed, as a texture from a raw image or else as a
  // sprite; the one that does not apply stays null.
  drag->SetCurrentTextureContainer(textureConteiner.Get(), std::move(sprite), raw);
}

void TextureItem::OnPointerClick(engine::ui::PointerEventData& data) {
  DragTextureController* drag = DragTextureController::Inst();
  if (!drag || !DragSource(*this)) return;
  drag->SetCurrentItem(this, {data.position.x, data.position.y, 0});
}

}  // namespace DuduverudIzeriv
