#pragma once
// OctanePanoramasManager: the render service's panoramas in the in-app viewer. It keeps the list
// the order controller received last (the user's or the company's templates) and passes it to the
// panel, makes the order's marker at the player camera, opens a finished panorama as a URL
// panorama of the scene panorama manager, steps to the next or previous one, asks before a delete,
// saves a panorama's picture to the gallery, opens its web page, copies its address and opens its
// project. It is also the panorama viewer's editor mode: shown, it switches autosave, the menus,
// the outline and the gizmo off; hidden, it brings them back and destroys the open panoramas.
// Lifecycle: OnStart follows the controller's list and delete events and the scene panorama
// manager's picture event; OnDestroy leaves them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/IProjectManager.h"
#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "renders/panoramas/PanoramaResultEntry.h"

namespace DuduverudIzeriv::OctaneNetwork {
class OctanePanoramaRenderController;
}

namespace DuduverudIzeriv {
class ScreenshotPanel;
}

namespace DuduverudIzeriv::PanoramaSystem {

class Panorama;
class PanoramaCreator;
class PanoramaManager;

class OctanePanoramasManager : public MonoSingleton<OctanePanoramasManager>, public IProjectManager {
 public:
  using Entries = std::vector<PanoramaResultEntry>;

  engine::Handle<engine::Camera> playerCamera;
  engine::Handle<PanoramaManager> panoramaManager;
  engine::Handle<PanoramaCreator> panoramaCreator;
  engine::Handle<OctaneNetwork::OctanePanoramaRenderController> controller;

  engine::Event<const Entries&> OnSuccessGetRenders;
  engine::Event<const Entries&> onSuccessGetPanoramasTemaptes;
  engine::Event<std::string> OnErrorGetRenders;
  engine::Event<std::string> OnSuccessDeleteRender;
  engine::Event<std::string> OnErrorDeleteRender;
  engine::Event<Panorama*> onSuccessLoadedPanorama;

  const Entries& CurrentPanoramas() const { return _currentPanoramas; }
  const PanoramaResultEntry* CurrentPanorama() const;

  void GetRenders();
  // The marker at the player camera, handed to the order controller.
  void MakeRender();
  // None when the id is not listed.
  const PanoramaResultEntry* GetPanoramaResultEntry(const std::string& id) const;
  // A hidden URL panorama of the listed entry `id`; none when it is not listed.
  Panorama* GetPanorama(const std::string& id);
  // False for an entry that is not listed or not finished.
  bool OpenRender(const std::string& itemId);
  // None without a current entry of the kept list; cyclic.
  const PanoramaResultEntry* GetNextPanorama();
  const PanoramaResultEntry* GetPreviousPanorama();
  void CloseAllPanoramas();
  // Asks «Удаление панорамы»; on «Удалить» the controller deletes it and `onDeleted` runs once
  // the service has answered the delete with success.
  void DeleteRender(const std::string& renderId, std::function<void()> onDeleted);
  void ShowPanoramaVR();
  void DownloadPanoramaTextureFromUrl(const std::string& sUrl,
                                      std::function<void(engine::Handle<engine::Texture2D>)> loadedCallback);
  void DownloadPanoramaTextureFromUrl(const std::string& sUrl);
  engine::Task DownloadPanoramaWithTextureLoader(std::string sUrl,
                                                 std::function<void(engine::Handle<engine::Texture2D>)> loadedCallback);
  // Saved under the picture's name (made safe and unique by the gallery); false when nothing was saved.
  bool SavePanorama(engine::Handle<engine::Texture2D> texture);
  void SaveCurrentActivePanorama();
  void ViewInWebCurrentPanorama();
  void CopyCurrentPanoramaViewUrl();
  void OpenProjectCurrentActivePanorama();
  // True for a missing or empty list too.
  bool HaveSomeNotReadyPanorams() const;
  void SetActivePanoramaViewerMode(bool active);

  // IProjectManager: the panorama viewer as the current editor mode.
  void Show() override;
  void Show(const Furniture* /*fur*/) override {}
  void Hide() override;
  void SelectFurniture(const Furniture* /*fur*/, bool /*move*/) override {}
  void ReplaceFurniture(const Furniture* /*fur*/) override {}
  void ShowMenu() override {}
  void SetActive() override {}

  // The list replies (the controller's events).
  void OnGetRendersSuccess(const Entries& panoramas);
  void OnGetTemplatesPanoramasSuccess(const Entries& panoramas);
  void OnGetRendersError(const std::string& error);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnSuccessLoadedPanorama(Panorama* pan);
  Panorama* MakeUrlPanorama(const PanoramaResultEntry& entry);
  int FindCurrent() const;

  Entries _currentPanoramas;
  // The entry last opened or reached: its index in _currentPanoramas, the list's generation that
  // index belongs to, and its id, by which a reloaded list finds it again (none if it is gone).
  int _currentIndex = -1;
  std::uint64_t _listGeneration = 0, _currentGeneration = 0;
  std::string _currentId;
  bool subscribed_ = false;
  // The screenshot panel (with the panorama list) put aside when the viewer mode began; brought
  // back when it ends.
  engine::Handle<ScreenshotPanel> setAsideScreenshotPanel_;
};

}  // namespace DuduverudIzeriv::PanoramaSystem
