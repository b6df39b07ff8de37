#pragma once
// TexturesPanelController: puts the textures panel (TexturesItemsPanel) in the right-hand slot
// of the main screen: standalone (with its close button) or for the material of one surface
// (with its back button, returning to the panel shown before). The catalog list is handed to the
// view on the first show; the local textures reach it as a user catalog each time the panel is
// opened for a surface. Uses the Singleton creation step.

#include <string>

#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"
#include "ui/toolkit/ArrowAnimation.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class TexturesItemsPanel;

// The right-hand slot: one current panel and the one before it.
class TexturesRightSlot {
 public:
  static void ShowCurrentPanel(engine::SceneObject& panel);
  // Hides the current panel and shows the previous one.
  static void ShowPreviousPanel();
  // Hides the panel; it is forgotten as current when it was.
  static void HidePanel(engine::SceneObject& panel);
  static bool IsCurrentPanel(const engine::SceneObject& panel);
  // The current panel while it shows, else null.
  static engine::SceneObject* CurrentShown();
  static void Reset();
  // The slot's fold arrow (the screen's right slot, shared with its panels of the higher layers),
  // opened whenever a panel is shown; optional.
  static inline engine::Handle<ArrowAnimation> arrow;

 private:
  static inline engine::Handle<engine::SceneObject> current_, previous_;
};

class TexturesPanelController : public Singleton<TexturesPanelController> {
 public:
  engine::Handle<TexturesItemsPanel> view;
  bool init = false;
  std::string currentCatalog;
  bool showenSingly = false;
  bool IsShownForCurrentObject = false;

  void Show();
  void Show(const std::string& catalogName);
  void ShowSingly(bool show);
  void ShowForRoomObject(const std::string& catalogName);
  void Hide();
  void Close();
  void InitLocalTextures();
  std::string GetCurrentSubcatalogName() const;
  // The file prompt where a phone would open its gallery: the named PNG or JPEG joins the open
  // subcatalog of "Локальные текстуры".
  void AddLocalTexture();
  // Opens "Локальные текстуры" when another catalog is open and asks for a folder of pictures;
  // an added folder's tab opens.
  void OnAddLocalTexturesFolder();
  // Deletes a tile of the user's own texture: a local one from the catalog, the remembered paths
  // and the view; a personal one on the server (the view follows when the server confirms); one
  // of the cloud list from that list.
  bool OnDeleteTextureItem(const std::string& url, const std::string& textureName);
  // Opens the texture editor form: a local texture with its stored settings, else the cloud
  // list's record of that name.
  void OnEditTexture(const std::string& name, const std::string& url, bool isLocal);

 protected:
  void OnStart() override;
};

}  // namespace DuduverudIzeriv
