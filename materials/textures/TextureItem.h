#pragma once
// TextureItem: one tile of the textures panel: a texture picture, a plain colour or a material
// preset's picture, with a title and optional delete and edit marks. The tile is cheap: its
// visual parts (TextureItemPool) are borrowed from the panel's pool only while the tile lies in
// the panel's visible area (tested at most once per `updateRate` seconds), and its picture is
// downloaded only then and dropped when the tile leaves it. A tile without choice callbacks is a
// drag source: pressing it hands its texture to the texture drag controller. Lifecycle: OnUpdate
// runs the visibility test; OnDisable drops the picture; OnDestroy gives the visual back.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventData.h"
#include "ui/toolkit/IDragItem.h"

namespace engine {
class Texture;
namespace ui {
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class TextureContainer;

// A pooled tile visual. A copy of the template points at its own parts.
class TextureItemPool : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> title;
  engine::Handle<engine::ui::Image> icon;
  engine::Handle<engine::ui::RawImage> rawImage;
  engine::Handle<engine::SceneObject> deleteIcon, editIcon;

  void OnCloned(const engine::CloneMap& map) override {
    title = map.Remap(title);
    icon = map.Remap(icon);
    rawImage = map.Remap(rawImage);
    deleteIcon = map.Remap(deleteIcon);
    editIcon = map.Remap(editIcon);
  }
};

// The shared visuals of the panel's tiles: made from a template, `batch` at a time, handed out
// and taken back (inactive while free).
class TextureItemPoolList {
 public:
  TextureItemPoolList(engine::SceneObject& visualTemplate, engine::SceneObject& parent, int batch = 12);
  TextureItemPool* Get();
  void Return(TextureItemPool* visual);
  std::size_t Size() const { return made_; }
  std::size_t FreeCount() const { return free_.size(); }

 private:
  void MakeBatch();
  engine::Handle<engine::SceneObject> template_, parent_;
  int batch_;
  std::size_t made_ = 0;
  std::vector<engine::Handle<TextureItemPool>> free_;
};

enum class TextureDataInitType { Url = 0, HexColor = 1, Cloud = 2, CachedTexture = 3, Color = 4, Texture = 5 };

class TextureItem : public engine::Component,
                    public IDragItem,
                    public engine::ui::IPointerDownHandler,
                    public engine::ui::IPointerClickHandler,
                    public engine::ui::IPointerEnterHandler,
                    public engine::ui::IPointerExitHandler {
 public:
  using OnContainer = std::function<void(TextureContainer*)>;
  using OnPicture = std::function<void(engine::Texture*)>;
  using OnColor = std::function<void(const engine::Color&)>;

  engine::Handle<engine::ui::Text> title;
  engine::Handle<engine::ui::Image> icon;
  engine::Handle<engine::ui::RawImage> rawImage;
  engine::Handle<engine::SceneObject> deleteIcon, editIcon;
  engine::Handle<engine::SceneObject> progressIndicator;
  OnContainer onSelectTextureContainer;
  OnPicture onSelectTexture;
  OnColor onSelectColor;
  engine::Event<> onAddTexture;
  engine::Event<const std::string&, TextureItem*> onDeleteTexture;
  engine::Event<const std::string&, const std::string&, bool> onEditTexture;
  float defaultTitleHeight = 0;
  engine::Handle<engine::ui::RectTransform> rootRect;
  engine::Handle<engine::Texture> texture;
  engine::Handle<engine::Texture> previewTexture;
  std::string url;
  std::string previewUrl;
  bool textureIsLoading = false;
  bool previewIsLoading = false;  // the preview picture's download runs
  bool isUsers = false;
  bool isLocal = false;
  engine::Handle<TextureContainer> textureConteiner;
  engine::Handle<TextureContainer> previewContainer;
  std::string subcatalog;
  float updateRate = 1;
  float lastUpdate = -1000;
  bool enableNulltexture = false;
  TextureItemPoolList* pool = nullptr;  // the panel's, not owned
  engine::Handle<TextureItemPool> currentPoolItem;
  bool deleteIconActive = false, editIconActive = false;
  std::string titleText;
  engine::Color textureColor = engine::Color::White();
  bool useColor = false;
  engine::Vector2 draggingPosition;
  std::string CatalogName;

  bool IsLocal() const { return isLocal; }
  bool IsUsers() const { return isUsers; }
  bool IsSetted() const { return texture.Exists() || useColor; }
  bool CanDelete() const { return deleteIconActive; }
  bool IsTexture() const;

  /* Set-up, one per kind; each names the tile's object after the texture */
  void SetItem(const std::string& url, const std::string& name, engine::ui::RectTransform* root, OnContainer onSelect,
               bool users, bool local, const std::string& subcatalogName);
  void SetItem(const engine::Color& color, const std::string& name, OnColor onSelect, bool canDelete,
               const std::string& subcatalogName);
  void SetPresetColor(const engine::Color& color, const std::string& colorName, OnColor onSelect);
  void SetItem(engine::Texture* picture, const std::string& pictureUrl, const std::string& textureName,
               OnPicture onSelect, bool local, bool users, const std::string& subcatalogName);
  void SetPresetUrl(const std::string& textureUrl, const std::string& textureName, OnPicture onSelect,
                    engine::ui::RectTransform* root);

  void SetAsLocal(bool local);
  void OnSelect();
  engine::Color GetColor() const;
  void OnAddButtonClick() { onAddTexture.Invoke(); }
  void OnDeleteButtonClick() { onDeleteTexture.Invoke(url, this); }
  void OnDelete();
  void OnEdit() { onEditTexture.Invoke(GetSceneObject().GetName(), url, isLocal); }
  void SetCallbacks(std::function<void(const std::string&, TextureItem*)> onDelete,
                    std::function<void(const std::string&, const std::string&, bool)> onEdit,
                    std::function<void()> onAdd = {});
  void ResetCallbacks();
  bool HasSelectCallbacks() const { return onSelectTextureContainer || onSelectTexture || onSelectColor; }
  // Whether the panel holding the tiles is in drag mode now (its choice handlers may be bound
  // after the tiles were made); unset, the tile's own callbacks decide.
  static inline std::function<bool()> panelInDragMode;
  void SetPreview(const std::string& previewAddress);
  void SetPreview(engine::Texture* preview);
  void SetIcon(engine::Texture* picture);
  void SetIcon(const engine::Color& color);
  void SetPool(TextureItemPoolList* itemsPool, engine::ui::RectTransform* root);
  // Takes a visual when the tile is visible now.
  void CreatePoolItem();
  // Gives the visual held back to the pool (the panel does so before it destroys the tile).
  void ReturnPoolItem();
  void SetActiveProgressIndicator(bool active);
  // The loader's answer of the tile's download.
  void SetTexture(TextureContainer* container);
  // Whether the tile's position lies in the visible area now.
  bool IsVisible() const;
  // The visibility step (normally every `updateRate` seconds): visual and picture taken or given back.
  void UpdateVisibility();
  void ShowFullTitle();
  void HideFullTitle();

  /* pointer */
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerClick(engine::ui::PointerEventData& data) override;
  void OnPointerEnter(engine::ui::PointerEventData&) override { ShowFullTitle(); }
  void OnPointerExit(engine::ui::PointerEventData&) override { HideFullTitle(); }

  /* IDragItem */
  engine::Vector2 DragingPosition() const override { return draggingPosition; }
  void DragingPosition(engine::Vector2 position) override { draggingPosition = position; }
  void OnSelectItem() override {}
  DraggedItem GetItemData() const override { return {}; }

 protected:
  void OnUpdate() override;
  void OnEnable() override;
  void OnDisable() override { DeleteIcon(); }
  void OnDestroy() override;

 private:
  void ApplyLook();
  // The picture the tile shows: its preview when one is held, else its own picture.
  engine::Texture* ShownPicture() const;
  // Takes back what dropping the picture let go while its containers still hold it (the preview is
  // downloaded again when its container lost it) and shows the tile's picture.
  void RestoreLook();
  void InitItemFromPool();
  void LoadTexture();
  void DeleteIcon();
  void SetMarks(bool showDelete, bool showEdit);
};

}  // namespace DuduverudIzeriv
