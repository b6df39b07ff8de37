#pragma once
// ItemSpriteLoader: the icon of a list item, requested from the texture loader only while the
// item is in view of its scroll area and freed (or hidden) when it leaves. Uses OnUpdate and
// OnDisable; its size correction task runs on this component.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/TextureContainer.h"
#include "content/TextureSettings.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

class ItemSpriteLoader : public engine::Component {
 public:
  engine::Handle<engine::ui::RawImage> rawImage;
  engine::Handle<engine::ui::Image> icon;  // when both are set it gets the sprite; the raw image is sized
  int size = 256;
  bool useTextureSize = false;
  engine::Handle<engine::SceneObject> progressIndicator;
  bool hideIconOutsideRect = false;
  engine::Handle<engine::ui::RectTransform> rootRect;  // empty: always in view
  engine::Handle<engine::Texture2D> texture;
  std::string url;
  bool textureIsLoading = false;
  engine::Handle<TextureContainer> textureConteiner;
  engine::Vector2 LoadedTextureSize;
  std::optional<DuduverudIzeriv::TextureSettings> TextureSettings;
  bool InsideRect = false;
  bool NativeSizeWithCorrection = false;
  engine::Event<> onTextureLoaded;

  void Init(engine::ui::RectTransform* root, const std::string& url, engine::ui::Image* image);
  void Init(engine::ui::RectTransform* root, const std::string& url, engine::ui::RawImage* image);
  void LoadTexture();
  // The in-view change handling with the caller's answer.
  void UpdateManually(bool insideRect) { CheckInsideRect(insideRect); }
  void SetIconTextureSettings();
  // Forgets the icon without freeing anything (pooled items being put back).
  void ResetTexture();
  // Lets the texture loader free the entry once no other item shows it.
  void ReleaseTexture();
  engine::Texture2D* GetTexture() const;
  std::optional<std::vector<std::uint8_t>> GetTextureBytes() const;
  bool IsLoadedOrLoading() const;
  void SetTextureLoadedCallback(std::function<void()> callbck);
  void SetTextureSize(engine::Vector2 size);
  // The completion of a request.
  void SetTexture(TextureContainer* entry);
  engine::Task CorrectIconSize();
  // The item's icon graphic lies inside `rootRect`.
  bool IsInsideRect() const;

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void CheckInsideRect(bool inside);
  void DeleteIcon();
  engine::ui::Graphic* IconGraphic() const;
  // Drops this item from the entry's users; true when nobody else shows it.
  bool DropUser(TextureContainer& entry);
};

}  // namespace DuduverudIzeriv
