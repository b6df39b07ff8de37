#pragma once
// OctaneRenderViewer: one finished render full screen, either a texture already in memory or the
// render's picture loaded from its address behind a loading text, fitted (its sides kept in
// proportion) into the screen above the bar of buttons; zoom by wheel or pinch, save,
// the render's web page, copying its address, opening its project, next and previous. It only
// raises events; the render order controller acts on them. Lifecycle: OnCreate follows the
// loader's texture-loaded event; OnDisable frees the picture.

#include <optional>
#include <string>

#include "content/TextureSettings.h"
#include "engine/core/Event.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/catalog/ItemSpriteLoader.h"

namespace DuduverudIzeriv::OctaneNetwork {

class OctaneRenderViewer : public engine::Component {
 public:
  engine::Handle<engine::ui::RawImage> rawImage;
  engine::Handle<ItemSpriteLoader> spriteLoader;
  engine::Handle<engine::ui::Text> loadingText;
  engine::Event<> onClickSaveRender;
  engine::Event<std::string> onClickOpenProject;
  engine::Event<> onShowNextRender;
  engine::Event<> onShowPreviousRender;

  void Show() { GetSceneObject().SetActive(true); }
  void Hide() { GetSceneObject().SetActive(false); }
  void Init(std::string viewUrl, std::string renderId);
  // Loads the picture at `url` behind the loading text.
  void SetSpriteLoader(const std::string& url);
  void SetTexture(engine::Handle<engine::Texture2D> texture, bool nativeSize);
  // The texture given with SetTexture, else the one the loader holds; null when none is loaded.
  engine::Handle<engine::Texture2D> GetCurrentTexture() const;
  const std::string& ViewUrl() const { return _viewUrl; }
  const std::string& RenderId() const { return _renderId; }
  bool IsLoading() const;

  void OnClickSaveRender() { onClickSaveRender.Invoke(); }
  void OnViewButton();
  void OnCopyViewUrlButton();
  void OnOpenRenderProject() { onClickOpenProject.Invoke(_renderId); }
  void OnShowNextRender() { onShowNextRender.Invoke(); }
  void OnShowPreviousRender() { onShowPreviousRender.Invoke(); }

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void OnTextureLoaded();
  void PrepareZoom();
  // The picture as large as the viewer holds it, above the buttons, its proportions kept.
  void FitToScreen();
  engine::Task HideLoadingText();

  engine::Handle<engine::Texture2D> _currentTexture;
  std::string _viewUrl;
  std::string _renderId;
  std::optional<TextureSettings> ts;
  bool subscribed_ = false;
};

}  // namespace DuduverudIzeriv::OctaneNetwork
